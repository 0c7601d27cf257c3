// The line store: list operations, splitting, and the file boundary
// (strict UTF-8 in, CR LF out, byte-order mark kept, atomic saves).

#include "document/configlines.h"
#include "document/configvalues.h"
#include "document/fileio.h"
#include "support/core/corehelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

using testing::errorOf;
using testing::listError;
using testing::readBytes;
using testing::writeBytes;

// The slots share one temporary folder. The slots that check a folder's full listing make their
// own QTemporaryDir instead, so files from other tests cannot show up there.
class TestConfigLines : public QObject {
    Q_OBJECT

private slots:
    void listOperations_data();
    void listOperations();
    void splitting_data();
    void splitting();
    void wholeTextEndsEveryLine();
    void editedLinesTakeTheDocumentBreak_data();
    void editedLinesTakeTheDocumentBreak();

    void roundTrip_data();
    void roundTrip();
    void byteOrderMarkHidesNoKey();
    void fileFormFollowsTheLastLoad();
    void invalidUtf8_data();
    void invalidUtf8();
    void missingFileKeepsDocument_data();
    void missingFileKeepsDocument();

    void saveFailureKeepsOldFile_data();
    void saveFailureKeepsOldFile();
    void saveIntoReadOnlyFolder();
    void saveThroughSymbolicLink_data();
    void saveThroughSymbolicLink();

private:
    // Lives as long as the test object, so files from earlier slots stay in place. Each slot uses
    // names of its own, and the data rows of one slot overwrite the same file.
    QTemporaryDir m_dir;
    QString path(const QString& name) const { return m_dir.filePath(name); }
};

// ---------------------------------------------------------------------------
// List operations

void TestConfigLines::listOperations_data() {
    // Each row applies one ConfigLines operation at an index, then checks the error message and
    // the list afterwards. A rejected operation must leave the list exactly as it was.
    QTest::addColumn<QStringList>("start");
    QTest::addColumn<QString>("op");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("expected"); // the list afterwards
    QTest::addColumn<QString>("atResult");
    QTest::addColumn<QString>("error");

    const QStringList abc{"a", "b", "c"};
    // none is a null QString. As the error column it means no failure is expected; as atResult it
    // means there is no at() result to compare.
    const QString none;
    QTest::newRow("at first") << abc << "at" << 0 << abc << "a" << none;
    QTest::newRow("at last") << abc << "at" << 2 << abc << "c" << none;
    // at, replace and removeAt take indices from 0 to count-1. Count itself, here 3, is rejected
    // just like -1.
    QTest::newRow("at count") << abc << "at" << 3 << abc << none << listError(3);
    QTest::newRow("at negative") << abc << "at" << -1 << abc << none << listError(-1);
    QTest::newRow("at on empty") << QStringList() << "at" << 0 << QStringList() << none
                                 << listError(0);

    QTest::newRow("replace middle")
        << abc << "replace" << 1 << QStringList{"a", "X", "c"} << none << none;
    QTest::newRow("replace count") << abc << "replace" << 3 << abc << none << listError(3);
    QTest::newRow("replace negative") << abc << "replace" << -1 << abc << none << listError(-1);

    QTest::newRow("insert front") << abc << "insert" << 0 << QStringList{"X", "a", "b", "c"} << none
                                  << none;
    QTest::newRow("insert middle")
        << abc << "insert" << 2 << QStringList{"a", "b", "X", "c"} << none << none;
    // insert takes indices from 0 to count inclusive, and count appends. Count+1, here 4, is
    // rejected.
    QTest::newRow("insert at count appends")
        << abc << "insert" << 3 << QStringList{"a", "b", "c", "X"} << none << none;
    QTest::newRow("insert into empty")
        << QStringList() << "insert" << 0 << QStringList{"X"} << none << none;
    QTest::newRow("insert past count") << abc << "insert" << 4 << abc << none << listError(4);
    QTest::newRow("insert negative") << abc << "insert" << -1 << abc << none << listError(-1);

    QTest::newRow("remove first") << abc << "removeAt" << 0 << QStringList{"b", "c"} << none
                                  << none;
    QTest::newRow("remove last") << abc << "removeAt" << 2 << QStringList{"a", "b"} << none << none;
    QTest::newRow("remove count") << abc << "removeAt" << 3 << abc << none << listError(3);
    QTest::newRow("remove negative") << abc << "removeAt" << -1 << abc << none << listError(-1);
    QTest::newRow("remove on empty")
        << QStringList() << "removeAt" << 0 << QStringList() << none << listError(0);

    // append ignores the index column; the 0 is only there to fill the row.
    QTest::newRow("append") << abc << "append" << 0 << QStringList{"a", "b", "c", "X"} << none
                            << none;
}

