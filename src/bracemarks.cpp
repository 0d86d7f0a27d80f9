#include "bracemarks.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QColor>
#include <QMetaObject>

#include <algorithm>
#include <cstring>

#include "bracematch.h"

namespace {
using Sci = QsciScintillaBase;
}

BraceMarks::BraceMarks(QsciScintilla &editor, std::function<int()> edits, std::function<bool()> painting)
    : editor(editor)
    , edits(std::move(edits))
    , painting(std::move(painting))
{
}

// The editor library's sloppy brace matching, but its search for the partner stays within the
// lines shown and a margin: a "(" typed into a large file searched to its end for a partner
// that does not exist yet. A partner beyond that is not known, and nothing is marked.
void BraceMarks::match()
{
    // The library tells of a caret move from inside its paint too, and a mark changed then outside
    // the rectangle being painted makes it drop that paint and repaint the whole view: the braces
    // are marked once the paint is over.
    if (painting()) {
        if (!pending) {
            pending = true;
            QMetaObject::invokeMethod(&editor, [this] {
                pending = false;
                match();
            }, Qt::QueuedConnection);
        }
        return;
    }
    QsciLexer *lex = editor.lexer();
    const int braceStyle = lex ? lex->braceStyle() : -1;
    const bool python = lex && qstrcmp(lex->lexer(), "python") == 0;
    bool colon = false;
    const auto braceAt = [&](long pos) -> long {
        const char ch = char(editor.SendScintilla(Sci::SCI_GETCHARAT, ulong(pos)));
        if (ch == ':' && python) {
            colon = true;
            return pos;
        }
        if (ch == '\0' || !std::strchr("[](){}", ch))
            return -1;
        return braceStyle < 0 || (editor.SendScintilla(Sci::SCI_GETSTYLEAT, ulong(pos)) & 0x1f) == braceStyle ? pos : -1;
    };
    // The guide column is seen only where indentation guides are drawn, and the library redraws
    // the whole view for every column but none.
    const bool guides = editor.SendScintilla(Sci::SCI_GETINDENTATIONGUIDES) != 0;
    const auto highlightGuide = [this, guides](long column) {
        if (guides)
            editor.SendScintilla(Sci::SCI_SETHIGHLIGHTGUIDE, ulong(column));
    };
    const long caret = editor.SendScintilla(Sci::SCI_GETCURRENTPOS);
    long brace = caret > 0 ? braceAt(caret - 1) : -1;
    if (brace < 0)
        brace = braceAt(caret);
    if (brace < 0) {
        mark(-1, -1);
        highlightGuide(0);
        return;
    }
    long other = -1;
    if (colon) {
        // The end of the block the colon opens, as the library marks it.
        const long line = editor.SendScintilla(Sci::SCI_LINEFROMPOSITION, ulong(brace));
        other = editor.SendScintilla(Sci::SCI_GETLINEENDPOSITION, ulong(editor.SendScintilla(Sci::SCI_GETLASTCHILD, ulong(line), -1L)));
    } else {
        const long lineCount = editor.SendScintilla(Sci::SCI_GETLINECOUNT);
        const long shown = editor.SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE, ulong(editor.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE)));
        const long shownEnd = editor.SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE,
                                            ulong(editor.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE) + editor.SendScintilla(Sci::SCI_LINESONSCREEN)));
        const long caretLine = editor.SendScintilla(Sci::SCI_LINEFROMPOSITION, ulong(brace));
        const long first = std::max(0L, std::min(shown, caretLine) - kMarginLines);
        const long last = std::max(shownEnd, caretLine) + kMarginLines;
        const int length = int(editor.SendScintilla(Sci::SCI_GETLENGTH));
        const int from = int(editor.SendScintilla(Sci::SCI_POSITIONFROMLINE, ulong(first)));
        const int to = last + 1 < lineCount ? int(editor.SendScintilla(Sci::SCI_POSITIONFROMLINE, ulong(last + 1))) : length;
        const auto *range = reinterpret_cast<const char *>(editor.SendScintilla(Sci::SCI_GETRANGEPOINTER, ulong(from), long(to - from)));
        const int found = bracematch::partner(range, from, to, length, int(brace), int(editor.SendScintilla(Sci::SCI_GETENDSTYLED)),
                                              [this](int pos) { return int(editor.SendScintilla(Sci::SCI_GETSTYLEAT, ulong(pos))); });
        if (found == bracematch::kBeyond) {
            mark(-1, -1);
            highlightGuide(0);
            return;
        }
        other = found;
    }
    mark(int(brace), int(other));
    if (other < 0) {
        highlightGuide(0);
        return;
    }
    long columnAtBrace = editor.SendScintilla(Sci::SCI_GETCOLUMN, ulong(brace));
    long columnOpposite = editor.SendScintilla(Sci::SCI_GETCOLUMN, ulong(other));
    if (colon) {
        const long line = editor.SendScintilla(Sci::SCI_LINEFROMPOSITION, ulong(brace));
        columnAtBrace = editor.SendScintilla(Sci::SCI_GETCOLUMN, ulong(editor.SendScintilla(Sci::SCI_GETLINEINDENTPOSITION, ulong(line))));
        const long columnNext =
            editor.SendScintilla(Sci::SCI_GETCOLUMN, ulong(editor.SendScintilla(Sci::SCI_GETLINEINDENTPOSITION, ulong(line + 1))));
        const long indent = editor.SendScintilla(Sci::SCI_GETINDENT);
        if (columnNext - indent > 1)
            columnAtBrace = columnNext - indent;
        if (columnOpposite == 0)
            columnOpposite = columnAtBrace;
    }
    highlightGuide(std::min(columnAtBrace, columnOpposite));
}

