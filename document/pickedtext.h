#pragma once

#include <QString>
#include <initializer_list>

// Text that a pick takes from the reference database into a field or a memo.
// The database is a file like any other: a name in it may hold a line break
// or a brace, which would add a line of its own to the bot's file (a map
// named "alberta", a line break and "adminPassword x" sets the bot's
// password). Every pick asks here before it writes anything.
namespace pickedtext {

enum class Kind {
    // Goes into one line as a value: an item or skill name in a block's
    // opening line, a map or coordinates. Must not be empty or blank, hold a
    // line break, "{" or "}".
    Name,
    // Goes into a comment line ("##### ... #####"): may be empty, but holds
    // no line break, "{" or "}".
    Comment,
    // A whole block text of several lines: each line outside the block must
    // be empty, a comment or indented, so no line of it reads as a setting,
    // and the block it opens ends with its "}".
    Block,
};

// Characters that end a line somewhere: CR and LF, which end the file's
// lines, and VT, FF, NEL, U+2028 and U+2029, which other readers take as
// line ends.
bool isLineBreak(QChar c);

// Why `text` may not be written as `what` (how a message names it, such as
// "название предмета"); empty when it may.
QString problem(Kind kind, const QString& what, const QString& text);

struct Check {
    Kind kind;
    QString what;
    QString text;
};
// The note a window shows when a pick is refused: the first problem among
// `checks` in a sentence; empty when every text may be written.
QString refusal(std::initializer_list<Check> checks);

} // namespace pickedtext
