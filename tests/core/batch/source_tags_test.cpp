// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/batch/source_tags.h"
#include "core/platform/native_path.h"

#include "tests/core/batch/batch_fixture.h"
#include "tests/support/mp3_probe.h"
#include "tests/support/run_tool.h"

#include <taglib/commentsframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/textidentificationframe.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <utility>

namespace {

using Fields = QMap<QString, QString>;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An ID3v2.3 chunk as TagLib writes it into WAV files: text that Latin-1 cannot hold is UTF-16.
QByteArray Id3Chunk(const QByteArray& id)
{
    TagLib::ID3v2::Tag tag;
    tag.setTitle(TagLib::String("東京の夜", TagLib::String::UTF8));
    tag.setArtist(TagLib::String("Zoë", TagLib::String::UTF8));
    tag.setAlbum("Nights");
    tag.setYear(1999);
    tag.setTrack(4);
    const TagLib::ByteVector rendered = tag.render(TagLib::ID3v2::v3);
    return RiffChunk(id, QByteArray(rendered.data(), static_cast<qsizetype>(rendered.size())));
}

const Fields kId3Fields{{QStringLiteral("title"), QStringLiteral("東京の夜")},
                        {QStringLiteral("artist"), QStringLiteral("Zoë")},
                        {QStringLiteral("album"), QStringLiteral("Nights")},
                        {QStringLiteral("date"), QStringLiteral("1999")},
                        {QStringLiteral("track"), QStringLiteral("4")}};

// The tags ffprobe reads from a file's container.
Fields ProbedTags(const QString& path)
{
    const ToolResult ffprobe =
        RunTool(QStringLiteral("ffprobe"),
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                 QStringLiteral("format_tags"), QStringLiteral("-of"), QStringLiteral("json"), path});
    Fields fields;
    const QJsonObject tags = QJsonDocument::fromJson(ffprobe.out).object()[u"format"].toObject()[u"tags"].toObject();
    for (auto it = tags.begin(); it != tags.end(); ++it)
        fields.insert(it.key(), it.value().toString());
    return fields;
}

// The size of the ID3v2 tag at the start of `bytes`, header included.
qsizetype Id3v2Size(const QByteArray& bytes)
{
    qsizetype size = 0;
    for (int i = 6; i < 10; ++i)
        size = (size << 7) | (static_cast<unsigned char>(bytes[i]) & 0x7F);
    return 10 + size;
}

// Whether every text and comment frame of the MP3's ID3v2 tag is UTF-8, as TagLib reads it.
bool AllTextIsUtf8(const QString& path)
{
    TagLib::MPEG::File mp3(platform::NarrowPath(path).constData(), false);
    for (TagLib::ID3v2::Frame* frame : mp3.ID3v2Tag()->frameList()) {
        if (auto* text = dynamic_cast<TagLib::ID3v2::TextIdentificationFrame*>(frame))
            if (text->textEncoding() != TagLib::String::UTF8)
                return false;
        if (auto* comment = dynamic_cast<TagLib::ID3v2::CommentsFrame*>(frame))
            if (comment->textEncoding() != TagLib::String::UTF8)
                return false;
    }
    return true;
}

struct TagCase {
    const char* name;
    InfoFields info;
    QByteArray id3ChunkId;  // empty for none
    Fields expected;  // as ffprobe reads them from the MP3
};

class SourceTags : public BatchFixture, public testing::WithParamInterface<TagCase> {
protected:
    static constexpr double kSeconds = 1.0;

    QString MonoSource(const QString& name) { return Source(name, 44100, {{1000, 0.5}}, kSeconds); }
};

