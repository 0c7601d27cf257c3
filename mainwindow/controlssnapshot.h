#pragma once

#include <vector>

class QWidget;

// The mapped controls' whole display (states, placeholders, tool tips), taken
// before a load shows a document and put back when showing it fails.
class ControlsSnapshot {
public:
    explicit ControlsSnapshot(const QWidget* window);
    ~ControlsSnapshot();
    ControlsSnapshot(const ControlsSnapshot&) = delete;
    ControlsSnapshot& operator=(const ControlsSnapshot&) = delete;
    void restore() const;

private:
    struct Shown;
    std::vector<Shown> m_shown;
};
