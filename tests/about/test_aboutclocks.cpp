// The about window's two clocks as plain logic: the cube's turning by the
// elapsed time and the colour stepping with its random numbers.

#include "about/colourcycle.h"
#include "about/spinclock.h"
#include "aboutfixture.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>
#include <cmath>

using abouttest::Draws;
using abouttest::FakeClock;

// Each slot with a _data partner runs once per row, reading that row's columns through QFETCH.
class TestAboutClocks : public QObject {
    Q_OBJECT

private slots:
    void turnFollowsElapsedTime_data();
    void turnFollowsElapsedTime();
    void runsOnlyWhileStarted();

    void initialiseColours_data();
    void initialiseColours();
    void stepColour_data();
    void stepColour();
    void emissionFollowsRotated_data();
    void emissionFollowsRotated();
    void coloursStayBetweenZeroAndOne();
};

// A script of clock events: "start", "stop", "step", or "+N" (N ms pass).
void TestAboutClocks::turnFollowsElapsedTime_data() {
    QTest::addColumn<QStringList>("script");
    QTest::addColumn<double>("countedSeconds");
    const auto script = [](const char* text) {
        return QString::fromLatin1(text).split(QLatin1Char(' '));
    };
    QTest::newRow("one frame at 60 Hz") << script("start +16 step") << 0.016;
    QTest::newRow("a slow frame turns proportionally more") << script("start +2000 step") << 2.0;
    QTest::newRow("many small frames make one large")
        << script("start +100 step +100 step +100 step +100 step +100 step") << 0.5;
    QTest::newRow("time while stopped does not count")
        << script("start +100 step +40 stop +60000 start +50 step") << 0.15;
    QTest::newRow("time before the first start does not count")
        << script("+5000 start +250 step") << 0.25;
    QTest::newRow("starting again while running keeps the time")
        << script("start +100 start +100 step") << 0.2;
}

void TestAboutClocks::turnFollowsElapsedTime() {
    QFETCH(QStringList, script);
    QFETCH(double, countedSeconds);
    CubeScene scene;
    scene.turnAngle = 30;
    scene.rollAngle = -10;
    FakeClock time;
    SpinClock clock(scene);
    // Setting the fake clock before any start makes every reading come from the script's +N steps.
    clock.setClock(time.clock());
    for (const QString& event : script) {
        if (event == QLatin1String("start"))
            clock.start();
        else if (event == QLatin1String("stop"))
            clock.stop();
        else if (event == QLatin1String("step"))
            clock.GLCadencer1Progress();
        else
            time.advanceMs(event.mid(1).toLongLong());
    }
    clock.stop();
    // The checks mean 50 degrees of turn and 35 of roll per counted second: one 16 ms frame gives
    // 30.8 and -9.44. The stopped row counts 0.15 s, so the 40 ms between its last step and the
    // stop is dropped.
    QVERIFY(std::abs(scene.turnAngle - (30 + 50 * countedSeconds)) < 1e-9);
    QVERIFY(std::abs(scene.rollAngle - (-10 + 35 * countedSeconds)) < 1e-9);
}

void TestAboutClocks::runsOnlyWhileStarted() {
    CubeScene scene;
    // Without setClock the clock runs on real time, and while started it must emit progressed on
    // its own.
    SpinClock clock(scene);
    QSignalSpy steps(&clock, &SpinClock::progressed);
    QTest::qWait(30);
    QCOMPARE(steps.count(), 0);

    clock.start();
    QVERIFY(steps.wait(1000));
    QVERIFY(scene.turnAngle > 0);

    clock.stop();
    QVERIFY(!clock.isRunning());
    // Cleared after the stop so only emissions in the following 50 ms are counted.
    steps.clear();
    const double turned = scene.turnAngle;
    QTest::qWait(50);
    QCOMPARE(steps.count(), 0);
    QCOMPARE(scene.turnAngle, turned);
}

void TestAboutClocks::initialiseColours_data() {
    QTest::addColumn<QList<int>>("draws"); // a and b for each component in turn
    QTest::addColumn<QList<float>>("values");
    // Each starting value is a / b, for example 1 and 4 giving 0.25.
    QTest::newRow("quotients") << QList<int>{1, 4, 0, 7, 1, 1} << QList<float>{0.25f, 0, 1};
    QTest::newRow("one ninth") << QList<int>{1, 9, 1, 2, 0, 9} << QList<float>{1.0f / 9, 0.5f, 0};
    // a / 0 has no value between 0 and 1; the component starts at a.
    QTest::newRow("b = 0 starts at a") << QList<int>{1, 0, 0, 0, 1, 0} << QList<float>{1, 0, 1};
}

void TestAboutClocks::initialiseColours() {
    QFETCH(QList<int>, draws);
    QFETCH(QList<float>, values);
    ColourCycle colours;
    // Each component starts at 0.5 going down, so the checks prove initialise replaces both the
    // value and the direction.
    for (int i = 0; i < 3; ++i)
        colours.set(i, 0.5f, -1);
    Draws given;
    for (int value : draws)
        given.add({value});
    colours.initialise(given.draw());
    // used() shows every given draw was taken; misused would show a draw outside the count asked
    // for.
    QVERIFY(given.used());
    QVERIFY(!given.misused);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(colours.value(i), values[i]);
        QCOMPARE(colours.direction(i), +1);
    }
}

