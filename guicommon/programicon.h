#pragma once

#include <QIcon>

// The program icon. Its pictures (16, 32, 48 and 128 pixels) are decoded only
// when a size is first asked for, so setting the icon costs nothing at start.
QIcon programIcon();
