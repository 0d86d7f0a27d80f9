/*
 * Looks for an edit that lets Python compile a learner's program that stopped on a syntax error,
 * and words it in Turkish. findSignRepair drives it: the report becomes a ReportPlace,
 * signRepairCandidates lists guesses with the most telling first, and one interpreter process
 * compiles the resulting texts, so list order decides between guesses that work. When no guess is
 * taken and the report is a bare "invalid syntax", a search of one or two small steps follows. The
 * resulting SignRepair holds either a replacement at a column or whole new lines; repairedLines
 * hides that difference from the sentence and record functions. Lines and columns are 0-based
 * until a sentence is written.
 */
#include "syntaxrepair.h"

#include "bracketgroup.h"
#include "indentrepair.h"
#include "codemask.h"
#include "doubtfuledit.h"
#include "fixcheck.h"
#include "suggestioncheck.h"
#include "passcancel.h"
#include "programfolder.h"
#include "pystr.h"
#include "sqlitedb.h"
#include "syntaxhint.h"
#include "syntaxreport.h"
#include "syntaxslips.h"
#include "syntaxtokens.h"

#include <set>

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <algorithm>
#include <mutex>

namespace {

// Whatever is neither "(" nor "[" falls through to "}", so the argument has to be an opening
// bracket already.
QChar closerOf(QChar opener)
{
    if (opener == QLatin1Char('('))
        return QLatin1Char(')');
    if (opener == QLatin1Char('['))
        return QLatin1Char(']');
    return QLatin1Char('}');
}

// Column just past the last character that is not a blank, 0 for a blank line. "x = 3  " gives 5,
// so a sign put in there sits against the code and not after the trailing blanks.
int endOfCode(const QString &masked)
{
    int e = int(masked.size());
    while (e > 0 && masked[e - 1].isSpace())
        --e;
    return e;
}

// The '[' of an index (after a name or a closing bracket) that the line leaves open, innermost last.
std::vector<int> openSubscripts(const QString &code)
{
    // One stack holds the openers of each kind, since a closer can only be matched against the
    // innermost one; those that are not an index are sifted out at the end.
    std::vector<int> open;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            // Blanks before the bracket are skipped, so "a [0" counts as an index just as "a[0"
            // does.
            int b = i;
            while (b > 0 && code[b - 1] == QLatin1Char(' '))
                --b;
            const bool index = c == QLatin1Char('[') && b > 0
                && (code[b - 1].isLetterOrNumber() || code[b - 1] == QLatin1Char('_') || code[b - 1] == QLatin1Char(')')
                    || code[b - 1] == QLatin1Char(']'));
            // The sign of the entry tells the two kinds apart: an index opener is kept as its
            // column, another as -column - 1. The extra 1 keeps column 0 negative; a "(" at column
            // 5 is stored as -6 and read back as 5.
            open.push_back(index ? i : -i - 1);
        } else if ((c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) && !open.empty()
                   && closerOf(code[open.back() >= 0 ? open.back() : -open.back() - 1]) == c) {
            open.pop_back(); // a closer of another kind closes nothing
        }
    }
    std::vector<int> subscripts;
    for (const int o : open)
        if (o >= 0)
            subscripts.push_back(o);
    return subscripts;
}

// Looks at the first word only. The \b keeps a name such as "format" or "iffy" from passing as
// "for" or "if"; a line that starts with "async", "match" or "case" is not taken for a block here.
bool opensBlock(const QString &masked)
{
    static const QRegularExpression block(
        QStringLiteral("^\\s*(if|elif|else|for|while|def|class|try|except|finally|with)\\b"));
    return block.match(masked).hasMatch();
}

