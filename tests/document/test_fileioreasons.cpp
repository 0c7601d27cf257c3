// The reasons a file error gives, in Russian words for the common ones and
// by code for the rest.

#include "document/fileioreasons.h"

#include <QtTest>
#include <cerrno>

class TestFileIoReasons : public QObject {
    Q_OBJECT

private slots:
    // Each row pairs an errno value with the exact text systemReason must return: the common codes
    // get a fixed Russian phrase, and a code with no phrase of its own comes back as a sentence
    // that carries its number, as 4242 does here.
    void reasons_data() {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << ENOENT << QStringLiteral("нет такого файла или папки");
        QTest::newRow("no access") << EACCES << QStringLiteral("нет прав доступа");
        QTest::newRow("folder") << EISDIR << QStringLiteral("это папка, а не файл");
        QTest::newRow("disk full") << ENOSPC << QStringLiteral("на диске не осталось места");
        QTest::newRow("read-only disk") << EROFS << QStringLiteral("диск открыт только для чтения");
        QTest::newRow("link loop")
            << ELOOP << QStringLiteral("символическая ссылка по кругу ведёт сама на себя");
        QTest::newRow("size limit")
            << EFBIG << QStringLiteral("файл больше, чем позволяет система");
        QTest::newRow("other: by code") << 4242 << QStringLiteral("системная ошибка с кодом 4242");
    }
    void reasons() {
        QFETCH(int, error);
        QFETCH(QString, reason);
        // The comparison is exact, so any change to the wording, spacing or punctuation of a
        // phrase fails its row.
        QCOMPARE(fileio::systemReason(error), reason);
    }
};

QTEST_GUILESS_MAIN(TestFileIoReasons)
#include "test_fileioreasons.moc"
