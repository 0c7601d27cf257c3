#pragma once

#include <QLabel>

// A label of plain text whose lines are drawn whole when they fit, else
// shortened in their middle (the end of a path names the file); its text
// stays whole. It takes no width of its own, so a long path never widens
// the window.
class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