void TestAboutClocks::stepColour_data() {
    QTest::addColumn<int>("component");
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("r");
    QTest::addColumn<float>("expectedValue");
    QTest::addColumn<int>("expectedDirection");
    // Step sizes for a draw of 1 are 1/500 for red, 1/400 for green and 1/300 for blue; red at 1.0
    // going up turns and moves down to 0.998.
    QTest::newRow("red at exactly 1 turns down") << 0 << 1.0f << +1 << 1 << 1 - 1.0f / 500 << -1;
    QTest::newRow("green at exactly 0 turns up") << 1 << 0.0f << -1 << 1 << 1.0f / 400 << +1;
    QTest::newRow("blue past 1 turns down") << 2 << 1.002f << +1 << 1 << 1.002f - 1.0f / 300 << -1;
    QTest::newRow("blue below 0 turns up") << 2 << -0.001f << -1 << 1 << -0.001f + 1.0f / 300 << +1;
    // 0.999 plus 1/300 is about 1.0023, past 1, yet the direction only flips on a later step.
    QTest::newRow("just below 1 passes it before turning")
        << 2 << 0.999f << +1 << 1 << 0.999f + 1.0f / 300 << +1;
    QTest::newRow("inside keeps its direction") << 1 << 0.5f << -1 << 1 << 0.5f - 1.0f / 400 << -1;
    QTest::newRow("a zero draw does not move") << 0 << 0.5f << +1 << 0 << 0.5f << +1;
    QTest::newRow("a zero draw at 1 still turns") << 0 << 1.0f << +1 << 0 << 1.0f << -1;
}

void TestAboutClocks::stepColour() {
    QFETCH(int, component);
    QFETCH(float, value);
    QFETCH(int, direction);
    QFETCH(int, r);
    QFETCH(float, expectedValue);
    QFETCH(int, expectedDirection);
    ColourCycle colours;
    for (int i = 0; i < 3; ++i)
        colours.set(i, 0.5f, +1);
    colours.set(component, value, direction);
    Draws given;
    // Three diffuse draws, only the tested component's nonzero, so the other two must stay at 0.5.
    for (int i = 0; i < 3; ++i)
        given.add({i == component ? r : 0});
    given.add({1, 1, 1}); // the emission's jitter
    const ColourCycle::Colours out = colours.step(given.draw());
    QVERIFY(given.used());
    QVERIFY(!given.misused);
    QCOMPARE(colours.value(component), expectedValue);
    QCOMPARE(colours.direction(component), expectedDirection);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(out.diffuse[i], colours.value(i));
        if (i != component)
            QCOMPARE(colours.value(i), 0.5f);
    }
    // The diffuse alpha is 1.
    QCOMPARE(out.diffuse[3], 1.0f);
}

void TestAboutClocks::emissionFollowsRotated_data() {
    QTest::addColumn<QList<int>>("jitter"); // r0, r1, r2
    QTest::addColumn<QList<float>>("emission");
    QTest::newRow("no jitter") << QList<int>{0, 0, 0} << QList<float>{0.2f, 0.3f, 0.1f};
    QTest::newRow("full jitter") << QList<int>{1, 1, 1}
                                 << QList<float>{0.2f - 1.0f / 500, 0.3f + 1.0f / 400,
                                                 0.1f + 1.0f / 600};
    QTest::newRow("r0 alone moves the blue")
        << QList<int>{1, 0, 0} << QList<float>{0.2f, 0.3f, 0.1f + 1.0f / 600};
}

void TestAboutClocks::emissionFollowsRotated() {
    QFETCH(QList<int>, jitter);
    QFETCH(QList<float>, emission);
    ColourCycle colours;
    // With these values emission[i] takes component (i + 1) % 3, giving 0.2, 0.3, 0.1; in the full
    // jitter row each shift follows its source's direction, down for green and up for blue and
    // red, by 1/500, 1/400 and 1/600.
    colours.set(0, 0.1f, +1);
    colours.set(1, 0.2f, -1);
    colours.set(2, 0.3f, +1);
    Draws given;
    // Three zero diffuse draws keep the values still, then come the three jitter draws.
    given.add({0, 0, 0, jitter[0], jitter[1], jitter[2]});
    const ColourCycle::Colours out = colours.step(given.draw());
    QVERIFY(given.used());
    for (int i = 0; i < 3; ++i)
        QCOMPARE(out.emission[i], emission[i]);
    QCOMPARE(out.emission[3], 1.0f);
    // The jitter is not kept.
    QCOMPARE(colours.value(0), 0.1f);
    QCOMPARE(colours.value(1), 0.2f);
    QCOMPARE(colours.value(2), 0.3f);
}

// With real random numbers, every start value and every step keeps each
// component within one step of the range 0 to 1.
void TestAboutClocks::coloursStayBetweenZeroAndOne() {
    // A fixed seed makes the 60 showings of 3000 ticks repeat the same sequence on every run.
    QRandomGenerator random(20261213);
    const ColourCycle::Draw draw = [&random](int count) { return int(random.bounded(count)); };
    ColourCycle colours;
    for (int showing = 0; showing < 60; ++showing) {
        colours.initialise(draw);
        for (int tick = 0; tick < 3000; ++tick) {
            const ColourCycle::Colours out = colours.step(draw);
            for (int i = 0; i < 3; ++i) {
                const float c = out.diffuse[i];
                // The allowed band is one blue step, 1/300, the largest step, beyond each end,
                // since a turn comes a step late.
                if (!(c >= -1.0f / 300 && c <= 1 + 1.0f / 300))
                    QFAIL(qPrintable(QStringLiteral("component %1 at %2 after %3 ticks")
                                         .arg(i)
                                         .arg(double(c))
                                         .arg(tick)));
            }
        }
    }
}

// QTEST_MAIN supplies main, creating the application and running every private slot.
QTEST_MAIN(TestAboutClocks)
#include "test_aboutclocks.moc"
