// SPDX-License-Identifier: GPL-3.0-or-later

// Takes the README's pictures of the windows with their own grab, on the offscreen platform, from a
// throwaway home folder so that the user's settings and profile are never touched. The application and
// its main window are set up as the program sets them up, so the pictures show what a user gets.
#include "core/settings/encoder_settings.h"

#include "widgets/report_ctrl.h"

#include "gui/app/application_setup.h"
#include "gui/batch/progress_window.h"
#include "gui/filelist/file_row.h"
#include "gui/filelist/main_window.h"
#include "gui/settings/options_dialog.h"

#include "tests/support/wav_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include <sys/stat.h>

namespace {

struct SampleFile {
    const char* name;
    int rate;
    std::vector<Tone> channels;
    double seconds;
};

bool Save(QWidget& window, const QString& path)
{
    window.repaint();
    QApplication::processEvents();
    if (window.grab().save(path))
        return true;
    std::fprintf(stderr, "could not write %s\n", qUtf8Printable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    SetUpApplication();
    const QString output = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(output);

    const QString music = home.filePath(QStringLiteral("Music/Session 2026"));
    QDir().mkpath(music);
    const SampleFile samples[] = {
        {"Interview - part 1.wav", 48000, {{220, 0.3}, {220, 0.3}}, 6.5},
        {"Interview - part 2.wav", 48000, {{220, 0.3}, {220, 0.3}}, 4.2},
        {"Piano take 3.wav", 44100, {{440, 0.4}, {660, 0.4}}, 3.1},
        {"Room tone.wav", 22050, {{110, 0.1}}, 2.0},
        {"Voice memo.WAV", 16000, {{300, 0.5}}, 1.4},
    };
    QStringList paths;
    for (const SampleFile& sample : samples) {
        paths << QDir(music).filePath(QString::fromUtf8(sample.name));
        WriteToneFile(paths.back(), sample.rate, sample.channels, sample.seconds);
    }

    const std::unique_ptr<CNorvDlg> window = CreateMainWindow();
    CNorvDlg& mainWindow = *window;
    mainWindow.setWindowState(Qt::WindowNoState);
    mainWindow.resize(1400, 420);
    mainWindow.show();
    mainWindow.chooseFiles = [paths](QWidget*) { return paths; };
    mainWindow.OnAddFiles();
    mainWindow.WaitForLoaderThread();
    mainWindow.List()->SetItemStates(0, RS_SELECTED | RS_FOCUSED);
    mainWindow.List()->SetItemStates(1, RS_SELECTED);
    mainWindow.UpdateSelectionText();
    bool saved = Save(mainWindow, QDir(output).filePath(QStringLiteral("main_window.png")));

    // A user's own music folder rather than the throwaway home's, whose random temporary path would mean
    // nothing to a reader; the dialog only shows the folder, so it need not exist.
    g_encoderSettings.DesDir = QStringLiteral("/home/alex/Music/");
    COption options(&mainWindow, [] {});
    options.show();
    saved = Save(options, QDir(output).filePath(QStringLiteral("options_dialog.png"))) && saved;
    options.hide();

    // After a batch with mixed outcomes, going on past its failure: one source gone since it was listed, one
    // that ends early, one no WAV file at all (a pipe), and the rest converted.
    g_encoderSettings.DesDir = home.filePath(QStringLiteral("Music/MP3")) + u'/';
    g_encoderSettings.KeepGoing = 1;
    const QString stream = QDir(music).filePath(QStringLiteral("Stream.wav"));
    ::mkfifo(QFile::encodeName(stream).constData(), 0600);
    mainWindow.chooseFiles = [stream](QWidget*) { return QStringList{stream}; };
    mainWindow.OnAddFiles();
    mainWindow.WaitForLoaderThread();
    QFile::remove(paths[1]);
    const QString shrinking = paths[2];
    const qint64 shrunkSize = QFileInfo(shrinking).size() / 2;
    mainWindow.runBatch = [shrinking, shrunkSize](CConvProg& progress) {
        progress.ShownBatch()->afterSourceOpened = [shrinking, shrunkSize](const QString& path) {
            if (path == shrinking)
                QFile::resize(path, shrunkSize);
        };
        progress.open();
        while (progress.ShownBatch()->IsRunning())
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        progress.done(0);
    };
    mainWindow.ConvertFiles(false);
    mainWindow.List()->SetAllItemStates(RS_ANY, RS_UNSELECTED);
    mainWindow.UpdateSelectionText();
    saved = Save(mainWindow, QDir(output).filePath(QStringLiteral("after_batch.png"))) && saved;

    // Two long recordings converting at once, a third waiting; the picture is taken once both are under way.
    g_encoderSettings.FilesAtOnce = 2;
    QStringList concert;
    for (int set = 1; set <= 3; ++set) {
        concert << QDir(music).filePath(QStringLiteral("Concert - set %1.wav").arg(set));
        WriteToneFile(concert.back(), 48000, {{330, 0.4}, {440, 0.4}}, 240.0);
    }
    mainWindow.chooseFiles = [concert](QWidget*) { return concert; };
    mainWindow.OnAddFiles();
    mainWindow.WaitForLoaderThread();
    for (int row = 0; row < mainWindow.List()->CountItems(RS_ANY); ++row)
        if (mainWindow.List()->GetItemText(row, kColName).startsWith(QStringLiteral("Concert")))
            mainWindow.List()->SetItemStates(row, RS_SELECTED);
    mainWindow.runBatch = [&saved, &output](CConvProg& progress) {
        progress.open();
        const auto underWay = [&progress] {
            const std::vector<FileInFlight> files = progress.ShownBatch()->FilesInFlight();
            return files.size() == 2 && files[0].Percent() > 20 && files[1].Percent() > 10;
        };
        while (progress.ShownBatch()->IsRunning() && !underWay())
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        saved = Save(progress, QDir(output).filePath(QStringLiteral("progress_two_files.png"))) && saved;
        progress.EndForQuit();
    };
    mainWindow.ConvertFiles(true);
    return saved ? 0 : 1;
}