// Only proposes edits; whether one compiles is settled later in findSignRepair, which takes the
// earliest that works. The order of the sections below is therefore a ranking: the sign the
// message names, then a block's ":", then brackets, then quotes. Moving a section changes which
// repair a learner is shown.
void addSignCandidates(std::vector<SignRepair> &out, const QStringList &program, const ReportPlace &place, int limit)
{
    // Each proposal of this function passes through here, so the sections may propose freely. One
    // is dropped when the list is full, when its place lies outside the program, or when the text
    // to be removed does not stand at that column. A column equal to the line's length is
    // accepted: that is a sign put in at the end.
    const auto add = [&out, &program, limit](int line, int column, const QString &removed, const QString &inserted) {
        if (int(out.size()) >= limit || line < 0 || line >= program.size() || column < 0
            || column + removed.size() > program[line].size() || program[line].mid(column, removed.size()) != removed)
            return;
        // A repeated proposal keeps its first, higher place. Entries that carry whole lines come
        // from the message edits or the slip classes and are not compared with a column edit.
        for (const SignRepair &r : out)
            if (r.lines.empty() && r.line == line && r.column == column && r.removed == removed && r.inserted == inserted)
                return;
        out.push_back(signEdit(line, column, removed, inserted));
    };
    const int L = place.line;
    const QString &line = program[L];
    int openQuote = -1;
    // Columns found in `code` are used on `line` as they are, so the masking has to leave each
    // character in its place up to the cut comment. openQuote stays -1 unless the line leaves a
    // text open.
    const QString code = codemask::maskedLine(line, codemask::Comment::Cut, &openQuote);
    const int end = endOfCode(code);
    const QString &msg = place.message;
    const int col = place.column;

    // The sign the interpreter's own message names.
    static const QRegularExpression mismatch(
        QStringLiteral("^closing parenthesis '(.)' does not match opening parenthesis '(.)'"));
    static const QRegularExpression neverClosed(QStringLiteral("^'(.)' was never closed"));
    static const QRegularExpression unmatched(QStringLiteral("^unmatched '(.)'"));
    // The caret's place is tried before the end of the code: for a block written on one line the
    // ":" belongs in the middle, and one at the end would be the poorer guess.
    if (msg.startsWith(QLatin1String("expected ':'"))) {
        add(L, col, QString(), QStringLiteral(":"));
        add(L, end, QString(), QStringLiteral(":"));
    }
    if (msg.startsWith(QLatin1String("expression cannot contain assignment, perhaps you meant \"==\"?"))
        && col >= 0) {
        // The caret may stand at the start of the argument, so the first "=" from there on is
        // taken. If that one is already part of "==", nothing is proposed.
        const int eq = int(line.indexOf(QLatin1Char('='), col));
        if (eq >= 0 && line.mid(eq, 2) != QLatin1String("=="))
            add(L, eq, QStringLiteral("="), QStringLiteral("=="));
    }
    if (msg.contains(QLatin1String("Perhaps you forgot a comma?")) && col >= 0) {
        // The carets span the values that ran together; a comma is proposed before each word
        // inside that span, set against the word to its left. For "print(a b)" with carets at
        // column 6 and width 3, p stops at 8, q walks back from 7 and stays there, and the line
        // becomes "print(a, b)".
        for (int p = col + 1; p < std::min(int(code.size()), col + place.width); ++p) {
            if (code[p].isSpace() || !code[p - 1].isSpace())
                continue;
            int q = p - 1;
            while (q > col && code[q - 1].isSpace())
                --q;
            add(L, q, QString(), QStringLiteral(","));
        }
    }
    // An index left open: "urunler[i, ..." reads as the index closed before its first comma.
    if (mismatch.match(msg).hasMatch() || neverClosed.match(msg).hasMatch())
        for (const int at : openSubscripts(code)) {
            // Depth counts the brackets opened inside the index, so that a comma within an inner
            // call is passed over: in "x[f(a, b), c" the comma after "a" is at depth 1, and the
            // "]" goes before the second one, giving "x[f(a, b)], c". A closer that takes the
            // depth below zero ends the index.
            int depth = 0;
            for (int p = at + 1; p < end; ++p) {
                const QChar c = code[p];
                if (QStringLiteral("([{").contains(c))
                    ++depth;
                else if (QStringLiteral(")]}").contains(c) && --depth < 0)
                    break;
                if (depth == 0 && c == QLatin1Char(',')) {
                    add(L, p, QString(), QStringLiteral("]"));
                    break;
                }
            }
        }
    // The message names the closer first and the opener second. In "print(a[0)" the caret is at
    // column 9 under ")": changing it to "]" gives "print(a[0]", which still lacks a closer, while
    // putting "]" in before it gives "print(a[0])". Both are proposed because the line alone does
    // not tell a wrong closer from a forgotten one.
    if (const QRegularExpressionMatch m = mismatch.match(msg); m.hasMatch() && col >= 0) {
        add(L, col, m.captured(1), QString(closerOf(m.captured(2)[0])));
        add(L, col, QString(), QString(closerOf(m.captured(2)[0])));
    }
    if (msg.startsWith(QLatin1String("invalid syntax. Maybe you meant '=='")) || msg.contains(QLatin1String("Maybe you meant '==' instead of '='"))) {
        if (col >= 0 && line.mid(col, 1) == QLatin1String("="))
            add(L, col, QStringLiteral("="), QStringLiteral("=="));
        // A condition's '=' after the place the caret marks ("if sayi % i = 0:").
        static const QRegularExpression condition(QStringLiteral("^\\s*(if|elif|while)\\b"));
        // The lookarounds pass over ==, !=, <=, +=, := and the like, so only an "=" standing alone
        // is found: in "if a == b and c = 0:" it is the one before the 0. The search runs on the
        // masked code, so an "=" inside a text is not met.
        static const QRegularExpression single(QStringLiteral("(?<![=!<>+\\-*/%&|^:])=(?!=)"));
        if (condition.match(code).hasMatch())
            if (const QRegularExpressionMatch m = single.match(code, std::max(0, col)); m.hasMatch())
                add(L, int(m.capturedStart()), QStringLiteral("="), QStringLiteral("=="));
    }
    if (const QRegularExpressionMatch m = unmatched.match(msg); m.hasMatch() && col >= 0)
        add(L, col, m.captured(1), QString());

    // A one-line block without its ':' before its statement ("for i in x print(i)").
    if (opensBlock(code) && !code.contains(QLatin1Char(':')) && col > 0 && col < end) {
        // The caret stands on the statement, and the blanks before it are walked over so that the
        // ":" touches the header. In "for i in x print(i)" the caret is at 11 and b ends at 10,
        // giving "for i in x: print(i)".
        int b = col;
        while (b > 0 && code[b - 1].isSpace())
            --b;
        add(L, b, QString(), QStringLiteral(":"));
    }
    // A block's opening line without its ':' (the reported line or the one above it).
    for (int l : {L, L - 1}) {
        // The reported line may be the program's first, which has no line above it.
        if (l < 0)
            continue;
        const QString c = codemask::maskedLine(program[l], codemask::Comment::Cut);
        const int e = endOfCode(c);
        if (e > 0 && opensBlock(c) && c[e - 1] != QLatin1Char(':'))
            add(l, e, QString(), QStringLiteral(":"));
    }

    // Brackets of the reported line: the closers of those left open, an extra closer taken out.
    std::vector<int> open;
    // Closers that find nothing open, by column. `open` keeps the columns of the openers still
    // waiting, innermost last.
    std::vector<int> extra;
    for (int i = 0; i < code.size(); ++i) {
        const QChar c = code[i];
        if (c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{')) {
            open.push_back(i);
        } else if (c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}')) {
            // Kinds are not compared here: in "(]" the "]" uses up the "(". A pair of mixed kinds
            // is dealt with above, from the interpreter's mismatch message.
            if (open.empty())
                extra.push_back(i);
            else
                open.pop_back();
        }
    }
    const bool neverClosedHere = neverClosed.match(msg).hasMatch();
    if (!open.empty()) {
        const QString closer(closerOf(code[open.back()]));
        // In a block's header the closer belongs before the final ":", so "if f(x:" is tried as
        // "if f(x):" first and with the ")" at the very end second. Without a final ":" the two
        // places are the same and the second proposal is dropped as a repeat.
        const int beforeColon = end > 0 && code[end - 1] == QLatin1Char(':') ? end - 1 : end;
        add(L, beforeColon, QString(), closer);
        add(L, end, QString(), closer);
        // The caret counts only when it lies after the innermost open bracket; a closer put before
        // that bracket could not close it.
        if (col > open.back())
            add(L, col, QString(), closer);
        // The scan starts two columns after the opener, which leaves at least one character inside
        // the brackets. In "x = (a + b * c" the opener is at 4, so the first place tried is column
        // 6, "x = (a) + b * c". Places after an operator are proposed as well and fail when
        // compiled.
        if (neverClosedHere) {
            // Where the open bracket's value may end: before each later comma, bracket or word.
            for (int p = open.back() + 2; p < end; ++p)
                if (code[p - 1] != QLatin1Char(' ') && (code[p] == QLatin1Char(' ') || code[p] == QLatin1Char(',')))
                    add(L, p, QString(), closer);
        }
    }
    for (int i : extra)
        add(L, i, QString(code[i]), QString());
    // A closer nobody opened: the call's opening bracket left out after a name before it.
    if (!extra.empty()) {
        // The kind of bracket to put in follows from the first closer that has no partner.
        const QChar opener = code[extra.front()] == QLatin1Char(')') ? QLatin1Char('(')
            : code[extra.front()] == QLatin1Char(']')              ? QLatin1Char('[')
                                                                    : QLatin1Char('{');
        // The places tried are the ends of names before that closer, from left to right. "print
        // x)" is tried with "(" at column 5, as "print( x)". Starting at 1 and stopping before the
        // closer keeps both p - 1 and p inside the line.
        for (int p = 1; p < extra.front(); ++p) {
            const bool nameEnds = (code[p - 1].isLetterOrNumber() || code[p - 1] == QLatin1Char('_'))
                && !(code[p].isLetterOrNumber() || code[p] == QLatin1Char('_'));
            if (nameEnds && code[p] != opener)
                add(L, p, QString(), QString(opener));
        }
    }
    // The closer under the caret may go even when the count above found it a partner: the
    // interpreter stopped there, and the count does not look at kinds.
    if (col >= 0 && col < code.size() && QStringLiteral(")]}").contains(code[col]))
        add(L, col, QString(code[col]), QString());

    // A text the line never closes: its quote before a later comma or bracket, or at the end.
    if (openQuote >= 0) {
        // The same quote sign the learner opened with closes the text. The scan runs over the line
        // as written, because what follows an open quote belongs to the text, and stops at the
        // first comma or ")": print("Merhaba) gets its quote before the ")".
        const QString q(line[openQuote]);
        int stop = -1;
        for (int p = openQuote + 1; p < line.size() && stop < 0; ++p)
            if (line[p] == QLatin1Char(',') || line[p] == QLatin1Char(')'))
                stop = p;
        if (stop >= 0)
            add(L, stop, QString(), q);
        // The sum comes down to endOfCode(line), measured on the unmasked line: after an open
        // quote a "#" is part of the text, so the closing quote has to go behind it.
        add(L, int(line.size() - (line.size() - endOfCode(line))), QString(), q);
        // A text's opening quote left out ("print(Merhaba")"): the words before the quote are the
        // text, from the bracket, comma or '=' before them.
        if (endOfCode(line.mid(openQuote + 1).remove(QRegularExpression(QStringLiteral("[\\s)\\],]")))) == 0) {
            // Reached only when nothing but blanks, closers and commas follows the quote, which
            // then reads as a closing one. In print(Merhaba") the quote is at column 13 and the
            // walk back stops at 6, right after the "(", giving print("Merhaba").
            int b = openQuote;
            while (b > 0 && !QStringLiteral("(,=[").contains(code[b - 1]))
                --b;
            while (b < openQuote && code[b].isSpace())
                ++b;
            // b is 0 when no bracket, comma or "=" stands before the words; then nothing marks
            // where the text would begin and no edit is proposed.
            if (b > 0 && b < openQuote)
                add(L, b, QString(), QString(line[openQuote]));
        }
        // An earlier text that runs on over a comma into the next value ("book, "okul"): its quote
        // left out before the comma, so that its closing quote opened the rest.
        for (int p = 0; p < openQuote; ++p) {
            if (code[p] != QLatin1Char('"') && code[p] != QLatin1Char('\''))
                continue;
            // In ["book, "okul"] the text opened at column 1 seems to close at 8, right before
            // "okul". The letter after that close is the clue: two texts cannot simply run on into
            // a name. The last comma before it, at 6, gets the quote, and the line becomes
            // ["book", "okul"].
            const int close = int(code.indexOf(code[p], p + 1));
            if (close < 0 || close >= openQuote)
                break;
            const int comma = int(line.lastIndexOf(QLatin1Char(','), close));
            if (comma > p && close + 1 < line.size() && (line[close + 1].isLetter() || line[close + 1] == QLatin1Char('_')))
                add(L, comma, QString(), QString(line[p]));
            // Jumps over the closing quote, which the next round would otherwise take for an
            // opening one.
            p = close;
        }
    }
}

