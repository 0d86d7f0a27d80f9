// The editor's comment toggling (Ctrl+K and the context menu): every selected line range gets
// or loses its "#" at the range's smallest indentation, each line keeping its own line end.
#include "codeeditor.h"

#include <algorithm>
#include <limits>

#include "pystr.h"

// The bare sign with no blank after it: "    x" becomes "    #x". _comment inserts it, _uncomment
// removes it, and toggle_commenting looks for it to choose between the two.
const QString CodeEditor::comment_string = QStringLiteral("#");
const QString CodeEditor::line_ending = QStringLiteral("\n");

namespace {

// Number of leading white-space characters; a blank line counts with its whole length.
int indentationOf(const QString &line)
{
    int n = 0;
    // Counts code points, not QChars, so the result has to pass through utf16Index before it can
    // serve as a QString position.
    for (const uint cp : line.toUcs4()) {
        if (!pystr::isspace(cp))
            break;
        ++n;
    }
    return n;
}

// UTF-16 index of code point number n of s (clamped to the end).
int utf16Index(const QString &s, int n)
{
    int i = 0;
    while (i < s.size() && n > 0) {
        // A surrogate pair is one code point but two QChars; stepping by one would let an
        // insertion split it.
        i += (s.at(i).isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) ? 2 : 1;
        --n;
    }
    return i;
}

} // namespace

int CodeEditor::lineEndPosition(int line) const
{
    return int(const_cast<CodeEditor *>(this)->SendScintilla(SCI_GETLINEENDPOSITION, line));
}

QString CodeEditor::lineWithoutEnd(int line) const
{
    QString t = text(line);
    // CR LF has to be tested before the single characters, or "a\r\n" would lose only its "\n" and
    // keep a stray "\r".
    if (t.endsWith(QLatin1String("\r\n")))
        t.chop(2);
    else if (t.endsWith(QLatin1Char('\n')) || t.endsWith(QLatin1Char('\r')))
        t.chop(1);
    return t;
}

QString CodeEditor::lineEndOf(int line) const
{
    const QString t = text(line);
    if (t.endsWith(QLatin1String("\r\n")))
        return QStringLiteral("\r\n");
    if (t.endsWith(QLatin1Char('\n')))
        return QStringLiteral("\n");
    if (t.endsWith(QLatin1Char('\r')))
        return QStringLiteral("\r");
    return QString();
}

// Columns are dropped, so a selection that ends at column 0 of a line still takes in that line. A
// bare caret is an empty selection and gives {n, n}: the toggle then works on the caret's line.
QVector<CodeEditor::LineRange> CodeEditor::get_selections() const
{
    auto *self = const_cast<CodeEditor *>(this);
    QVector<LineRange> ranges;
    const int count = int(self->SendScintilla(SCI_GETSELECTIONS));
    for (int i = 0; i < count; ++i) {
        const int start = int(self->SendScintilla(SCI_GETSELECTIONNSTART, i));
        const int end = int(self->SendScintilla(SCI_GETSELECTIONNEND, i));
        int startLine, startIndex, endLine, endIndex;
        lineIndexFromPosition(start, &startLine, &startIndex);
        lineIndexFromPosition(end, &endLine, &endIndex);
        ranges.append({startLine, endLine});
    }
    // Selections need not come in document order, and the merge functions compare neighbours only.
    std::sort(ranges.begin(), ranges.end());
    return ranges;
}

bool CodeEditor::merge_test(const QVector<LineRange> &selections)
{
    for (int i = 1; i < selections.size(); ++i) {
        if (selections[i - 1].second == selections[i].first)
            return true;
    }
    return false;
}

