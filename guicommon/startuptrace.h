#pragma once

// Marks on the way from process start to the first painted frame. The
// program passes each mark on to a hook that only the start-up benchmark
// installs; without one a mark costs a call and a test.
namespace guicommon {

using StartupTraceHook = void (*)(const char* mark);
void setStartupTraceHook(StartupTraceHook hook);
void traceStartup(const char* mark);

} // namespace guicommon