// One edit the interpreter's message names (a row of `messageEdit` in the shipped error texts).
struct MessageEdit
{
    QRegularExpression message; // fits the whole message after "SyntaxError: "
    QString line;               // found in the reported line; %1.. stand for the message's groups
    QString replacement;        // what one find becomes, its groups (\1..) as the learner wrote them
    bool code = true;           // found in the line's code only (texts and comments masked)
};

std::vector<MessageEdit> readMessageEdits(const QString &path)
{
    // A missing file and a failed query both end in an empty list, so the search goes on with the
    // candidates it derives itself.
    std::vector<MessageEdit> out;
    if (!QFileInfo::exists(path))
        return out;
    try {
        SqliteDb db(path, SqliteDb::Mode::ReadOnly);
        for (const SqliteDb::Row &row : db.query(QStringLiteral("SELECT message, line, replacement, code FROM messageEdit"))) {
            MessageEdit e;
            // The group keeps an alternation inside the anchors: "^a|b$" would accept a message
            // that merely starts with a. It captures nothing, so the row's own groups keep the
            // numbers that %1 and \1 refer to.
            e.message = QRegularExpression(QStringLiteral("^(?:%1)$").arg(row.value(0).toString()),
                                           QRegularExpression::UseUnicodePropertiesOption);
            e.line = row.value(1).toString();
            e.replacement = row.value(2).toString();
            e.code = row.value(3).toInt() != 0;
            // A row whose pattern does not parse is left out on its own; the other rows still
            // count.
            if (e.message.isValid())
                out.push_back(e);
        }
    } catch (const std::exception &) {
        out.clear(); // an older table without the edits: none
    }
    return out;
}

// The edits of the program folder's error texts, read once per folder.
std::vector<MessageEdit> messageEdits()
{
    // Kept for the life of the process and guarded by the lock. The list is returned by value, so
    // a caller goes on with its own copy while another thread loads a different folder's edits.
    static std::mutex lock;
    static QString readFrom;
    static std::vector<MessageEdit> edits;
    const QString path = programfolder::path() + QStringLiteral("/Config/error_texts.db");
    const std::lock_guard<std::mutex> hold(lock);
    // Only a changed path leads to a new read. An empty result is remembered like another, and a
    // table edited while the program runs is not picked up until the path changes.
    if (path != readFrom) {
        edits = readMessageEdits(path);
        readFrom = path;
    }
    return edits;
}

// `replacement` with its \N written as the learner wrote group N of `found` in `line`.
QString expanded(const QString &replacement, const QRegularExpressionMatch &found, const QString &line)
{
    // Group texts are cut from `line` and not from the match, which may have run on the masked
    // line with its texts hidden. A reference is one digit long: \12 means group 1 followed by a
    // "2". A group that took no part in the match adds nothing, and a backslash without a digit
    // after it is copied as it is.
    QString out;
    for (int i = 0; i < replacement.size(); ++i) {
        if (replacement[i] == QLatin1Char('\\') && i + 1 < replacement.size() && replacement[i + 1].isDigit()) {
            const int g = replacement[++i].digitValue();
            if (found.capturedStart(g) >= 0)
                out += line.mid(found.capturedStart(g), found.capturedLength(g));
            continue;
        }
        out += replacement[i];
    }
    return out;
}

// The edits the report's own message names, one per place its pattern is found on the line.
void addMessageCandidates(std::vector<SignRepair> &out, const QStringList &program, const ReportPlace &place)
{
    const QString line = program.value(place.line);
    for (const MessageEdit &e : messageEdits()) {
        const QRegularExpressionMatch m = e.message.match(place.message);
        if (!m.hasMatch())
            continue;
        QString pattern = e.line;
        // Replaced from the highest number down, since %1 would otherwise eat the start of %10.
        // The captured text is escaped because messages often quote signs such as "(" that mean
        // something in a pattern.
        for (int g = m.lastCapturedIndex(); g >= 1; --g)
            pattern.replace(QStringLiteral("%%1").arg(g), QRegularExpression::escape(m.captured(g)));
        const QRegularExpression find(pattern, QRegularExpression::UseUnicodePropertiesOption);
        if (!find.isValid())
            continue;
        // The places found here are used to cut `line`, so the masked form must have the same
        // columns as the line.
        const QString searched = e.code ? codemask::maskedLine(line) : line;
        for (auto it = find.globalMatch(searched); it.hasNext();) {
            const QRegularExpressionMatch f = it.next();
            // Each find is changed alone, with the rest of the line as it was, so two finds make
            // two candidates. The compile check then tells which of them helps.
            const QString fixed = line.left(f.capturedStart()) + expanded(e.replacement, f, line) + line.mid(f.capturedEnd());
            if (fixed == line)
                continue;
            // The slipped part: what lies between the parts the two lines share.
            int head = 0;
            // Example: "a => b" becoming "a >= b" shares two characters at the front and two at
            // the back, which leaves "=>" as removed and ">=" as inserted.
            while (head < line.size() && head < fixed.size() && line[head] == fixed[head])
                ++head;
            int tail = 0;
            // Both limits subtract the head, so that head and tail cannot claim the same
            // character. For "aa" becoming "a" the head is 1 and the tail stays 0; without the
            // limit the cut would have a negative length.
            while (tail < line.size() - head && tail < fixed.size() - head
                   && line[line.size() - 1 - tail] == fixed[fixed.size() - 1 - tail])
                ++tail;
            SignRepair r = signEdit(place.line, head, line.mid(head, line.size() - head - tail),
                                    fixed.mid(head, fixed.size() - head - tail));
            r.slip = QStringLiteral("message");
            // With `lines` filled, repairedLines returns this text and no longer looks at the
            // column; line, column, removed and inserted then only describe the change.
            r.lines = {{place.line, fixed}};
            if (std::none_of(out.begin(), out.end(), [&](const SignRepair &o) { return o.lines == r.lines; }))
                out.push_back(r);
        }
    }
}

// --- the search of up to two small steps, for a bare "invalid syntax" ---------------------------

// One step: a part of a line [start, end) becomes `text`; or, with `join`, the line and the next
// become one. `words` says it for the learner.
struct Step
{
    int line = 0;
    // Columns of the line before a step is made. start == end puts `text` in and removes nothing;
    // an empty `text` over a longer range takes that part out. With `join` the range and `text`
    // are not used.
    int start = 0;
    int end = 0;
    QString text;
    bool join = false;
    // A Turkish clause that fits into the middle of signRepairSentence's small-edit sentence; two
    // steps are linked there with "ve".
    QString words;
};

// Signs the learner puts in for another; never a name, a number or a text, so that what the line
// computes stays.
const std::vector<std::pair<QString, QString>> &swappedSigns()
{
    // Each pair works in one direction, so a swap wanted both ways is listed twice, as "(" and "["
    // are, while "{" only becomes "(". A sign with several pairs yields several steps: "=" is
    // tried as "==" and as ":".
    static const std::vector<std::pair<QString, QString>> swaps{
        {QStringLiteral(";"), QStringLiteral(",")}, {QStringLiteral(","), QStringLiteral(".")},
        {QStringLiteral("."), QStringLiteral(",")}, {QStringLiteral("="), QStringLiteral("==")},
        {QStringLiteral("=="), QStringLiteral("=")}, {QStringLiteral(":"), QStringLiteral("=")},
        {QStringLiteral("="), QStringLiteral(":")}, {QStringLiteral(";"), QStringLiteral(":")},
        {QStringLiteral("elif"), QStringLiteral("if")}, {QStringLiteral("if"), QStringLiteral("elif")},
        {QStringLiteral("("), QStringLiteral("[")}, {QStringLiteral("["), QStringLiteral("(")},
        {QStringLiteral(")"), QStringLiteral("]")}, {QStringLiteral("]"), QStringLiteral(")")},
        {QStringLiteral("{"), QStringLiteral("(")}, {QStringLiteral("}"), QStringLiteral(")")},
    };
    return swaps;
}

// Limits the swaps to operators and keywords, so a text that happens to read "if" is left alone.
bool isKeywordOrSign(const pytok::Tok &t)
{
    return t.kind == pytok::Tok::Op || (t.kind == pytok::Tok::Name && isPythonKeyword(t.text));
}

