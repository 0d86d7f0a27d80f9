// The edits that make the file compile but that the learner hardly meant.
#include "doubtfuledit.h"

#include "bracketgroup.h"
#include "codemask.h"
#include "fixcheck.h"
#include "hintlines.h"
#include "indentrepair.h"
#include "linetokens.h"
#include "pystr.h"
#include "suggestioncheck.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// What the program gives `name` on the lines that give it a value ("name = ..."), as written.
QStringList givenValues(const QStringList &program, const QString &name)
{
    const QRegularExpression given(QStringLiteral("^\\s*%1\\s*=(?!=)\\s*(.*)$").arg(QRegularExpression::escape(name)),
                                   QRegularExpression::UseUnicodePropertiesOption);
    QStringList values;
    for (const QString &l : program)
        if (const QRegularExpressionMatch m = given.match(l); m.hasMatch())
            values << m.captured(1);
    return values;
}

// Whether the program gives `name` numbers only: a number, or int( ) or float( ) of something.
bool numberName(const QStringList &program, const QString &name)
{
    static const QRegularExpression number(QStringLiteral("^(?:int|float)\\s*\\(|^-?\\d"));
    const QStringList values = givenValues(program, name);
    return !values.isEmpty()
        && std::all_of(values.cbegin(), values.cend(), [](const QString &v) { return number.match(v).hasMatch(); });
}

// Whether the program gives `name` a text somewhere: a text, input( ) unconverted, or str( ).
bool textName(const QStringList &program, const QString &name)
{
    static const QRegularExpression text(QStringLiteral("^(?:[fF]?[\"']|input\\s*\\(|str\\s*\\()"));
    const QStringList values = givenValues(program, name);
    return std::any_of(values.cbegin(), values.cend(), [](const QString &v) { return text.match(v).hasMatch(); });
}

const QRegularExpression &forWord()
{
    static const QRegularExpression w(QStringLiteral("\\bfor\\b"));
    return w;
}

// The bracket of masked code still open just before `column` (its index), or -1 at the line's level.
int openBefore(const QString &masked, int column)
{
    for (int i = std::min(column, int(masked.size())) - 1, depth = 0; i >= 0; --i) {
        if (codemask::isCloser(masked[i]))
            ++depth;
        else if (codemask::isOpener(masked[i]) && depth-- == 0)
            return i;
    }
    return -1;
}

} // namespace