void TestConfigLines::listOperations() {
    QFETCH(QStringList, start);
    QFETCH(QString, op);
    QFETCH(int, index);
    QFETCH(QStringList, expected);
    QFETCH(QString, atResult);
    QFETCH(QString, error);

    ConfigLines doc(start);
    QString got;
    // errorOf runs the operation and gives the message of its failure. Rows that expect success
    // compare that message against a null string.
    const QString message = errorOf([&] {
        if (op == "at")
            got = doc.at(index);
        else if (op == "replace")
            doc.replace(index, "X");
        else if (op == "insert")
            doc.insert(index, "X");
        else if (op == "removeAt")
            doc.removeAt(index);
        else if (op == "append")
            doc.append("X");
        else
            QFAIL("unknown operation");
    });
    QCOMPARE(message, error);
    // The list is checked after every operation, failed or not, so a rejected index must not
    // change it.
    QCOMPARE(doc.lines(), expected);
    // count() must agree with lines() in every case, including after a rejection.
    QCOMPARE(doc.count(), expected.size());
    // Only rows that name an at() result compare it; for the other operations got stays empty and
    // is not checked.
    if (!atResult.isNull())
        QCOMPARE(got, atResult);
}

// ---------------------------------------------------------------------------
// Splitting and joining

void TestConfigLines::splitting_data() {
    // splitLines takes CR LF, a lone LF and a lone CR as breaks. A final break ends the last line
    // without starting an empty one, so "a\r\n\r\n" gives {"a",""}.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty text") << "" << QStringList();
    QTest::newRow("no final break") << "a" << QStringList{"a"};
    QTest::newRow("final CR LF starts no line") << "a\r\n" << QStringList{"a"};
    QTest::newRow("final empty line") << "a\r\n\r\n" << QStringList{"a", ""};
    // A text that is a single break holds one empty line, while the empty text holds none.
    QTest::newRow("only a break") << "\r\n" << QStringList{""};
    QTest::newRow("only a lone LF") << "\n" << QStringList{""};
    QTest::newRow("CR LF, lone LF, lone CR") << "a\r\nb\nc\rd" << QStringList{"a", "b", "c", "d"};
    // CR and LF pair only when the CR comes directly before the LF. "a\r\r\nb" is a lone CR
    // followed by CR LF, so an empty line lies between a and b.
    QTest::newRow("CR CR LF is two breaks") << "a\r\r\nb" << QStringList{"a", "", "b"};
    // LF followed by CR never pairs, so it counts as two breaks.
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("final lone CR") << "a\r" << QStringList{"a"};
    // Blanks and tabs are never trimmed, at either end of a line.
    QTest::newRow("blanks and tabs kept") << " a \t\r\n\t" << QStringList{" a \t", "\t"};
}

void TestConfigLines::splitting() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);

    QCOMPARE(ConfigLines::splitLines(text), lines);
}

