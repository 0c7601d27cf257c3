// A helper process for the fault tests: runs one read or save of the file
// boundary under conditions a test cannot set up in its own process (another
// user, a file size limit) and where a regression would hang (a FIFO, a
// device). The test runs it with a time limit, so a hang fails instead of
// stopping the suite.
//
//   fault_child read <path>
//   fault_child save <path> <bytes-file> [--user <uid>] [--fsize <bytes>]
//   fault_child servers <path> [--memory <bytes>]
//
// Prints the size read, "saved" or the number of master servers, or the
// error's message, on standard output.
// Exit code: 0 done, 3 the project's error, 2 bad arguments or set-up.
#include "botfolder/serverlist.h"
#include "document/fileio.h"
#include "document/lumseterror.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <cstdio>

#ifdef Q_OS_UNIX
#include <csignal>
#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

int setUp(const QStringList& options) {
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        const QString& name = options.at(i);
        const qint64 value = options.at(i + 1).toLongLong();
#ifdef Q_OS_UNIX
        if (name == QLatin1String("--fsize")) {
            // Past the limit a write fails with EFBIG, as on a full disk,
            // instead of the signal ending the process.
            std::signal(SIGXFSZ, SIG_IGN);
            struct rlimit limit {};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = rlim_t(value);
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
                return 2;
        } else if (name == QLatin1String("--memory")) {
            // Address space beyond this fails to allocate (std::bad_alloc).
            struct rlimit limit {};
            getrlimit(RLIMIT_AS, &limit);
            limit.rlim_cur = rlim_t(value);
            if (setrlimit(RLIMIT_AS, &limit) != 0)
                return 2;
        } else if (name == QLatin1String("--user")) {
            const gid_t group = gid_t(value);
            if (setgroups(1, &group) != 0 || setgid(group) != 0 || setuid(uid_t(value)) != 0)
                return 2;
        } else {
            return 2;
        }
#else
        Q_UNUSED(name);
        Q_UNUSED(value);
        return 2;
#endif
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    try {
        if (args.size() == 3 && args.at(1) == QLatin1String("read")) {
            const QByteArray bytes = fileio::readFileBytes(args.at(2));
            std::printf("%lld\n", static_cast<long long>(bytes.size()));
            return 0;
        }
        if (args.size() >= 3 && args.at(1) == QLatin1String("servers")) {
            if (setUp(args.mid(3)) != 0)
                return 2;
            const QStringList names = masterServerNames(readServerTable(args.at(2)));
            std::printf("%lld\n", static_cast<long long>(names.size()));
            return 0;
        }
        if (args.size() >= 4 && args.at(1) == QLatin1String("save")) {
            QFile source(args.at(3));
            if (!source.open(QIODevice::ReadOnly))
                return 2;
            const QByteArray bytes = source.readAll();
            if (setUp(args.mid(4)) != 0)
                return 2;
            fileio::writeFileAtomically(args.at(2), bytes);
            std::printf("saved\n");
            return 0;
        }
    } catch (const LumsetError& error) {
        std::printf("%s\n", error.message().toUtf8().constData());
        return 3;
    }
    std::fprintf(stderr, "usage: fault_child read <path> | save <path> <bytes-file> [options]\n");
    return 2;
}