// Each source is converted beside an untagged one of the same sound: the tagged MP3 must be that very file
// behind an ID3v2.4 tag, so that its Info frame stays first and nothing else is added or taken away.
TEST_P(SourceTags, TravelIntoTheMp3)
{
    const TagCase& c = GetParam();
    const QString tagged = MonoSource(QStringLiteral("tagged.wav"));
    if (!c.info.empty()) {
        ASSERT_TRUE(AppendRiffChunk(tagged, InfoListChunk(c.info)));
    }
    if (!c.id3ChunkId.isEmpty()) {
        ASSERT_TRUE(AppendRiffChunk(tagged, Id3Chunk(c.id3ChunkId)));
    }
    Run({TaskFor(tagged), TaskFor(MonoSource(QStringLiteral("plain.wav")))});
    ASSERT_EQ(m_observer.DoneCount(), 1) << LogTexts().join(u'\n').toStdString();
    EXPECT_FALSE(LogTexts().join(u'\n').contains(QStringLiteral("Tags not copied")));

    const QString mp3 = OutPath(QStringLiteral("tagged.mp3"));
    const QByteArray plain = ReadAll(OutPath(QStringLiteral("plain.mp3")));
    ASSERT_TRUE(HasInfoTag(OutPath(QStringLiteral("plain.mp3"))));
    const QByteArray bytes = ReadAll(mp3);
    if (c.expected.isEmpty()) {
        EXPECT_EQ(bytes, plain);
        return;
    }
    ASSERT_TRUE(bytes.startsWith(QByteArray("ID3\x04\x00", 5)));
    EXPECT_EQ(bytes.mid(Id3v2Size(bytes)), plain);
    EXPECT_EQ(ProbedTags(mp3), c.expected);
    EXPECT_TRUE(AllTextIsUtf8(mp3));
    EXPECT_EQ(DecodeMp3(mp3).Frames(), static_cast<long long>(kSeconds * 44100));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, SourceTags,
    testing::Values(TagCase{"info_utf8",
                            {{"INAM", "Grüße aus Köln"},
                             {"IART", "Ångström ✓"},
                             {"IPRD", "Überall"},
                             {"ICRD", "2021-06-30"},
                             {"ITRK", "7"},
                             {"IGNR", "Jazz"},
                             {"ICMT", "naïve"}},
                            {},
                            {{QStringLiteral("title"), QStringLiteral("Grüße aus Köln")},
                             {QStringLiteral("artist"), QStringLiteral("Ångström ✓")},
                             {QStringLiteral("album"), QStringLiteral("Überall")},
                             {QStringLiteral("date"), QStringLiteral("2021-06-30")},
                             {QStringLiteral("track"), QStringLiteral("7")},
                             {QStringLiteral("genre"), QStringLiteral("Jazz")},
                             {QStringLiteral("comment"), QStringLiteral("naïve")}}},
                    // Bytes that are no UTF-8: the é of Latin-1 is 0xE9, its ö 0xF6.
                    TagCase{"info_latin1",
                            {{"INAM", "Caf\xe9 del Mar"}, {"IART", "M\xf6tley"}, {"IPRT", "3"}},
                            {},
                            {{QStringLiteral("title"), QStringLiteral("Café del Mar")},
                             {QStringLiteral("artist"), QStringLiteral("Mötley")},
                             {QStringLiteral("track"), QStringLiteral("3")}}},
                    // Windows punctuation: 0x92 is ’, 0x93 and 0x94 “ ”, 0x96 –, 0x80 €.
                    TagCase{"info_windows1252",
                            {{"INAM", "Don\x92t Stop \x93Now\x94 \x96 Live"}, {"IART", "\x80uro Band"}},
                            {},
                            {{QStringLiteral("title"), QStringLiteral("Don\u2019t Stop \u201CNow\u201D \u2013 Live")},
                             {QStringLiteral("artist"), QStringLiteral("\u20ACuro Band")}}},
                    TagCase{"id3_chunk", {}, "id3 ", kId3Fields},
                    // The ID3 chunk wins where both have a field; INFO fills in the rest.
                    TagCase{"info_and_id3_chunk",
                            {{"INAM", "Overruled"}, {"IGNR", "Blues"}, {"ICMT", "from INFO"}},
                            "ID3 ",
                            [] {
                                Fields fields = kId3Fields;
                                fields.insert(QStringLiteral("genre"), QStringLiteral("Blues"));
                                fields.insert(QStringLiteral("comment"), QStringLiteral("from INFO"));
                                return fields;
                            }()},
                    TagCase{"no_tags", {}, {}, {}}),
    [](const testing::TestParamInfo<TagCase>& row) { return std::string(row.param.name); });

using CancelledSource = BatchFixture;

// A cancelled file keeps its audio so far, and its tags.
TEST_F(CancelledSource, KeepsItsTags)
{
    const QString source = Source(QStringLiteral("long.wav"), 44100, {{1000, 0.5}}, 60.0);
    ASSERT_TRUE(AppendRiffChunk(source, InfoListChunk({{"INAM", "Cut short"}})));
    Fill({TaskFor(source)});
    StartAndWaitFor([this] { return m_state.m_nBatchSamplesDone.load() > 44100; });
    m_state.m_bRunning.Set(false);
    WaitForTheBatch();

    const QString partial = OutPath(QStringLiteral("long.mp3"));
    EXPECT_EQ(ProbedTags(partial), (Fields{{QStringLiteral("title"), QStringLiteral("Cut short")}}));
    const DecodedMp3 decoded = DecodeMp3(partial);
    ASSERT_TRUE(decoded.ok);
    EXPECT_GT(decoded.Frames(), 0);
    EXPECT_LT(decoded.Frames(), 44100LL * 60);
}

// Tags that cannot be copied give a reason and leave the MP3 as the encoder wrote it, or absent as it was.
TEST(CopySourceTags, FailureGivesAReasonAndLeavesTheMp3AsItWas)
{
    const QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("source.wav"));
    const QString mp3 = dir.filePath(QStringLiteral("encoded.mp3"));
    WriteToneFile(source, 8000, {{1000, 0.5}}, 0.1);
    ASSERT_TRUE(AppendRiffChunk(source, InfoListChunk({{"INAM", "Lost"}})));
    const QByteArray encoded("\xFF\xFB encoded audio");
    QFile file(mp3);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(encoded);
    file.close();

    EXPECT_FALSE(CopySourceTags(dir.filePath(QStringLiteral("gone.wav")), mp3).isEmpty());
    EXPECT_EQ(ReadAll(mp3), encoded);
    const QString missing = dir.filePath(QStringLiteral("gone.mp3"));
    EXPECT_FALSE(CopySourceTags(source, missing).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(missing));
}

}  // namespace