// A document built from lines, rather than loaded, ends every line with CR LF, including the last.
// No lines encode to no bytes, and one empty line encodes to a single CR LF.
void TestConfigLines::wholeTextEndsEveryLine() {
    QCOMPARE(ConfigLines().encode(), QByteArray());
    QCOMPARE(ConfigLines(QStringList{""}).encode(), QByteArray("\r\n"));
    QCOMPARE(ConfigLines(QStringList{"a", "", "b c"}).encode(), QByteArray("a\r\n\r\nb c\r\n"));
    // A line put in with breaks of its own becomes separate lines.
    QCOMPARE(ConfigLines(QStringList{"a\r\nb"}).encode(), QByteArray("a\r\nb\r\n"));
    // Also when an edit put it in, in either encoding.
    for (const auto encoding : {textcodec::Encoding::Utf8, textcodec::Encoding::Windows1251}) {
        // Decoding "a\nb\n" makes LF the document break. The inserted line's inner CR is therefore
        // split off as an LF line, and the last character is written in the document's own
        // encoding: two bytes in UTF-8 and one in Windows-1251.
        ConfigLines doc = ConfigLines::decode("a\nb\n", QStringLiteral("x"), encoding);
        LineEdit edit(doc.count());
        // insertAfter(0, ...) puts the new text between a and b, as the expected bytes show.
        edit.insertAfter(0, QStringList{"x\ry\u0436"});
        doc.apply(edit);
        QCOMPARE(doc.encode(), textcodec::Encoding::Utf8 == encoding
                                   ? QByteArray("a\nx\ny\xd0\xb6\nb\n")
                                   : QByteArray("a\nx\ny\xe6\nb\n"));
    }
}

// A line that an edit leaves alone keeps its break; a new or changed line
// takes the document's (the file's first break). A lone CR never ends up
// right before the LF of an empty line, where the two would read as one.
void TestConfigLines::editedLinesTakeTheDocumentBreak_data() {
    // edit is a blank-separated command: "set key value", "insert index text" or "remove index".
    // The bytes the document saves afterwards are compared exactly.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QByteArray>("saved");

    // The first break in the file is LF, so the changed b line takes LF, while the untouched c
    // keeps its CR LF.
    QTest::newRow("changed value")
        << QByteArray("a 1\nb 2\r\nc 3\r\n") << "set b 9" << QByteArray("a 1\nb 9\nc 3\r\n");
    // The first break is CR LF, so the inserted x takes CR LF even though b and c around it use
    // LF.
    QTest::newRow("inserted line")
        << QByteArray("a\r\nb\nc\n") << "insert 1 x" << QByteArray("a\r\nx\r\nb\nc\n");
    // b had no break of its own. When c is appended after it, b takes the document's LF so the two
    // lines do not join, and c ends with LF too.
    QTest::newRow("line after one without a break")
        << QByteArray("a\nb") << "insert 2 c" << QByteArray("a\nb\nc\n");
    // Removing b makes a the last line, and a keeps its own LF.
    QTest::newRow("removed last line") << QByteArray("a\nb") << "remove 1" << QByteArray("a\n");
    // "insert 2 " splits into {"insert","2",""}, so an empty line goes in before c. b's lone CR
    // followed by that line's LF would read as one CR LF, so b takes LF instead.
    QTest::newRow("lone CR before an empty LF line")
        << QByteArray("a\nb\rc\n") << "insert 2 " << QByteArray("a\nb\n\nc\n");
    // The document break here is a lone CR. Removing b puts a's CR right before the empty line's
    // LF, and the document break would collide the same way, so a gets CR LF.
    QTest::newRow("lone CR before an empty LF line, CR document")
        << QByteArray("a\rb\n\nc\r") << "remove 1" << QByteArray("a\r\n\nc\r");
}

void TestConfigLines::editedLinesTakeTheDocumentBreak() {
    QFETCH(QByteArray, file);
    QFETCH(QString, edit);
    QFETCH(QByteArray, saved);

    ConfigLines doc = ConfigLines::decode(file, "edit.txt");
    // Splitting at single blanks means an insert row with an empty text still yields three words,
    // the last one empty.
    const QStringList words = edit.split(QLatin1Char(' '));
    if (words[0] == QLatin1String("set"))
        SetConfigValue(doc, words[1], words[2]);
    else if (words[0] == QLatin1String("insert"))
        doc.insert(words[1].toInt(), words[2]);
    else
        doc.removeAt(words[1].toInt());
    QCOMPARE(doc.encode(), saved);
}

