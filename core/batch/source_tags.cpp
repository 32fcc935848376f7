// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/batch/source_tags.h"

#include "core/platform/native_path.h"

#include <taglib/attachedpictureframe.h>
#include <taglib/commentsframe.h>
#include <taglib/generalencapsulatedobjectframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/infotag.h>
#include <taglib/ownershipframe.h>
#include <taglib/synchronizedlyricsframe.h>
#include <taglib/textidentificationframe.h>
#include <taglib/tfilestream.h>
#include <taglib/unsynchronizedlyricsframe.h>
#include <taglib/urllinkframe.h>
#include <taglib/wavfile.h>

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <vector>

namespace {

using TagLib::ByteVector;
using TagLib::String;

// Whether the bytes are whole, well-formed UTF-8: no stray, overlong or cut-off sequence, no surrogate.
bool IsUtf8(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);  // decoding is what sets the error
    return !utf8.hasError();
}

// TagLib's handler base has virtual members but a non-virtual destructor; ours is never deleted through it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
// INFO chunks carry no encoding: writers use UTF-8 or the system's code page. Text that is valid UTF-8 is
// taken as such, anything else as Windows-1252, the code page of Windows recorders and editors.
class CInfoTextDecoder final : public TagLib::RIFF::Info::StringHandler {
public:
    String parse(const ByteVector& data) const override
    {
        // Fields end in one or more NULs, which are no part of the text.
        QByteArray bytes(data.data(), static_cast<qsizetype>(data.size()));
        if (const qsizetype end = bytes.indexOf('\0'); end >= 0)
            bytes.truncate(end);
        const QByteArray utf8 = IsUtf8(bytes) ? bytes : FromWindows1252(bytes).toUtf8();
        return String(ByteVector(utf8.constData(), static_cast<unsigned int>(utf8.size())), String::UTF8);
    }

private:
    // Latin-1 with printable characters at 0x80-0x9F; the five bytes the code page leaves undefined keep
    // their Latin-1 meaning, so that no byte is lost.
    static QString FromWindows1252(const QByteArray& bytes)
    {
        static constexpr char16_t kHigh[32] = {
            u'\u20AC', 0,         u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
            u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', 0,         u'\u017D', 0,
            0,         u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
            u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', 0,         u'\u017E', u'\u0178'};
        QString text;
        text.reserve(bytes.size());
        for (const char byte : bytes) {
            const auto code = static_cast<unsigned char>(byte);
            const char16_t high = code >= 0x80 && code < 0xA0 ? kHigh[code - 0x80] : char16_t{0};
            text += QChar(high != 0 ? high : char16_t{code});
        }
        return text;
    }
};
#pragma GCC diagnostic pop

// TagLib decodes INFO text through one handler for the whole process; it is set before the first source is
// read and never changed, so concurrent reads only ever see this one.
void UseInfoTextDecoder()
{
    static const bool set = [] {
        static const CInfoTextDecoder decoder;
        TagLib::RIFF::Info::Tag::setStringHandler(&decoder);
        return true;
    }();
    (void)set;
}

struct InfoFrame {
    const char* info;
    const char* frame;
};

// Where an INFO field goes in ID3v2.4; of two fields for one frame the first present wins.
constexpr InfoFrame kInfoFrames[] = {
    {"INAM", "TIT2"}, {"IART", "TPE1"}, {"IPRD", "TALB"}, {"ICRD", "TDRC"},
    {"ITRK", "TRCK"}, {"IPRT", "TRCK"}, {"IGNR", "TCON"},
};

// Sets UTF-8 on `frame` when it is one of FrameTypes.
template <typename... FrameTypes>
void UseUtf8(TagLib::ID3v2::Frame& frame)
{
    (
        [&frame] {
            if (auto* typed = dynamic_cast<FrameTypes*>(&frame))
                typed->setTextEncoding(String::UTF8);
        }(),
        ...);
}

// Moves every frame of the source's ID3 chunk into `tag`, its text re-encoded as UTF-8.
void TakeId3Frames(TagLib::ID3v2::Tag& source, TagLib::ID3v2::Tag& tag)
{
    // A plain copy of the pointers: a copy of TagLib's list would share its ownership and delete them.
    const std::vector<TagLib::ID3v2::Frame*> frames(source.frameList().begin(), source.frameList().end());
    for (TagLib::ID3v2::Frame* frame : frames) {
        source.removeFrame(frame, false);
        // Every kind of frame that says how its text is encoded.
        UseUtf8<TagLib::ID3v2::TextIdentificationFrame, TagLib::ID3v2::CommentsFrame,
                TagLib::ID3v2::UnsynchronizedLyricsFrame, TagLib::ID3v2::SynchronizedLyricsFrame,
                TagLib::ID3v2::AttachedPictureFrame, TagLib::ID3v2::GeneralEncapsulatedObjectFrame,
                TagLib::ID3v2::OwnershipFrame, TagLib::ID3v2::UserUrlLinkFrame>(*frame);
        tag.addFrame(frame);
    }
}

// Adds the INFO fields whose frames `tag` does not have yet.
void AddInfoFields(const TagLib::RIFF::Info::Tag& info, TagLib::ID3v2::Tag& tag)
{
    for (const InfoFrame& field : kInfoFrames) {
        const String text = info.fieldText(field.info);
        if (text.isEmpty() || !tag.frameList(field.frame).isEmpty())
            continue;
        auto* frame = new TagLib::ID3v2::TextIdentificationFrame(field.frame, String::UTF8);
        frame->setText(text);
        tag.addFrame(frame);
    }
    const String comment = info.fieldText("ICMT");
    if (!comment.isEmpty() && tag.frameList("COMM").isEmpty()) {
        auto* frame = new TagLib::ID3v2::CommentsFrame(String::UTF8);
        frame->setText(comment);
        tag.addFrame(frame);
    }
}

// Writes `tag` followed by the MP3's own bytes into a new file that then takes the MP3's place.
QString PrependTag(const ByteVector& tag, const QString& mp3Path)
{
    QFile mp3(mp3Path);
    if (!mp3.open(QIODevice::ReadOnly))
        return mp3.errorString();
    QSaveFile tagged(mp3Path);
    if (!tagged.open(QIODevice::WriteOnly))
        return tagged.errorString();
    tagged.write(tag.data(), tag.size());
    constexpr qint64 kChunk = 1 << 20;
    while (!mp3.atEnd()) {
        const QByteArray bytes = mp3.read(kChunk);
        if (bytes.isEmpty())
            return mp3.errorString();
        tagged.write(bytes);
    }
    if (!tagged.commit())
        return tagged.errorString();
    return {};
}

// Whether the stream holds a RIFF WAVE container, the only kind whose tags are read; it is left at its start.
// Others (RF64, Wave64) hold none that TagLib reads, which is no fault of the file.
bool IsRiffWave(TagLib::FileStream& stream)
{
    const ByteVector head = stream.readBlock(12);
    stream.seek(0);
    return head.size() == 12 && head.startsWith("RIFF") && head.containsAt("WAVE", 8);
}

}  // namespace

QString CopySourceTags(const QString& wavPath, const QString& mp3Path)
{
    UseInfoTextDecoder();
    TagLib::FileStream stream(platform::NarrowPath(wavPath).constData(), true);
    // A source that cannot be opened falls through to the reader, which says that its tags cannot be read.
    if (stream.isOpen() && !IsRiffWave(stream))
        return {};
    TagLib::RIFF::WAV::File wav(&stream, false);
    if (!wav.isValid())
        return QCoreApplication::translate("Conversion", "the source's tags cannot be read");

    TagLib::ID3v2::Tag tag;
    if (wav.hasID3v2Tag())
        TakeId3Frames(*wav.ID3v2Tag(), tag);
    if (wav.hasInfoTag())
        AddInfoFields(*wav.InfoTag(), tag);
    if (tag.frameList().isEmpty())
        return {};
    return PrependTag(tag.render(TagLib::ID3v2::v4), mp3Path);
}
