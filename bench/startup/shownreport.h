#pragma once

// Linked into a start-up probe, this watches every event of the application
// from the moment QCoreApplication exists (it needs no call from main). When
// the first QMainWindow's native window receives its first expose and that
// event has been handled (the first frame is painted), it prints one line to
// standard output:
//
//   shown hwm_kb=<VmHWM> rss_kb=<VmRSS> anon_kb=<RssAnon> file_kb=<RssFile>
//         cpu_us=<processor time of the process so far> at_us=<clock now>
//         marks <name>=<clock at the mark> ...
//
// and ends the event loop, so the probe exits as the program would on quit.
// The clock is CLOCK_MONOTONIC in microseconds, the one the benchmark starts
// its own clock from, so the marks show where the time of one start went.

// Records a mark (the name must outlive the process: a literal). With
// LUMSET_BENCH_FONTS set, the mark "application" also loads the font database
// and the fonts the window shows, and records the mark "fonts" after that:
// the work the first paint would otherwise do, shown as a phase of its own.
void recordMark(const char* name);
