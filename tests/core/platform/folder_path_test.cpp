// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/platform/folder_path.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <future>
#include <memory>
#include <thread>

namespace {

class FolderPath : public testing::Test {
protected:
    QString PathOf(const QString& relative) const { return m_dir.path() + u'/' + relative; }
    QTemporaryDir m_dir;
};

TEST_F(FolderPath, CreatesEveryMissingLevel)
{
    EXPECT_EQ(CreateFolderPath(PathOf(QStringLiteral("a/b/c"))), 1);
    EXPECT_TRUE(QFileInfo(PathOf(QStringLiteral("a/b/c"))).isDir());
}

TEST_F(FolderPath, ExistingFolderAndTrailingSeparatorSucceed)
{
    ASSERT_TRUE(QDir().mkpath(PathOf(QStringLiteral("x/y"))));
    EXPECT_EQ(CreateFolderPath(PathOf(QStringLiteral("x/y"))), 1);
    EXPECT_EQ(CreateFolderPath(PathOf(QStringLiteral("x/y/z/"))), 1);
    EXPECT_TRUE(QFileInfo(PathOf(QStringLiteral("x/y/z"))).isDir());
}

TEST_F(FolderPath, FileInTheWayFails)
{
    QFile file(PathOf(QStringLiteral("plain")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(CreateFolderPath(PathOf(QStringLiteral("plain"))), 0);
    EXPECT_EQ(CreateFolderPath(PathOf(QStringLiteral("plain/sub/deeper"))), 0);
}

TEST_F(FolderPath, PathAtTheLengthLimitFailsWithoutCreatingAnything)
{
    QString longPath = m_dir.path();
    while (longPath.size() < 4096)
        longPath += QStringLiteral("/abcdefgh");
    longPath.truncate(4096);
    EXPECT_EQ(CreateFolderPath(longPath), 0);
    EXPECT_FALSE(QFileInfo::exists(PathOf(QStringLiteral("abcdefgh"))));
}

// Places where the parent exists but refuses new folders: the creation fails at once. It runs on a thread of
// its own with a bounded wait, so that a creation that never ends fails the test instead of hanging it.
class FolderPathRefused : public testing::TestWithParam<const char*> {};

TEST_P(FolderPathRefused, FailsAtOnce)
{
    if (!QFileInfo(QStringLiteral("/proc/self")).isDir())
        GTEST_SKIP() << "no /proc";
    const auto result = std::make_shared<std::promise<int>>();
    std::future<int> created = result->get_future();
    std::thread([result, path = QString::fromUtf8(GetParam())] { result->set_value(CreateFolderPath(path)); }).detach();
    ASSERT_EQ(created.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_EQ(created.get(), 0);
}

INSTANTIATE_TEST_SUITE_P(Places, FolderPathRefused,
                         testing::Values("/proc/quorbel-none", "/proc/quorbel-none/",
                                         "/proc/quorbel-none/deeper/folder"));

TEST_F(FolderPath, EmptyPathFails)
{
    EXPECT_EQ(CreateFolderPath(QString()), 0);
}

// A tree with every kind of entry a scan meets: WAV files in any letter case at every depth, other files, a
// link back up the tree and a second link to a folder already read.
TEST_F(FolderPath, FindsTheWavFilesOfEveryFolderOnceInPathOrder)
{
    for (const char* folder : {"disc 2", "disc 1/extra"})
        ASSERT_TRUE(QDir().mkpath(PathOf(QString::fromUtf8(folder))));
    // Names with more dots than their extension's: the extension is what follows the last one.
    for (const char* file : {"disc 2/track.wav", "disc 1/track.WAV", "disc 1/extra/bonus.Wav", "disc 1/notes.txt",
                             "disc 1/wav", "cover.wav.jpg", "disc 1/01. Intro.wav", "disc 2/take.2.final.WAV"})
        QFile(PathOf(QString::fromUtf8(file))).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(m_dir.path(), PathOf(QStringLiteral("disc 1/extra/loop"))));
    ASSERT_TRUE(QFile::link(PathOf(QStringLiteral("disc 2")), PathOf(QStringLiteral("disc 3"))));

    const QStringList expected{
        PathOf(QStringLiteral("disc 1/01. Intro.wav")), PathOf(QStringLiteral("disc 1/extra/bonus.Wav")),
        PathOf(QStringLiteral("disc 1/track.WAV")), PathOf(QStringLiteral("disc 2/take.2.final.WAV")),
        PathOf(QStringLiteral("disc 2/track.wav"))};
    EXPECT_EQ(FindWavFiles(m_dir.path()), expected);
}

}  // namespace
