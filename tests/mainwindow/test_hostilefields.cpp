// One-line fields hold one line: breaks pasted into a field become blanks,
// and a value that still holds one (set by a pick) stops the save, naming
// the field, before anything is written. The file never gains a line.

#include "support/core/bytes.h"
#include "support/gui/session.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QtTest>

using namespace guitest;

namespace {

// Builds a one-character string from a code point, so that separators such as U+2028 and U+2029
// appear in the rows below as numbers rather than as characters that cannot be seen in the source.
QString cp(char32_t c) {
    return QString::fromUcs4(&c, 1);
}

// The lines written, with CR LF breaks, as the configuration. "followTarget" has no value, so the
// expected lines in pastedBreaksBecomeBlanks must match the bare key as well as the key followed
// by a blank.
const QStringList kDocument{"username u",        "password p",      "lockMap geffen",
                            "followTarget",      "adminPassword a", "sellAuto_npc prontera 1 2",
                            "storageAuto_npc x", "attackCanSnipe 0"};

} // namespace

class TestHostileFields : public QObject {
    Q_OBJECT

private slots:
    // Each break character becomes one blank and pairs are not merged. "p\r\nlockMap x" therefore
    // gives "p  lockMap x" with two blanks, while a lone CR, LF, U+2028 or U+2029 gives one.
    void pastedBreaksBecomeBlanks_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("value");
        QTest::newRow("login, LF") << "Edit3"
                                   << "username"
                                   << "hunter\nadminPassword owned"
                                   << "hunter adminPassword owned";
        QTest::newRow("password, CR LF") << "Edit4"
                                         << "password"
                                         << "p\r\nlockMap x"
                                         << "p  lockMap x";
        QTest::newRow("lock map, CR") << "EMap"
                                      << "lockMap"
                                      << "a\rb"
                                      << "a b";
        QTest::newRow("admin password, U+2028") << "EAdmin"
                                                << "adminPassword"
                                                << "a" + cp(0x2028) + "b"
                                                << "a b";
        QTest::newRow("player, U+2029") << "Edit1"
                                        << "followTarget"
                                        << "a" + cp(0x2029) + "b"
                                        << "a b";
    }
    void pastedBreaksBecomeBlanks() {
        QFETCH(QString, field);
        QFETCH(QString, key);
        QFETCH(QString, pasted);
        QFETCH(QString, value);
        BotFolder bot;
        QVERIFY(bot.write("control/config.txt", crlf(kDocument)));
        Session s(bot);
        s.get<QAction>("N1230")->trigger();
        // get takes a C string, so the field's name from the row is passed as Latin-1 bytes.
        auto* edit = s.get<QLineEdit>(field.toLatin1().constData());
        // Selecting the whole value first makes the paste replace it rather than insert into it.
        edit->selectAll();
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit->text(), value);
        s.get<QAction>("N3")->trigger();
        // No box at all: the paste already cleaned the value, so the save goes through without a
        // question or a refusal.
        QCOMPARE(s.answers.boxes.size(), 0);
        QStringList expected = kDocument;
        // Only the field's own line changes. A bare "followTarget" becomes "followTarget a b", and
        // the list keeps its count, so the bytes compared below show that no line was added.
        for (QString& line : expected) {
            if (line.startsWith(key + QLatin1Char(' ')) || line == key)
                line = key + QLatin1Char(' ') + value;
        }
        QCOMPARE(bot.read("control/config.txt"), crlf(expected));
    }

    // A pick hands the field a value with a break (as a database might):
    // the save stops with one box naming the field and its key, and the
    // file stays as it was.
    void valueWithBreakStopsTheSave_data() {
        // "words" holds fragments separated by '|'. Each fragment, the field's caption and its
        // key, must appear in the one box.
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("words");
        QTest::newRow("lock map") << "map"
                                  << "Привязка к карте|lockMap";
        QTest::newRow("sell NPC") << "sell"
                                  << "NPC, которому продавать лут|sellAuto_npc";
        QTest::newRow("storage NPC") << "storage"
                                     << "Кафра, для приема/сдачи лута|storageAuto_npc";
    }
    void valueWithBreakStopsTheSave() {
        QFETCH(QString, how);
        QFETCH(QString, words);
        BotFolder bot;
        QVERIFY(bot.write("control/config.txt", crlf(kDocument)));
        Session s(bot);
        s.get<QAction>("N1230")->trigger();
        const QStringList files = bot.files();
        // A break followed by a whole settings line: written as it is, it would add an
        // adminPassword line to the file.
        const QString hostile = QStringLiteral("alberta\nadminPassword hacked");
        // The value goes in through the window's setters, not through a paste, so it reaches the
        // save with its break intact.
        if (how == QLatin1String("map"))
            s.window->setLockMap(hostile);
        else if (how == QLatin1String("sell"))
            s.window->setSellNpc(hostile);
        else
            s.window->setStorageNpc(hostile);
        s.get<QAction>("N3")->trigger();
        QCOMPARE(s.answers.boxes.size(), 1);
        for (const QString& word : words.split(QLatin1Char('|')))
            QVERIFY2(s.answers.boxes.at(0).text.contains(word),
                     qPrintable(s.answers.boxes.at(0).text));
        // The folder's listing compares equal to the one taken before the save, so a refused save
        // leaves the files as they were.
        QCOMPARE(bot.files(), files);
    }
};

QTEST_MAIN(TestHostileFields)
#include "test_hostilefields.moc"
