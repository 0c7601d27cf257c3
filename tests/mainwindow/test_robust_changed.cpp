// The bot rewrites its own configuration while the editor is open. Before
// "Сохранить" writes over a file that changed on disk since this window read
// or wrote it, the user is asked; "No" leaves the other program's file byte
// for byte and the window as it was.

#include "support/core/bytes.h"
#include "support/gui/session.h"
#include "support/gui/userinput.h"

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QQueue>
#include <QRadioButton>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>

using namespace guitest;

namespace {

const QByteArray kOriginal =
    crlf({QStringLiteral("lockMap geffen"), QStringLiteral("attackAuto 2")});

// What another program may do to the file behind the window's back.
bool changeOnDisk(const QString& path, const QString& how) {
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0)
        return false;
    struct timespec times[2] = {st.st_atim, st.st_mtim};
    if (how == QLatin1String("time only")) {
        times[1].tv_sec -= 7;
    } else if (how == QLatin1String("same size and time")) {
        QByteArray bytes = readBytes(path);
        bytes[8] = 'X'; // "lockMap Xeffen"
        if (!writeBytes(path, bytes))
            return false;
    } else if (how == QLatin1String("longer")) {
        if (!writeBytes(path, readBytes(path) + "# added by the bot\r\n"))
            return false;
        return true;
    } else if (how == QLatin1String("deleted")) {
        return QFile::remove(path);
    } else if (how != QLatin1String("none")) {
        return false;
    }
    return ::utimensat(AT_FDCWD, native.constData(), times, 0) == 0;
}

// Answers the question with the queued answers and records its text; every
// other dialog goes to the session's own answers.
class Questions {
public:
    explicit Questions(Session& session) {
        guicommon::ModalRunner others = session.answers.runner();
        guicommon::setModalRunner([this, others](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            if (!box || box->objectName() != QLatin1String("ChangedOnDiskBox"))
                return others(dialog);
            asked << describeBox(*box);
            defaults << (box->defaultButton() == box->button(QMessageBox::No));
            buttons << box->button(QMessageBox::Yes)->text() + QLatin1Char('/') +
                           box->button(QMessageBox::No)->text();
            return int(answers.isEmpty() ? QMessageBox::No : answers.dequeue());
        });
    }

    QQueue<QMessageBox::StandardButton> answers;
    QList<ShownBox> asked;
    QList<bool> defaults; // "No" was the default button
    QStringList buttons;
};

} // namespace

class TestRobustChanged : public QObject {
    Q_OBJECT

private slots:
    void saveAsksBeforeOverwritingAChange_data();
    void saveAsksBeforeOverwritingAChange();
    void ownSavesAreNoChange();
    void failedLoadKeepsTheStamp();
    void saveToConfigKeepsTheBotsChanges_data();
    void saveToConfigKeepsTheBotsChanges();
};

void TestRobustChanged::saveAsksBeforeOverwritingAChange_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("overwrite"); // the answer, when asked

    QTest::newRow("unchanged") << "none" << false << false;
    QTest::newRow("deleted: nothing to overwrite") << "deleted" << false << false;
    for (const char* how : {"longer", "same size and time", "time only"}) {
        QTest::addRow("%s, keep theirs", how) << how << true << false;
        QTest::addRow("%s, overwrite", how) << how << true << true;
    }
}

void TestRobustChanged::saveAsksBeforeOverwritingAChange() {
    QFETCH(QString, how);
    QFETCH(bool, asked);
    QFETCH(bool, overwrite);

    const BotFolder bot;
    const QString file = bot.path(QStringLiteral("control/mine.txt"));
    QVERIFY(writeBytes(file, kOriginal));
    Session session(bot);
    Questions questions(session);
    session.load(file);
    QVERIFY(applyEdits(session.window, {QStringLiteral("EMap=payon")}));

    QVERIFY(changeOnDisk(file, how));
    const QByteArray theirs = readBytes(file);
    const QStringList stateBefore = windowState(session.window);
    if (overwrite)
        questions.answers.enqueue(QMessageBox::Yes);
    session.get<QAction>("N3")->trigger();

    QVERIFY(session.answers.boxes.isEmpty());
    QCOMPARE(questions.asked.size(), asked ? 1 : 0);
    if (asked) {
        const ShownBox& box = questions.asked.constFirst();
        QCOMPARE(box.title, QStringLiteral("LUMSET"));
        QCOMPARE(box.icon, QMessageBox::Question);
        QVERIFY2(box.text.contains(QStringLiteral("mine.txt")), qPrintable(box.text));
        QVERIFY2(box.text.contains(QStringLiteral("Перезаписать")), qPrintable(box.text));
        QVERIFY(questions.defaults.constFirst());
        QCOMPARE(questions.buttons.constFirst(), QStringLiteral("Перезаписать/Отмена"));
    }
    if (asked && !overwrite) {
        QCOMPARE(readBytes(file), theirs);
        QCOMPARE(windowState(session.window), stateBefore);
        // Still changed: the next save asks again.
        session.get<QAction>("N3")->trigger();
        QCOMPARE(questions.asked.size(), 2);
        QCOMPARE(readBytes(file), theirs);
    } else {
        QCOMPARE(readBytes(file),
                 crlf({QStringLiteral("lockMap payon"), QStringLiteral("attackAuto 2")}));
    }
}

