// SPDX-License-Identifier: GPL-3.0-or-later

// Arbitrary bytes as a WAV file whose tags are copied into an MP3: RIFF INFO, an embedded ID3 chunk and
// whatever else the bytes hold go through our chunk walk and TagLib. The MP3 comes out as it was, or with
// one ID3v2.4 tag before its own unchanged bytes.
#include "core/batch/source_tags.h"

#include "tests/fuzz/fuzz_support.h"

#include <QFile>

namespace {

// Ten silent MPEG-1 Layer III frames, 128 kbit/s at 44100 Hz: 417 bytes each, all side information zero.
QByteArray SilentMp3()
{
    QByteArray frame(417, '\0');
    frame[0] = '\xFF';
    frame[1] = '\xFB';
    frame[2] = '\x90';
    frame[3] = '\x64';
    return frame.repeated(10);
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzScratchDir();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString wav = FuzzScratchDir() + QStringLiteral("/input.wav");
    const QString mp3 = FuzzScratchDir() + QStringLiteral("/output.mp3");
    WriteInputFile(wav, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const QByteArray audio = SilentMp3();
    WriteInputFile(mp3, audio);

    const QString failure = CopySourceTags(wav, mp3);
    const QByteArray written = ReadAll(mp3);
    if (!failure.isEmpty() || written.size() == audio.size()) {
        FUZZ_CHECK(written == audio);
        return 0;
    }
    FUZZ_CHECK(written.endsWith(audio));
    FUZZ_CHECK(written.startsWith(QByteArrayLiteral("ID3\x04")));
    return 0;
}
