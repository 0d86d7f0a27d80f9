#pragma once

#include <QString>

class QTextBrowser;

// Appending to the chat transcript at a cost that does not grow with the conversation.
namespace transcript {

// As QTextEdit::append (a new paragraph at the end, its markup rendered, scrolled along when the
// view was at its end), except that tables are flattened into paragraphs: every table is a frame
// of the document, and each new frame makes the document rescan and lay out all of its frames.
// The text, its character formats and links are kept; each paragraph keeps the width and place
// it had in its table, and the table's colour is painted behind it as a box with the table's
// padding (see installBalloons).
void append(QTextBrowser *view, const QString &text);

// Paints the boxes of the flattened tables of `view` behind its text; only the boxes on show are
// painted. Once per view, before the first append.
void installBalloons(QTextBrowser *view);

} // namespace transcript
