// The master-server names taken from the bot's server table, and the two
// encodings such a table may come in.

#include "botfolder/serverlist.h"
#include "document/configlines.h"
#include "document/textcodec.h"
#include "support/core/corehelpers.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using testing::errorOf;
using testing::writeBytes;

// Checks how master-server names come out of server-table lines and how raw table bytes become
// those lines. masterServerNames takes each line that begins with "[" and drops its first and last
// characters. textcodec::decodeTableText turns bytes into text, reading UTF-8 with or without a
// byte-order mark and otherwise Windows-1251, and ConfigLines::splitLines breaks that text at CR
// LF, LF or CR. readServerTable decodes and splits a file's bytes in the same way, and raises a
// LumsetError when the file cannot be opened.
class TestServerList : public QObject {
    Q_OBJECT

private slots:
    void names_data();
    void names();
    void tableBytes_data();
    void tableBytes();
    void windows1251UpperHalf();
    void readFromFile();
    void missingFile();
};

void TestServerList::names_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("headers around data")
        << QStringList{"[Chaos]", "ip 1.2.3.4", "[Loki]"} << QStringList{"Chaos", "Loki"};
    // The last character is dropped whatever it is, so "[abc" loses its "c".
    QTest::newRow("no closing bracket") << QStringList{"[abc"} << QStringList{"ab"};
    // For the same reason a trailing blank is dropped in place of the bracket, which leaves
    // "abc]".
    QTest::newRow("blank after the bracket") << QStringList{"[abc] "} << QStringList{"abc]"};
    // The "[" must be the very first character, so a leading blank means the line is not a header.
    QTest::newRow("blank in front") << QStringList{" [abc]"} << QStringList();
    // A bare "[" or "[]" gives one empty name rather than being skipped.
    QTest::newRow("brackets only") << QStringList{"[]"} << QStringList{""};
    QTest::newRow("opening bracket only") << QStringList{"["} << QStringList{""};
    QTest::newRow("empty lines and comments")
        << QStringList{"", "#[x]", "port 6900", ""} << QStringList();
    QTest::newRow("file order, duplicates kept")
        << QStringList{"[Loki]", "[Chaos]", "[Loki]"} << QStringList{"Loki", "Chaos", "Loki"};
    // Non-ASCII names pass through unchanged, including one with a character that needs a
    // surrogate pair in QString.
    QTest::newRow("Unicode names")
        << QStringList{QString::fromUtf8("[Хаос]"), QString::fromUtf8("[混沌😀]")}
        << QStringList{QString::fromUtf8("Хаос"), QString::fromUtf8("混沌😀")};
}

void TestServerList::names() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, names);
    QCOMPARE(masterServerNames(lines), names);
}

void TestServerList::tableBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");

    const QStringList chaosLoki{"Chaos", "Loki"};
    const QStringList russian{QString::fromUtf8("Хаос"), QString::fromUtf8("Локи")};

    QTest::newRow("CR LF") << QByteArray("[Chaos]\r\nip 1\r\n[Loki]\r\n") << chaosLoki;
    QTest::newRow("LF") << QByteArray("[Chaos]\nip 1\n[Loki]\n") << chaosLoki;
    QTest::newRow("CR") << QByteArray("[Chaos]\rip 1\r[Loki]\r") << chaosLoki;
    QTest::newRow("no final break") << QByteArray("[Chaos]\r\n[Loki]") << chaosLoki;
    // The mark must be removed, or the first line would not begin with "[" and its name would be
    // lost.
    QTest::newRow("byte-order mark")
        << QByteArray("\xEF\xBB\xBF[Chaos]\r\n[Loki]\r\n") << chaosLoki;
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("UTF-8 Cyrillic")
        << QByteArray(
               "[\xD0\xA5\xD0\xB0\xD0\xBE\xD1\x81]\r\n[\xD0\x9B\xD0\xBE\xD0\xBA\xD0\xB8]\r\n")
        << russian;
    QTest::newRow("UTF-8 Cyrillic with mark")
        << QByteArray("\xEF\xBB\xBF[\xD0\xA5\xD0\xB0\xD0\xBE\xD1\x81]\n"
                      "[\xD0\x9B\xD0\xBE\xD0\xBA\xD0\xB8]")
        << russian;
    // These bytes are not valid UTF-8, so they are read as Windows-1251 and give the same names as
    // the UTF-8 row.
    QTest::newRow("Windows-1251 Cyrillic")
        << QByteArray("[\xD5\xE0\xEE\xF1]\r\n[\xCB\xEE\xEA\xE8]\r\n") << russian;
    // Only the last line is not valid UTF-8, yet the whole text is read as Windows-1251; the ASCII
    // name reads the same in both encodings.
    QTest::newRow("Windows-1251, invalid only at the end")
        << QByteArray("[Chaos]\n[\xCB\xEE\xEA\xE8]") << QStringList{"Chaos", russian.at(1)};
}

