// Long lines in the block memos: a configuration whose buy block holds one
// line of 10 MB, and a paste of 50 MB into the buy memo, through the real
// main window. Every step a player waits for is timed against a fixed
// budget: the load with the memo's tab in front, a key typed at the end of
// the long line and at its start, the memo's tool tip over it, a save, the
// paste, a key typed after it, a save of the memo it leaves and a key typed
// over a selected character (with one round of event processing after each,
// so layout and painting count); work the window leaves for later (the count
// of unknown names after a pause) counts as the longest it keeps the window
// busy at once. Memory is bounded by the peak the process reaches, up to the
// paste and at the end.
//
// Usage: bench_longlines [line MB] [paste MB]   (defaults: 10 and 50)

#include "app/processsetup.h"
#include "app/startup.h"
#include "guicommon/commandboundary.h"
#include "mainwindow/memoassist.h"
#include "mainwindow/tform1.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>
#include <functional>

namespace {

// The budgets, in milliseconds, and the memory bound, in MB.
constexpr double kLoadBudgetMs = 3000;
constexpr double kKeyBudgetMs = 100;
constexpr double kToolTipBudgetMs = 50;
constexpr double kSaveBudgetMs = 3000;
constexpr double kPasteBudgetMs = 15000;
constexpr double kPeakMemoryMb = 1500;

double timedMs(const std::function<void()>& step) {
    QElapsedTimer timer;
    timer.start();
    step();
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

// The longest the window is busy at once while its events run for
// `forMs`: work left for later (a check after a pause in typing) counts.
double longestStallMs(int forMs) {
    QElapsedTimer total;
    total.start();
    double longest = 0;
    while (total.elapsed() < forMs) {
        QElapsedTimer step;
        step.start();
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        longest = qMax(longest, double(step.nsecsElapsed()) / 1e6);
    }
    return longest;
}

double peakMemoryMb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return -1;
}

bool report(const char* step, double value, double budget, const char* unit = "ms") {
    std::printf("%s: %.1f %s (target <= %.0f %s)\n", step, value, unit, budget, unit);
    return value <= budget;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void typeKey(QWidget* widget, int key, const QString& text = QString()) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

int run(qsizetype lineMb, qsizetype pasteMb) {
    QTemporaryDir dir;
    const QString bot = dir.path() + QLatin1Char('/');
    const QByteArray longLine(lineMb * 1024 * 1024, 'x');
    const QByteArray config = "lockMap prontera\r\n"
                              "######## Autostorage/autosell ########\r\n"
                              "##### X #####\r\n"
                              "buyAuto X {\r\n"
                              "\tnpc " +
                              longLine +
                              "\r\n"
                              "\tdistance 5\r\n"
                              "}\r\n"
                              "sellAuto 1\r\n";
    if (!writeFile(bot + QStringLiteral("control/config.txt"), config) ||
        !writeFile(bot + QStringLiteral("tables/servers.txt"), "[Master]\r\n")) {
        std::fprintf(stderr, "cannot write the bot folder\n");
        return 1;
    }
    QStringList dialogs;
    guicommon::setModalRunner([&dialogs](QDialog& dialog) {
        dialogs.append(dialog.objectName());
        return int(QDialog::Rejected);
    });
    StartupOptions options;
    options.programDir = bot;
    options.databasePath = QStringLiteral(LUMSET_DATABASE_PATH);
    startLumset(options);
    while (!(Form1->windowHandle() && Form1->windowHandle()->isExposed()))
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    auto* tabs = Form1->findChild<QTabWidget*>(QStringLiteral("PageControl1"));
    auto* memo = Form1->findChild<QPlainTextEdit*>(QStringLiteral("MBUY"));
    for (QWidget* page = memo; page; page = page->parentWidget()) {
        if (tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
    }
    QApplication::processEvents();

    std::printf("long line: %lld MB; paste: %lld MB\n", (long long)lineMb, (long long)pasteMb);
    bool met = true;
    met &= report("load with the long line's tab in front", timedMs([] { Form1->N1230Click(); }),
                  kLoadBudgetMs);
    memo->setFocus();
    // The long line is the memo's third line.
    QTextCursor cursor = memo->textCursor();
    cursor.movePosition(QTextCursor::Start);
    cursor.movePosition(QTextCursor::Down, QTextCursor::MoveAnchor, 2);
    cursor.movePosition(QTextCursor::EndOfLine);
    memo->setTextCursor(cursor);
    QApplication::processEvents();
    double worstKey = 0;
    for (int i = 0; i < 5; ++i)
        worstKey =
            qMax(worstKey, timedMs([memo] { typeKey(memo, Qt::Key_A, QStringLiteral("a")); }));
    met &= report("key typed at the end of the long line (worst of 5)", worstKey, kKeyBudgetMs);
    cursor.movePosition(QTextCursor::StartOfLine);
    memo->setTextCursor(cursor);
    QApplication::processEvents();
    worstKey = 0;
    for (int i = 0; i < 5; ++i)
        worstKey =
            qMax(worstKey, timedMs([memo] { typeKey(memo, Qt::Key_B, QStringLiteral("b")); }));
    met &= report("key typed at the start of the long line (worst of 5)", worstKey, kKeyBudgetMs);
    const QPoint overLine = memo->cursorRect().center();
    QString tip;
    met &= report("memo tool tip over the long line",
                  timedMs([&] { tip = memoassist::toolTipAt(memo, overLine); }), kToolTipBudgetMs);
    met &= report("save (Сохранить)", timedMs([] { Form1->N3Click(); }), kSaveBudgetMs);

    QString pasted;
    pasted.reserve(pasteMb * 1024 * 1024 + 64);
    const QString block = QStringLiteral("##### X #####\r\nbuyAuto X {\r\n\tnpc prontera 1 2\r\n"
                                         "\tdistance 5\r\n}\r\n\r\n");
    while (pasted.size() < pasteMb * 1024 * 1024)
        pasted += block;
    QApplication::clipboard()->setText(pasted);
    pasted.clear();
    pasted.squeeze();
    memo->moveCursor(QTextCursor::End);
    met &= report("paste into the buy memo", timedMs([memo] {
                      QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
                      QApplication::sendEvent(memo, &paste);
                  }),
                  kPasteBudgetMs);
    met &= report("key typed after the paste",
                  timedMs([memo] { typeKey(memo, Qt::Key_C, QStringLiteral("c")); }), kKeyBudgetMs);
    met &= report("longest wait for the window in the second after the paste", longestStallMs(1000),
                  kKeyBudgetMs);
    met &= report("peak memory up to the paste", peakMemoryMb(), kPeakMemoryMb, "MB");
    met &= report("save after the paste", timedMs([] { Form1->N3Click(); }), kSaveBudgetMs);
    // Typing over a selected character leaves the memo as long as the save
    // left it.
    memo->moveCursor(QTextCursor::Left, QTextCursor::KeepAnchor);
    met &= report("key typed over a selected character after the paste",
                  timedMs([memo] { typeKey(memo, Qt::Key_D, QStringLiteral("d")); }), kKeyBudgetMs);
    met &= report("longest wait for the window in the second after that key", longestStallMs(1000),
                  kKeyBudgetMs);
    met &= report("peak memory", peakMemoryMb(), kPeakMemoryMb, "MB");
    stopLumset();
    guicommon::setModalRunner({});
    if (!dialogs.isEmpty()) {
        std::fprintf(stderr, "a dialog came up: %s\n", qPrintable(dialogs.join(QLatin1Char(' '))));
        return 1;
    }
    std::printf("all steps within budget: %s\n", met ? "yes" : "no");
    return met ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    // The process is set up as the program sets up its own.
    prepareProcess();
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const qsizetype lineMb = args.size() > 1 ? args.at(1).toLongLong() : 10;
    const qsizetype pasteMb = args.size() > 2 ? args.at(2).toLongLong() : 50;
    if (lineMb < 1 || pasteMb < 1) {
        std::fprintf(stderr, "usage: bench_longlines [line MB] [paste MB]\n");
        return 2;
    }
    return run(lineMb, pasteMb);
}
