// Windows-1251 at the file boundary: every byte decodes and encodes back to
// itself, a character the code page lacks is found, and bytes that no
// single-byte text holds are told apart.

#include "document/textcodec.h"

#include <QtTest>

class TestTextCodec : public QObject {
    Q_OBJECT

private slots:
    void everyByteRoundTrips() {
        QByteArray all;
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        const QString text = textcodec::decodeWindows1251(all);
        QCOMPARE(text.size(), 256);
        qsizetype unwritable = 0;
        QCOMPARE(textcodec::encodeWindows1251(text, &unwritable), all);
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
        QTest::newRow("letter the page lacks") << QStringLiteral("abc ü") << QByteArray() << 4;
        QTest::newRow("emoji") << QStringLiteral("ok 😀") << QByteArray() << 3;
        QTest::newRow("empty") << QString() << QByteArray() << -1;
    }
    void encode() {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(int, unwritable);
        qsizetype at = 0;
        QCOMPARE(textcodec::encodeWindows1251(text, &at), bytes);
        QCOMPARE(at, qsizetype(unwritable));
    }

    void firstNonTextByte_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("offset");
        QTest::newRow("text with breaks and tabs")
            << QByteArray("lockMap \xEC\xEE\xF0\r\n\tlvl 1\r\f\v\n") << -1;
        QTest::newRow("old end-of-file mark") << QByteArray("a\r\n\x1A") << -1;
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
};

QTEST_GUILESS_MAIN(TestTextCodec)
#include "test_textcodec.moc"
