#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <vector>

class QWidget;

// The main window's controls keep the places they were designed with while
// the window has its minimum size; when it grows, the controls whose .ui
// entry carries the property "growth" follow. The property holds four
// fractions "dx dy dw dh": the control moves right by dx and down by dy, and
// grows by dw and dh, times what `root` has grown beyond its minimum size.
// So two memos one above the other can share the new height ("0 0 1 0.5" and
// "0 0.5 1 0.5"), which anchors to the edges alone cannot.
class WindowGrowth : public QObject {
public:
    // Reads the property of every control below `root` as it stands now, at
    // its designed place.
    explicit WindowGrowth(QWidget* root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Follower {
        QPointer<QWidget> widget;
        QRect designed;
        double dx, dy, dw, dh;
    };
    void follow();

    QWidget* m_root;
    std::vector<Follower> m_followers;
};
