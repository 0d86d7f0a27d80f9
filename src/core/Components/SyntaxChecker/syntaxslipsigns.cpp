/*
 * Finds slips in signs, brackets, quotes and indentation and proposes corrected lines for them.
 * Each detector takes the shared Slips, reads its tokens, its line and, where needed, the
 * interpreter's message or other lines of the program, and hands its proposals on through addLine
 * or addLines. No detector calls another or relies on what another has found, and whether a
 * proposal compiles is not tested here. Token columns belong to the line as typed, so changes that
 * alter its length are made from right to left.
 */
#include "syntaxslipcontext.h"

#include <QRegularExpression>

#include <algorithm>

using namespace pytok;

namespace slips {

namespace {

// The brackets a statement leaves open at the start of line `line` (its lines above).
std::vector<QString> openBrackets(const QStringList &program, int line)
{
    // The innermost bracket is last. A closing bracket takes off the top one whatever its kind. At
    // most 50 lines above are read, so a bracket opened earlier than that is not seen.
    std::vector<QString> stack;
    for (int l = std::max(0, line - 50); l < line; ++l)
        for (const Tok &k : lex(program[l])) {
            if (opens(k))
                stack.push_back(k.text);
            else if (closes(k) && !stack.empty())
                stack.pop_back();
        }
    return stack;
}

// The nearest line above `line` that is less indented: the block's first line.
int enclosingLine(const QStringList &program, int line)
{
    // At depth 0 nothing can be shallower, so the answer is -1. Blank lines and comment lines are
    // passed over, because their indentation says nothing about Python's blocks.
    const int depth = int(leadOf(program.value(line)).size());
    for (int l = line - 1; l >= 0; --l)
        if (!program[l].trimmed().isEmpty() && !program[l].trimmed().startsWith(QLatin1Char('#'))
            && int(leadOf(program[l]).size()) < depth)
            return l;
    return -1;
}

// Where an f-string's expression that opens at `from` ends: before a comma or a word that
// follows it, after its format (":.1f"), or at the text's end.
int fieldEnd(const QString &line, int from, int end)
{
    const auto operandEnd = [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char(')') || c == QLatin1Char(']')
            || c == QLatin1Char('"') || c == QLatin1Char('\'');
    };
    const auto operandStart = [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('(') || c == QLatin1Char('"') || c == QLatin1Char('\'');
    };
    static const QStringList joining = QStringLiteral("and or not in is if else for").split(QLatin1Char(' '));
    int depth = 0;
    for (int j = from; j < end; ++j) {
        const QChar c = line[j];
        if (c == QLatin1Char('(') || c == QLatin1Char('['))
            ++depth;
        else if ((c == QLatin1Char(')') || c == QLatin1Char(']')) && --depth < 0)
            return j;
        // Inside brackets nothing ends the expression, so the comma in f(a, b) is passed over. A
        // closing bracket that was not opened within the field has already ended it above.
        if (depth > 0)
            continue;
        if (c == QLatin1Char(','))
            return j;
        if (c == QLatin1Char(':')) {
            // The format runs to the next blank: for x:.1f TL the place returned is just behind
            // .1f.
            int k = j + 1;
            while (k < end && !line[k].isSpace())
                ++k;
            return k;
        }
        if (c == QLatin1Char(' ')) {
            int p = j;
            while (p > from && line[p - 1] == QLatin1Char(' '))
                --p;
            int q = j;
            while (q < end && line[q] == QLatin1Char(' '))
                ++q;
            // Two operands with only blanks between them are not one expression, so the field ends
            // behind the first: for ad hoş the place returned is just behind ad. In a + b the sign
            // is neither an operand's end nor its start, and the scan goes on.
            if (p > from && q < end && operandEnd(line[p - 1]) && operandStart(line[q])) {
                int w = q;
                while (w < end && nameChar(line[w]))
                    ++w;
                if (!joining.contains(line.mid(q, w - q)))
                    return p;
            }
        }
    }
    int e = end;
    while (e > from && line[e - 1] == QLatin1Char(' '))
        --e;
    return e;
}

int indentUnit(const QStringList &program)
{
    // The shallowest indentation counts as one step: lines at 4 and 8 give 4. A program without
    // indentation, or with a line only one blank in, gets 4 as well.
    int unit = 0;
    for (const QString &l : program) {
        const int d = int(leadOf(l).size());
        if (d > 0 && !l.trimmed().isEmpty() && (unit == 0 || d < unit))
            unit = d;
    }
    return unit > 1 ? unit : 4;
}

// The lines from `line` on that stand at least as deep as it, up to a blank or a shallower one,
// shifted to start `target` columns in (the first) and as much further in as they stood.
std::vector<std::pair<int, QString>> shiftedBlock(const QStringList &program, int line, int target, bool alone)
{
    const int depth = int(leadOf(program[line]).size());
    std::vector<std::pair<int, QString>> lines;
    for (int l = line; l < program.size(); ++l) {
        const QString lead = leadOf(program[l]);
        if (program[l].trimmed().isEmpty() || int(lead.size()) < depth || lead.contains(QLatin1Char('\t')))
            break;
        // Steps inside the block are kept: with the first line at 2 and a target of 4, a line at 6
        // comes out at 4 + 6 - 2 = 8. The width cannot fall below target, since a shallower line
        // has already ended the loop.
        lines.push_back({l, QString(target + int(lead.size()) - depth, QLatin1Char(' ')) + program[l].mid(lead.size())});
        if (alone)
            break;
    }
    return lines;
}

} // namespace

// "{'elma' = 12}": '=' for ':' inside a dictionary display.
void dictColon(Slips &s)
{
    const QVector<Tok> &t = s.toks;
    // Starts with the brackets left open above, so an entry on its own line of a longer dictionary
    // is seen to stand inside braces. Only the innermost bracket counts: in {'a': f(x=1)} the
    // equals sign stands in round brackets and is left alone.
    std::vector<QString> stack = openBrackets(s.program(), s.L);
    std::vector<int> equals;
    for (int i = 0; i < t.size(); ++i) {
        if (opens(t[i]))
            stack.push_back(t[i].text);
        else if (closes(t[i]) && !stack.empty())
            stack.pop_back();
        else if (isOp(t[i], "=") && !stack.empty() && stack.back() == QLatin1String("{") && i > 0)
            equals.push_back(i);
    }
    if (!equals.empty()) {
        // All the equals signs go into one edit, the last one first. Each replacement starts at
        // the end of the token before, so the blank goes too: in {'elma' = 12} columns 7 and 8
        // become the colon, giving {'elma': 12}.
        QString fixed = s.line;
        for (auto it = equals.rbegin(); it != equals.rend(); ++it)
            fixed.replace(t[*it - 1].end, t[*it].end - t[*it - 1].end, QStringLiteral(":"));
        s.addLine(QStringLiteral("dict-colon"), t[equals.front()].start, QStringLiteral("="), QStringLiteral(":"), fixed);
        return;
    }
    // A dictionary whose other keys have their ':': a key and its value side by side lack theirs.
    for (int o = 0; o < t.size(); ++o) {
        if (!isOp(t[o], "{"))
            continue;
        const int close = closerIndex(t, o);
        // A dictionary that goes on below has no closing brace on this line; its parts then run to
        // the last token.
        const auto parts = commaParts(t, o, close < 0 ? int(t.size()) : close);
        const auto colonAt = [&t](int a, int b) {
            int depth = 0;
            for (int i = a; i < b; ++i) {
                if (opens(t[i]))
                    ++depth;
                else if (closes(t[i]))
                    --depth;
                else if (depth == 0 && isOp(t[i], ":"))
                    return i;
            }
            return -1;
        };
        bool keyed = false;
        for (const auto &[a, b] : parts)
            keyed = keyed || colonAt(a, b) >= 0;
        // Braces without one part of the form key: value could be a set, which needs no colons,
        // and are left alone.
        if (!keyed)
            continue;
        for (const auto &[a, b] : parts) {
            // Only a part of exactly two tokens, neither of them a sign, shows for certain where
            // the key ends: in {'a': 1, 'b' 2} the part 'b' 2 becomes 'b': 2. The first such pair
            // is mended and the search stops.
            if (b - a != 2 || colonAt(a, b) >= 0 || t[a].kind == Tok::Op || t[a + 1].kind == Tok::Op)
                continue;
            s.addLine(QStringLiteral("dict-colon"), t[a].end, QString(), QStringLiteral(":"),
                      s.line.left(t[a].end) + QLatin1Char(':') + s.line.mid(t[a].end));
            return;
        }
    }
}

// "&&", "||", "!" for and, or, not; "=>", "=<", "<>" for >=, <=, !=; "x++" for x += 1.
void operatorWords(Slips &s)
{
    const QVector<Tok> &t = s.toks;
    QString fixed = s.line;
    QString slip;
    QString removed;
    QString inserted;
    int column = -1;
    // A word needs blanks where a sign does not: a&&b becomes a and b, while a && b gets no second
    // blank.
    const auto spaced = [&](const Tok &k, const QString &word) {
        const bool before = k.start > 0 && !s.line[k.start - 1].isSpace();
        const bool afterIt = k.end < s.line.size() && !s.line[k.end].isSpace();
        return (before ? QStringLiteral(" ") : QString()) + word + (afterIt ? QStringLiteral(" ") : QString());
    };
    // Each hit overwrites slip, removed, inserted and column, so going from right to left leaves
    // the leftmost one described while fixed holds them all: if a && b || c is reported for && and
    // reads if a and b or c.
    for (int i = int(t.size()) - 1; i >= 0; --i) {
        const Tok &k = t[i];
        QString word;
        QString kind;
        int from = k.start;
        int to = k.end;
        if (isOp(k, "&&") || isOp(k, "||")) {
            word = spaced(k, isOp(k, "&&") ? QStringLiteral("and") : QStringLiteral("or"));
            kind = QStringLiteral("operator-word");
        } else if (isOp(k, "!") && i + 1 < t.size() && !t[i + 1].text.startsWith(QLatin1Char('='))) {
            word = (k.start > 0 && !s.line[k.start - 1].isSpace() ? QStringLiteral(" ") : QString()) + QStringLiteral("not ");
            to = t[i + 1].start;
            kind = QStringLiteral("operator-word");
        } else if (isOp(k, "=>") || isOp(k, "=<") || isOp(k, "<>")) {
            word = isOp(k, "=>") ? QStringLiteral(">=") : isOp(k, "=<") ? QStringLiteral("<=") : QStringLiteral("!=");
            kind = QStringLiteral("comparison-sign");
        } else if ((isOp(k, "==") || isOp(k, "!=")) && i + 1 < t.size() && isOp(t[i + 1], "=") && t[i + 1].start == k.end) {
            // "===", "!==" of another language: Python's == and !=.
            word = k.text;
            // The touching = is swallowed and the first token kept, so a === b becomes a == b.
            to = t[i + 1].end;
            kind = QStringLiteral("comparison-sign");
        } else if ((isOp(k, "++") || isOp(k, "--")) && i == int(t.size()) - 1 && i > 0
                   && (t[i - 1].kind == Tok::Name || isOp(t[i - 1], "]") || isOp(t[i - 1], ")"))) {
            // Taken only at the end of the line, since += makes a statement and cannot stand
            // inside an expression. Starting at the previous token's end removes a blank as well:
            // x ++ becomes x += 1.
            word = isOp(k, "++") ? QStringLiteral(" += 1") : QStringLiteral(" -= 1");
            from = t[i - 1].end;
            kind = QStringLiteral("increment");
        } else if ((isOp(k, "++") || isOp(k, "--")) && i == 0 && t.size() == 2 && t[1].kind == Tok::Name) {
            word = QString();
            to = t[1].start;
            // The text behind the name goes in before the sign in front is cut away, or the name's
            // column would no longer fit: ++x becomes ++x += 1 and then x += 1.
            fixed.insert(t[1].end, isOp(k, "++") ? QStringLiteral(" += 1") : QStringLiteral(" -= 1"));
            kind = QStringLiteral("increment");
        } else {
            continue;
        }
        fixed.replace(from, to - from, word);
        slip = kind;
        removed = s.line.mid(k.start, to - k.start).trimmed();
        inserted = word.trimmed();
        column = k.start;
    }
    if (!slip.isEmpty())
        s.addLine(slip, column, removed, inserted, fixed);
}

// "print 'merhaba'": print without its brackets; and another built-in called so ("input 'Ad: '").
void printBrackets(Slips &s)
{
    const QVector<Tok> &t = s.toks;
    if (t.size() >= 2 && isWord(t[0], "print") && t[1].kind != Tok::Op && !isOp(t.last(), ",")) {
        // A value that begins with a sign and a line that ends in a comma do not get here. The
        // blank after print is dropped and whatever follows codeEnd stays behind the closing
        // bracket: print 'a', b becomes print('a', b).
        const int end = codeEnd(t);
        s.addLine(QStringLiteral("print-brackets"), t[0].end, QString(), QStringLiteral("("),
                  s.line.left(t[0].start) + QStringLiteral("print(") + s.line.mid(t[1].start, end - t[1].start)
                      + QLatin1Char(')') + s.line.mid(end));
        return;
    }
    static const QStringList functions = QStringLiteral("input len int float str abs round sum max min sorted range list type")
                                             .split(QLatin1Char(' '));
    for (int i = 0; i + 1 < t.size(); ++i) {
        // The function must stand where a value begins: at the start of the line or after an
        // equals sign, an opening round bracket, a comma or return. In x len y nothing is changed.
        if (t[i].kind != Tok::Name || !functions.contains(t[i].text) || t[i + 1].kind == Tok::Op || !s.nearCaret(i + 1)
            || (i > 0 && !isOp(t[i - 1], "=") && !isOp(t[i - 1], "(") && !isOp(t[i - 1], ",") && !isWord(t[i - 1], "return")))
            continue;
        // Its one value: up to a comma or a closing bracket of its depth, or the line's end.
        int last = i + 1;
        // Brackets are counted so that a comma inside them does not end the value. In f(len ad, 3)
        // the comma is outside, so the result is f(len(ad), 3).
        int depth = 0;
        for (int k = i + 1; k < t.size(); ++k) {
            if (opens(t[k]))
                ++depth;
            else if ((closes(t[k]) && --depth < 0) || (depth == 0 && isOp(t[k], ",")))
                break;
            last = k;
        }
        s.addLine(QStringLiteral("call-brackets"), t[i].end, QString(), QStringLiteral("("),
                  s.line.left(t[i].end) + QLatin1Char('(') + s.line.mid(t[i + 1].start, t[last].end - t[i + 1].start)
                      + QLatin1Char(')') + s.line.mid(t[last].end));
        return;
    }
}

// "def selamla:": a def line without its brackets (a method's with self).
void defBrackets(Slips &s)
{
    const QVector<Tok> &t = s.toks;
    if (t.size() != 3 || !isWord(t[0], "def") || t[1].kind != Tok::Name || !isOp(t[2], ":"))
        return;
    const int outer = enclosingLine(s.program(), s.L);
    // Only the nearest shallower line decides: a def straight inside a class gets (self), one
    // inside a method gets ().
    const bool method = outer >= 0 && s.program()[outer].trimmed().startsWith(QLatin1String("class"));
    const QString brackets = method ? QStringLiteral("(self)") : QStringLiteral("()");
    s.addLine(QStringLiteral("def-brackets"), t[1].end, QString(), brackets,
              s.line.left(t[1].end) + brackets + s.line.mid(t[1].end));
}

// Typographic quotes and other characters a word processor puts in: the keyboard's own.
void characters(Slips &s)
{
    const QString &msg = s.place.message;
    if (!msg.startsWith(QLatin1String("invalid character")) && !msg.startsWith(QLatin1String("invalid non-printable character")))
        return;
    static const QString doubles = QStringLiteral("\u201C\u201D\u201E\u00AB\u00BB");
    static const QString singles = QStringLiteral("\u2018\u2019\u201A");
    QString fixed = s.line;
    bool quotes = false;
    QString removed;
    int column = -1;
    // Going backwards makes removed and column end on the leftmost replaced character. Only signs
    // of one character are looked at, so a curly quote within a text token stays as typed.
    for (auto it = s.toks.rbegin(); it != s.toks.rend(); ++it) {
        if (it->kind != Tok::Op || it->text.size() != 1)
            continue;
        const QChar c = it->text[0];
        QString to;
        if (doubles.contains(c))
            to = QStringLiteral("\"");
        else if (singles.contains(c))
            to = QStringLiteral("'");
        else if (c == QChar(0x2013) || c == QChar(0x2014) || c == QChar(0x2212))
            to = QStringLiteral("-");
        else if (c == QChar(0x00D7))
            to = QStringLiteral("*");
        else if (c == QChar(0x00F7))
            to = QStringLiteral("/");
        else
            continue;
        quotes = quotes || to == QLatin1String("\"") || to == QLatin1String("'");
        fixed.replace(it->start, 1, to);
        removed = it->text;
        column = it->start;
    }
    // A no-break space (pasted from a page) is blank to the eye: a plain space.
    if (msg.contains(QLatin1String("U+00A0")))
        for (int i = 0; i < fixed.size(); ++i)
            if (fixed[i] == QChar(0x00A0)) {
                fixed[i] = QLatin1Char(' ');
                if (column < 0) {
                    column = i;
                    removed = QString(QChar(0x00A0));
                }
            }
    if (column < 0)
        return;
    // The inserted character can be read from fixed at the same column because each replacement is
    // one character for one.
    s.addLine(quotes ? QStringLiteral("smart-quote") : QStringLiteral("invalid-character"), column, removed,
              fixed.mid(column, 1), fixed);
}

// "'İzmir\", ": a text opened with one quote and closed with the other.
void mixedQuotes(Slips &s)
{
    if (!s.place.message.startsWith(QLatin1String("unterminated string literal")))
        return;
    for (const Tok &k : s.toks) {
        if (k.kind != Tok::Text || k.bodyEnd - k.body < 1)
            continue;
        const QChar other = k.quote == QLatin1Char('"') ? QLatin1Char('\'') : QLatin1Char('"');
        for (int p = k.body; p < k.bodyEnd; ++p) {
            if (s.line[p] != other)
                continue;
            const QString after = s.line.mid(p + 1).trimmed();
            // A quote counts as the closing one only if nothing follows it or a sign that can come
            // after a text. The apostrophe in "Ali'nin is followed by a letter and skipped; in
            // print('İzmir") the bracket follows, so the double quote becomes a single one.
            if (!after.isEmpty() && !QStringLiteral(",)]}:;").contains(after[0]))
                continue;
            s.addLine(QStringLiteral("mixed-quote"), p, QString(other), QString(k.quote),
                      s.line.left(p) + k.quote + s.line.mid(p + 1));
            break;
        }
    }
}

// "'Ali'nin kitabı'": an apostrophe (a Turkish suffix after a name) inside a text written with
// single quotes closes it; the text in double quotes keeps it.
void apostrophe(Slips &s)
{
    if (!s.place.message.startsWith(QLatin1String("unterminated string literal")) && !s.place.message.startsWith(QLatin1String("invalid syntax")))
        return;
    const QVector<Tok> &t = s.toks;
    for (int i = 0; i + 1 < t.size(); ++i) {
        const Tok &text = t[i];
        if (text.kind != Tok::Text || text.open || text.quote != QLatin1Char('\'') || t[i + 1].kind != Tok::Name
            || t[i + 1].start != text.end || text.bodyEnd <= text.body || !s.line[text.bodyEnd - 1].isLetter())
            continue;
        // The quote that ends the text: the next single quote after the suffix.
        int close = -1;
        // The quote meant to end the text was read as opening another one, so it stands one column
        // before that text's body. In 'Ali'nin kitabı' the first text ends at column 4 and the
        // next single quote is at 15, so columns 0 and 15 become double quotes.
        for (int k = i + 2; k < t.size() && close < 0; ++k)
            if (t[k].kind == Tok::Text && t[k].quote == QLatin1Char('\''))
                close = t[k].start + int(t[k].body - t[k].start) - 1;
        const int open = text.body - 1;
        // A double quote in between would end the new text too early, so no edit is proposed for
        // this one.
        if (close < 0 || s.line.mid(open, close - open).contains(QLatin1Char('"')))
            continue;
        QString fixed = s.line;
        fixed[open] = QLatin1Char('"');
        fixed[close] = QLatin1Char('"');
        s.addLine(QStringLiteral("apostrophe"), text.bodyEnd, QStringLiteral("'"), QStringLiteral("\""), fixed);
        return;
    }
}

// "f'{ad, hoş geldin'": an f-string's brace never closed.
void fstringBrace(Slips &s)
{
    if (!s.place.message.startsWith(QLatin1String("f-string")))
        return;
    for (const Tok &k : s.toks) {
        if (k.kind != Tok::Text || !k.fstring)
            continue;
        for (int p = k.body; p < k.bodyEnd; ++p) {
            if (s.line[p] != QLatin1Char('{'))
                continue;
            // A doubled brace stands for a plain one in an f-string and opens no field, so both
            // are skipped.
            if (p + 1 < k.bodyEnd && s.line[p + 1] == QLatin1Char('{')) {
                ++p;
                continue;
            }
            // The search also stops at the next opening brace, so in f'{ad {soyad}' the first
            // field is found open although a closing brace follows. fieldEnd then looks only that
            // far, which gives f'{ad} {soyad}'.
            int close = p + 1;
            while (close < k.bodyEnd && s.line[close] != QLatin1Char('}') && s.line[close] != QLatin1Char('{'))
                ++close;
            if (close < k.bodyEnd && s.line[close] == QLatin1Char('}')) {
                p = close;
                continue;
            }
            const int at = fieldEnd(s.line, p + 1, close);
            s.addLine(QStringLiteral("fstring-brace"), at, QString(), QStringLiteral("}"),
                      s.line.left(at) + QLatin1Char('}') + s.line.mid(at));
            return;
        }
    }
}

// The line's indentation, when the interpreter says it is wrong: one line, or the lines that stand
// with it; when both make the file compile, which ones belong in the block is not known.
void indentation(Slips &s)
{
    if (s.place.exception == QLatin1String("TabError")) {
        // Each tab of the program's indentation as blanks: four, or eight as the interpreter counts.
        for (const int width : {4, 8}) {
            std::vector<std::pair<int, QString>> lines;
            for (int l = 0; l < s.program().size(); ++l) {
                const QString lead = leadOf(s.program()[l]);
                // Every indentation in the program that has a tab goes into one edit. Each tab
                // becomes the full width wherever it stands: a tab and two blanks give 6 at width
                // 4 and 10 at width 8.
                if (lead.contains(QLatin1Char('\t')))
                    lines.push_back({l, QString(lead).replace(QLatin1Char('\t'), QString(width, QLatin1Char(' ')))
                                            + s.program()[l].mid(lead.size())});
            }
            s.addLines(QStringLiteral("indent"), 0, s.lead, QString(), lines, false, 2);
        }
        return;
    }
    if (s.place.exception != QLatin1String("IndentationError") || s.lead.contains(QLatin1Char('\t')))
        return;
    const QString &msg = s.place.message;
    const QStringList &program = s.program();
    const int unit = indentUnit(program);
    std::vector<int> targets;
    if (msg.startsWith(QLatin1String("expected an indented block"))) {
        static const QRegularExpression onLine(QStringLiteral("on line (\\d+)"));
        int opener = onLine.match(msg).hasMatch() ? onLine.match(msg).captured(1).toInt() - 1 : -1;
        for (int l = s.L - 1; opener < 0 && l >= 0; --l)
            if (!program[l].trimmed().isEmpty())
                opener = l;
        if (opener < 0 || opener >= program.size())
            return;
        targets.push_back(int(leadOf(program[opener]).size()) + unit);
    } else if (msg.startsWith(QLatin1String("unexpected indent"))) {
        int above = -1;
        for (int l = s.L - 1; above < 0 && l >= 0; --l)
            if (!program[l].trimmed().isEmpty() && !program[l].trimmed().startsWith(QLatin1Char('#')))
                above = l;
        // The line goes back to the depth of the last code line above it, or to 0 if there is
        // none.
        targets.push_back(above < 0 ? 0 : int(leadOf(program[above]).size()));
    } else if (msg.startsWith(QLatin1String("unindent does not match any outer indentation level"))) {
        // The level of the line above (the block goes on), then each level further out.
        int depth = -1;
        for (int l = s.L - 1; l >= 0; --l) {
            if (program[l].trimmed().isEmpty())
                continue;
            const int d = int(leadOf(program[l]).size());
            // With lines at 0, 4 and 8 above and the reported one at 6, the targets are 8, 4 and
            // 0: the line above counts although it is deeper, and after it each shallower level
            // once. A line no shallower than the last level seen adds nothing.
            if (depth < 0 || d < depth) {
                if (depth < 0 && d > int(s.lead.size()))
                    targets.push_back(d);
                if (d < int(s.lead.size()))
                    targets.push_back(d);
                depth = d;
            }
        }
    } else {
        return;
    }
    // For each depth the line alone is proposed before the whole block. The closing 1 keeps these
    // edits apart from the tab edits, which pass 2.
    for (const int target : targets)
        for (const bool alone : {true, false})
            s.addLines(QStringLiteral("indent"), 0, s.lead, QString(target, QLatin1Char(' ')),
                       shiftedBlock(program, s.L, target, alone), false, 1);
}

} // namespace slips
