// Values that would add lines to the bot's file: picked texts from the
// reference data are refused before they are written, and a setting value
// holding a line break stops the save before anything is written.

#include "document/pickedtext.h"
#include "document/settingsmap.h"
#include "support/core/corehelpers.h"

#include <QtTest>

using pickedtext::Kind;

namespace {

// Builds a one-character string from a code point, so rows can name U+2028, U+2029 or NEL without
// writing their encoded bytes inline.
QString cp(char32_t c) {
    return QString::fromUcs4(&c, 1);
}

// Looks a key up in kSettingMappings by C-string comparison; the row it returns is the index used
// into the values vector that writeSettingValues reads.
int rowOf(const char* key) {
    for (int row = 0; row < kSettingCount; ++row) {
        if (qstrcmp(kSettingMappings[row].key, key) == 0)
            return row;
    }
    return -1;
}

} // namespace

class TestHostileValues : public QObject {
    Q_OBJECT

private slots:
    // Kinds go into the table as ints. A row that expects a refusal checks only that the returned
    // reason contains the given word.
    void pickedText_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("problem"); // a word of the reason; empty: accepted
        const int name = int(Kind::Name);
        const int comment = int(Kind::Comment);
        const int block = int(Kind::Block);
        QTest::newRow("plain name") << name << "Red_Potion"
                                    << "";
        QTest::newRow("name with blanks and quotes") << name << "O\"Brien's Axe"
                                                     << "";
        QTest::newRow("empty name") << name << ""
                                    << "пустое";
        QTest::newRow("blank name") << name << "  \t"
                                    << "пустое";
        // The map row shows what the check keeps out: an LF would put a second line, here an
        // adminPassword setting, into the saved file.
        QTest::newRow("LF in a map") << name << "alberta\nadminPassword hacked"
                                     << "перевод строки";
        QTest::newRow("CR in a name") << name << "a\rb"
                                      << "перевод строки";
        // U+2028, U+2029 and NEL are refused in a name, although separatorsInValuesPass below lets
        // U+2029 through in a setting value.
        QTest::newRow("U+2028 in a name") << name << "a" + cp(0x2028) + "b"
                                          << "перевод строки";
        QTest::newRow("U+2029 in a name") << name << "a" + cp(0x2029) + "b"
                                          << "перевод строки";
        QTest::newRow("NEL in a name") << name << "a" + cp(0x85) + "b"
                                       << "перевод строки";
        // A brace on either side is refused in names and comments alike.
        QTest::newRow("opening brace") << name << "Apple {"
                                       << "скобку";
        QTest::newRow("closing brace") << name << "}"
                                       << "скобку";
        // An empty comment is accepted, while an empty or blank name is refused.
        QTest::newRow("empty comment") << comment << ""
                                       << "";
        QTest::newRow("comment with a break") << comment << "Яблоко\nlockMap x"
                                              << "перевод строки";
        QTest::newRow("comment with a brace") << comment << "Яблоко }"
                                              << "скобку";
        // Block text may span several lines, with LF or CR LF breaks, as long as all of them sit
        // inside one opened and closed block.
        QTest::newRow("one block") << block << "attackSkillSlot Bash {\n\tlvl 10\n}"
                                   << "";
        QTest::newRow("block with CR LF") << block << "useSelf_skill Heal {\r\n\tlvl 1\r\n}\r\n"
                                          << "";
        // Text with no blank and no brace still counts as an acceptable block.
        QTest::newRow("template without a blank") << block << " Healabc"
                                                  << "";
        // Any line outside the braces, after the block here or before it in the next row, is
        // refused as 'вне блока'.
        QTest::newRow("setting after the block")
            << block << "attackSkillSlot Bash {\n}\nadminPassword hacked"
            << "вне блока";
        QTest::newRow("setting before the block") << block << "lockMap x\nattackSkillSlot Bash {\n}"
                                                  << "вне блока";
        QTest::newRow("block left open") << block << "attackSkillSlot Bash {\n\tlvl 10"
                                         << "не закрыт";
        // Inside a block, U+2028 still counts as a line break, so a block line cannot carry a
        // second setting through it.
        QTest::newRow("separator inside a block line")
            << block << "attackSkillSlot Bash {\n\tlvl 1" + cp(0x2028) + "lockMap x\n}"
            << "перевод строки";
    }
    void pickedText() {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QFETCH(QString, problem);
        // The caption passed in plays no part in the checks; each row looks only at whether the
        // reason is empty or contains its word.
        const QString found = pickedtext::problem(Kind(kind), QStringLiteral("значение"), text);
        if (problem.isEmpty())
            QCOMPARE(found, QString());
        else
            QVERIFY2(found.contains(problem), qPrintable(found));
    }

    void refusalNamesTheFirstProblem() {
        // The list holds three entries: a valid item name, a map holding an LF, and empty
        // coordinates that would also be refused.
        const QString refused = pickedtext::refusal(
            {{Kind::Name, QStringLiteral("название предмета"), QStringLiteral("Apple")},
             {Kind::Name, QStringLiteral("карта"), QStringLiteral("mor\nx")},
             {Kind::Name, QStringLiteral("координаты"), QString()}});
        // Only the first failing entry is named, so the coordinates never appear even though they
        // fail too.
        QVERIFY2(refused.contains(QStringLiteral("карта")), qPrintable(refused));
        QVERIFY(!refused.contains(QStringLiteral("координаты")));
        // The refusal is itself one line.
        QVERIFY(!refused.contains(QLatin1Char('\n')));
        // A list in which every entry passes gives an empty string.
        QCOMPARE(
            pickedtext::refusal({{Kind::Name, QStringLiteral("карта"), QStringLiteral("mor")}}),
            QString());
    }

    // A value with a line break is refused for any field, naming the
    // field's caption and key, and no value at all is written.
    void valueWithBreakStopsTheSave_data() {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("caption");
        QTest::newRow("login, LF") << QByteArray("username") << "hunter\nadminPassword owned"
                                   << "Логин";
        QTest::newRow("lock map, CR") << QByteArray("lockMap") << "alberta\radminPassword x"
                                      << "Привязка к карте";
        QTest::newRow("sell NPC, CR LF") << QByteArray("sellAuto_npc") << "mor 1 2\r\n"
                                         << "NPC, которому продавать лут";
    }
    // Each row puts a value with a line break into one setting, and the message must name that
    // setting's caption and key.
    void valueWithBreakStopsTheSave() {
        QFETCH(QByteArray, key);
        QFETCH(QString, value);
        QFETCH(QString, caption);
        // The file holds a line for every key the rows use, plus master, so each value would have
        // a line to replace if the save went ahead.
        ConfigLines lines(QStringList{QStringLiteral("master Old"), QStringLiteral("username u"),
                                      QStringLiteral("lockMap prontera"),
                                      QStringLiteral("sellAuto_npc x")});
        // Copied before the call so the lines can be compared afterwards.
        const ConfigLines before = lines;
        // One optional per setting row; only the two rows set below hold values.
        std::vector<std::optional<QString>> values(kSettingCount);
        // master gets a valid value and is listed first, so an unchanged file afterwards shows the
        // refusal came before any value was written.
        values[size_t(rowOf("master"))] = QStringLiteral("New");
        values[size_t(rowOf(key.constData()))] = value;
        // The message must carry both the Russian caption and the raw key.
        const QString error = testing::errorOf([&] { writeSettingValues(lines, values); });
        QVERIFY2(error.contains(caption), qPrintable(error));
        QVERIFY2(error.contains(QString::fromLatin1(key)), qPrintable(error));
        QVERIFY(lines == before);
    }

    // Characters that other programs take as line ends, but the file does
    // not, pass: a file that holds them is saved as it was.
    void separatorsInValuesPass() {
        // The line already holds the key, so the value replaces its text in place.
        ConfigLines lines(QStringList{QStringLiteral("lockMap x")});
        std::vector<std::optional<QString>> values(kSettingCount);
        // U+2029 sits in the middle of the value.
        const QString value = QStringLiteral("pro") + cp(0x2029) + QStringLiteral("ntera");
        values[size_t(rowOf("lockMap"))] = value;
        writeSettingValues(lines, values);
        // The value is kept as given, separator included, after the key and one space.
        QCOMPARE(lines.at(0), QStringLiteral("lockMap ") + value);
    }
};

QTEST_GUILESS_MAIN(TestHostileValues)
#include "test_hostilevalues.moc"