// ---------------------------------------------------------------------------
// Load and save

void TestConfigLines::roundTrip_data() {
    // Each row gives a file's bytes, the bytes expected when the decoded document is saved without
    // edits, and the lines decoding must produce.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("saved");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("CR LF unchanged")
        << QByteArray("master Chaos\r\nserver 1\r\n") << QByteArray("master Chaos\r\nserver 1\r\n")
        << QStringList{"master Chaos", "server 1"};
    // Every line keeps its own break, so an untouched file comes back as it
    // was.
    QTest::newRow("LF unchanged") << QByteArray("a\nb\n") << QByteArray("a\nb\n")
                                  << QStringList{"a", "b"};
    QTest::newRow("mixed breaks kept")
        << QByteArray("a\nb\rc\r\nd\n") << QByteArray("a\nb\rc\r\nd\n")
        << QStringList{"a", "b", "c", "d"};
    // The first break is CR LF, yet the later LF and CR lines keep their own breaks on an
    // untouched save.
    QTest::newRow("CR LF first") << QByteArray("a\r\nb\nc\r") << QByteArray("a\r\nb\nc\r")
                                 << QStringList{"a", "b", "c"};
    // Untouched lines keep their breaks even when a lone CR stands before a CR LF, which here
    // gives the lines b and an empty one.
    QTest::newRow("CR before an empty LF line")
        << QByteArray("a\r\n\nb\r\r\n") << QByteArray("a\r\n\nb\r\r\n")
        << QStringList{"a", "", "b", ""};
    QTest::newRow("lone CR only") << QByteArray("a\rb\r") << QByteArray("a\rb\r")
                                  << QStringList{"a", "b"};
    QTest::newRow("one line without break")
        << QByteArray("a") << QByteArray("a") << QStringList{"a"};
    QTest::newRow("no final break")
        << QByteArray("a\r\nlast") << QByteArray("a\r\nlast") << QStringList{"a", "last"};
    QTest::newRow("final empty line stays")
        << QByteArray("a\n\n") << QByteArray("a\n\n") << QStringList{"a", ""};
    // An empty file decodes to no lines and saves back to no bytes.
    QTest::newRow("empty file") << QByteArray() << QByteArray() << QStringList();
    QTest::newRow("blank lines only")
        << QByteArray("\n\n\n") << QByteArray("\n\n\n") << QStringList{"", "", ""};
    QTest::newRow("byte-order mark kept")
        << QByteArray("\xEF\xBB\xBFmaster Chaos\nx") << QByteArray("\xEF\xBB\xBFmaster Chaos\nx")
        << QStringList{"master Chaos", "x"};
    // A file holding only the mark decodes to no lines, yet the save writes the mark back.
    QTest::newRow("byte-order mark only")
        << QByteArray("\xEF\xBB\xBF") << QByteArray("\xEF\xBB\xBF") << QStringList();
    // Only the first mark belongs to the file's form; a second one is text.
    QTest::newRow("second mark is a character") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                              "a\r\n")
                                                << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                              "a\r\n")
                                                << QStringList{QString(QChar(0xFEFF)) + "a"};
    // Multibyte text of several lengths passes through decode and encode with its bytes unchanged.
    QTest::newRow("Cyrillic, Chinese and emoji")
        << QByteArray("lockMap \xD0\xBF\xD1\x80\xD0\xBE\xD0\xBD\xD1\x82\xD0\xB5\xD1\x80\xD0\xB0\n"
                      "##### \xE5\x9B\x9E\xE5\xA4\x8D #####\n"
                      "followTarget \xF0\x9F\x98\x80\xF0\x9F\x90\x89")
        << QByteArray("lockMap \xD0\xBF\xD1\x80\xD0\xBE\xD0\xBD\xD1\x82\xD0\xB5\xD1\x80\xD0\xB0\n"
                      "##### \xE5\x9B\x9E\xE5\xA4\x8D #####\n"
                      "followTarget \xF0\x9F\x98\x80\xF0\x9F\x90\x89")
        << QStringList{QString::fromUtf8("lockMap пронтера"), QString::fromUtf8("##### 回复 #####"),
                       QString::fromUtf8("followTarget 😀🐉")};
    // The smallest and largest code point of each sequence length, and the
    // code points either side of the surrogate range, are all valid text.
    QTest::newRow("sequence boundaries")
        << QByteArray("\xC2\x80 \xDF\xBF \xE0\xA0\x80 \xED\x9F\xBF \xEE\x80\x80 \xEF\xBF\xBF "
                      "\xF0\x90\x80\x80 \xF4\x8F\xBF\xBF\r\n")
        << QByteArray("\xC2\x80 \xDF\xBF \xE0\xA0\x80 \xED\x9F\xBF \xEE\x80\x80 \xEF\xBF\xBF "
                      "\xF0\x90\x80\x80 \xF4\x8F\xBF\xBF\r\n")
        << QStringList{QString::fromUcs4(U"\u0080 \u07FF \u0800 \uD7FF \uE000 \uFFFF "
                                         U"\U00010000 \U0010FFFF")};
    // Tabs, doubled and trailing blanks and control bytes are plain text, not breaks or errors.
    QTest::newRow("tabs, trailing blanks, control characters")
        << QByteArray("\tnpc  x \t\r\n\x01\x7F\r\n") << QByteArray("\tnpc  x \t\r\n\x01\x7F\r\n")
        << QStringList{"\tnpc  x \t", "\x01\x7F"};
}