// The one-step edits of `line` (0-based) of `program`: a sign put in at a token's edge, a sign
// taken out, a sign or keyword put for another, the line's indentation one step in or out, the
// line joined with the next.
std::vector<Step> stepsOf(const QStringList &program, int line)
{
    // The order of the steps matters to smallEditRepair, which cuts its list of pairs short: what
    // comes early here is tried in more pairs. Columns refer to the unchanged line, and applySteps
    // takes care of combining them.
    std::vector<Step> out;
    if (line < 0 || line >= program.size())
        return out;
    const QString text = program[line];
    if (text.trimmed().isEmpty())
        return out;
    const auto q = [](const QString &s) { return QStringLiteral("«") + s + QStringLiteral("»"); };
    const QVector<pytok::Tok> toks = pytok::lex(text);
    static const QStringList putIn{QStringLiteral(":"), QStringLiteral(","), QStringLiteral(")"), QStringLiteral("]"),
                                   QStringLiteral("}"), QStringLiteral("(")};
    static const QStringList takenOut{QStringLiteral(":"), QStringLiteral(","), QStringLiteral(";"), QStringLiteral(")"),
                                      QStringLiteral("]"), QStringLiteral("}"), QStringLiteral("("), QStringLiteral("["),
                                      QStringLiteral("{"), QStringLiteral("\\")};
    // A set, because neighbouring tokens share an edge. "f(x)" has the edges 0 to 4, and six signs
    // at five edges make thirty steps.
    std::set<int> edges;
    for (const pytok::Tok &t : toks) {
        edges.insert(t.start);
        edges.insert(t.end);
    }
    // A closing bracket counts as a value because it ends one: the comma in "f(a), b" separates
    // two values just as the one in "a, b" does.
    const auto isValue = [](const pytok::Tok &t) {
        return t.kind == pytok::Tok::Text || t.kind == pytok::Tok::Number
            || (t.kind == pytok::Tok::Name && !isPythonKeyword(t.text)) || pytok::closes(t);
    };
    for (int i = 0; i < toks.size(); ++i) {
        const pytok::Tok &t = toks[i];
        // A separator between two values is not taken out: the values would run together
        // ('a' 'b' is one text) and the line would compute another thing.
        const bool separates = (t.text == QLatin1String(",") || t.text == QLatin1String(";")) && i > 0
            && i + 1 < toks.size() && isValue(toks[i - 1]) && isValue(toks[i + 1]) && !pytok::closes(toks[i + 1]);
        // The comma in "[1, 2]" is kept, while the one in "(a, )" may go, since a closer and not a
        // value follows it. The same holds after an operator: the comma in "a +, b" separates
        // nothing.
        if (t.kind == pytok::Tok::Op && takenOut.contains(t.text) && !separates)
            out.push_back({line, t.start, t.end, QString(), false, q(t.text) + QStringLiteral(" silinince")});
        if (!isKeywordOrSign(t))
            continue;
        for (const auto &[from, to] : swappedSigns())
            if (t.text == from)
                out.push_back({line, t.start, t.end, to, false, q(from) + QStringLiteral(" yerine ") + q(to) + QStringLiteral(" yazılınca")});
    }
    // Signs put in after those put for another or taken out: the bounded pairs meet these first.
    for (const int at : edges)
        for (const QString &sign : putIn)
            out.push_back({line, at, at, sign, false, q(sign) + QStringLiteral(" eklenince")});
    const QString lead = pytok::leadOf(text);
    out.push_back({line, 0, 0, QStringLiteral("    "), false, QStringLiteral("girintisi bir adım artırılınca")});
    // One step out needs four leading characters to take away and no tab among them, since a tab
    // is not four columns of text.
    if (lead.size() >= 4 && !lead.contains(QLatin1Char('\t')))
        out.push_back({line, 0, 4, QString(), false, QStringLiteral("girintisi bir adım azaltılınca")});
    // The line break taken out only where the next line goes on with this one's expression: it
    // begins with a sign, or with a value after a sign this line ends on. A next line that starts
    // a statement of its own is never pulled in.
    if (line + 1 < program.size() && !program[line + 1].trimmed().isEmpty() && !toks.isEmpty()) {
        const QVector<pytok::Tok> next = pytok::lex(program[line + 1]);
        // A next line starting with ")" or "+ 3" goes on with this one, but one starting with an
        // opening bracket may be a statement of its own and is left out. In the second case, "x =
        // 3 +" above a lone "4", the next line must be that single number or text.
        const bool goesOn = !next.isEmpty()
            && ((next.front().kind == pytok::Tok::Op && !pytok::opens(next.front()))
                || (toks.back().kind == pytok::Tok::Op && !pytok::closes(toks.back()) && next.size() == 1
                    && (next.front().kind == pytok::Tok::Number || next.front().kind == pytok::Tok::Text)));
        if (goesOn)
            out.push_back({line, 0, 0, QString(), true, QStringLiteral("alt satırla birleştirilince")});
    }
    return out;
}

// The program with `steps` made (on distinct parts of the lines, the later part first); the
// 0-based lines that changed, with their text.
std::optional<std::vector<std::pair<int, QString>>> applySteps(const QStringList &program, std::vector<Step> steps)
{
    // Later lines and later columns come first, so a step made does not shift the place of one
    // still to come. With steps at columns 3 and 8, the one at 8 is made first and column 3 still
    // means what it did in the unchanged line.
    std::sort(steps.begin(), steps.end(), [](const Step &a, const Step &b) {
        return a.line != b.line ? a.line > b.line : a.start > b.start;
    });
    QStringList lines = program;
    std::set<int> changed;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step &s = steps[i];
        // After the sort the previous step starts at or behind this one, so it overlaps when it
        // starts before this one ends. Two signs put in at the same column do not overlap (5 < 5
        // is false). A join is not combined with another step on its line.
        if (i > 0 && steps[i - 1].line == s.line && (steps[i - 1].start < s.end || steps[i - 1].join || s.join))
            return std::nullopt; // the same part twice
        if (s.join) {
            if (s.line + 1 >= lines.size())
                return std::nullopt;
            lines[s.line] = lines[s.line] + QLatin1Char(' ') + lines[s.line + 1].trimmed();
            // The joined line is emptied and not taken out, so the lines below keep their numbers;
            // the verdicts and the edits sent to the learner are both counted by them.
            lines[s.line + 1] = QString();
            changed.insert(s.line);
            changed.insert(s.line + 1);
            continue;
        }
        lines[s.line] = lines[s.line].left(s.start) + s.text + lines[s.line].mid(s.end);
        changed.insert(s.line);
    }
    std::vector<std::pair<int, QString>> out;
    // Lines that end up as they were are dropped. When none is left the steps cancelled out, and
    // the caller gets nullopt instead of the unchanged program.
    for (const int l : changed)
        if (lines[l] != program[l])
            out.emplace_back(l, lines[l]);
    if (out.empty())
        return std::nullopt;
    return out;
}

