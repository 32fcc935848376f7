// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/start_arguments.h"

#include "core/version.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace {

constexpr int kExitUsage = 2;

// The options QGuiApplication and QApplication take for themselves (a session manager restarts the program
// with -session, for one). The parser must know them to tell them from a mistyped option; Qt acts on them.
struct QtOption {
    const char* name;
    bool takesValue;
};
constexpr QtOption kQtOptions[] = {
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true},
    {"qwindowtitle", true},    {"session", true},
    {"display", true},         {"geometry", true},
    {"style", true},           {"stylesheet", true},
    {"qmljsdebugger", true},   {"reverse", false},
    {"widgetcount", false},    {"nograb", false},
    {"dograb", false},         {"sync", false},
};

}  // namespace

StartArguments ReadStartArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Gathers WAV files in a list and converts them to constant-bitrate MP3 files. The files given, and the "
        "WAV files in the folders given and in all their sub-folders, are added to the list; when Quorbel "
        "already runs, they are added to its list and its window comes to the front."));
    // Qt's own options are single words after a single dash.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Our own help option: addHelpOption() would add --help-all too, which only QCommandLineParser::process answers.
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Displays this help.")});
    parser.addVersionOption();
    for (const QtOption& qtOption : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qtOption.name));
        if (qtOption.takesValue)
            option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("WAV files or folders to add."),
                                 QStringLiteral("[FILE|FOLDER...]"));
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "quorbel: %s\nTry 'quorbel --help'.\n", qUtf8Printable(parser.errorText()));
        return {kExitUsage, {}};
    }
    if (parser.isSet(QStringLiteral("help"))) {
        std::printf("%s", qUtf8Printable(parser.helpText()));
        return {0, {}};
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("quorbel %s\n", QUORBEL_VERSION);
        return {0, {}};
    }
    StartArguments start;
    for (const QString& argument : parser.positionalArguments()) {
        const QFileInfo item(QDir::current(), argument);
        if (!item.exists()) {
            // The others are still added: one mistyped name must not cost the rest.
            std::fprintf(stderr, "quorbel: %s: no such file or folder\n", qUtf8Printable(argument));
            continue;
        }
        start.files << QUrl::fromLocalFile(item.absoluteFilePath());
    }
    return start;
}
