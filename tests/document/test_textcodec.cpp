// Windows-1251 at the file boundary: every byte decodes and encodes back to
// itself, a character the code page lacks is found, and bytes that no
// single-byte text holds are told apart. A document read in Windows-1251
// refuses a save it cannot write and stays as it was.

#include "document/blockkinds.h"
#include "document/configdocument.h"
#include "document/textcodec.h"

#include <QtTest>

class TestTextCodec : public QObject {
    Q_OBJECT

private slots:
    // Decodes all 256 byte values in order, so the decoded text must hold exactly one character
    // per byte and encoding it must give back the same bytes.
    void everyByteRoundTrips() {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = textcodec::decodeWindows1251(all);
        QCOMPARE(text.size(), 256);
        qsizetype unwritable = 0;
        QCOMPARE(textcodec::encodeWindows1251(text, &unwritable), all);
        // A result of -1 means no character was unwritable.
        QCOMPARE(unwritable, qsizetype(-1));
    }

    void encode_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("unwritable");
        QTest::newRow("Russian") << QStringLiteral("Лечение Ёё")
                                 << QByteArray("\xCB\xE5\xF7\xE5\xED\xE8\xE5 \xA8\xB8") << -1;
        QTest::newRow("punctuation of the page")
            << QStringLiteral("«№ 5 — €»") << QByteArray("\xAB\xB9 5 \x97 \x88\xBB") << -1;
        // The reported place is the character's index in the text, and the byte array comes back
        // empty: here a, b, c and the blank sit at 0 to 3, so ü is at 4.
        QTest::newRow("letter the page lacks") << QStringLiteral("abc ü") << QByteArray() << 4;
        // The emoji is counted from its first UTF-16 unit: o, k and the blank take 0 to 2, so it
        // is reported at 3.
        QTest::newRow("emoji") << QStringLiteral("ok 😀") << QByteArray() << 3;
        QTest::newRow("empty") << QString() << QByteArray() << -1;
    }
    void encode() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(int, unwritable);
        // Starts at 0 rather than -1, so a passing -1 row shows that the call itself wrote the
        // value.
        qsizetype at = 0;
        QCOMPARE(textcodec::encodeWindows1251(text, &at), bytes);
        QCOMPARE(at, qsizetype(unwritable));
    }

    // The offset is that of the first byte not taken as text, or -1 if there is none. CR, LF, tab,
    // form feed, vertical tab and the 0x1A end-of-file mark all pass.
    void firstNonTextByte_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("offset");
        QTest::newRow("text with breaks and tabs")
            << QByteArray("lockMap \xEC\xEE\xF0\r\n\tlvl 1\r\f\v\n") << -1;
        QTest::newRow("old end-of-file mark") << QByteArray("a\r\n\x1A") << -1;
        // The length is given explicitly so the embedded zero bytes stay in the array; the first
        // of them is at offset 1.
        QTest::newRow("zero byte of UTF-16") << QByteArray("l\0o\0", 4) << 1;
        QTest::newRow("bell") << QByteArray("ab\x07") << 2;
        QTest::newRow("delete") << QByteArray("\x7F") << 0;
        QTest::newRow("unassigned 0x98") << QByteArray("\xC0\x98") << 1;
    }
    void firstNonTextByte() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, offset);
        QCOMPARE(textcodec::firstNonTextByte(bytes.constData(), bytes.size()), qsizetype(offset));
    }

    void windows1251Text_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("windows1251");
        // Only bytes that are not plain ASCII, and are not valid UTF-8, with no non-text byte
        // among them, are expected to count as Windows-1251.
        QTest::newRow("UTF-8") << QByteArray("lockMap \xD0\x9C\r\n") << false;
        QTest::newRow("ASCII") << QByteArray("lockMap x\r\n") << false;
        QTest::newRow("Windows-1251") << QByteArray("lockMap \xCC\xEE\xF0\r\n") << true;
        QTest::newRow("binary") << QByteArray("\xCC\0\x01", 3) << false;
    }
    void windows1251Text() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, windows1251);
        QCOMPARE(textcodec::isWindows1251Text(bytes), windows1251);
    }

    // A character the code page lacks stops the save, named with its place:
    // a memo's line, or the file's line of a setting.
    void unwritableCharacterStopsSave() {
        // The lockMap value holds non-ASCII page bytes, the Heal block is a skill memo, and the
        // last line is an ordinary setting.
        const QByteArray bytes("lockMap \xCC\xEE\xF0\n"
                               "######## Block options ########\n# x\n\n"
                               "useSelf_skill Heal {\n\tlvl 10\n}\n"
                               "autoSwitch_default_rightHand Sword\n");
        ConfigDocument doc = ConfigDocument::fromBytes(bytes, QStringLiteral("a.txt"),
                                                       textcodec::Encoding::Windows1251);
        QCOMPARE(doc.encoding(), textcodec::Encoding::Windows1251);
        // Loading must reproduce the file byte for byte before any save is tried.
        QCOMPARE(doc.bytes(), bytes);

        ConfigDocument::Edits memo = doc.shownAsLoaded();
        // Edits the first memo; the catch below checks that it is the skill memo.
        memo.memos[0].replaceInStrings(QStringLiteral("lvl 10"), QStringLiteral("lvl 10 ü"));
        try {
            doc.store(memo, ConfigDocument::MemoStore::AsChanges);
            QFAIL("the save went through");
        } catch (const blocks::MemoLineError& error) {
            QCOMPARE(error.kind(), blocks::Kind::Skill);
            // The document still holds the memo as loaded, so the reported line must be the
            // unedited text of the line that was changed.
            QCOMPARE(doc.memo(blocks::Kind::Skill).lines.value(error.line()),
                     QStringLiteral("\tlvl 10"));
            QVERIFY2(error.message().contains(QStringLiteral("«ü» (U+00FC)")),
                     qPrintable(error.message()));
        }
        // After the refused save the document's bytes are still those that were read.
        QCOMPARE(doc.bytes(), bytes);

        ConfigDocument::Edits value = doc.shownAsLoaded();
        // The decoded lockMap value is given a snowman, which the code page lacks.
        for (auto& v : value.values) {
            if (v == QStringLiteral("Мор"))
                v = QStringLiteral("Мор ☃");
        }
        try {
            doc.store(value, ConfigDocument::MemoStore::AsChanges);
            QFAIL("the save went through");
        } catch (const blocks::MemoLineError&) {
            // This handler stands before the LumsetError one, so a setting's error reported as a
            // memo line fails the test.
            QFAIL("a setting's line taken for a memo's");
        } catch (const LumsetError& error) {
            QVERIFY2(error.message().startsWith(QStringLiteral("Строка 1 файла: символ «☃»")),
                     qPrintable(error.message()));
        }
        QCOMPARE(doc.bytes(), bytes);
    }
};

// The tests run with no GUI application. The .moc include is needed because the Q_OBJECT class is
// declared in this .cpp file.
QTEST_GUILESS_MAIN(TestTextCodec)
#include "test_textcodec.moc"
