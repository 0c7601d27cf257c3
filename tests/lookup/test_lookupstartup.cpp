// The lookup windows inside the whole program: start-up goes on without its
// reference database and says so once, and the main window's buttons open
// the trade search and the skill picker, whose picks land in its memos and
// field.

#include "lookupwindows.h"
#include "support/gui/session.h"

#include "mainwindow/memotext.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

using guitest::BotFolder;
using guitest::ModalAnswers;
using guitest::Session;
using lookuptest::clickRow;
using lookuptest::rowShowing;

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Clicks a button of the main window after bringing its tab page forward.
void clickOnItsPage(QPushButton* button) {
    for (QWidget* w = button; w; w = w->parentWidget()) {
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
            stack->setCurrentWidget(w);
    }
    QVERIFY(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
}

bool anyWindowShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            return true;
    return false;
}

// The program started on `programDir` from `workDir`, looking for its
// database as the program does: the boxes shown while it started. It is
// left running.
QList<guitest::ShownBox> startFrom(const QString& programDir, const QString& workDir) {
    ModalAnswers answers;
    guicommon::setModalRunner(answers.runner());
    const QString previous = QDir::currentPath();
    QDir::setCurrent(workDir);
    StartupOptions options;
    options.programDir = programDir;
    startLumset(options);
    QDir::setCurrent(previous);
    guicommon::setModalRunner({});
    return answers.boxes;
}

} // namespace

class TestLookupStartup : public QObject {
    Q_OBJECT

private slots:
    // A failed check leaves no program behind for the next test.
    void cleanup() {
        stopLumset();
        guicommon::setModalRunner({});
    }