// The smallest edit of up to two steps over the reported line and its neighbours that makes the
// file compile, when only one such edit of that size does; nullopt otherwise.
std::optional<SignRepair> smallEditRepair(const QString &python, const QStringList &program, const ReportPlace &place,
                                          int timeoutMs)
{
    // The reported line's steps come first, then those of its neighbours, as a slip may show only
    // on the next line. Single steps cover all three lines; pairs use the reported line alone, or
    // their number would grow too large. A neighbour outside the program adds no steps.
    const int l = place.line;
    std::vector<Step> near;
    for (const int line : {l, l - 1, l + 1})
        for (Step &s : stepsOf(program, line))
            near.push_back(std::move(s));
    const std::vector<Step> own = stepsOf(program, l);
    const auto programWith = [&](const std::vector<std::pair<int, QString>> &lines) {
        QStringList t = program;
        for (const auto &[line, text] : lines)
            t[line] = text;
        return t.join(QLatin1Char('\n'));
    };
    // Three outcomes to keep apart: a repair when exactly one text compiles, nullopt when none
    // does or the interpreter gives no answer, and a SignRepair with an empty slip when two or
    // more compile. The last one tells the caller to stop: a larger edit would be no surer than
    // the small ones that already disagree.
    const auto search = [&](const std::vector<std::vector<Step>> &edits) -> std::optional<SignRepair> {
        std::vector<QString> texts;
        std::vector<std::vector<std::pair<int, QString>>> changes;
        // Pointers into `edits`, which the caller keeps unchanged until the search returns. texts,
        // changes and which grow together, so one index serves for all three.
        std::vector<const std::vector<Step> *> which;
        std::set<QString> seen;
        for (const std::vector<Step> &e : edits) {
            const auto lines = applySteps(program, e);
            if (!lines)
                continue;
            // Brackets put in never make a value or a call of their own ("()", "[]", "{}").
            static const QRegularExpression empty(QStringLiteral("\\(\\s*\\)|\\[\\s*\\]|\\{\\s*\\}"));
            const bool newValue = std::any_of(lines->begin(), lines->end(), [&](const std::pair<int, QString> &c) {
                const auto count = [](const QString &line) {
                    // Counted before and after, not merely looked for, so that a call such as
                    // "f()" the learner wrote does not rule an edit out.
                    int n = 0;
                    for (auto it = empty.globalMatch(codemask::maskedLine(line)); it.hasNext(); it.next())
                        ++n;
                    return n;
                };
                return count(c.second) > count(program[c.first]);
            });
            // Nor split the line into more statements (a ";" outside brackets).
            const auto statements = [](const QString &line) {
                // No step puts a ";" in, but one can come to count: taking the "(" out of "f(a;
                // b)" brings its ";" to depth 0. The depth is held at 0 or above, so a closer too
                // many does not hide what follows.
                const QString m = codemask::maskedLine(line);
                int depth = 0, n = 0;
                for (const QChar c : m) {
                    if (codemask::isOpener(c))
                        ++depth;
                    else if (codemask::isCloser(c))
                        depth = std::max(0, depth - 1);
                    else if (c == QLatin1Char(';') && depth == 0)
                        ++n;
                }
                return n;
            };
            const bool split = std::any_of(lines->begin(), lines->end(), [&](const std::pair<int, QString> &c) {
                return statements(c.second) > statements(program[c.first]);
            });
            if (newValue || split)
                continue;
            QString t = programWith(*lines);
            // Different steps can give the same text: a ")" put in on either side of the ")" in
            // "f(x)" makes "f(x))" both times. Counted twice, such a text would look like two
            // rival repairs and stop the search.
            if (!seen.insert(t).second)
                continue;
            texts.push_back(std::move(t));
            changes.push_back(*lines);
            which.push_back(&e);
        }
        if (texts.empty())
            return std::nullopt;
        // The texts go to the interpreter together, so a search costs one process and the timeout
        // covers the whole of it.
        const std::optional<std::vector<int>> verdicts = compileVerdicts(python, texts, timeoutMs);
        if (!verdicts)
            return std::nullopt;
        int found = -1;
        for (size_t i = 0; i < verdicts->size(); ++i) {
            if ((*verdicts)[i] != 0)
                continue;
            if (found >= 0)
                return SignRepair{}; // two edits of this size: which one was meant is not known
            found = int(i);
        }
        if (found < 0)
            return std::nullopt;
        SignRepair r;
        r.slip = QStringLiteral("small-edit");
        r.lines = changes[size_t(found)];
        // The changed lines come from an ordered set, so the first is the topmost; the sentence
        // names that one.
        r.line = r.lines.front().first;
        QStringList said;
        for (const Step &s : *which[size_t(found)])
            said << s.words;
        r.steps = said.join(QStringLiteral(" ve "));
        // The slipped part of the first line changed: what lies between what both lines share.
        const QString before = program[r.line];
        const QString after = r.lines.front().second;
        int head = 0;
        while (head < before.size() && head < after.size() && before[head] == after[head])
            ++head;
        int tail = 0;
        while (tail < before.size() - head && tail < after.size() - head
               && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
            ++tail;
        // These describe the first changed line only; `lines` holds the full edit, which may reach
        // the line below.
        r.column = head;
        r.removed = before.mid(head, before.size() - head - tail);
        r.inserted = after.mid(head, after.size() - head - tail);
        return r;
    };
    std::vector<std::vector<Step>> one;
    for (const Step &s : near)
        one.push_back({s});
    // An empty slip means that several single steps work. It ends the search here, before the
    // pairs are tried.
    if (std::optional<SignRepair> r = search(one))
        return r->slip.isEmpty() ? std::nullopt : r;
    // Two steps, both on the reported line, bounded.
    std::vector<std::vector<Step>> two;
    // A sign moved (taken out at one place, put in at another) moves the line's parts into another
    // statement or call: no pair does that.
    const auto moves = [&program](const Step &a, const Step &b) {
        // The sign a step takes out is read from the unchanged program, where its columns still
        // hold. In "f(a) b", taking the ")" out and putting one in after "b" is such a move,
        // whichever of the two steps comes first.
        const auto removed = [&program](const Step &s) { return program[s.line].mid(s.start, s.end - s.start); };
        return (a.text.isEmpty() && !b.text.isEmpty() && b.start == b.end && removed(a) == b.text)
            || (b.text.isEmpty() && !a.text.isEmpty() && a.start == a.end && removed(b) == a.text);
    };
    // Pairs are limited to 3000, tested in both loops so that neither runs on. 78 steps already
    // make 78 * 77 / 2 = 3003 pairs, so on a longer line the pairs of the later steps are not
    // tried, and "only one works" holds for the pairs that were.
    for (size_t i = 0; i < own.size() && two.size() < 3000; ++i)
        for (size_t j = i + 1; j < own.size() && two.size() < 3000; ++j)
            if (!own[i].join && !own[j].join && !moves(own[i], own[j]))
                two.push_back({own[i], own[j]});
    if (std::optional<SignRepair> r = search(two))
        return r->slip.isEmpty() ? std::nullopt : r;
    return std::nullopt;
}

} // namespace

// `lines` and `slip` stay empty, which marks a plain sign edit: repairedLines builds its text from
// the column, and the sentence comes from signSentence.
SignRepair signEdit(int line, int column, const QString &removed, const QString &inserted)
{
    SignRepair r;
    r.line = line;
    r.column = column;
    r.removed = removed;
    r.inserted = inserted;
    return r;
}

// Fills the place as far as the report allows and returns early with what it has. Message and
// exception are set even when no usable line is found; the column is set only when a source line
// and a line of carets follow the "File" line. Callers must therefore check the line's range and
// col >= 0 first.
ReportPlace reportPlace(const QString &report, const QStringList &program)
{
    ReportPlace p;
    const QStringList lines = report.split(QLatin1Char('\n'));
    static const QRegularExpression fileLine(QStringLiteral("^\\s*File \".*\", line (\\d+)"));
    int at = -1;
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = fileLine.match(lines[i]);
        if (m.hasMatch()) {
            // No break: the last "File" line wins, which stands closest to the error itself when a
            // traceback comes before it. Reports count lines from 1, hence the - 1.
            at = i;
            p.line = m.captured(1).toInt() - 1;
        }
    }
    for (int i = int(lines.size()) - 1; i >= 0; --i) {
        const QString l = lines[i].trimmed();
        if (l.isEmpty())
            continue;
        // Split at the first ": " only, so one inside the message stays there. "SyntaxError:
        // invalid syntax" gives the exception "SyntaxError" and the message "invalid syntax"; a
        // line without ": " is all exception.
        const int colon = int(l.indexOf(QLatin1String(": ")));
        p.message = colon >= 0 ? l.mid(colon + 2) : QString();
        p.exception = colon >= 0 ? l.left(colon) : l;
        break;
    }
    if (at < 0 || p.line < 0 || p.line >= program.size())
        return p;
    const QString shown = lines.value(at + 1);
    const QString caret = lines.value(at + 2);
    static const QRegularExpression carets(QStringLiteral("^\\s*[\\^~]+\\s*$"));
    if (shown.trimmed().isEmpty() || !carets.match(caret).hasMatch())
        return p;
    static const QRegularExpression lead(QStringLiteral("^\\s+"));
    const int shownLead = int(shown.size() - QString(shown).remove(lead).size());
    const QString &actual = program[p.line];
    const int actualLead = int(actual.size() - QString(actual).remove(lead).size());
    const int first = int(caret.indexOf(QRegularExpression(QStringLiteral("[\\^~]"))));
    const int width = int(caret.trimmed().size());
    const int from = caretColumn(shown, first);
    // The report may show the line with another indentation than the file's, so the caret is
    // counted from the first character that is not blank. With 8 blanks in the file, 4 in the
    // report and a caret at column 10, the place is 8 + 10 - 4 = 14. The upper limit is the line's
    // length, as a caret can stand just behind its end.
    p.column = std::clamp(actualLead + from - shownLead, 0, int(actual.size()));
    // Both ends go through caretColumn, because a span counted in bytes is wider than its
    // characters when the line has Turkish letters. At least 1, so that the span is not empty.
    p.width = std::max(1, caretColumn(shown, first + width) - from);
    return p;
}

