#pragma once

#include <QString>
#include <QStringList>

// The indentation a line's block needs, as a teacher puts it right: the first line of a block
// one step deeper than its header, a line that opens no block at the depth of the line above,
// a line between two depths back at the depth of the line above, a tab where the program
// indents with blanks one step of blanks.
namespace indentrepair {

// Line `line` (0-based) of `text` (the editor's text split at "\n") with the indentation its
// block needs, the likeliest first; empty when its indentation is already one Python accepts.
QStringList reindented(const QStringList &text, int line);

// The line's leading blanks and tabs.
QString leadingSpace(const QString &line);

// Whether the block that `line` (0-based) of `text` would be moved into holds only comments so
// far, deeper than its header ("if x < 0:" then "    # uyar"): the body the comment tells of is
// what is missing, not this line's indentation.
bool bodyOnlyComments(const QStringList &text, int line);

} // namespace indentrepair