    // No database, or a file that is none: the program starts and says
    // once, in Russian, what does not work, every path looked for and the
    // reason; the buttons that need the database are off and say why, the
    // rest of the window works.
    void startWithoutDatabase_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("create");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray() << false << QStringLiteral("файла нет");
        QTest::newRow("not a database") << QByteArray("no tables here\n").repeated(100) << true
                                        << QStringLiteral("не является базой данных SQLite");
        // SQLite takes an empty file for an empty database: the trade query
        // of the start then finds no tables.
        QTest::newRow("empty file")
            << QByteArray() << true << QStringLiteral("в базе нет таблицы «Full»");
    }
    void startWithoutDatabase() {
        QFETCH(QByteArray, content);
        QFETCH(bool, create);
        QFETCH(QString, reason);
        BotFolder bot;
        QVERIFY(bot.write(QStringLiteral("control/config.txt"),
                          "lockMap prontera\r\nsellAuto_npc mor 1 2\r\n"));
        QTemporaryDir work;
        const QString inWork = QDir(work.path()).filePath(QStringLiteral("Data/vodb.db"));
        const QString besideProgram = bot.path(QStringLiteral("Data/vodb.db"));
        if (create)
            QVERIFY(bot.write(QStringLiteral("Data/vodb.db"), content));
        const QList<guitest::ShownBox> boxes = startFrom(bot.root(), work.path());
        QCOMPARE(boxes.size(), 1);
        const QString text = boxes.at(0).text;
        QCOMPARE(boxes.at(0).icon, QMessageBox::Warning);
        QCOMPARE(boxes.at(0).title, QStringLiteral("LUMSET"));
        for (const QString& expected :
             {QStringLiteral("Справочная база не открылась"), QDir::toNativeSeparators(inWork),
              QDir::toNativeSeparators(QDir::cleanPath(besideProgram)), reason})
            QVERIFY2(text.contains(expected),
                     qPrintable(text + QStringLiteral("\n---\n") + expected));
        QVERIFY(Form1 && Form1->isVisible() && FDB && FSkillConf && !DM);
        for (const char* name : {"Button3", "Button4", "BSkillAdd"}) {
            auto* button = guitest::child<QPushButton>(Form1, QString::fromLatin1(name));
            QVERIFY2(!button->isEnabled(), name);
            QVERIFY2(button->toolTip().contains(reason), qPrintable(button->toolTip()));
        }
        for (const char* name : {"Button1", "Button5", "Button6"})
            QVERIFY2(guitest::child<QPushButton>(Form1, QString::fromLatin1(name))->isEnabled(),
                     name);

        // Settings and memos load and save as ever.
        guicommon::setModalRunner(ModalAnswers().runner());
        guitest::child<QAction>(Form1, QStringLiteral("N1230"))->trigger();
        QCOMPARE(guitest::child<QLineEdit>(Form1, QStringLiteral("EMap"))->text(),
                 QStringLiteral("prontera"));
        guitest::child<QLineEdit>(Form1, QStringLiteral("EMap"))->setText(QStringLiteral("geffen"));
        guitest::child<QAction>(Form1, QStringLiteral("N1231"))->trigger();
        QVERIFY(bot.read(QStringLiteral("control/config.txt")).startsWith("lockMap geffen\r\n"));
        stopLumset();
        guicommon::setModalRunner({});
    }

    // The program's own database comes before one below the working
    // directory: a broken one there does not matter while the program's own
    // is there; without it the working directory's is used, and the status
    // line says so.
    void programsOwnDatabaseFirst() {
        BotFolder bot;
        QTemporaryDir work;
        QFile good(lookuptest::testDatabase());
        QVERIFY(good.open(QIODevice::ReadOnly));
        const QByteArray database = good.readAll();
        QVERIFY(bot.write(QStringLiteral("Data/vodb.db"), database));
        QVERIFY(QDir(work.path()).mkpath(QStringLiteral("Data")));
        const QString inWork = QDir(work.path()).filePath(QStringLiteral("Data/vodb.db"));
        QVERIFY(writeFile(inWork, QByteArray("broken\n").repeated(200)));

        for (const bool own : {true, false}) {
            if (!own) {
                QVERIFY(QFile::remove(bot.path(QStringLiteral("Data/vodb.db"))));
                QVERIFY(QFile::remove(inWork));
                QVERIFY(writeFile(inWork, database));
            }
            QVERIFY(startFrom(bot.root(), work.path()).isEmpty());
            QVERIFY(DM);
            QCOMPARE(DM->databasePath(), own ? bot.path(QStringLiteral("Data/vodb.db")) : inWork);
            const auto* note = Form1->findChild<QLabel*>(QStringLiteral("StatusNote"));
            if (own) {
                QVERIFY(!note);
            } else {
                QVERIFY(note && note->isVisible());
                QVERIFY2(note->toolTip().contains(QDir::toNativeSeparators(inWork)),
                         qPrintable(note->toolTip()));
            }
            QVERIFY(Form1->isVisible() && !FDB->isVisible() && !FSkillConf->isVisible());
            stopLumset();
        }
    }

    // "Добавить.." under the buy memo: every double-click adds a block to
    // MBUY; "Выбрать.." beside the sell NPC field: a double-click sets it and
    // closes the window.
    void tradeSearchFromMainWindow() {
        BotFolder bot;
        Session session(bot);
        int picks = 0;
        session.answers.otherDialogs = [&](QDialog& dialog) {
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog))
                return int(QDialog::Rejected);
            auto* grid = guitest::child<QTableView>(&dialog, QStringLiteral("DBGrid1"));
            const int row = rowShowing(grid->model(), QStringLiteral("mor"), 3);
            for (int i = 0; i < picks; ++i)
                clickRow(grid, row, true, 3);
            if (dialog.isVisible())
                dialog.reject();
            return dialog.result();
        };
        picks = 2;
        clickOnItsPage(session.get<QPushButton>("Button4"));
        QCOMPARE(TradePickMode, 1);
        const QString memo = memoText(session.get<QPlainTextEdit>("MBUY"));
        QCOMPARE(memo.count(QStringLiteral("buyAuto Apple {\r\n\tnpc mor 100 150\r\n")), 2);
        QVERIFY2(memo.endsWith(QStringLiteral("}\r\n\r\n")), qPrintable(memo));
        QVERIFY(FDB->isHidden());

        picks = 1;
        clickOnItsPage(session.get<QPushButton>("Button3"));
        QCOMPARE(TradePickMode, 0);
        QCOMPARE(session.get<QLineEdit>("ESellNPC")->text(), QStringLiteral("mor 100 150"));
        QVERIFY(FDB->isHidden());
        QCOMPARE(session.answers.unanswered, 0);
    }

    // "Добавить..." on the skills page shows the picker beside the main
    // window; its picks go to the end of MSkills, one block after the other.
    void skillPickerFromMainWindow() {
        BotFolder bot;
        Session session(bot);
        auto* memo = session.get<QPlainTextEdit>("MSkills");
        setMemoText(memo, QStringLiteral("useSelf_skill Old {\r\n}"));
        clickOnItsPage(session.get<QPushButton>("BSkillAdd"));
        QVERIFY(QTest::qWaitForWindowExposed(FSkillConf));
        auto* grid = guitest::child<QTableWidget>(FSkillConf, QStringLiteral("StringGrid1"));
        QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("Атака"));
        for (int i = 0; i < 2; ++i) {
            const QPoint at = grid->visualItemRect(grid->item(1, 0)).center();
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
        }
        // The first profession's first skill, in the order the grid shows.
        QString block = DM->skillFormat(0)->text;
        block.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        block = QStringLiteral("##### %1 #####\r\n")
                    .arg(DM->skills().fieldText(QStringLiteral("skills_name(rus)"))) +
                block + QStringLiteral("\r\n");
        QCOMPARE(memoText(memo), QStringLiteral("useSelf_skill Old {\r\n}\r\n") + block + block);
        QVERIFY(FSkillConf->isVisible() && Form1->isVisible());

        // Closing the main window leaves no window behind.
        Form1->close();
        QVERIFY(!anyWindowShown());
    }
};

QTEST_MAIN(TestLookupStartup)
#include "test_lookupstartup.moc"
