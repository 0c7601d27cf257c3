#pragma once

#include <QStringList>
#include <cstdio>

// Reads the optional "[lines] [repetitions]" of a load-and-save benchmark.
// Returns false, after printing the usage, when they are not usable.
inline bool readBenchArgs(const QStringList& args, const char* name, qsizetype& lines,
                          int& repetitions) {
    bool ok = true;
    if (args.size() > 1)
        lines = args.at(1).toLongLong(&ok);
    if (ok && args.size() > 2)
        repetitions = args.at(2).toInt(&ok);
    if (ok && lines >= 10000 && repetitions >= 1)
        return true;
    std::fprintf(stderr, "usage: %s [lines >= 10000] [repetitions >= 1]\n", name);
    return false;
}