// The test loads the file, checks its lines, saves over a longer file, then reloads and checks
// that saving again gives the same bytes.
void TestConfigLines::roundTrip() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);
    QFETCH(QStringList, lines);

    const QString name = path("roundtrip.txt");
    QVERIFY(writeBytes(name, file));
    // The decoded document replaces this one entirely, so the line "previous" must not survive the
    // assignment.
    ConfigLines doc(QStringList{"previous"});
    doc = ConfigLines::decode(fileio::readFileBytes(name), name);
    QCOMPARE(doc.lines(), lines);

    // Saved over a longer file, so a leftover tail would show.
    QVERIFY(writeBytes(name, QByteArray(4096, 'z')));
    fileio::writeFileAtomically(name, doc.encode());
    QCOMPARE(readBytes(name), saved);

    // The saved form is stable.
    ConfigLines again;
    // A default document assigned from a decode takes that file's mark and breaks, which is why
    // its encode matches the saved bytes.
    again = ConfigLines::decode(fileio::readFileBytes(name), name);
    QCOMPARE(again.encode(), saved);
}

void TestConfigLines::byteOrderMarkHidesNoKey() {
    // The mark comes before the first key in the bytes, yet lookup and update must still see
    // "master" as the first line's key. The save must put the mark back in front.
    ConfigLines doc = ConfigLines::decode("\xEF\xBB\xBFmaster Chaos\r\nserver 1\r\n", "x.txt");
    QCOMPARE(GetConfigValue(doc, "master"), QString("Chaos"));
    SetConfigValue(doc, "master", "Loki");
    QCOMPARE(doc.encode(), QByteArray("\xEF\xBB\xBFmaster Loki\r\nserver 1\r\n"));
}