void TestRobustChanged::ownSavesAreNoChange() {
    // Saves in a row, "Сохранить Как..." and a reload each leave a file this
    // window knows; only the outside change after them is asked about.
    const BotFolder bot;
    const QString file = bot.path(QStringLiteral("control/mine.txt"));
    const QString other = bot.path(QStringLiteral("control/other.txt"));
    QVERIFY(writeBytes(file, kOriginal));
    Session session(bot);
    Questions questions(session);
    session.load(file);
    for (const QString map : {"payon", "alberta", "morocc"}) {
        QVERIFY(applyEdits(session.window, {QStringLiteral("EMap=") + map}));
        session.get<QAction>("N3")->trigger();
    }
    session.answers.acceptFile(other);
    session.get<QAction>("N6")->trigger();
    QVERIFY(applyEdits(session.window, {QStringLiteral("EMap=izlude")}));
    session.get<QAction>("N3")->trigger();
    QCOMPARE(questions.asked.size(), 0);
    QCOMPARE(readBytes(other),
             crlf({QStringLiteral("lockMap izlude"), QStringLiteral("attackAuto 2")}));

    // The file written first is no longer the document: changing it asks
    // nothing; the document file itself is watched.
    QVERIFY(changeOnDisk(file, QStringLiteral("longer")));
    session.get<QAction>("N3")->trigger();
    QCOMPARE(questions.asked.size(), 0);
    QVERIFY(changeOnDisk(other, QStringLiteral("longer")));
    session.get<QAction>("N3")->trigger();
    QCOMPARE(questions.asked.size(), 1);
    QVERIFY(session.answers.boxes.isEmpty());
}

void TestRobustChanged::failedLoadKeepsTheStamp() {
    // A load that fails changes nothing, the knowledge of the file included.
    const BotFolder bot;
    const QString file = bot.path(QStringLiteral("control/mine.txt"));
    const QString bad = bot.path(QStringLiteral("control/bad.txt"));
    QVERIFY(writeBytes(file, kOriginal));
    QVERIFY(writeBytes(bad, QByteArray("lockMap \x98\r\n")));
    Session session(bot);
    Questions questions(session);
    session.load(file);
    QVERIFY(changeOnDisk(file, QStringLiteral("longer")));
    session.load(bad);
    QCOMPARE(session.answers.boxes.size(), 1);
    const QByteArray theirs = readBytes(file);
    session.get<QAction>("N3")->trigger();
    QCOMPARE(questions.asked.size(), 1);
    QCOMPARE(readBytes(file), theirs);
}

void TestRobustChanged::saveToConfigKeepsTheBotsChanges_data() {
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("answered no") << false;
    QTest::newRow("answered yes") << true;
}

void TestRobustChanged::saveToConfigKeepsTheBotsChanges() {
    // "Сохранить в Config.txt" onto the file the window loaded, after the bot
    // changed it: asked first; a yes writes only what the player changed, so
    // the bot's own value and line stay, and the window then shows the file.
    QFETCH(bool, overwrite);
    const BotFolder bot;
    QVERIFY(bot.write(QStringLiteral("control/config.txt"), kOriginal));
    Session session(bot);
    Questions questions(session);
    session.get<QAction>("N1230")->trigger();
    QVERIFY(applyEdits(session.window, {QStringLiteral("EMap=payon")}));
    const QByteArray theirs =
        crlf({QStringLiteral("lockMap geffen"), QStringLiteral("attackAuto 1"),
              QStringLiteral("# added by the bot")});
    QVERIFY(writeBytes(bot.configPath(), theirs));
    if (overwrite)
        questions.answers.enqueue(QMessageBox::Yes);
    session.get<QAction>("N1231")->trigger();
    QCOMPARE(questions.asked.size(), 1);
    QVERIFY(session.answers.boxes.isEmpty());
    if (!overwrite) {
        QCOMPARE(bot.read(QStringLiteral("control/config.txt")), theirs);
        QVERIFY(session.window->holdsChanges());
        return;
    }
    QCOMPARE(bot.read(QStringLiteral("control/config.txt")),
             crlf({QStringLiteral("lockMap payon"), QStringLiteral("attackAuto 1"),
                   QStringLiteral("# added by the bot")}));
    QVERIFY(!session.window->holdsChanges());
    QVERIFY(session.get<QRadioButton>("RB1_1")->isChecked());

    // The window's own document again: a second save asks nothing.
    session.get<QAction>("N1231")->trigger();
    QCOMPARE(questions.asked.size(), 1);
}

QTEST_MAIN(TestRobustChanged)
#include "test_robust_changed.moc"
