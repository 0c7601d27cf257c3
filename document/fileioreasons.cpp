/*
 * Turns an errno value into the Russian reason shown in file error messages by a linear lookup in
 * a fixed table; a code without an entry gets a generic sentence carrying its number.
 */
#include "document/fileioreasons.h"

#include <cerrno>

namespace {

// The reasons a player meets with files, written once; any other is named
// by its code.
struct Reason {
    int error;
    const char* text;
};
// Each code appears once, so the first match is the only one and the order does not matter; ENXIO
// and ENODEV share one text.
const Reason kReasons[] = {
    {ENOENT, "нет такого файла или папки"},
    {EACCES, "нет прав доступа"},
    {EPERM, "операция не разрешена"},
    {EISDIR, "это папка, а не файл"},
    {ENOTDIR, "часть пути — не папка"},
    {ENOSPC, "на диске не осталось места"},
    {EDQUOT, "превышена дисковая квота"},
    {EROFS, "диск открыт только для чтения"},
    {EEXIST, "файл уже существует"},
    {EBUSY, "файл занят"},
    {ETXTBSY, "файл занят: это запущенная программа"},
    {EMFILE, "программа открыла слишком много файлов"},
    {ENFILE, "в системе открыто слишком много файлов"},
    {ENAMETOOLONG, "слишком длинное имя файла"},
    {ELOOP, "символическая ссылка по кругу ведёт сама на себя"},
    {EIO, "ошибка ввода-вывода: диск не смог прочитать или записать данные"},
    {EFBIG, "файл больше, чем позволяет система"},
    {ENOMEM, "не хватает памяти"},
    {EAGAIN, "файл временно недоступен"},
    {ENXIO, "нет такого устройства"},
    {ENODEV, "нет такого устройства"},
    {EXDEV, "файл на другом диске"},
    {ESTALE, "сетевой файл больше недоступен"},
    {EINVAL, "система не принимает такое имя или действие"},
};

} // namespace

QString fileio::systemReason(int error) {
    for (const Reason& reason : kReasons) {
        if (reason.error == error)
            return QString::fromUtf8(reason.text);
    }
    // Any code without an entry, 0 included, is named only by its number.
    return QStringLiteral("системная ошибка с кодом %1").arg(error);
}
