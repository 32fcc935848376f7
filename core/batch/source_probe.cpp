// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/batch/source_probe.h"

#include "core/platform/native_path.h"

#include <sndfile.h>

#include <QCoreApplication>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

const std::map<QString, std::uint8_t> g_fileTypes{{QStringLiteral("WAV"), kFileTypeWav}};

std::uint8_t FileTypeOf(const QString& fileName)
{
    const auto found = g_fileTypes.find(fileName.mid(fileName.lastIndexOf(u'.') + 1).toUpper());
    return found == g_fileTypes.end() ? 0 : found->second;
}

namespace {

bool IsRegularFile(const QString& path)
{
    struct stat status {};
    return ::stat(platform::NarrowPath(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

int OpenRegularFile(const QString& path)
{
    // A FIFO or a device is never opened: a FIFO's open waits for a writer, a device's may act on it.
    if (!IsRegularFile(path))
        return -1;
    // Not blocking, and checked again on the open descriptor, for a file replaced since the check above.
    const int descriptor = ::open(platform::NarrowPath(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return -1;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return -1;
    }
    return descriptor;
}

}  // namespace

int CanOpenForReading(const QString& path)
{
    const int descriptor = OpenRegularFile(path);
    if (descriptor < 0)
        return 1;
    ::close(descriptor);
    return 0;
}

namespace {

// As ProbeAudioHeader; when libsndfile cannot open the file, `sndfileReason` gets its reason, taken at once:
// libsndfile keeps only the last one, for the whole process.
bool ReadHeader(const QString& path, FileItemInfo& info, QString& sndfileReason)
{
    const int descriptor = OpenRegularFile(path);
    if (descriptor < 0)
        return false;
    SF_INFO header{};
    // libsndfile owns the descriptor from here: its 1.2 releases close it when the open fails, whatever the
    // caller asked, so closing it here too would close whatever another thread opened under that number.
    SNDFILE* file = sf_open_fd(descriptor, SFM_READ, &header, SF_TRUE);
    if (file) {
        info.m_nChannels = static_cast<std::uint32_t>(header.channels);
        info.m_nSampleRate = static_cast<std::uint32_t>(header.samplerate);
        info.m_nSamples = static_cast<std::uint64_t>(header.channels) * static_cast<std::uint64_t>(header.frames);
        info.m_dDuration = header.samplerate > 0 ? static_cast<double>(header.frames) / header.samplerate : 0.0;
        sf_close(file);
    } else {
        sndfileReason = QString::fromUtf8(sf_strerror(nullptr));
    }
    return file != nullptr;
}

SourceProblem FindProblem(const QString& path, FileItemInfo& info, QString& sndfileReason)
{
    struct stat status {};
    if (::stat(platform::NarrowPath(path).constData(), &status) != 0)
        return SourceProblem::Missing;
    if (!S_ISREG(status.st_mode))
        return SourceProblem::NotRegularFile;
    info.m_nType = FileTypeOf(path.mid(path.lastIndexOf(u'/') + 1));
    if (info.m_nType != kFileTypeWav)
        return SourceProblem::NotWav;
    if (!ReadHeader(path, info, sndfileReason))
        return CanOpenForReading(path) == 0 ? SourceProblem::UnreadableHeader : SourceProblem::CannotOpen;
    if (info.m_nChannels == 0)
        return SourceProblem::NoChannels;
    if (info.m_nSampleRate == 0)
        return SourceProblem::NoSampleRate;
    if (info.m_nSamples == 0)
        return SourceProblem::NoFrames;
    return SourceProblem::None;
}

}  // namespace

bool ProbeAudioHeader(const QString& path, FileItemInfo& info)
{
    QString sndfileReason;
    return ReadHeader(path, info, sndfileReason);
}

QString SourceProblemText(SourceProblem problem, const QString& sndfileReason)
{
    switch (problem) {
    case SourceProblem::None: return {};
    case SourceProblem::Missing: return QCoreApplication::translate("Conversion", "no such file");
    case SourceProblem::NotRegularFile: return QCoreApplication::translate("Conversion", "not a regular file");
    case SourceProblem::NotWav: return QCoreApplication::translate("Conversion", "not a WAV file");
    case SourceProblem::CannotOpen: return QCoreApplication::translate("Conversion", "cannot be opened for reading");
    case SourceProblem::UnreadableHeader:
        return QCoreApplication::translate("Conversion", "not a sound file libsndfile can read (%1)")
            .arg(sndfileReason);
    case SourceProblem::NoChannels: return QCoreApplication::translate("Conversion", "no channels");
    case SourceProblem::NoSampleRate: return QCoreApplication::translate("Conversion", "a sampling rate of 0 Hz");
    case SourceProblem::NoFrames: return QCoreApplication::translate("Conversion", "no audio frames");
    }
    return {};
}

SourceProblem ProbeSource(const QString& path, FileItemInfo& info)
{
    QString sndfileReason;
    const SourceProblem problem = FindProblem(path, info, sndfileReason);
    info.m_strProblem = SourceProblemText(problem, sndfileReason);
    return problem;
}