// The keys are the values SignRepair::slip can carry, each with its description for Turkish
// readers. "sign" is the name an empty slip gets in the record. A key changed here has to change
// wherever it is set or compared, as "message" and "small-edit" are in this code.
const std::vector<SyntaxSlipClass> &syntaxSlipClasses()
{
    static const std::vector<SyntaxSlipClass> classes{
        {QStringLiteral("sign"), QStringLiteral("bir işaret eksik ya da fazla")},
        {QStringLiteral("message"), QStringLiteral("Python'un iletisinin adını koyduğu düzeltme")},
        {QStringLiteral("small-edit"), QStringLiteral("bir ya da iki işaretlik bir düzeltme")},
        {QStringLiteral("keyword-missing"), QStringLiteral("deyimin parçaları arasında bir anahtar sözcük eksik")},
        {QStringLiteral("conditional-else"), QStringLiteral("koşullu ifadenin else kısmı eksik")},
        {QStringLiteral("import-order"), QStringLiteral("from ile import ters sırada")},
        {QStringLiteral("assignment-order"), QStringLiteral("atama ters yazılmış")},
        {QStringLiteral("argument-order"), QStringLiteral("adıyla verilen değerden sonra adsız değer")},
        {QStringLiteral("parameter-order"), QStringLiteral("varsayılanlı parametreden sonra varsayılansız parametre")},
        {QStringLiteral("turkish-keyword"), QStringLiteral("anahtar sözcüğün yerinde Türkçe bir sözcük")},
        {QStringLiteral("misspelt-keyword"), QStringLiteral("anahtar sözcük yanlış yazılmış")},
        {QStringLiteral("else-if"), QStringLiteral("elif yerine else if")},
        {QStringLiteral("else-condition"), QStringLiteral("else bir koşulla yazılmış")},
        {QStringLiteral("dict-colon"), QStringLiteral("sözlükte iki nokta yerine eşittir")},
        {QStringLiteral("return-assignment"), QStringLiteral("return'ün içinde atama")},
        {QStringLiteral("extra-word"), QStringLiteral("koşuldan sonra başka bir dilin sözcüğü (ise, then)")},
        {QStringLiteral("other-language"), QStringLiteral("başka bir programlama dilinin sözcüğü ya da işareti")},
        {QStringLiteral("import-brackets"), QStringLiteral("import'ta yüklenen adın arkasında parantez")},
        {QStringLiteral("apostrophe"), QStringLiteral("tek tırnaklı metnin içinde kesme işareti")},
        {QStringLiteral("keyword-name"), QStringLiteral("anahtar sözcük değişken adı olarak kullanılmış")},
        {QStringLiteral("operator-word"), QStringLiteral("and, or, not yerine başka bir dilin işareti")},
        {QStringLiteral("comparison-sign"), QStringLiteral("karşılaştırma işareti ters yazılmış")},
        {QStringLiteral("increment"), QStringLiteral("++ ya da -- ile artırma")},
        {QStringLiteral("print-brackets"), QStringLiteral("print parantezsiz")},
        {QStringLiteral("call-brackets"), QStringLiteral("bir fonksiyon parantezsiz çağrılmış")},
        {QStringLiteral("def-brackets"), QStringLiteral("def satırında parantez yok")},
        {QStringLiteral("name-digit"), QStringLiteral("rakamla başlayan değişken adı")},
        {QStringLiteral("name-blank"), QStringLiteral("değişken adında boşluk")},
        {QStringLiteral("smart-quote"), QStringLiteral("eğik tırnak")},
        {QStringLiteral("invalid-character"), QStringLiteral("Python'un tanımadığı bir karakter")},
        {QStringLiteral("mixed-quote"), QStringLiteral("metin bir tırnakla açılıp ötekiyle kapatılmış")},
        {QStringLiteral("fstring-brace"), QStringLiteral("f-metninde süslü parantez kapatılmamış")},
        {QStringLiteral("indent"), QStringLiteral("girinti yanlış")},
        {QStringLiteral("unquoted-text"), QStringLiteral("metin tırnaksız yazılmış")},
    };
    return classes;
}

namespace {

// The sentence of a sign put in or taken out.
// The group the repair's ")" leaves pointless (bracketgroup::pointlessGroup), or empty.
QString pointlessGroupOf(const QString &programText, const SignRepair &r)
{
    // Asks about the first repaired line at r.column, so the answer only means something when that
    // column is where the ")" was put in.
    const auto lines = repairedLines(programText, r);
    return lines.empty() ? QString() : bracketgroup::pointlessGroup(lines.front().second, r.column);
}

// Which of `removed` and `inserted` is empty picks the sentence: a sign missing, a sign too many,
// or one written for another. The first also tells the place by the word before it.
QString signSentence(const SignRepair &r, const QString &programText)
{
    const QString line = programText.split(QLatin1Char('\n')).value(r.line);
    const auto q = [](const QString &s) { return QStringLiteral("«") + s + QStringLiteral("»"); };
    // The names end in a blank because the templates run straight on with "(%3)". A sign without a
    // name here gives an empty string, and the sentence shows the sign alone.
    const auto name = [](const QString &sign) {
        if (sign == QLatin1String(":"))
            return QStringLiteral("iki nokta ");
        if (sign == QLatin1String(","))
            return QStringLiteral("virgül ");
        if (sign == QLatin1String("\"") || sign == QLatin1String("'"))
            return QStringLiteral("tırnak ");
        if (sign.size() == 1 && QStringLiteral(")]}").contains(sign))
            return QStringLiteral("kapatma işareti ");
        if (sign.size() == 1 && QStringLiteral("([{").contains(sign))
            return QStringLiteral("açma işareti ");
        return QString();
    };
    if (r.removed.isEmpty()) {
        const QString rest = codemask::maskedLine(line, codemask::Comment::Cut);
        const bool atEnd = r.column >= endOfCode(rest);
        QString where;
        if (atEnd) {
            where = QStringLiteral("satırın sonuna");
        } else {
            // Blanks before the place are skipped, then the word to the left is taken, its last 20
            // characters at most. For a ":" put in at column 10 of "for i in x print(i)" that is
            // «x». When nothing stands before the place, the sentence says the start of the line.
            int b = r.column;
            while (b > 0 && line[b - 1].isSpace())
                --b;
            int a = b;
            while (a > 0 && !line[a - 1].isSpace())
                --a;
            const QString before = line.mid(a, b - a).right(20);
            where = before.isEmpty() ? QStringLiteral("satırın başına") : q(before) + QStringLiteral(" sonrasına");
        }
        // The learner's words go in through one arg() call with several texts, which fills the
        // markers in a single pass; a "%3" in the program is then not mistaken for a marker.
        return QStringLiteral("%1. satırda bir %2(%3) eksik: Python bu dosyayı, %4 %3 eklenince okuyabiliyor.")
            .arg(r.line + 1)
            .arg(name(r.inserted), q(r.inserted), where);
    }
    if (r.inserted.isEmpty())
        return QStringLiteral("%1. satırda fazla bir %2(%3) var: Python bu dosyayı, bu %3 silinince okuyabiliyor.")
            .arg(r.line + 1)
            .arg(name(r.removed), q(r.removed));
    return QStringLiteral("%1. satırda %2 yerine %3 olmalı: Python bu dosyayı, %2 yerine %3 yazılınca okuyabiliyor.")
        .arg(r.line + 1)
        .arg(q(r.removed), q(r.inserted));
}

} // namespace

std::vector<SignRepair> signRepairCandidates(const QString &programText, const QString &report, int limit)
{
    const QStringList program = programText.split(QLatin1Char('\n'));
    const ReportPlace place = reportPlace(report, program);
    if (place.line < 0 || place.line >= program.size())
        return {};
    // The edit the interpreter's own message names comes first; then the classes the line's form
    // points to: where one of them fits, a sign put in elsewhere that also compiles is seldom
    // what was meant.
    std::vector<SignRepair> out;
    addMessageCandidates(out, program, place);
    for (SignRepair &r : slipCandidates(program, place))
        out.push_back(std::move(r));
    // The list is cut before the sign candidates are added, and those stop at the same limit, so
    // message edits and slip classes can crowd out signs but not the other way round.
    if (int(out.size()) > limit)
        out.resize(size_t(std::max(0, limit)));
    addSignCandidates(out, program, place, limit);
    return out;
}

// Returns at least one entry, so callers may use front(). For a column edit `removed` counts by
// its length only and is not compared with the line again, so the repair must be used with the
// program text it was made for.
std::vector<std::pair<int, QString>> repairedLines(const QString &programText, const SignRepair &r)
{
    if (!r.lines.empty())
        return r.lines;
    const QString line = programText.split(QLatin1Char('\n')).value(r.line);
    return {{r.line, line.left(r.column) + r.inserted + line.mid(r.column + r.removed.size())}};
}

