#pragma once

#include <functional>
#include <utility>

class QsciScintilla;

// The brace marks of an editor: the editor library's sloppy brace matching (the brace before the
// caret, else the one after it), but its search for the partner stays within the lines shown and
// a margin, and the pair is marked by two indicators instead of the library's highlight, which
// redraws the whole view whenever it changes. The editor owns one and calls it at every caret
// move. GUI thread only.
class BraceMarks
{
public:
    // The search covers the lines shown and this many lines either side of them and of the
    // caret's line.
    static constexpr int kMarginLines = 100;
    // The indicators of a matched brace pair and of an unmatched brace (0 marks help words, 1
    // the error console's line).
    static constexpr int kMatchedIndicator = 2;
    static constexpr int kUnmatchedIndicator = 3;

    // `edits` counts the editor's text changes so far (an edit may have taken the marks);
    // `painting` tells whether a paint of the editor is under way.
    BraceMarks(QsciScintilla &editor, std::function<int()> edits, std::function<bool()> painting);

    // A matched brace and its partner green, an unmatched one red, hovered or not.
    void defineIndicators();
    // Marks the brace at the caret and its partner, or none; during a paint, once it is over.
    void match();
    // The brace the last matching marked and its partner: (-1, -1) for none, (brace, -1) for a
    // brace marked as having no partner.
    std::pair<int, int> marked() const { return braces; }

private:
    // Marks `brace` and its partner `other` (-1: none, the brace is unmatched); -1, -1 marks none.
    void mark(int brace, int other);

    QsciScintilla &editor;
    std::function<int()> edits;
    std::function<bool()> painting;
    std::pair<int, int> braces{-1, -1};
    int bracesEdits = -1; // edits when the braces were marked
    bool pending = false; // braces to mark once the paint is over
};