bool doubtfulEdit(const QStringList &program, const SignRepair &given)
{
    SignRepair r = given;
    const QString line = program.value(r.line);
    // An edit given by its lines alone (the small edits): the part of the line it changes.
    if (r.removed.isEmpty() && r.inserted.isEmpty() && r.lines.size() == 1 && r.lines.front().first == r.line) {
        const QString &to = r.lines.front().second;
        int head = 0;
        while (head < line.size() && head < to.size() && line[head] == to[head])
            ++head;
        int tail = 0;
        while (tail < line.size() - head && tail < to.size() - head && line[line.size() - 1 - tail] == to[to.size() - 1 - tail])
            ++tail;
        r.column = head;
        r.removed = line.mid(head, line.size() - head - tail);
        r.inserted = to.mid(head, to.size() - head - tail);
    }
    const QString m = codemask::maskedLine(line, codemask::Comment::Cut);
    if (r.column < 0 || r.column > m.size())
        return false;
    const auto word = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
    const QString fixed = repairedLines(program.join(QLatin1Char('\n')), r).front().second;
    // An elif after its chain's else made an if: the chain is broken, not mended (an elif with no
    // if above it is one).
    if (line.trimmed().startsWith(QLatin1String("elif")) && fixed.trimmed().startsWith(QLatin1String("if "))) {
        const QString lead = line.left(line.size() - pystr::lstrip(line).size());
        for (int l = r.line - 1; l >= 0; --l) {
            const QString above = program[l];
            if (above.trimmed().isEmpty() || above.trimmed().startsWith(QLatin1Char('#')))
                continue;
            const QString aboveLead = above.left(above.size() - pystr::lstrip(above).size());
            // The elif stands in the body of an if: it was meant to go on with that if's chain.
            if (aboveLead.size() < lead.size())
                return above.trimmed().startsWith(QLatin1String("if ")) || above.trimmed().startsWith(QLatin1String("elif "));
            if (aboveLead == lead && above.trimmed().startsWith(QLatin1String("else")))
                return true;
            if (aboveLead == lead && (above.trimmed().startsWith(QLatin1String("if ")) || above.trimmed().startsWith(QLatin1String("elif "))))
                break;
        }
    }
    // Zeros taken out of a long number or more than one: a phone number or a code, whose zeros
    // belong to it (as a text it keeps them).
    if (r.slip == QLatin1String("message") && r.inserted.isEmpty() && !r.removed.isEmpty()
        && r.removed.count(QLatin1Char('0')) == r.removed.size()) {
        int end = r.column + int(r.removed.size());
        while (end < line.size() && line[end].isDigit())
            ++end;
        if (r.removed.size() > 1 || end - r.column >= 4)
            return true;
        // A part of a date or a time ("2001-08-15", "07:30"): the number is a text the learner
        // wrote without its quotes.
        const auto joint = [&line](int at) { return at >= 0 && at < line.size() && QStringLiteral("-/:.").contains(line[at]); };
        if ((joint(r.column - 1) && r.column >= 2 && line[r.column - 2].isDigit())
            || (joint(end) && end + 1 < line.size() && line[end + 1].isDigit()))
            return true;
    }
    // Zeros after a comma between digits: a decimal comma ("0,08"), which then makes a tuple.
    if (r.slip == QLatin1String("message") && r.inserted.isEmpty() && r.removed.startsWith(QLatin1Char('0'))
        && r.column >= 2 && line[r.column - 1] == QLatin1Char(',') && line[r.column - 2].isDigit())
        return true;
    // Zeros taken out of a number compared with a text ("posta_kodu[:2] == 06"): a number never
    // equals a text, so the zeros belong to a text the learner wrote without its quotes.
    if (r.slip == QLatin1String("message") && r.inserted.isEmpty() && !r.removed.isEmpty()
        && r.removed.count(QLatin1Char('0')) == r.removed.size()) {
        static const QRegularExpression comparedName(QStringLiteral("([^\\W\\d]\\w*)\\s*(?:\\[[^\\]]*\\]\\s*)?[!=]=\\s*$"),
                                                     QRegularExpression::UseUnicodePropertiesOption);
        const QRegularExpressionMatch n = comparedName.match(m.left(r.column));
        if (n.hasMatch() && textName(program, n.captured(1)))
            return true;
    }
    // A trailing comma taken out of an import whose names go on on the next, deeper line: the
    // names were meant to be one list, in brackets.
    if (r.inserted.isEmpty() && r.removed.trimmed() == QLatin1String(",") && m.mid(r.column + 1).trimmed().isEmpty()
        && (line.trimmed().startsWith(QLatin1String("from ")) || line.trimmed().startsWith(QLatin1String("import ")))) {
        for (int next = r.line + 1; next < program.size(); ++next) {
            if (program[next].trimmed().isEmpty())
                continue;
            if (indentrepair::leadingSpace(program[next]).size() > indentrepair::leadingSpace(line).size())
                return true;
            break;
        }
    }
    // A backslash taken out just before a letter ("ad, \n, soyad"): a "\n" or "\t" written
    // outside its quotes, or a name the program never gives a value, which is no continuation.
    if (r.inserted.isEmpty() && r.removed == QLatin1String("\\") && r.column + 1 < line.size() && line[r.column + 1].isLetter()) {
        int e = r.column + 1;
        while (e < line.size() && word(line[e]))
            ++e;
        const QString after = line.mid(r.column + 1, e - r.column - 1);
        if (after == QLatin1String("n") || after == QLatin1String("t") || !fixcheck::definedNames(program, -1).contains(after))
            return true;
    }
    if (r.inserted.isEmpty() && r.removed.trimmed() == QLatin1String("*")) {
        // One star of two assignment targets: which of them gathers the rest is the learner's.
        static const QRegularExpression assign(QStringLiteral("(?<![=!<>+\\-*/%&|^@:])=(?!=)"));
        const int eq = int(m.indexOf(assign));
        if (eq > r.column && m.left(eq).count(QLatin1Char('*')) >= 2)
            return true;
        int b = r.column - 1;
        while (b >= 0 && m[b].isSpace())
            --b;
        const int from = r.column + int(r.removed.size());
        int e = from;
        while (e < m.size() && (word(m[e]) || m[e] == QLatin1Char('.')))
            ++e;
        const QString operand = m.mid(from, e - from);
        int after = e;
        while (after < m.size() && m[after].isSpace())
            ++after;
        // "(*isimler)" given to a call: the values were meant to go in one by one.
        if (b >= 0 && m[b] == QLatin1Char('(') && after < m.size() && m[after] == QLatin1Char(')'))
            return true;
        // "x = *y": the learner spread y's values into a new list; without the star x is y itself
        // (or an iterator, for a call such as map), which differs once either changes.
        static const QRegularExpression assigned(QStringLiteral("^\\s*([^\\W\\d]\\w*)\\s*=\\s*$"),
                                                 QRegularExpression::UseUnicodePropertiesOption);
        if (const QRegularExpressionMatch target = assigned.match(m.left(r.column)); target.hasMatch()) {
            if (operand.isEmpty() || operand.contains(QLatin1Char('.')) || after < m.size())
                return true;
            const QStringList values = givenValues(program, operand);
            if (values.isEmpty() || std::any_of(values.cbegin(), values.cend(), [](const QString &v) { return !v.startsWith(QLatin1Char('[')); }))
                return true;
            const QRegularExpression changed(QStringLiteral("(?<![\\w.])(?:%1|%2)\\s*(?:\\.(?:append|extend|insert|remove|pop|sort|reverse|clear)\\s*\\(|\\[[^\\]]*\\]\\s*=(?!=)|[+*]=)")
                                                 .arg(QRegularExpression::escape(target.captured(1)), QRegularExpression::escape(operand)),
                                             QRegularExpression::UseUnicodePropertiesOption);
            for (const QString &l : program)
                if (changed.match(codemask::maskedLine(l, codemask::Comment::Cut)).hasMatch())
                    return true;
        }
    }
    // "del" taken out before a call: only a method that takes the item out itself does the work of
    // the del ("del notlar.pop()"); for "del notlar(i)" or "del rehber.get(ad)" an item was meant.
    static const QRegularExpression delHead(QStringLiteral("^\\s*del\\s+"));
    if (const QRegularExpressionMatch del = delHead.match(m);
        del.hasMatch() && fixed.trimmed() == line.mid(del.capturedEnd()).trimmed()) {
        static const QRegularExpression takesOut(QStringLiteral("^[^\\W\\d][\\w.]*\\.(?:pop|popitem|remove|discard|clear)\\s*\\("),
                                                 QRegularExpression::UseUnicodePropertiesOption);
        if (!takesOut.match(m.mid(del.capturedEnd())).hasMatch())
            return true;
    }
    // A default taken off "*isimler" or "**secenek" that a call without such values relies on.
    static const QRegularExpression starDefault(QStringLiteral("^\\s*=\\s*(.+?)\\s*$"));
    if (const QRegularExpressionMatch d = starDefault.match(r.removed); r.inserted.isEmpty() && r.column > 0 && d.hasMatch()) {
        const QString value = d.captured(1);
        int s0 = r.column - 1;
        while (s0 >= 0 && (word(m[s0]) || m[s0].isSpace()))
            --s0;
        const bool star = s0 >= 0 && m[s0] == QLatin1Char('*');
        const bool twoStars = star && s0 >= 1 && m[s0 - 1] == QLatin1Char('*');
        static const QStringList empty = {QStringLiteral("()"), QStringLiteral("[]"), QStringLiteral("{}"), QStringLiteral("None"),
                                          QStringLiteral("tuple()"), QStringLiteral("list()"), QStringLiteral("dict()")};
        if (star && !empty.contains(value)) {
            if (twoStars)
                return true;
            const QList<fixcheck::CallValues> calls = fixcheck::callValues(program, r.line);
            static const QRegularExpression params(QStringLiteral("\\(([^*]*)\\*"));
            const QRegularExpressionMatch before = params.match(m);
            const int plain = before.hasMatch() ? int(hint::topLevelParts(before.captured(1)).size()) : 0;
            if (std::any_of(calls.cbegin(), calls.cend(), [plain](const fixcheck::CallValues &c) { return c.places >= 0 && c.places <= plain; }))
                return true;
        }
    }
    // A closer taken out that leaves the call closed before a comma ("print('a', b), 'c'").
    if (r.inserted.isEmpty() && r.removed == QLatin1String(")") && bracketgroup::callThenComma(fixed))
        return true;
    // A comma put between two values in a group that is no call, calculated with: a tuple.
    if (r.removed.isEmpty() && r.inserted == QLatin1String(",")) {
        const QString fm = codemask::maskedLine(fixed, codemask::Comment::Cut);
        const int open = openBefore(fm, r.column);
        // The group of a condition ("if (a >= 1 b <= 10)"): a tuple is always true; an "and" or
        // an "or" was missing there.
        static const QRegularExpression conditionWord(QStringLiteral("(?:^|\\W)(?:if|elif|while|and|or|not)\\s*$"));
        if (open >= 0 && fm[open] == QLatin1Char('(') && conditionWord.match(fm.left(open)).hasMatch())
            return true;
        if (open >= 0 && fm[open] == QLatin1Char('(') && !bracketgroup::ofValue(fm, open)) {
            int before = open - 1;
            while (before >= 0 && fm[before].isSpace())
                --before;
            int after = codemask::closingBracket(fm, open) + 1;
            while (after > 0 && after < fm.size() && fm[after].isSpace())
                ++after;
            const QString signs = QStringLiteral("+-*/%");
            if ((before >= 0 && signs.contains(fm[before])) || (after > 0 && after < fm.size() && signs.contains(fm[after])))
                return true;
        }
    }
    // A backslash taken out between two texts: Python joins them into one.
    if (r.inserted.isEmpty() && r.removed.trimmed() == QLatin1String("\\")) {
        int before = r.column - 1;
        while (before >= 0 && line[before].isSpace())
            --before;
        int after = r.column + int(r.removed.size());
        while (after < line.size() && line[after].isSpace())
            ++after;
        if (before >= 0 && after < line.size() && (line[before] == QLatin1Char('\'') || line[before] == QLatin1Char('"'))
            && (line[after] == QLatin1Char('\'') || line[after] == QLatin1Char('"')))
            return true;
    }
    // A sign taken out between two numbers, which then read as one ("range(1:11)" as 111).
    if (!r.removed.isEmpty() && r.inserted.isEmpty() && r.column > 0 && line[r.column - 1].isDigit()
        && r.column + r.removed.size() < line.size() && line[r.column + r.removed.size()].isDigit())
        return true;
    // A comma put after a number that ends in a dot ("range(1. n)"): the dot was the comma.
    if (r.removed.isEmpty() && r.inserted == QLatin1String(",")) {
        int n = r.column - 1;
        while (n >= 0 && m[n].isSpace())
            --n;
        if (n >= 1 && m[n] == QLatin1Char('.') && m[n - 1].isDigit())
            return true;
    }
    // A sign taken out just after "=" that it touches ("c =* i"): it belonged before it, as "*=".
    if (r.inserted.isEmpty() && r.removed.trimmed().size() == 1 && QStringLiteral("+-*/%").contains(r.removed.trimmed()[0])) {
        const int e = r.column - 1;
        if (e >= 1 && m[e] == QLatin1Char('=') && !QStringLiteral("=!<>+-*/%").contains(m[e - 1]))
            return true;
    }
    // A generator put in its own brackets inside print( ): the learner meant its values, not a
    // generator object printed as such.
    if (r.inserted.size() == r.removed.size() + 2 && r.inserted.startsWith(QLatin1Char('('))
        && r.inserted.endsWith(QLatin1Char(')')) && r.inserted.mid(1, r.removed.size()) == r.removed
        && forWord().match(codemask::maskedLine(r.removed, codemask::Comment::Cut)).hasMatch()) {
        const int open = openBefore(m, r.column);
        int w = open;
        while (w > 0 && word(m[w - 1]))
            --w;
        if (open >= 0 && m.mid(w, open - w) == QLatin1String("print"))
            return true;
    }
    // Brackets put around a comprehension's target that ends in a comma ("[s * s, for"), or in
    // braces ("{ad, puan for"): the comma was one too many, or a dictionary's ":".
    if (r.inserted.size() == r.removed.size() + 2 && r.inserted.startsWith(QLatin1Char('('))
        && r.inserted.endsWith(QLatin1Char(')')) && r.inserted.mid(1, r.removed.size()) == r.removed) {
        if (r.removed.trimmed().endsWith(QLatin1Char(',')))
            return true;
        const int open = openBefore(m, r.column);
        if (open >= 0)
            return m[open] == QLatin1Char('{');
    }
    // A bracket put in that leaves a function of one value given two ("len(notlar, 2))"): the
    // learner's closer after them was the outer call's.
    if (r.removed.isEmpty() && r.inserted.trimmed() == QLatin1String(")")) {
        static const QRegularExpression oneValue(QStringLiteral("(?<![\\w.])(?:len|abs|float|ord|chr|bool|list|tuple|set|input)\\s*\\("));
        const QString fm = codemask::maskedLine(fixed, codemask::Comment::Cut);
        for (auto it = oneValue.globalMatch(fm); it.hasNext();) {
            const int open = it.next().capturedEnd() - 1;
            const int close = codemask::closingBracket(fm, open);
            for (int i = open + 1, depth = 0; close > open && i < close; ++i) {
                if (codemask::isOpener(fm[i]))
                    ++depth;
                else if (codemask::isCloser(fm[i]))
                    --depth;
                else if (depth == 0 && fm[i] == QLatin1Char(','))
                    return true;
            }
        }
    }
    // A closer taken out that leaves print( ) closed before more code ("print('a' + str(x)) + 'b'"):
    // the print's own closer was the one in the wrong place.
    if (r.inserted.isEmpty() && r.removed == QLatin1String(")") && fixed.trimmed().startsWith(QLatin1String("print("))) {
        const QString fm = codemask::maskedLine(fixed, codemask::Comment::Cut);
        const int open = int(fm.indexOf(QLatin1String("print("))) + 5;
        const int close = codemask::closingBracket(fm, open);
        if (close > open && !fm.mid(close + 1).trimmed().isEmpty())
            return true;
    }
    // A line moved into a block from further out than the block's head ("    if s > m:" then
    // "print(m)" at the left): it stood after that block, whose body is missing.
    if (r.slip == QLatin1String("indent")) {
        for (int l = r.line - 1; l >= 0; --l) {
            const QString above = codemask::maskedLine(program[l], codemask::Comment::Cut);
            if (above.trimmed().isEmpty())
                continue;
            if (above.trimmed().endsWith(QLatin1Char(':'))
                && indentrepair::leadingSpace(line).size() < indentrepair::leadingSpace(program[l]).size())
                return true;
            break;
        }
    }
    // A line moved into a block that holds only comments: the body they tell of is missing.
    if (r.slip == QLatin1String("indent") && indentrepair::bodyOnlyComments(program, r.line))
        return true;
    // A definition moved into the empty function above it: the empty body is the slip.
    if (r.slip == QLatin1String("indent") && !r.lines.empty()) {
        const QString first = r.lines.front().second.trimmed();
        if (first.startsWith(QLatin1String("def ")) || first.startsWith(QLatin1String("class ")))
            return true;
    }
    // A comparison made in a with statement's head: its "=" was an "as".
    if (line.trimmed().startsWith(QLatin1String("with ")) && r.inserted.contains(QLatin1Char('=')))
        return true;
    if (r.removed.isEmpty() && r.inserted == QLatin1String(",")) {
        int n = r.column - 1;
        while (n >= 0 && m[n].isSpace())
            --n;
        int n0 = n;
        while (n0 > 0 && word(m[n0 - 1]))
            --n0;
        const QString nameBefore = n >= 0 && word(m[n]) && !m[n0].isDigit() ? m.mid(n0, n - n0 + 1) : QString();
        int a0 = r.column;
        while (a0 < m.size() && m[a0].isSpace())
            ++a0;
        // A value joined with "+" to a text, then a text ("'Depoda ' + str(adet) ' adet '"): a "+"
        // was missing there as well as a comma, and a comma prints a blank of its own.
        {
            int l0 = n; // the start of the value before the gap
            if (l0 >= 0 && codemask::isCloser(m[l0]))
                l0 = codemask::openingBracket(m, l0);
            else if (l0 >= 0 && (m[l0] == QLatin1Char('"') || m[l0] == QLatin1Char('\'')))
                l0 = int(m.left(l0).lastIndexOf(m[l0]));
            while (l0 > 0 && (word(m[l0 - 1]) || m[l0 - 1] == QLatin1Char('.')))
                --l0;
            int lb = l0 - 1;
            while (lb >= 0 && m[lb].isSpace())
                --lb;
            const bool plusBefore = l0 > 0 && lb >= 0 && m[lb] == QLatin1Char('+');
            const auto quote = [&m](int at) { return at >= 0 && at < m.size() && (m[at] == QLatin1Char('"') || m[at] == QLatin1Char('\'')); };
            if (plusBefore && (quote(n) || quote(a0)))
                return true;
        }
        // A comma that makes a set of what follows ("f'Karesi:' {kare}"), or that passes a method
        // uncalled ("'...'.format kdvli"), or a name the program never gives a value ("en d=''",
        // "f 'Merhaba'") as a value of its own.
        if (a0 < m.size() && m[a0] == QLatin1Char('{'))
            return true;
        if (!nameBefore.isEmpty() && n0 > 0 && m[n0 - 1] == QLatin1Char('.'))
            return true;
        const QStringList givenNames = fixcheck::definedNames(program, -1);
        if (!nameBefore.isEmpty() && !givenNames.contains(nameBefore)
            && !suggestioncheck::isBuiltinName(nameBefore))
            return true;
        // Two numbers side by side after a print's label ("print('Toplam:', a b)"): the label
        // may name one result, so an operation between them reads the line as well as a comma.
        int a1 = a0;
        while (a1 < m.size() && word(m[a1]))
            ++a1;
        const QString nameAfter = a1 > a0 && !m[a0].isDigit() ? m.mid(a0, a1 - a0) : QString();
        const int print = int(m.left(r.column).lastIndexOf(QLatin1String("print(")));
        const QString before = print >= 0 ? line.mid(print, r.column - print) : QString();
        const int holder = openBefore(m, r.column);
        // A name after it that the program never gives a value ("isim upper()"): the comma makes
        // it a value of its own, where a dot or an underscore was missing.
        if (!nameAfter.isEmpty() && !givenNames.contains(nameAfter)
            && !suggestioncheck::isBuiltinName(nameAfter) && !linetokens::isKeyword(nameAfter))
            return true;
        if (print >= 0 && holder == print + 5 && !nameBefore.isEmpty() && !nameAfter.isEmpty()
            && (before.contains(QLatin1Char('"')) || before.contains(QLatin1Char('\'')))
            && numberName(program, nameBefore) && numberName(program, nameAfter))
            return true;
        // The same after a label that ends with its colon, for names the program gives no text
        // ("print('Alan (m2):', en boy)", en and boy read by a function of the program).
        static const QRegularExpression labelEnds(QStringLiteral(":\\s*[\"']\\s*,\\s*$"));
        if (print >= 0 && holder == print + 5 && !nameBefore.isEmpty() && !nameAfter.isEmpty()
            && before.trimmed().endsWith(nameBefore)
            && labelEnds.match(before.trimmed().chopped(nameBefore.size())).hasMatch()
            && !textName(program, nameBefore) && !textName(program, nameAfter))
            return true;
        // The text just before the comma, when a text ends there.
        int e = r.column - 1;
        while (e >= 0 && m[e].isSpace())
            --e;
        QString text;
        if (e > 0 && (m[e] == QLatin1Char('"') || m[e] == QLatin1Char('\''))) {
            const int s0 = int(m.left(e).lastIndexOf(m[e]));
            if (s0 >= 0)
                text = line.mid(s0 + 1, e - s0 - 1);
        }
        // A word after an f-string that ends with its value ("f'{sonuc:.2f}' litre"): the word
        // may be the text's own, its unit, where the quote closed too early.
        int after = a1;
        while (after < m.size() && m[after].isSpace())
            ++after;
        if (!text.isEmpty() && text.back() == QLatin1Char('}') && !nameAfter.isEmpty() && after < m.size()
            && m[after] == QLatin1Char(')')) {
            int q = e - 1;
            while (q >= 0 && line[q] != line[e])
                --q;
            if (q > 0 && (line[q - 1] == QLatin1Char('f') || line[q - 1] == QLatin1Char('F')))
                return true;
        }
        int a = r.column;
        while (a < m.size() && m[a].isSpace())
            ++a;
        const bool numberAfter = a < m.size() && m[a].isDigit();
        // A text that ends with its own blank is joined to what follows ("'Merhaba ' ad"): a comma
        // would print a second blank. A line of one sign before a number is repeated ("'-' 20").
        if (!text.isEmpty() && text.back() == QLatin1Char(' '))
            return true;
        if (!text.isEmpty() && numberAfter && !text.front().isLetterOrNumber() && text.count(text.front()) == text.size())
            return true;
        const int in = openBefore(m, r.column);
        if (in < 0)
            return false;
        // In braces with no colon, after a text: a dictionary's key without its ":".
        if (m[in] == QLatin1Char('{') && !text.isEmpty())
            return !m.mid(in, r.column - in).contains(QLatin1Char(':'));
        return m[in] == QLatin1Char('[') && bracketgroup::ofValue(m, in);
    }
    // "==" made of the learner's "=": the edit may be named as the sign doubled or put in place.
    int equals = -1;
    if (r.removed == QLatin1String("=") && r.inserted == QLatin1String("=="))
        equals = r.column;
    else if (r.removed.isEmpty() && r.inserted == QLatin1String("=") && r.column > 0 && m[r.column - 1] == QLatin1Char('='))
        equals = r.column - 1;
    if (equals >= 0) {
        if (fixcheck::commentSaysBound(program, r.line))
            return true;
        int t = equals - 1;
        while (t >= 0 && m[t].isSpace())
            --t;
        if (t >= 0 && (m[t] == QLatin1Char('"') || m[t] == QLatin1Char('\'')))
            return true;
        // A name the program gives no value anywhere else: the line was giving it one (":=").
        int t0 = t;
        while (t0 > 0 && word(m[t0 - 1]))
            --t0;
        const QString name = t >= 0 && word(m[t]) && !m[t0].isDigit() ? m.mid(t0, t - t0 + 1) : QString();
        return !name.isEmpty() && !fixcheck::definedNames(program, r.line).contains(name)
               && !suggestioncheck::isBuiltinName(name);
    }
    // A text closed over the program's own name after a sign ("Merhaba + ad"): the learner's
    // text ended before the sign.
    if (r.removed.isEmpty() && (r.inserted == QLatin1String("\"") || r.inserted == QLatin1String("'"))) {
        const QChar quote = r.inserted[0];
        // Put beside a quote of the learner's, so that the two make an empty text: the learner's
        // quote opened a text of theirs, which now turns to code.
        const QString pair(2, quote);
        if ((fixed.mid(r.column - 1, 2) == pair && line.mid(r.column - 1, 2) != pair)
            || (fixed.mid(r.column, 2) == pair && line.mid(r.column, 2) != pair))
            return true;
        // Closed at the line's end while the next line holds an odd number of its quotes: the text
        // goes on there (a line break typed in it).
        if (line.count(quote) % 2 == 1) {
            const QString rest = line.mid(r.column).trimmed();
            const bool atEnd = std::all_of(rest.cbegin(), rest.cend(), [](QChar c) { return codemask::isCloser(c) || c == QLatin1Char(':'); });
            for (int next = r.line + 1; atEnd && next < program.size(); ++next) {
                const QString n = program[next].trimmed();
                if (n.isEmpty() || n.startsWith(QLatin1Char('#')))
                    continue;
                if (n.count(quote) % 2 == 1 && fixcheck::textGoesOn(n, quote))
                    return true;
                break;
            }
        }
        // The learner's own closing quote stands after a backslash, which made it part of the text.
        if (r.column >= 2 && line[r.column - 1] == quote && line[r.column - 2] == QLatin1Char('\\'))
            return true;
        // Closed before a comma just after a word, with a name after it: the comma may be the
        // text's ("Hoş geldin, ad").
        const QString rest = line.mid(r.column).trimmed();
        const QString afterComma = rest.mid(1).trimmed();
        if (r.column > 0 && line[r.column - 1].isLetterOrNumber() && rest.startsWith(QLatin1Char(','))
            && !afterComma.isEmpty() && (afterComma[0].isLetter() || afterComma[0] == QLatin1Char('_')))
            return true;
        // Opened before a name of the program that the learner's quote then closes: the name
        // becomes a text, where the learner's quote was the one too many.
        static const QRegularExpression nameAlone(QStringLiteral("^\\s*([^\\W\\d]\\w*)\\s*$"),
                                                  QRegularExpression::UseUnicodePropertiesOption);
        const int closes = int(line.indexOf(quote, r.column));
        if (closes > r.column) {
            const QRegularExpressionMatch alone = nameAlone.match(line.mid(r.column, closes - r.column));
            if (alone.hasMatch() && fixcheck::definedNames(program, r.line).contains(alone.captured(1)))
                return true;
        }
        const int open = int(line.left(r.column).lastIndexOf(r.inserted));
        static const QRegularExpression signThenName(QStringLiteral("[-+*,(]\\s*([^\\W\\d]\\w*)(\\s*\\()?"),
                                                     QRegularExpression::UseUnicodePropertiesOption);
        const QStringList names = fixcheck::definedNames(program, r.line);
        // (A built-in called there, "round(kazanc, 2)", is code too.)
        for (auto it = signThenName.globalMatch(line.mid(open + 1, r.column - open - 1)); open >= 0 && it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (names.contains(m.captured(1)) || (!m.captured(2).isEmpty() && suggestioncheck::isBuiltinName(m.captured(1))))
                return true;
        }
        // Opened after a name in the same call that the program never gives a value
        // ("print(Tebrikler, sınav bitti!\")"): the text began before that name.
        if (open < 0) {
            static const QRegularExpression nameBefore(QStringLiteral("[(,]\\s*([^\\W\\d]\\w*)\\s*,\\s*$"),
                                                       QRegularExpression::UseUnicodePropertiesOption);
            const QRegularExpressionMatch m = nameBefore.match(line.left(r.column));
            if (m.hasMatch() && !names.contains(m.captured(1)) && !suggestioncheck::isBuiltinName(m.captured(1))
                && !linetokens::isKeyword(m.captured(1)))
                return true;
        }
        return false;
    }
    if (r.removed == QLatin1String("}") && r.inserted.isEmpty())
        return r.column > 0 && r.column <= line.size() && word(line[r.column - 1]);
    return false;
}