// Lines are replaced, not added or taken out, so verdicts for the repaired text can be compared
// with the line numbers of the original. An entry outside the program is skipped.
QString repairedText(const QString &programText, const SignRepair &r)
{
    QStringList program = programText.split(QLatin1Char('\n'));
    for (const auto &[line, text] : repairedLines(programText, r))
        if (line >= 0 && line < program.size())
            program[line] = text;
    return program.join(QLatin1Char('\n'));
}

// One verdict per text, in the order given: 0 when it compiles, the 1-based line of its error, or
// -1 for an error without a usable line. nullopt means that the interpreter gave no complete
// answer, which callers must not read as "nothing compiles". compile() only translates a text; the
// learner's program is not run.
std::optional<std::vector<int>> compileVerdicts(const QString &python, const std::vector<QString> &texts, int timeoutMs)
{
    if (python.trimmed().isEmpty())
        return std::nullopt;
    // The texts go over stdin as one JSON list; for each, 0 or the line of its first syntax error
    // comes back, in one list.
    static const char *const script =
        "import sys,json\nout=[]\nfor s in json.loads(sys.stdin.buffer.read().decode('utf-8')):\n"
        "    try:\n        compile(s,'<file>','exec')\n        out.append(0)\n"
        "    except SyntaxError as e:\n        out.append(e.lineno if isinstance(e.lineno,int) and e.lineno>0 else -1)\n"
        "    except (ValueError,OverflowError,MemoryError,RecursionError):\n        out.append(-1)\n"
        "sys.stdout.write(json.dumps(out))\n";
    nlohmann::json list = nlohmann::json::array();
    for (const QString &t : texts)
        list.push_back(t.toStdString());
    QProcess p;
    p.setProgram(python);
    // -I runs Python isolated from its environment variables, the user's own packages and the
    // current folder, so a learner's file named json.py is not imported in place of the real
    // module.
    p.setArguments({QStringLiteral("-I"), QStringLiteral("-c"), QString::fromLatin1(script)});
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start();
    if (!p.waitForStarted(std::min(timeoutMs, 10000)))
        return std::nullopt;
    // Replacing bytes that are not valid UTF-8 keeps dump() from throwing on them.
    p.write(QByteArray::fromStdString(list.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)));
    // The script reads its input to the end before it starts, so it would wait for ever if the
    // channel stayed open.
    p.closeWriteChannel();
    // When the wait fails, the process is killed and given up to two seconds to go, so that it is
    // not still running when the QProcess is destroyed.
    if (!passcancel::waitForFinished(p, timeoutMs)) {
        p.kill();
        p.waitForFinished(2000);
        return std::nullopt;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    const auto doc = nlohmann::json::parse(p.readAllStandardOutput().toStdString(), nullptr, false);
    // The answers belong to the texts by position alone, so a list of another length is of no use
    // and counts as a failure.
    if (doc.is_discarded() || !doc.is_array() || doc.size() != texts.size())
        return std::nullopt;
    std::vector<int> verdicts;
    for (const auto &v : doc)
        verdicts.push_back(v.is_number_integer() ? v.get<int>() : -1);
    return verdicts;
}

// Gives the indices into `texts`, in ascending order. An empty list says that none compiles;
// nullopt, that the interpreter could not be asked.
std::optional<std::vector<int>> compilingTexts(const QString &python, const std::vector<QString> &texts, int timeoutMs)
{
    const std::optional<std::vector<int>> verdicts = compileVerdicts(python, texts, timeoutMs);
    if (!verdicts)
        return std::nullopt;
    std::vector<int> ok;
    for (size_t i = 0; i < verdicts->size(); ++i)
        if ((*verdicts)[i] == 0)
            ok.push_back(int(i));
    return ok;
}

std::optional<SignRepair> findSignRepair(const QString &python, const QString &programText, const QString &report,
                                         int timeoutMs)
{
    // Bounded: a large file is not searched, and the candidates are few.
    if (programText.size() > 200000)
        return std::nullopt;
    const std::vector<SignRepair> candidates = signRepairCandidates(programText, report);
    const QStringList program = programText.split(QLatin1Char('\n'));
    const ReportPlace place = reportPlace(report, program);
    // The bare report names no slip: the smallest edit of up to two steps, where no other works.
    const auto smallEdit = [&]() -> std::optional<SignRepair> {
        // Needs exactly the bare message, since a fuller one already says more than a search could
        // guess. The lower size limit is there because each try sends the whole program: 3000
        // pairs over 20000 characters are already 60 million.
        if (place.message != QLatin1String("invalid syntax") || place.line < 0 || programText.size() > 20000)
            return std::nullopt;
        std::optional<SignRepair> r = smallEditRepair(python, program, place, timeoutMs);
        if (r && doubtfulEdit(program, *r))
            return std::nullopt;
        return r;
    };
    if (candidates.empty())
        return smallEdit();
    // A bracket whose values go on below is closed there, not on its own line.
    if (place.message.endsWith(QLatin1String("was never closed")) && bracketgroup::continuesBelow(program, place.line))
        return std::nullopt;
    // texts[i] and verdicts[i] belong to candidates[i]; the three must stay in step.
    std::vector<QString> texts;
    for (const SignRepair &r : candidates)
        texts.push_back(repairedText(programText, r));
    const std::optional<std::vector<int>> verdicts = compileVerdicts(python, texts, timeoutMs);
    if (!verdicts)
        return std::nullopt;
    const int reported = place.line;
    // It compiles; or, in a file with another slip further down, the interpreter reads on past the
    // edited lines and the reported one.
    const auto works = [&](size_t i, bool whole) {
        // Verdicts count lines from 1 and the rest from 0, hence v - 1. With the reported line at
        // index 4 and no edit below it, a verdict of 9 means index 8 and the slip is behind us,
        // while 5 means index 4, the same line again. -1 does not count as working in either
        // round.
        const int v = (*verdicts)[i];
        if (whole)
            return v == 0;
        int last = reported;
        for (const auto &edited : repairedLines(programText, candidates[i]))
            last = std::max(last, edited.first);
        return v > 0 && v - 1 > last;
    };
    // All candidates are tried for a file that compiles as a whole before one is accepted that
    // only moves the error further down, even if that one stands earlier in the list.
    for (const bool whole : {true, false}) {
        for (size_t i = 0; i < candidates.size(); ++i) {
            if (!works(i, whole))
                continue;
            SignRepair found = candidates[i];
            const QString fixedLine = repairedLines(programText, found).front().second;
            // These closers compile but stand in an unlikely place, so the loop goes on to the
            // next candidate. The test covers edits that take nothing out, as the column then
            // points at what was put in.
            if (found.removed.isEmpty()
                && (bracketgroup::closesBesideComma(fixedLine, found.column)
                    || (found.inserted.size() == 1 && codemask::isCloser(found.inserted[0])
                        && bracketgroup::continuesBelow(program, found.line))))
                continue;
            // Unlike the skip above, a doubtful edit ends the search: neither a later candidate
            // nor the small-edit search gets its turn.
            if (doubtfulEdit(program, found))
                return std::nullopt;
            // `compiles` is false when another slip is left further down, which changes the
            // sentence. `wordsOnly`, set in the checks that follow, means the repair is explained
            // but not offered as a finished line: the record gets no proposal.
            found.compiles = whole;
            // Candidates with the same group above 0 are rivals for one slip. If another of them
            // works too and gives a different text, the program does not tell which was meant.
            for (size_t j = 0; j < candidates.size() && found.group > 0; ++j)
                if (j != i && candidates[j].group == found.group && texts[j] != texts[i] && works(j, whole))
                    found.wordsOnly = true;
            // A bracket closed where its group orders nothing: where it was meant to close is not known.
            if ((found.slip.isEmpty() || found.slip == QLatin1String("sign")) && found.removed.isEmpty()
                && found.inserted == QLatin1String(")")
                && (!pointlessGroupOf(programText, found).isEmpty()
                    || !bracketgroup::conversionOverCalculation(fixedLine, found.column).isEmpty()))
                found.wordsOnly = true;
            // A group closed over operations it may be meant to order, or a str() over texts joined.
            if ((found.slip.isEmpty() || found.slip == QLatin1String("sign")) && found.removed.isEmpty()
                && found.inserted == QLatin1String(")")
                && (!bracketgroup::orderedGroup(fixedLine, found.column).isEmpty()
                    || !bracketgroup::textConversionOverJoin(fixedLine, found.column).isEmpty()))
                found.wordsOnly = true;
            // A closer put where another place would do as well, or that leaves a tuple calculated with.
            if (found.removed.isEmpty() && std::any_of(found.inserted.cbegin(), found.inserted.cend(), [](QChar c) { return codemask::isCloser(c); })
                && fixcheck::closerPlaceOpen(program.value(found.line), fixedLine))
                found.wordsOnly = true;
            // A closer taken out before an operation that outranks the learner's: the opener may be missing.
            if ((found.slip.isEmpty() || found.slip == QLatin1String("sign")) && found.inserted.isEmpty()
                && found.removed == QLatin1String(")")
                && !bracketgroup::groupLost(program.value(found.line), found.column).isEmpty())
                found.wordsOnly = true;
            return found;
        }
    }
    // Reached when no candidate works or those that do were skipped; smallEdit itself checks that
    // the message is the bare one.
    return smallEdit();
}