// One pass does not join a range twice: {1,3},{3,5},{5,7} gives {1,5},{5,7}, and the caller's next
// pass gives {1,7}. The input must be sorted.
QVector<CodeEditor::LineRange> CodeEditor::merge_selections(const QVector<LineRange> &selections)
{
    if (selections.size() < 2)
        return selections;
    QVector<LineRange> merged;
    bool skip_flag = false;
    const int count = selections.size();
    for (int i = 1; i < count; ++i) {
        const LineRange &previous = selections[i - 1];
        const LineRange &current = selections[i];
        if (previous.second == current.first && !skip_flag) {
            merged.append({previous.first, current.second});
            skip_flag = true;
        } else {
            // With skip_flag set, previous is already part of the range joined one step earlier.
            if (!skip_flag)
                merged.append(previous);
            // The last range never becomes previous, so it has to be added here.
            if (i == count - 1)
                merged.append(current);
            skip_flag = false;
        }
    }
    return merged;
}

QString CodeEditor::_comment(const QString &line, int indent_level) const
{
    if (pystr::strip(line).isEmpty())
        return line;
    QString result = line;
    result.insert(utf16Index(line, indent_level), comment_string);
    return result;
}

// Removes one sign only, the first non-blank character: "  ##x" becomes "  #x", and a blank after
// the sign stays. The unused indentation keeps the signature equal to that of _comment, as
// set_commenting calls either through one pointer.
QString CodeEditor::_uncomment(const QString &line, int) const
{
    if (!pystr::strip(line).startsWith(comment_string))
        return line;
    QString result = line;
    result.remove(result.indexOf(comment_string), comment_string.size());
    return result;
}

void CodeEditor::set_commenting(int arg_from_line, int arg_to_line,
                                QString (CodeEditor::*func)(const QString &, int) const)
{
    // Lines are taken without their own line ends and put back with them, so LF, CR LF and CR
    // documents keep their line ends and every line has the same indentation rule.
    QStringList pieces;
    QStringList ends;
    for (int line = arg_from_line; line <= arg_to_line; ++line) {
        pieces.append(lineWithoutEnd(line));
        // The selection replaced below stops before the last line's end, so adding that end here
        // would double it.
        ends.append(line < arg_to_line ? lineEndOf(line) : QString());
    }
    // An empty line counts as indentation 0: "    a", "", "    b" become "#    a", "", "#    b".
    int min_indent_level = std::numeric_limits<int>::max();
    for (const QString &piece : qAsConst(pieces))
        min_indent_level = std::min(min_indent_level, indentationOf(piece));

    QString replacement;
    for (int i = 0; i < pieces.size(); ++i)
        replacement += (this->*func)(pieces[i], min_indent_level) + ends[i];

    const int start = int(SendScintilla(SCI_POSITIONFROMLINE, arg_from_line));
    const int end = lineEndPosition(arg_to_line);
    SendScintilla(SCI_SETSEL, start, end);
    replaceSelectedText(replacement);
}

void CodeEditor::toggle_commenting()
{
    // Read before any edit, since set_commenting replaces the selection. Line numbers stay valid
    // throughout because toggling never adds or removes a line; character positions would shift.
    QVector<LineRange> selections = get_selections();
    // A line shared by two ranges would otherwise be toggled twice. Each pass joins at least one
    // pair, so the loop ends.
    while (merge_test(selections))
        selections = merge_selections(selections);

    beginUndoAction();
    for (const LineRange &range : qAsConst(selections)) {
        // The first line decides for the whole range: if it is commented, the others lose their
        // sign where they have one; if not, even commented lines get a second one.
        const QString first = pystr::lstrip(lineWithoutEnd(range.first));
        if (first.startsWith(comment_string))
            set_commenting(range.first, range.second, &CodeEditor::_uncomment);
        else
            set_commenting(range.first, range.second, &CodeEditor::_comment);
    }
    SendScintilla(SCI_CLEARSELECTIONS);
    bool firstRange = true;
    for (const LineRange &range : qAsConst(selections)) {
        const long start = SendScintilla(SCI_POSITIONFROMLINE, range.first);
        const long end = lineEndPosition(range.second);
        // The first range replaces the empty selection left by the clearing; adding it instead
        // would keep that one too. The caret goes to the start of each range, the anchor to its
        // end.
        SendScintilla(firstRange ? SCI_SETSELECTION : SCI_ADDSELECTION, start, end);
        firstRange = false;
    }
    endUndoAction();
}