void TestConfigLines::fileFormFollowsTheLastLoad() {
    // Mark and line break belong to the file: each load brings its own, and a
    // failed load keeps those of the document it leaves alone.
    const QString withMark = path("with-mark.txt");
    const QString without = path("without-mark.txt");
    QVERIFY(writeBytes(withMark, "\xEF\xBB\xBF"
                                 "a\r\n"));
    QVERIFY(writeBytes(without, "b\nc"));

    ConfigLines doc;
    doc = ConfigLines::decode(fileio::readFileBytes(withMark), withMark);
    doc = ConfigLines::decode(fileio::readFileBytes(without), without);
    // The second load drops the first file's mark and CR LF, and keeps this file's lack of a final
    // break.
    QCOMPARE(doc.encode(), QByteArray("b\nc"));
    // Reading a missing file fails before any assignment, so doc keeps the form of the last
    // successful load.
    QVERIFY(!errorOf([&] {
                 doc = ConfigLines::decode(fileio::readFileBytes(path("absent.txt")),
                                           path("absent.txt"));
             }).isEmpty());
    QCOMPARE(doc.encode(), QByteArray("b\nc"));
    doc = ConfigLines::decode(fileio::readFileBytes(withMark), withMark);
    QCOMPARE(doc.encode(), QByteArray("\xEF\xBB\xBF"
                                      "a\r\n"));
    // A document no file gave writes CR LF.
    QCOMPARE(ConfigLines(QStringList{"x"}).encode(), QByteArray("x\r\n"));
}

// offset is the index of the byte at which the file stops being valid UTF-8. For example, "master
// " is 7 bytes, so the first invalid byte after it is at 7.
void TestConfigLines::invalidUtf8_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("offset");

    QTest::newRow("Windows-1251 Cyrillic") << QByteArray("master \xD5\xE0\xEE\xF1\r\n") << 7;
    // "attackAuto 2\r\n" is 14 bytes and "lockMap " 8 more, which gives 22.
    QTest::newRow("after a long ASCII run")
        << QByteArray("attackAuto 2\r\nlockMap \xEF\xF0\xEE\xED\r\n") << 22;
    // After "a ", sequences of 2, 3 and 4 bytes end at byte 10, the blank is byte 11 and the stray
    // byte is byte 12.
    QTest::newRow("after valid multibyte text")
        << QByteArray("a \xD0\xBF\xE5\x9B\x9E\xF0\x9F\x98\x80 \xFF") << 12;
    // A sequence cut short by the end of the file is reported at its lead byte, not at the end.
    QTest::newRow("truncated two-byte at end") << QByteArray("abc\xD0") << 3;
    QTest::newRow("truncated three-byte at end") << QByteArray("abc\xE5\x9B") << 3;
    QTest::newRow("truncated four-byte at end") << QByteArray("abcdefghij\xF0\x9F\x98") << 10;
    // A sequence cut short by ASCII is also reported at its lead byte, here offset 0.
    QTest::newRow("truncated before ASCII") << QByteArray("\xE5\x9B"
                                                          "abcdefgh")
                                            << 0;
    QTest::newRow("lone continuation byte") << QByteArray("ab\x80"
                                                          "cd")
                                            << 2;
    // Overlong encodings are rejected at their lead byte, one byte in after "a".
    QTest::newRow("overlong two-byte") << QByteArray("a\xC0\xAF") << 1;
    QTest::newRow("overlong two-byte C1") << QByteArray("a\xC1\xBF") << 1;
    QTest::newRow("overlong three-byte") << QByteArray("ab\xE0\x80\xAF") << 2;
    QTest::newRow("overlong four-byte") << QByteArray("ab\xF0\x8F\xBF\xBF") << 2;
    // Surrogates, code points above the Unicode range and impossible lead bytes are all reported
    // at the lead byte that follows "key ", which is 4 bytes long.
    QTest::newRow("surrogate") << QByteArray("key \xED\xA0\x80") << 4;
    QTest::newRow("above U+10FFFF") << QByteArray("key \xF4\x90\x80\x80") << 4;
    QTest::newRow("F5 lead byte") << QByteArray("key \xF5\x80\x80\x80") << 4;
    QTest::newRow("FF byte") << QByteArray("\xFF") << 0;
    // The offset counts the file's bytes, the mark included.
    QTest::newRow("after a byte-order mark") << QByteArray("\xEF\xBB\xBF"
                                                           "ab\xC3")
                                             << 5;
}

