/*
 * Keeps one process-wide test hook and calls it at each named load step.
 */
#include "document/loadsteps.h"

namespace {

loadsteps::Hook& hook() {
    static loadsteps::Hook current;
    return current;
}

} // namespace

void loadsteps::setHook(Hook hook) {
    ::hook() = std::move(hook);
}

void loadsteps::reach(const char* step) {
    if (::hook())
        ::hook()(step);
}
