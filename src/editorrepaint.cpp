#include "editorrepaint.h"

#include <Qsci/qsciscintilla.h>

#include <QPaintEvent>
#include <QRect>
#include <QScopeGuard>

#include <algorithm>

namespace {
using Sci = QsciScintillaBase;
}

EditorRepaint::EditorRepaint(QsciScintilla &editor)
    : editor(editor)
{
}

// The editor library paints the bounding rectangle of what is dirty. A typed letter that changes
// a fold level dirties its line and the margin strip below it, whose bounding rectangle is every
// visible line: the parts of a region that is mostly clean are painted one by one instead.
void EditorRepaint::paint(QPaintEvent *e, const Paint &again, const Paint &library)
{
    ++depth;
    const auto done = qScopeGuard([this] { --depth; });
    QRegion region = e->region();
    if (!marginKept.isEmpty()) {
        region -= marginKept;
        marginKept = QRegion();
        if (region.isEmpty())
            return;
        if (region != e->region()) {
            QPaintEvent kept(region);
            again(&kept);
            return;
        }
    }
    const int parts = region.rectCount();
    if (parts > 1 && parts <= 8) {
        const QRect bounds = region.boundingRect();
        qint64 area = 0;
        for (const QRect &r : region)
            area += qint64(r.width()) * r.height();
        if (area * 2 < qint64(bounds.width()) * bounds.height()) {
            for (const QRect &r : region) {
                QPaintEvent part(r);
                library(&part);
            }
            return;
        }
    }
    library(e);
}

// The editor library styles a changed line while painting it. When that changes a fold level
// (a letter typed on a blank line or into the indentation), the library gives the paint up and
// repaints the whole view. Styled here first, as far as that paint would style (the line after
// the caret's too), the paint finds nothing to style: the line and the fold margin below it are
// repainted, nothing else (see paintEvent). Asking for a line's last child styles exactly that
// (up to the start of the line two below it), without the whole repaint that asking for styling
// outright brings. When the style at the end of that changed (a string or comment opened that runs
// on), the rest of the view is styled too, as the paint would have done.
void EditorRepaint::styleBeforePaint()
{
    const long line = editor.SendScintilla(Sci::SCI_LINEFROMPOSITION, editor.SendScintilla(Sci::SCI_GETCURRENTPOS));
    const long lines = editor.SendScintilla(Sci::SCI_GETLINECOUNT);
    const long end = line + 2 < lines ? editor.SendScintilla(Sci::SCI_POSITIONFROMLINE, line + 2) : editor.SendScintilla(Sci::SCI_GETLENGTH);
    if (end <= 0 || editor.SendScintilla(Sci::SCI_GETENDSTYLED) >= end)
        return;
    // A line's last child is looked for (and styled to) below it only when a line follows it.
    const auto styleTo = [&](long l) {
        if (lines >= 2)
            editor.SendScintilla(Sci::SCI_GETLASTCHILD, ulong(std::min(l, lines - 2)), long(Sci::SC_FOLDLEVELNUMBERMASK));
    };
    const long styleAtEnd = editor.SendScintilla(Sci::SCI_GETSTYLEAT, end - 1);
    styleTo(line);
    if (editor.SendScintilla(Sci::SCI_GETSTYLEAT, end - 1) == styleAtEnd)
        return;
    const long height = std::max(1L, editor.SendScintilla(Sci::SCI_TEXTHEIGHT, 0));
    const long lastShown = editor.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE) + (editor.viewport()->height() - 1) / height + 1;
    const long lastLine = editor.SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE, lastShown);
    if (lastLine - 1 > line)
        styleTo(lastLine - 1);
}

// The fold levels of the lines shown and two lines either side, as the fold margin draws them
// (a line's mark depends on its level, its neighbours' and whether it is unfolded).
EditorRepaint::FoldLook EditorRepaint::foldLook() const
{
    FoldLook look;
    if (editor.folding() == QsciScintilla::NoFoldStyle)
        return look;
    const long height = std::max(1L, editor.SendScintilla(Sci::SCI_TEXTHEIGHT, 0UL));
    look.firstShown = editor.SendScintilla(Sci::SCI_GETFIRSTVISIBLELINE);
    look.lineCount = editor.SendScintilla(Sci::SCI_GETLINECOUNT);
    const long rows = editor.viewport()->height() / height + 1;
    const long first = editor.SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE, ulong(look.firstShown));
    const long last = editor.SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE, ulong(look.firstShown + rows));
    if (last - first > 4 * rows + 8) {
        look.firstShown = -1; // folded blocks between: not worth it
        return look;
    }
    look.firstLine = std::max(0L, first - 2);
    const long end = std::min(look.lineCount, last + 3);
    for (long line = look.firstLine; line < end; ++line) {
        look.levels.push_back(editor.SendScintilla(Sci::SCI_GETFOLDLEVEL, ulong(line)));
        look.levels.push_back(editor.SendScintilla(Sci::SCI_GETFOLDEXPANDED, ulong(line)));
    }
    return look;
}

// A key that changes a line's fold level (a blank or Backspace in its indentation) has the
// editor library repaint the whole margin from that line to the bottom of the view. The rows of
// the lines whose marks look as before stay as they are on the screen: the next paint leaves
// their margin out. Only when the key added or removed no line and scrolled nothing.
void EditorRepaint::keepUnchangedMargin(const FoldLook &before)
{
    marginKept = QRegion();
    if (before.firstShown < 0)
        return;
    // The lines shown are styled first, as the paint would style them: their levels are final.
    const long lastHeld = before.firstLine + long(before.levels.size() / 2) - 1;
    const long lines = editor.SendScintilla(Sci::SCI_GETLINECOUNT);
    if (lines >= 2)
        editor.SendScintilla(Sci::SCI_GETLASTCHILD, ulong(std::min(lastHeld, lines - 2)), long(Sci::SC_FOLDLEVELNUMBERMASK));
    const FoldLook after = foldLook();
    if (after.firstShown != before.firstShown || after.lineCount != before.lineCount
        || after.firstLine != before.firstLine || after.levels.size() != before.levels.size())
        return;
    const long held = long(after.levels.size() / 2);
    const auto same = [&](long i) {
        return i < 0 || i >= held
               || (after.levels[std::size_t(2 * i)] == before.levels[std::size_t(2 * i)]
                   && after.levels[std::size_t(2 * i + 1)] == before.levels[std::size_t(2 * i + 1)]);
    };
    int margins = int(editor.SendScintilla(Sci::SCI_GETMARGINLEFT)); // the blank strip before the text too
    for (int m = 0; m <= 4; ++m)
        margins += int(editor.SendScintilla(Sci::SCI_GETMARGINWIDTHN, ulong(m)));
    const int height = int(std::max(1L, editor.SendScintilla(Sci::SCI_TEXTHEIGHT, 0UL)));
    const long rows = editor.viewport()->height() / height + 1;
    for (long row = 0; row <= rows; ++row) {
        const long line = editor.SendScintilla(Sci::SCI_DOCLINEFROMVISIBLE, ulong(after.firstShown + row));
        const long i = line - after.firstLine;
        if (line >= after.lineCount || i < 2 || i + 2 >= held)
            continue; // the edges of the held lines are repainted as the library asks
        if (same(i - 2) && same(i - 1) && same(i) && same(i + 1) && same(i + 2))
            marginKept += QRect(0, int(row) * height, margins, height);
    }
}
