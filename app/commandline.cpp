/*
 * Turns the program's argument list into a CommandLine. argumentsOf decodes the raw argv bytes
 * with fileio::decodeName, and parseCommandLine runs a Qt parser over them with a help option,
 * --bot-folder, a hidden --smoke and one optional file. Each problem ends parsing early with stop
 * set, and failed set too when the arguments are wrong; help sets only stop.
 */
#include "app/commandline.h"

#include "document/fileio.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

QStringList argumentsOf(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(fileio::decodeName(QByteArray(argv[i])));
    return arguments;
}

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Редактор настроек бота Talvik: загружает и сохраняет control/config.txt."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption botFolder(
        {QStringLiteral("b"), QStringLiteral("bot-folder")},
        QStringLiteral("Папка бота (в ней control/ и tables/); по умолчанию папка программы."),
        QStringLiteral("папка"));
    parser.addOption(botFolder);
    // Only for the build's own check that the program starts; not for players.
    QCommandLineOption smoke(QStringLiteral("smoke"),
                             QStringLiteral("Запустить, показать главное окно и выйти."));
    smoke.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(smoke);
    parser.addPositionalArgument(QStringLiteral("файл"),
                                 QStringLiteral("Файл настроек, который загрузить при старте."),
                                 QStringLiteral("[файл]"));

    CommandLine line;
    // Unknown options, or --bot-folder without a value, stop here with the parser's own error
    // text.
    if (!parser.parse(arguments)) {
        line.stop = line.failed = true;
        line.message = parser.errorText();
        return line;
    }
    if (parser.isSet(help)) {
        line.stop = true;
        line.message = parser.helpText();
        return line;
    }
    const QStringList files = parser.positionalArguments();
    // Two or more files are refused rather than loading only the first.
    if (files.size() > 1) {
        line.stop = line.failed = true;
        line.message = QStringLiteral("Можно указать только один файл.");
        return line;
    }
    line.botFolder = parser.value(botFolder);
    line.smoke = parser.isSet(smoke);
    // Only a given folder is checked: an empty text from fileio::folderProblem means nothing was
    // found wrong, and any other text becomes the message.
    if (!line.botFolder.isEmpty()) {
        const QString problem = fileio::folderProblem(line.botFolder);
        if (!problem.isEmpty()) {
            line.stop = line.failed = true;
            line.message = QStringLiteral("--bot-folder %1: %2.").arg(line.botFolder, problem);
            return line;
        }
    }
    if (!files.isEmpty())
        line.documentPath = files.constFirst();
    return line;
}
