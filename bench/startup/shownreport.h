#pragma once

// Linked into a start-up probe, this watches every event of the application
// from the moment QCoreApplication exists (it needs no call from main). When
// the first QMainWindow's native window receives its first expose and that
// event has been handled (the first frame is painted), it prints one line to
// standard output:
//
//   shown hwm_kb=<VmHWM> rss_kb=<VmRSS> anon_kb=<RssAnon> file_kb=<RssFile>
//         cpu_us=<processor time of the process so far>
//
// and ends the event loop, so the probe exits as the program would on quit.
