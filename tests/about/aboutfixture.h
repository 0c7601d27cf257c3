#pragma once

// Shared pieces of the about window tests: random numbers and a clock given
// in advance, and a modal seam that records message boxes and runs a test's
// steps while the about window is shown.

#include "about/colourcycle.h"
#include "about/tfabout.h"
#include "guicommon/commandboundary.h"

#include <QMessageBox>
#include <QtTest>

#include <deque>
#include <functional>

namespace abouttest {

// Random numbers given in advance, then zeros. A value outside the range the
// caller asked for marks the draws as misused.
class Draws {
public:
    void add(std::initializer_list<int> values) { m_values.insert(m_values.end(), values); }
    ColourCycle::Draw draw() {
        return [this](int count) {
            if (m_values.empty())
                return 0;
            const int value = m_values.front();
            m_values.pop_front();
            if (value < 0 || value >= count)
                misused = true;
            return value;
        };
    }
    bool used() const { return m_values.empty(); }
    bool misused = false;

private:
    std::deque<int> m_values;
};

// A monotonic clock that moves only when told.
struct FakeClock {
    qint64 nanoseconds = 1'000'000'000;
    void advanceMs(qint64 ms) { nanoseconds += ms * 1'000'000; }
    SpinClock::Clock clock() {
        return [this] { return nanoseconds; };
    }
};

struct ShownBox {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};

// Installs itself as the modal runner. Message boxes are recorded and
// answered with OK; the about window is shown, `whileShown` runs, and the
// window is closed afterwards if the steps left it open.
class ModalProbe {
public:
    ModalProbe() {
        guicommon::setModalRunner([this](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
                boxes.append(
                    {box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
                return int(QMessageBox::Ok);
            }
            ++shownWindows;
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog))
                qWarning("the about window was not exposed");
            if (whileShown)
                whileShown(dialog);
            if (dialog.isVisible())
                dialog.close();
            return dialog.result();
        });
    }
    ~ModalProbe() { guicommon::setModalRunner({}); }
    ModalProbe(const ModalProbe&) = delete;
    ModalProbe& operator=(const ModalProbe&) = delete;

    QList<ShownBox> boxes;
    int shownWindows = 0;
    std::function<void(QDialog&)> whileShown;
};

} // namespace abouttest