void TestConfigLines::invalidUtf8() {
    QFETCH(QByteArray, file);
    QFETCH(int, offset);

    const QString name = path("invalid.txt");
    QVERIFY(writeBytes(name, file));
    // The earlier document has a mark and LF breaks, so a failed load that leaked any of the
    // file's form would make it differ from before.
    ConfigLines doc = ConfigLines::decode("\xEF\xBB\xBFkept\nlines", "kept.txt");
    const ConfigLines before = doc;

    const QString message =
        errorOf([&] { doc = ConfigLines::decode(fileio::readFileBytes(name), name); });
    // The message starts with the path in native form and in quotes; the offset comes somewhere in
    // the rest.
    const QString head =
        QStringLiteral("Cannot open file \"%1\". ").arg(QDir::toNativeSeparators(name));
    QVERIFY2(message.startsWith(head), qPrintable(message));
    // The offset is the last number of the message (the path may hold digits).
    const QRegularExpressionMatch m =
        QRegularExpression("(\\d+)\\D*$").match(message.mid(head.size()));
    QVERIFY2(m.hasMatch(), qPrintable(message));
    QCOMPARE(m.captured(1).toInt(), offset);
    // The document must compare equal to its copy from before the load, so a failing decode may
    // not assign any part of it.
    QVERIFY(doc == before);
}

// Three ways a read can fail: no file at all, a folder where the file should be, and a path that
// treats a regular file as a folder.
void TestConfigLines::missingFileKeepsDocument_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("no such file") << "absent.txt";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("below a regular file") << "plain.txt/config.txt";
}

void TestConfigLines::missingFileKeepsDocument() {
    QFETCH(QString, name);
    // The folder and plain.txt are made before every row, so each row's name refers to what the
    // row describes. mkpath also succeeds when the folder already exists.
    QDir(m_dir.path()).mkpath("folder");
    QVERIFY(writeBytes(path("plain.txt"), "x\r\n"));

    ConfigLines doc(QStringList{"kept"});
    // The read fails before decode runs, and the message must still name the path and then give
    // the system's reason.
    const QString message =
        errorOf([&] { doc = ConfigLines::decode(fileio::readFileBytes(path(name)), path(name)); });
    const QString head =
        QStringLiteral("Cannot open file \"%1\". ").arg(QDir::toNativeSeparators(path(name)));
    QVERIFY2(message.startsWith(head), qPrintable(message));
    QVERIFY2(message.size() > head.size(), "the system's reason follows the path");
    QCOMPARE(doc.lines(), QStringList{"kept"});
}

// ---------------------------------------------------------------------------
// Save failures and symbolic links

void TestConfigLines::saveFailureKeepsOldFile_data() {
    // witness is a file whose old bytes must survive the failed save, whether or not it is the
    // target itself.
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("witness"); // a file that must keep its bytes

    QTest::newRow("target is a folder") << "folder"
                                        << "folder/inside.txt";
    QTest::newRow("parent path is a file") << "plain.txt/config.txt"
                                           << "plain.txt";
    // With the parent folder missing, plain.txt serves only as a neighbouring file that must stay
    // untouched.
    QTest::newRow("parent folder missing") << "nowhere/config.txt"
                                           << "plain.txt";
}

