// The about window as the program starts it: created with the other windows,
// hidden, and opened modally by the main window's menu command.

#include "about/tfabout.h"
#include "aboutfixture.h"
#include "support/gui/session.h"

#include <QAction>
#include <QtTest>

class TestAboutStartup : public QObject {
    Q_OBJECT

private slots:
    void menuCommandOpensAboutWindow();
};

void TestAboutStartup::menuCommandOpensAboutWindow() {
    guitest::BotFolder bot;
    guitest::Session session(bot);
    QVERIFY(Fabout);
    QVERIFY(!Fabout->isVisible());
    QVERIFY(!Fabout->GLCadencer1().isRunning());
    QVERIFY(!Fabout->Timer1().isActive());

    int shown = 0;
    session.answers.otherDialogs = [&](QDialog& dialog) {
        ++shown;
        if (&dialog != Fabout)
            return int(QDialog::Rejected);
        // Both clocks run from before the showing.
        [&] {
            QVERIFY(Fabout->GLCadencer1().isRunning());
            QVERIFY(Fabout->Timer1().isActive());
        }();
        dialog.show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(&dialog)); }();
        dialog.close();
        return dialog.result();
    };
    session.get<QAction>("N4")->trigger();
    QCOMPARE(shown, 1);
    QVERIFY(!Fabout->isVisible());
    QVERIFY(!Fabout->GLCadencer1().isRunning());
    QVERIFY(!Fabout->Timer1().isActive());
    QCOMPARE(session.answers.unanswered, 0);
}

QTEST_MAIN(TestAboutStartup)
#include "test_aboutstartup.moc"
