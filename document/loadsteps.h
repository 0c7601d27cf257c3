#pragma once

#include <functional>

// A seam for tests of failing loads: the hook is called with the name of
// each step of a load before that step runs ("read", "settings", "blocks",
// then the window's own steps: "skills memo", "buy memo", "store memo", and
// "control " and the key for each mapped control), so a hook that throws
// (any exception, std::bad_alloc too) makes that step fail. A failed load
// leaves the window as it was. An empty hook, the default, does nothing.
namespace loadsteps {
using Hook = std::function<void(const char* step)>;
void setHook(Hook hook);
// Calls the hook, if any, with `step`.
void reach(const char* step);
} // namespace loadsteps