void TestConfigLines::saveFailureKeepsOldFile() {
    QFETCH(QString, target);
    QFETCH(QString, witness);

    // A folder of its own, so the listing checks at the end see only the files this row made.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("folder"));
    const QByteArray old("old content\n\xD0\xBF");
    QVERIFY(writeBytes(dir.filePath("folder/inside.txt"), old));
    QVERIFY(writeBytes(dir.filePath("plain.txt"), old));

    const ConfigLines doc(QStringList{"new"});
    const QString message =
        errorOf([&] { fileio::writeFileAtomically(dir.filePath(target), doc.encode()); });
    // A failed save reports "Cannot create file", which sets it apart from the "Cannot open file"
    // of a failed read.
    const QString head = QStringLiteral("Cannot create file \"%1\". ")
                             .arg(QDir::toNativeSeparators(dir.filePath(target)));
    QVERIFY2(message.startsWith(head), qPrintable(message));
    QCOMPARE(readBytes(dir.filePath(witness)), old);
    QVERIFY(QFileInfo(dir.filePath("folder")).isDir());
    // No temporary file is left behind.
    const auto files = QDir::Files | QDir::Hidden | QDir::System;
    QCOMPARE(QDir(dir.path()).entryList(files), QStringList{"plain.txt"});
    QCOMPARE(QDir(dir.filePath("folder")).entryList(files), QStringList{"inside.txt"});
}

// The target file exists and keeps its bytes while its folder denies writing, so the save cannot
// create its new file next to the target.
void TestConfigLines::saveIntoReadOnlyFolder() {
#ifdef Q_OS_UNIX
    // The superuser ignores folder permissions, so the save would succeed and the test would prove
    // nothing.
    if (geteuid() == 0)
        QSKIP("a read-only folder does not stop the superuser");
#else
    QSKIP("folder permissions are POSIX here");
#endif
    const QString folder = path("locked");
    QVERIFY(QDir(m_dir.path()).mkpath("locked"));
    const QString name = folder + "/config.txt";
    const QByteArray old("attackAuto 1\r\n");
    QVERIFY(writeBytes(name, old));
    // The owner may still list and enter the folder, but may not create or rename entries in it.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));

    const ConfigLines doc(QStringList{"attackAuto 2"});
    const QString message = errorOf([&] { fileio::writeFileAtomically(name, doc.encode()); });
    // Write permission is restored before the checks, so QTemporaryDir can still remove the folder
    // when a check fails.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY2(message.startsWith(
                 QStringLiteral("Cannot create file \"%1\". ").arg(QDir::toNativeSeparators(name))),
             qPrintable(message));
    QCOMPARE(readBytes(name), old);
}

// "ABS" stands for the real file's absolute path. The other row writes a path relative to the
// link's own folder.
void TestConfigLines::saveThroughSymbolicLink_data() {
    QTest::addColumn<QString>("linkTarget"); // as written into the link
    QTest::newRow("absolute link") << "ABS";
    QTest::newRow("relative link") << "real/config.txt";
}

void TestConfigLines::saveThroughSymbolicLink() {
    QFETCH(QString, linkTarget);
#ifndef Q_OS_UNIX
    QSKIP("QFile::link makes shortcuts, not symbolic links, here");
#endif

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath("real"));
    const QString real = dir.filePath("real/config.txt");
    const QString link = dir.filePath("link.txt");
    QVERIFY(writeBytes(real, "old\r\n"));
    // QFile::link stores the target as given, so the relative row produces a relative link.
    QVERIFY(QFile::link(linkTarget == "ABS" ? real : linkTarget, link));

    ConfigLines doc;
    doc = ConfigLines::decode(fileio::readFileBytes(link), link);
    QCOMPARE(doc.lines(), QStringList{"old"});
    doc.replace(0, "new");
    // Saving through the link must change the real file's bytes while the link itself stays a
    // symbolic link.
    fileio::writeFileAtomically(link, doc.encode());

    QVERIFY(QFileInfo(link).isSymLink());
    // symLinkTarget resolves to an absolute path, so both rows compare against the real file's
    // absolute path.
    QCOMPARE(QFileInfo(link).symLinkTarget(), QFileInfo(real).absoluteFilePath());
    QCOMPARE(readBytes(real), QByteArray("new\r\n"));
}

QTEST_GUILESS_MAIN(TestConfigLines)
#include "test_configlines.moc"