void BraceMarks::defineIndicators()
{
    for (const auto &[indicator, colour] : {std::pair{kMatchedIndicator, "green"}, std::pair{kUnmatchedIndicator, "red"}}) {
        editor.indicatorDefine(QsciScintilla::TextColorIndicator, indicator);
        editor.setIndicatorForegroundColor(QColor(QLatin1String(colour)), indicator);
        editor.setIndicatorHoverForegroundColor(QColor(QLatin1String(colour)), indicator);
    }
}

// The library's own brace highlight redraws the whole view whenever it changes; the marks of two
// indicators redraw only the characters they cover. The old marks are found where they are now
// (the text may have moved them), not where they were put.
void BraceMarks::mark(int brace, int other)
{
    const std::pair<int, int> now{brace, other};
    if (now == braces && edits() == bracesEdits)
        return;
    const long length = editor.SendScintilla(Sci::SCI_GETLENGTH);
    for (const int indicator : {kMatchedIndicator, kUnmatchedIndicator}) {
        editor.SendScintilla(Sci::SCI_SETINDICATORCURRENT, indicator);
        for (long at = 0; at < length;) {
            const long end = editor.SendScintilla(Sci::SCI_INDICATOREND, indicator, at);
            if (end <= at)
                break;
            if (editor.SendScintilla(Sci::SCI_INDICATORVALUEAT, indicator, at))
                editor.SendScintilla(Sci::SCI_INDICATORCLEARRANGE, ulong(at), end - at);
            at = end;
        }
    }
    braces = now;
    bracesEdits = edits();
    if (brace < 0)
        return;
    editor.SendScintilla(Sci::SCI_SETINDICATORCURRENT, other < 0 ? kUnmatchedIndicator : kMatchedIndicator);
    editor.SendScintilla(Sci::SCI_INDICATORFILLRANGE, ulong(brace), 1L);
    if (other >= 0 && other < length)
        editor.SendScintilla(Sci::SCI_INDICATORFILLRANGE, ulong(other), 1L);
}