void TestServerList::tableBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    // Decodes the bytes, splits the text into lines, then takes the names from the header lines.
    QCOMPARE(masterServerNames(ConfigLines::splitLines(textcodec::decodeTableText(bytes))), names);
}

void TestServerList::windows1251UpperHalf() {
    // Every assigned byte from 0x80 to 0xFF, 0x98 left out.
    QByteArray bytes;
    for (int b = 0x80; b <= 0xFF; ++b) {
        if (b != 0x98)
            bytes += char(b);
    }
    const QByteArray expected(
        "\xD0\x82\xD0\x83\xE2\x80\x9A\xD1\x93\xE2\x80\x9E\xE2\x80\xA6\xE2\x80\xA0\xE2\x80\xA1"
        "\xE2\x82\xAC\xE2\x80\xB0\xD0\x89\xE2\x80\xB9\xD0\x8A\xD0\x8C\xD0\x8B\xD0\x8F\xD1\x92"
        "\xE2\x80\x98\xE2\x80\x99\xE2\x80\x9C\xE2\x80\x9D\xE2\x80\xA2\xE2\x80\x93\xE2\x80\x94"
        "\xE2\x84\xA2\xD1\x99\xE2\x80\xBA\xD1\x9A\xD1\x9C\xD1\x9B\xD1\x9F\xC2\xA0\xD0\x8E\xD1\x9E"
        "\xD0\x88\xC2\xA4\xD2\x90\xC2\xA6\xC2\xA7\xD0\x81\xC2\xA9\xD0\x84\xC2\xAB\xC2\xAC\xC2\xAD"
        "\xC2\xAE\xD0\x87\xC2\xB0\xC2\xB1\xD0\x86\xD1\x96\xD2\x91\xC2\xB5\xC2\xB6\xC2\xB7\xD1\x91"
        "\xE2\x84\x96\xD1\x94\xC2\xBB\xD1\x98\xD0\x85\xD1\x95\xD1\x97"
        "\xD0\x90\xD0\x91\xD0\x92\xD0\x93\xD0\x94\xD0\x95\xD0\x96\xD0\x97\xD0\x98\xD0\x99\xD0\x9A"
        "\xD0\x9B\xD0\x9C\xD0\x9D\xD0\x9E\xD0\x9F\xD0\xA0\xD0\xA1\xD0\xA2\xD0\xA3\xD0\xA4\xD0\xA5"
        "\xD0\xA6\xD0\xA7\xD0\xA8\xD0\xA9\xD0\xAA\xD0\xAB\xD0\xAC\xD0\xAD\xD0\xAE\xD0\xAF\xD0\xB0"
        "\xD0\xB1\xD0\xB2\xD0\xB3\xD0\xB4\xD0\xB5\xD0\xB6\xD0\xB7\xD0\xB8\xD0\xB9\xD0\xBA\xD0\xBB"
        "\xD0\xBC\xD0\xBD\xD0\xBE\xD0\xBF\xD1\x80\xD1\x81\xD1\x82\xD1\x83\xD1\x84\xD1\x85\xD1\x86"
        "\xD1\x87\xD1\x88\xD1\x89\xD1\x8A\xD1\x8B\xD1\x8C\xD1\x8D\xD1\x8E\xD1\x8F");
    // Wrapping the whole upper half in brackets makes one header whose name is the decoded text
    // itself, so one comparison checks every byte against expected.
    QCOMPARE(masterServerNames({textcodec::decodeTableText("[" + bytes + "]")}),
             QStringList{QString::fromUtf8(expected)});
}

void TestServerList::readFromFile() {
    QTemporaryDir dir;
    const QString name = dir.filePath("servers.txt");
    QVERIFY(writeBytes(name, "\xEF\xBB\xBF[Chaos]\nip 1\r\n[\xD0\x9B\xD0\xBE\xD0\xBA\xD0\xB8]\r"));
    // The mark is stripped and the final CR adds no empty fourth line.
    const QStringList lines = readServerTable(name);
    QCOMPARE(lines, (QStringList{"[Chaos]", "ip 1", QString::fromUtf8("[Локи]")}));
    QCOMPARE(masterServerNames(lines), (QStringList{"Chaos", QString::fromUtf8("Локи")}));
}

void TestServerList::missingFile() {
    QTemporaryDir dir;
    const QString name = dir.filePath("servers.txt");
    // errorOf gives the LumsetError message, or a null string if the call returned, which fails
    // the check below.
    const QString message = errorOf([&] { readServerTable(name); });
    // Only the start of the message is checked; the path is given with native separators.
    QVERIFY2(message.startsWith(
                 QStringLiteral("Cannot open file \"%1\". ").arg(QDir::toNativeSeparators(name))),
             qPrintable(message));
}

// The moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestServerList)
#include "test_serverlist.moc"
