#pragma once

#include <functional>
#include <vector>

class QWidget;

// A seam for tests of failing loads: the hook is called with the name of
// each step of a load before that step runs ("read", "convert", "settings",
// "skill blocks", "trade blocks", "skills memo", "buy memo", "store memo",
// then "control " and the key for each mapped control), so a hook that throws
// (any exception, std::bad_alloc too) makes that step fail. A failed load
// leaves the window as it was. An empty hook, the default, does nothing.
namespace loadsteps {
using Hook = std::function<void(const char* step)>;
void setHook(Hook hook);
// Calls the hook, if any, with `step`.
void reach(const char* step);
// Calls the hook, if any, with "control " and `key`.
void reachControl(const char* key);
} // namespace loadsteps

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