// The slip picks the wording: "message" and "small-edit" have their own sentences, the other named
// classes go to slipSentence, and a plain sign goes through signSentence with a warning or the
// finished line added.
QString signRepairSentence(const SignRepair &r, const QString &programText)
{
    // The message's own edit: the row's explanation says what is wrong, this the line.
    if (r.slip == QLatin1String("message"))
        return QStringLiteral("%1. satır şöyle olmalı: %2").arg(r.line + 1).arg(repairedLines(programText, r).front().second.trimmed());
    if (r.slip == QLatin1String("small-edit")) {
        const QString fixed = repairedLines(programText, r).front().second.trimmed();
        return QStringLiteral("Python bu dosyayı, %1. satır %2 okuyabiliyor. Satır şöyle olmalı: %3").arg(r.line + 1).arg(r.steps, fixed);
    }
    if (!r.slip.isEmpty() && r.slip != QLatin1String("sign"))
        return slipSentence(r, programText.split(QLatin1Char('\n')));
    QString sentence = signSentence(r, programText);
    // Relies on signSentence writing exactly "Python bu dosyayı": while another slip remains,
    // Python can read the line but not yet the file. If that wording changes there, it must change
    // here too.
    if (!r.compiles)
        sentence.replace(QStringLiteral("Python bu dosyayı"), QStringLiteral("Python bu satırı"));
    // At most one warning is added, the first that applies, so the order of the branches is a
    // ranking. The finished line is not shown here, since the point is that the learner has to
    // choose the place. If no branch applies, the plain sentence is returned.
    if (r.wordsOnly) {
        const QString group = pointlessGroupOf(programText, r);
        const QString fixedLine = repairedLines(programText, r).front().second;
        const QString conversion = bracketgroup::conversionOverCalculation(fixedLine, r.column);
        bool before = false;
        // A ")" taken out is judged on the learner's own line, where r.column still points at it.
        // The other checks look at the repaired line, where the column points at the ")" put in.
        // `before` is filled by the call and picks between the two wordings below.
        const QString lost = r.removed == QLatin1String(")")
            ? bracketgroup::groupLost(programText.split(QLatin1Char('\n')).value(r.line), r.column, &before)
            : QString();
        if (!group.isEmpty())
            sentence += QStringLiteral(" Ama o zaman «%1» parantezi hesabın sırasını hiç değiştirmez: parantez, önce "
                                       "yapılacak hesabı içine alır. «)» işaretini önce yapılacak hesabın bittiği yere yazın.")
                            .arg(group);
        else if (!lost.isEmpty())
            sentence += before ? QStringLiteral(" Ama o zaman «%1» hesabı önce yapılmaz, ardından gelen işlem önce yapılır. Bu "
                                                "«)» işareti «%1» hesabını önce yaptırmak içinse eksik olan, hesabın başına "
                                                "yazılacak «(» işaretidir: «(%1)».")
                                     .arg(lost)
                               : QStringLiteral(" Ama bu «)» «%1» hesabının bir kısmını önce yaptırmak için yazıldıysa eksik "
                                                "olan onun «(» işaretidir: «(» işaretini önce yapılacak hesabın başına yazın.")
                                     .arg(lost);
        else if (const QString ordered = bracketgroup::orderedGroup(fixedLine, r.column); !ordered.isEmpty())
            sentence += QStringLiteral(" Ama «%1» parantezinin nerede kapanacağı belli değil: içindeki hesaplardan hangisi "
                                       "önce yapılacaksa «)» işaretini onun bittiği yere yazın.")
                            .arg(ordered);
        else if (const QString joined = bracketgroup::textConversionOverJoin(fixedLine, r.column); !joined.isEmpty())
            sentence += QStringLiteral(" Ama o zaman %1 metinlerle birlikte bütün toplamı çevirir: «str» yalnızca ilk değeri "
                                       "çevirecekse «)» işaretini o değerden hemen sonra yazın.")
                            .arg(QStringLiteral("«") + joined + QStringLiteral("»"));
        else if (!conversion.isEmpty())
            sentence += QStringLiteral(" Ama satırın sonunda kapanırsa önce girilen metinle hesap yapılır, sonra sayıya "
                                       "çevrilir: «%1» yalnızca girilen değeri çevirecekse «)» işaretini «input(...)» "
                                       "sonrasına, hesaptan önce yazın.")
                            .arg(conversion);
        else if (r.removed.isEmpty() && fixcheck::closerPlaceOpen(programText.split(QLatin1Char('\n')).value(r.line), fixedLine))
            sentence += QStringLiteral(" Ama «)» başka bir yere de yazılabilir ve satır o zaman başka bir şey hesaplar: "
                                       "parantezin içine hangi değerler girecekse «)» işaretini onların bittiği yere yazın.");
        return sentence;
    }
    const QString fixed = repairedLines(programText, r).front().second.trimmed();
    return sentence + QStringLiteral(" Satır şöyle olmalı: %1").arg(fixed);
}

// Writes the slip always and the proposal only when the edit may be offered as it is. A record
// that is not an object is replaced by an empty one first.
void addRepairToRecord(nlohmann::ordered_json &record, const SignRepair &r, const QString &programText)
{
    if (!record.is_object())
        record = nlohmann::ordered_json::object();
    record["slip"] = {{"class", (r.slip.isEmpty() ? QStringLiteral("sign") : r.slip).toStdString()},
                      {"line", r.line},
                      {"column", r.column},
                      {"removed", r.removed.toStdString()},
                      {"inserted", r.inserted.toStdString()}};
    // Erased before the wordsOnly return, so a proposal from an earlier step cannot stay beside a
    // slip that it does not belong to.
    record.erase("proposal");
    if (r.wordsOnly)
        return;
    nlohmann::ordered_json edits = nlohmann::ordered_json::array();
    for (const auto &[line, text] : repairedLines(programText, r))
        edits.push_back({{"line", line}, {"text", text.toStdString()}});
    // A single edit is stored as an object and several as an array; isNamedSlipEdit has to read
    // both forms.
    record["proposal"] = edits.size() == 1 ? edits.front() : edits;
}

// Tells whether a replacement line is the one the record proposes for the slip. A record without a
// proposal, as a words-only repair leaves it, gives false.
bool isNamedSlipEdit(const nlohmann::ordered_json &record, int line, const QString &fixedLine)
{
    if (!record.is_object() || !record.contains("slip") || !record.contains("proposal"))
        return false;
    // Indentation is compared character by character, because it carries meaning in Python: a tab
    // does not equal four blanks here.
    const auto leading = [](const QString &s) {
        int i = 0;
        while (i < s.size() && (s[i] == QLatin1Char(' ') || s[i] == QLatin1Char('\t')))
            ++i;
        return s.left(i);
    };
    const auto same = [&](const nlohmann::ordered_json &e) {
        // The types are checked before get(), which would throw on another type. An entry flagged
        // as "insert" does not match, as the question is about replacing the given line.
        if (!e.is_object() || !e.contains("line") || !e.contains("text") || !e["line"].is_number_integer()
            || !e["text"].is_string() || e["line"].get<int>() != line || e.value("insert", false))
            return false;
        const QString text = QString::fromStdString(e["text"].get<std::string>());
        // Behind the indentation the code's tokens are compared and not the raw text, so the two
        // lines need not be written identically.
        return leading(text) == leading(fixedLine) && codeTokens(text) == codeTokens(fixedLine);
    };
    const auto &p = record["proposal"];
    // For a repair over several lines, one matching entry is enough: the question is about a
    // single line, not about the whole repair.
    if (p.is_array())
        return std::any_of(p.begin(), p.end(), same);
    return same(p);
}
