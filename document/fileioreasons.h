#pragma once

#include <QString>

namespace fileio {

// Why the system refused a file operation, in Russian words for the common
// reasons and by its code for the rest, as a file error's message gives it.
QString systemReason(int error);

} // namespace fileio
