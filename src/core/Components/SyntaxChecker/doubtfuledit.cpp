// The edits that make the file compile but that the learner hardly meant.
#include "doubtfuledit.h"

#include "bracketgroup.h"
#include "codemask.h"
#include "fixcheck.h"
#include "indentrepair.h"
#include "pystr.h"
#include "suggestioncheck.h"

#include <QRegularExpression>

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
            if (aboveLead.size() < lead.size())
                break;
            if (aboveLead == lead)
                return above.trimmed().startsWith(QLatin1String("else"));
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
    }
    // Zeros after a comma between digits: a decimal comma ("0,08"), which then makes a tuple.
    if (r.slip == QLatin1String("message") && r.inserted.isEmpty() && r.removed.startsWith(QLatin1Char('0'))
        && r.column >= 2 && line[r.column - 1] == QLatin1Char(',') && line[r.column - 2].isDigit())
        return true;
    // A closer taken out that leaves the call closed before a comma ("print('a', b), 'c'").
    if (r.inserted.isEmpty() && r.removed == QLatin1String(")") && bracketgroup::callThenComma(fixed))
        return true;
    // A comma put between two values in a group that is no call, calculated with: a tuple.
    if (r.removed.isEmpty() && r.inserted == QLatin1String(",")) {
        const QString fm = codemask::maskedLine(fixed, codemask::Comment::Cut);
        int depth = 0;
        int open = -1;
        for (int i = r.column - 1; i >= 0 && open < 0; --i) {
            if (codemask::isCloser(fm[i]))
                ++depth;
            else if (codemask::isOpener(fm[i]) && depth-- == 0)
                open = i;
        }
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
        // A comma that makes a set of what follows ("f'Karesi:' {kare}"), or that passes a method
        // uncalled ("'...'.format kdvli"), or a name the program never gives a value ("en d=''",
        // "f 'Merhaba'") as a value of its own.
        if (a0 < m.size() && m[a0] == QLatin1Char('{'))
            return true;
        if (!nameBefore.isEmpty() && n0 > 0 && m[n0 - 1] == QLatin1Char('.'))
            return true;
        if (!nameBefore.isEmpty() && !fixcheck::definedNames(program, -1).contains(nameBefore)
            && !suggestioncheck::isBuiltinName(nameBefore))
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
        int depth = 0;
        for (int i = r.column - 1; i >= 0; --i) {
            if (codemask::isCloser(m[i])) {
                ++depth;
            } else if (codemask::isOpener(m[i]) && depth-- == 0) {
                // In braces with no colon, after a text: a dictionary's key without its ":".
                if (m[i] == QLatin1Char('{') && !text.isEmpty())
                    return !m.mid(i, r.column - i).contains(QLatin1Char(':'));
                return m[i] == QLatin1Char('[') && bracketgroup::ofValue(m, i);
            }
        }
        return false;
    }
    // "==" made of the learner's "=": the edit may be named as the sign doubled or put in place.
    int equals = -1;
    if (r.removed == QLatin1String("=") && r.inserted == QLatin1String("=="))
        equals = r.column;
    else if (r.removed.isEmpty() && r.inserted == QLatin1String("=") && r.column > 0 && m[r.column - 1] == QLatin1Char('='))
        equals = r.column - 1;
    if (equals >= 0) {
        int t = equals - 1;
        while (t >= 0 && m[t].isSpace())
            --t;
        return t >= 0 && (m[t] == QLatin1Char('"') || m[t] == QLatin1Char('\''));
    }
    // A text closed over the program's own name after a sign ("Merhaba + ad"): the learner's
    // text ended before the sign.
    if (r.removed.isEmpty() && (r.inserted == QLatin1String("\"") || r.inserted == QLatin1String("'"))) {
        const QChar quote = r.inserted[0];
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
        static const QRegularExpression signThenName(QStringLiteral("[-+*,]\\s*([^\\W\\d]\\w*)"),
                                                     QRegularExpression::UseUnicodePropertiesOption);
        const QStringList names = fixcheck::definedNames(program, r.line);
        for (auto it = signThenName.globalMatch(line.mid(open + 1, r.column - open - 1)); open >= 0 && it.hasNext();)
            if (names.contains(it.next().captured(1)))
                return true;
        return false;
    }
    if (r.removed == QLatin1String("}") && r.inserted.isEmpty())
        return r.column > 0 && r.column <= line.size() && word(line[r.column - 1]);
    return false;
}

