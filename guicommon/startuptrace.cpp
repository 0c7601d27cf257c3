/*
 * Holds one process-wide hook; marks reach it only while one is set, and setting null turns
 * tracing off.
 */
#include "guicommon/startuptrace.h"

namespace {
guicommon::StartupTraceHook installedHook = nullptr;
} // namespace

void guicommon::setStartupTraceHook(StartupTraceHook hook) {
    installedHook = hook;
}

void guicommon::traceStartup(const char* mark) {
    if (installedHook)
        installedHook(mark);
}
