/*
 * Guesses the slip behind a Python syntax error from the text alone, with regular expressions and
 * small token scanners in place of a parser. One entry point judges a single line by known wrong
 * signs and misspelt keywords, one reads the token at the interpreter's caret, and one compares
 * the line with the names the whole program binds, reads and calls. They share the blanking of
 * quoted texts, the word tests and the search for names. Shapes are tried in a fixed order and the
 * first that fits gives the sentence, so narrower shapes must stay above wider ones; an empty
 * result means that nothing fitted.
 */
#include "syntaxhint.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace {

// The line with every quoted text's inside blanked and a comment cut off, so a "=>" inside a
// text or a comment is not taken for the slip; `keepQuotes` keeps the quotes, so a text still
// reads as a value.
QString blankedTexts(const QString &line, bool keepQuotes)
{
    // Each character read up to the comment leaves one in its place, so column k of the result is
    // column k of the line. slipShapeHint depends on this when it cuts the learner's own words out
    // of the source. With the quotes kept, x = "a#b" # c becomes x = "   " and a blank.
    QString out;
    QChar quote;
    const QChar blank = QLatin1Char(' ');
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        // A null `quote` means outside a text; otherwise it holds the sign that opened the text,
        // so an apostrophe inside double quotes does not close it.
        if (!quote.isNull()) {
            // The escaped character is passed over together with its backslash, so \" does not end
            // the text; two blanks keep the columns right.
            if (c == QLatin1Char('\\')) {
                out += QStringLiteral("  ");
                ++i;
                continue;
            }
            if (c == quote) {
                quote = QChar();
                out += keepQuotes ? c : blank;
            } else {
                out += blank;
            }
            continue;
        }
        // Reached only outside a text, so a "#" between quotes does not cut the line.
        if (c == QLatin1Char('#'))
            break;
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            out += keepQuotes ? c : blank;
            continue;
        }
        out += c;
    }
    return out;
}

QString codeOnly(const QString &line)
{
    // The quotes are blanked too: a text leaves nothing behind that a pattern for signs could hit.
    return blankedTexts(line, false);
}

QString textsBlanked(const QString &line)
{
    // The quotes stay, so that valueEnd and the patterns still see a value where the text stood:
    // print("ab") becomes print("  ").
    return blankedTexts(line, true);
}

// One slip away: a letter changed, added, dropped, or two neighbours swapped.
bool oneSlipAway(const QString &a, const QString &b)
{
    // An exact match is no slip; callers rely on that to leave correct words alone.
    if (a == b)
        return false;
    const int la = int(a.size());
    const int lb = int(b.size());
    if (la == lb) {
        QList<int> diff;
        for (int i = 0; i < la; ++i)
            if (a[i] != b[i])
                diff << i;
        if (diff.size() == 1)
            return true;
        // Two differences count only when they are neighbours and crosswise equal: "form" and
        // "from" differ at 1 and 2 with "o" and "r" swapped.
        return diff.size() == 2 && diff[1] == diff[0] + 1 && a[diff[0]] == b[diff[1]] && a[diff[1]] == b[diff[0]];
    }
    if (std::abs(la - lb) != 1)
        return false;
    const QString &s = la < lb ? a : b;
    const QString &l = la < lb ? b : a;
    // Past the common start, the longer word without its next letter must go on like the shorter
    // one. For "whle" and "while" the loop stops at 2, and "le" equals "le".
    int i = 0;
    while (i < s.size() && s[i] == l[i])
        ++i;
    return s.mid(i) == l.mid(i + 1);
}

} // namespace

QString invalidSyntaxHint(const QString &sourceLine)
{
    // Signs inside texts and comments are blanked first, so print("a => b") gives no hint.
    const QString code = codeOnly(sourceLine);
    const QString stripped = code.trimmed();
    struct Pattern {
        const char *regex;
        const char *hint;
    };
    // The first pattern that matches ends the search. "--" counts only at the end of the line or
    // before a name at its start, because "a --b" is valid Python; "!" counts only without "="
    // behind it, so "!=" passes.
    static const Pattern patterns[] = {
        {"^else\\s+if\\b", " It has else if for elif."},
        {"=>", " It has => for >=."},
        {"=<", " It has =< for <=."},
        {"&&", " It has && for and."},
        {"\\|\\|", " It has || for or."},
        {"[\\w\\])]\\s*\\+\\+|\\+\\+\\s*[A-Za-z_]", " It has ++ for += 1."},
        {"[\\w\\])]\\s*--\\s*$|^--\\s*[A-Za-z_]", " It has -- for -= 1."},
        {"!(?!=)", " It has ! for not."},
    };
    // The patterns run on the trimmed code, so "^" means the statement's first character whatever
    // the indentation is.
    for (const Pattern &p : patterns) {
        const QRegularExpression re(QString::fromLatin1(p.regex), QRegularExpression::UseUnicodePropertiesOption);
        if (re.match(stripped).hasMatch())
            return QString::fromLatin1(p.hint);
    }
    // A statement's first word, followed by a word, a number, a bracket or a text (not by an
    // operator: "x = ..." is an assignment), one slip away from a keyword that starts one.
    static const QRegularExpression firstWord(QStringLiteral("^([A-Za-z_]\\w*)\\s+[\\w(\\[\"']"),
                                              QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch m = firstWord.match(stripped);
    // "whlie x < 3:" comes here: the first word is followed by a blank and a name, and
    // keywordMisspeltAs gives "while" for it. "whlie = 3" does not match, since "=" is not among
    // the characters allowed next.
    if (m.hasMatch()) {
        const QString word = m.captured(1);
        if (const QString k = keywordMisspeltAs(word); !k.isEmpty())
            return QStringLiteral(" It has the keyword '%1' misspelt as '%2'.").arg(k, word);
    }
    return QString();
}

QString keywordMisspeltAs(const QString &word)
{
    // The order decides when a word is one slip from several keywords: "elie" is one letter away
    // from both "elif" and "else", and "elif" is returned because it stands first.
    static const QStringList keywords{
        QStringLiteral("while"), QStringLiteral("for"),    QStringLiteral("if"),     QStringLiteral("elif"),
        QStringLiteral("else"),  QStringLiteral("def"),    QStringLiteral("return"), QStringLiteral("import"),
        QStringLiteral("from"),  QStringLiteral("class"),  QStringLiteral("try"),    QStringLiteral("except"),
        QStringLiteral("with"),  QStringLiteral("global"), QStringLiteral("break"),  QStringLiteral("continue"),
        QStringLiteral("pass"),  QStringLiteral("lambda"), QStringLiteral("finally"), QStringLiteral("raise")};
    // The Turkish keyboard's dotted capital and dotless small i are the keyword's i too.
    QString folded = word;
    folded.replace(QChar(0x130), QLatin1Char('i')).replace(QChar(0x131), QLatin1Char('i'));
    for (const QString &k : keywords) {
        if (word == k)
            continue;
        // Compares the folded word without regard to case, so "While", "İF" and "ıf" are all
        // recognised. The slip test below uses the word as written.
        const bool capital = folded.compare(k, Qt::CaseInsensitive) == 0;
        // A two-letter keyword is one slip from ordinary names ("of", "is"): only its
        // capital or its swapped letters count.
        const bool slip = k.size() < 3 ? word == QString(k).replace(0, 2, QString(k[1]) + k[0]) : oneSlipAway(word, k);
        if (capital || (slip && word.size() >= 2))
            return k;
    }
    return QString();
}

namespace {

// The words of a blank-separated list, to look names up in.
QSet<QString> wordSet(const QString &words)
{
    const QStringList list = words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return QSet<QString>(list.begin(), list.end());
}

} // namespace

bool isPythonBuiltin(const QString &name)
{
    // The literals are joined without anything between them, so each must end with a blank;
    // otherwise the last name of one would run into the first name of the next and neither would
    // be found. The comparison is exact, capitals included.
    static const QSet<QString> names = wordSet(QStringLiteral(
        "ArithmeticError AssertionError AttributeError BaseException BaseExceptionGroup BlockingIOError "
        "BrokenPipeError BufferError BytesWarning ChildProcessError ConnectionAbortedError ConnectionError "
        "ConnectionRefusedError ConnectionResetError DeprecationWarning EOFError Ellipsis EncodingWarning "
        "EnvironmentError Exception ExceptionGroup False FileExistsError FileNotFoundError FloatingPointError "
        "FutureWarning GeneratorExit IOError ImportError ImportWarning IndentationError IndexError "
        "InterruptedError IsADirectoryError KeyError KeyboardInterrupt LookupError MemoryError "
        "ModuleNotFoundError NameError None NotADirectoryError NotImplemented NotImplementedError OSError "
        "OverflowError PendingDeprecationWarning PermissionError ProcessLookupError RecursionError "
        "ReferenceError ResourceWarning RuntimeError RuntimeWarning StopAsyncIteration StopIteration "
        "SyntaxError SyntaxWarning SystemError SystemExit TabError TimeoutError True TypeError "
        "UnboundLocalError UnicodeDecodeError UnicodeEncodeError UnicodeError UnicodeTranslateError "
        "UnicodeWarning UserWarning ValueError Warning ZeroDivisionError abs aiter all anext any ascii bin "
        "bool breakpoint bytearray bytes callable chr classmethod compile complex copyright credits delattr "
        "dict dir divmod enumerate eval exec exit filter float format frozenset getattr globals hasattr hash "
        "help hex id input int isinstance issubclass iter len license list locals map max memoryview min next "
        "object oct open ord pow print property quit range repr reversed round set setattr slice sorted "
        "staticmethod str sum super tuple type vars zip"));
    return names.contains(name);
}

namespace {

bool valueEnd(const QString &token)
{
    // Judges by the last character alone, so a keyword such as "in" passes as well; callers for
    // whom that matters test for keywords themselves. An empty token, as at the start of a line,
    // is no value's end.
    if (token.isEmpty())
        return false;
    const QChar c = token.back();
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char(')') || c == QLatin1Char(']')
        || c == QLatin1Char('}') || c == QLatin1Char('"') || c == QLatin1Char('\'');
}

// The token of `line` that starts at `at` (a word, a number, a string, or one sign).
QString tokenAt(const QString &line, int at)
{
    // Inside the line the result has at least one character, so a loop that steps on by its size
    // always moves forward. Standing on a blank gives that blank.
    if (at < 0 || at >= line.size())
        return QString();
    const QChar c = line[at];
    int e = at + 1;
    if (c.isLetterOrNumber() || c == QLatin1Char('_')) {
        // The dot belongs to the word, so "liste.append" and "3.14" are one token each.
        while (e < line.size() && (line[e].isLetterOrNumber() || line[e] == QLatin1Char('_') || line[e] == QLatin1Char('.')))
            ++e;
    } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
        const int close = int(line.indexOf(c, at + 1));
        // A text that is not closed runs to the end of the line.
        e = close < 0 ? int(line.size()) : close + 1;
    } else {
        static const QStringList two{QStringLiteral("=="), QStringLiteral("!="), QStringLiteral("<="),
                                     QStringLiteral(">="), QStringLiteral("+="), QStringLiteral("-="),
                                     QStringLiteral("**"), QStringLiteral("//"), QStringLiteral("->")};
        // Two-character signs are taken whole, so a message names "<=" and not just "<".
        if (two.contains(line.mid(at, 2)))
            e = at + 2;
    }
    return line.mid(at, e - at);
}

// The last token of `line` before `at`.
QString tokenBefore(const QString &line, int at)
{
    // The place is held within the line and the blanks before it are skipped, so the result does
    // not depend on the spacing: before column 5 of "x <= 3" the token is "<=".
    int e = std::min(at, int(line.size()));
    while (e > 0 && line[e - 1].isSpace())
        --e;
    if (e == 0)
        return QString();
    int b = e - 1;
    const QChar c = line[b];
    if (c.isLetterOrNumber() || c == QLatin1Char('_')) {
        while (b > 0 && (line[b - 1].isLetterOrNumber() || line[b - 1] == QLatin1Char('_') || line[b - 1] == QLatin1Char('.')))
            --b;
    } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
        // From a closing quote back to the nearest same quote before it; when there is none, the
        // token is the quote alone.
        const int open = int(line.lastIndexOf(c, b - 1));
        b = open < 0 ? b : open;
    } else if (b > 0 && QStringLiteral("=!<>+-*/").contains(line[b - 1]) && QStringLiteral("=*/").contains(c)) {
        --b;
    }
    return line.mid(b, e - b);
}

} // namespace

QString syntaxPositionHint(const QString &sourcePiece, const QString &caretPiece, const QString &errorLine)
{
    const int caret = int(caretPiece.indexOf(QLatin1Char('^')));
    // Only a row made wholly of "^" is read; a marker row that also holds other signs, such as
    // "~", gives no hint. `caret` stays the place in the untrimmed row, because it is counted from
    // the start of the line.
    if (caret < 0 || caretPiece.trimmed().isEmpty() || caretPiece.trimmed().count(QLatin1Char('^')) != caretPiece.trimmed().size())
        return QString();
    const int col = caretColumn(sourcePiece, caret);
    const int width = int(caretPiece.count(QLatin1Char('^')));
    const QString line = sourcePiece;
    const auto q = [](const QString &s) { return QStringLiteral("«") + s + QStringLiteral("»"); };
    int lastCode = int(line.size());
    while (lastCode > 0 && line[lastCode - 1].isSpace())
        --lastCode;
    // The caret stands behind the last character that is not blank: Python wanted more after the
    // line's end. "x = 3 +" with the caret at 7 gets the sentence about the trailing "+".
    if (col >= lastCode) {
        const QString last = tokenBefore(line, lastCode);
        if (last.isEmpty())
            return QString();
        static const QString operators = QStringLiteral("+-*/%=<>,&|");
        // The last character is enough, so "==" and "+=" count as signs too. This test stands
        // before the one for brackets, which are not in the list.
        if (operators.contains(last.back()))
            return QStringLiteral("Satır %1 işaretiyle bitiyor: Python bu işaretten sonra bir değer bekliyordu. Bir değer "
                                  "yazın ya da fazla işareti silin.").arg(q(last));
        if (last == QLatin1String("(") || last == QLatin1String("[") || last == QLatin1String("{"))
            return QStringLiteral("Satır açılan %1 ile bitiyor; içini yazıp kapatın.").arg(q(last));
        return QStringLiteral("Python satırın sonunda, %1 sözcüğünden sonra bir şey bekliyordu.").arg(q(last));
    }
    const QString token = tokenAt(line, col);
    const QString before = tokenBefore(line, col);
    if (errorLine.contains(QLatin1String("forgot a comma"))) {
        const QString span = line.mid(col, width);
        // The outer tokens of the marked span serve only as a fallback when the loop below finds
        // no place where two values meet.
        QString first = tokenAt(span, 0);
        QString last = tokenBefore(span, int(span.size()));
        // The interpreter marks both values whole ("sayi >= 1 sayi <= 10"): name the two tokens
        // where they meet, a value's end with a value's start and no sign between.
        QString previous;
        // For "sayi >= 1 sayi <= 10" the tokens are sayi, >=, 1, sayi. "1" ends a value and the
        // next "sayi" starts one, so these two are named; the fallback would have named "sayi" and
        // "10". Keywords are barred on both sides, since "1 if" is no missing sign.
        for (int at = 0; at < span.size();) {
            if (span[at].isSpace()) {
                ++at;
                continue;
            }
            const QString t = tokenAt(span, at);
            if (t.isEmpty())
                break;
            const QChar c = t[0];
            const bool starts = (c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('"') || c == QLatin1Char('\''))
                && !isPythonKeyword(t);
            if (!previous.isEmpty() && valueEnd(previous) && !isPythonKeyword(previous) && starts) {
                first = previous;
                last = t;
                break;
            }
            previous = t;
            at += int(t.size());
        }
        // When both tokens read the same, a sentence about the place between them would tell
        // nothing, so the general shapes below get their turn.
        if (!first.isEmpty() && !last.isEmpty() && first != last)
            return QStringLiteral("%1 ile %2 arasında bir işaret eksik: değerleri ayırmak için virgül («,»), hesap için bir "
                                  "işlem işareti («+», «-», «*», «/») gerekir.").arg(q(first), q(last));
    }
    if (token.isEmpty())
        return QString();
    // A line that starts with a sign no statement starts with.
    int first = 0;
    // `first` is the statement's first character after the indentation; the next two shapes are
    // measured from it.
    while (first < line.size() && line[first].isSpace())
        ++first;
    const QString opening = tokenAt(line, first);
    // "+", "-", "(" and "[" are not in this list, because an expression may begin with them.
    static const QString starters = QStringLiteral("*/%=<>,.:)]}&|^");
    if (!opening.isEmpty() && starters.contains(opening[0]) && col >= first)
        return QStringLiteral("Satır %1 işaretiyle başlıyor; bir satır bir adla ya da if, for, while gibi bir sözcükle "
                              "başlar. Bu işareti silin ya da yerine olması gereken sözcüğü yazın.").arg(q(opening));
    // A lone name at the start of the statement, then a value: a value given with =.
    if (!before.isEmpty() && line.mid(first).startsWith(before) && (before[0].isLetter() || before[0] == QLatin1Char('_'))
        && (token[0].isLetterOrNumber() || token[0] == QLatin1Char('"') || token[0] == QLatin1Char('\'')
            || token[0] == QLatin1Char('(') || token[0] == QLatin1Char('[')))
        return QStringLiteral("Python %1 sözcüğünde durdu: %2 ile %1 arasında bir işaret eksik. %2 bir değer alacaksa "
                              "araya «=» yazın (%3 = ...); iki değerse araya virgül («,») ya da bir işlem işareti («+», «-», "
                              "«*», «/») gerekir.")
            .arg(q(token), q(before), before);
    // Wider than the shape above: the token before the caret may stand anywhere in the line and
    // may be a number, a text or a closing bracket. It has to come second, or the advice to write
    // "=" would never be reached.
    if (valueEnd(before) && !token.isEmpty() && (token[0].isLetterOrNumber() || token[0] == QLatin1Char('_')
                                                 || token[0] == QLatin1Char('"') || token[0] == QLatin1Char('\'')
                                                 || token[0] == QLatin1Char('(')))
        return QStringLiteral("Python %1 sözcüğünde durdu: %2 ile %1 arasında genellikle bir işaret durur (virgül «,», bir işlem "
                              "işareti «+», «-», «*», «/» ya da iki nokta «:»); ya da bu iki sözcükten biri fazla.").arg(q(token), q(before));
    // The last resort once a token is known; the part about the token before it is left out when
    // the caret stands at the line's first token.
    return QStringLiteral("Python bu satırda %1 işaretinde durdu: bu işaret burada beklenmiyor ya da hemen önünde bir şey "
                          "eksik%2.").arg(q(token), before.isEmpty() ? QString() : QStringLiteral(" (önündeki: %1)").arg(q(before)));
}

bool isPythonKeyword(const QString &w)
{
    static const QSet<QString> words = wordSet(QStringLiteral(
        "False None True and as assert async await break class continue def del elif else except finally for "
        "from global if import in is lambda nonlocal not or pass raise return try while with yield"));
    return words.contains(w);
}

namespace {

// The soft keywords too: a name "match" or "case" is never offered as the learner's name.
bool isKeyword(const QString &w)
{
    return isPythonKeyword(w) || w == QLatin1String("match") || w == QLatin1String("case");
}

int indentOf(const QString &line)
{
    // A tab counts as one, like a blank, so the result is also the index of the first code
    // character; slipShapeHint uses it that way to cut the line.
    int i = 0;
    while (i < line.size() && (line[i] == QLatin1Char(' ') || line[i] == QLatin1Char('\t')))
        ++i;
    return i;
}

// The names `text` holds that `name` finds (its first capture), in order, without keywords and,
// unless `withBuiltins`, without the built-ins.
QStringList namesMatching(const QRegularExpression &name, const QString &text, bool withBuiltins)
{
    // Repeated names are kept: onlyUnbound passes over them, and callers that count names must
    // remove them first.
    QStringList out;
    auto it = name.globalMatch(text);
    while (it.hasNext()) {
        const QString n = it.next().captured(1);
        if (!isKeyword(n) && (withBuiltins || !isPythonBuiltin(n)))
            out << n;
    }
    return out;
}

QStringList namesIn(const QString &list)
{
    // A name behind a "." is an attribute and is not taken: "a.b, c" gives a and c. Built-ins are
    // kept, because a program that assigns to "list" does bind that name.
    static const QRegularExpression name(QStringLiteral("(?<![\\w.])([A-Za-z_\\p{L}][\\w]*)"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    return namesMatching(name, list, true);
}

// The names the program gives a value: assigned, looped over, defined, imported, parameters.
QSet<QString> boundNames(const QStringList &code)
{
    // Scopes are not told apart: a name bound in one function counts as bound in the whole
    // program. Expects lines with their texts blanked, since an "=" inside a text would bind names
    // too.
    QSet<QString> bound;
    // A "." is not among the target's characters, so "self.x = 1" binds nothing. "=(?!=)" keeps "x
    // == 3" out, while "x += 1" counts as giving a value.
    static const QRegularExpression assign(QStringLiteral("^\\s*([\\w\\s,()\\[\\]]*?)\\s*(?:=(?!=)|[-+*/%]=|//=|\\*\\*=)"),
                                           QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression loop(QStringLiteral("\\bfor\\s+([\\w\\s,()]+?)\\s+in\\b"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression def(QStringLiteral("^\\s*(?:def|class)\\s+(\\w+)\\s*(?:\\(([^)]*)\\))?"),
                                        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression imports(QStringLiteral("^\\s*(?:from\\s+\\S+\\s+)?import\\s+(.*)$"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression as(QStringLiteral("\\bas\\s+(\\w+)"), QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression walrus(QStringLiteral("(\\w+)\\s*:="), QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression lambda(QStringLiteral("\\blambda\\s+([\\w\\s,]*):"), QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression global(QStringLiteral("^\\s*(?:global|nonlocal)\\s+(.*)$"), QRegularExpression::UseUnicodePropertiesOption);
    const auto add = [&bound](const QStringList &names) {
        for (const QString &n : names)
            bound.insert(n);
    };
    for (const QString &line : code) {
        // A target with "[" changes a value that is already there ("liste[0] = 1"), so it does not
        // count as giving "liste" one.
        if (const auto m = assign.match(line); m.hasMatch() && !m.captured(1).contains(QLatin1Char('[')))
            add(namesIn(m.captured(1)));
        // These can stand several times in a line, as in nested comprehensions, so all matches are
        // gone through and not just the first.
        for (const QRegularExpression *re : {&loop, &as, &walrus, &lambda}) {
            auto it = re->globalMatch(line);
            while (it.hasNext())
                add(namesIn(it.next().captured(1)));
        }
        if (const auto m = def.match(line); m.hasMatch()) {
            bound.insert(m.captured(1));
            // A parameter's name, not its default or its annotation.
            for (const QString &p : m.captured(2).split(QLatin1Char(','))) {
                // The default is cut off first, then the annotation, then the stars: "b: int = 3"
                // gives "b" and "*args" gives "args".
                const QString name = p.section(QLatin1Char('='), 0, 0).section(QLatin1Char(':'), 0, 0).remove(QLatin1Char('*')).trimmed();
                if (!name.isEmpty())
                    bound.insert(name);
            }
        }
        // "import os.path as p" binds os and p, since namesIn skips what follows a ".". In "from
        // math import sqrt" only the part after "import" is captured, so "math" is not bound.
        if (const auto m = imports.match(line); m.hasMatch())
            add(namesIn(m.captured(1).remove(QRegularExpression(QStringLiteral("\\bas\\b")))));
        if (const auto m = global.match(line); m.hasMatch())
            add(namesIn(m.captured(1)));
    }
    return bound;
}

// The names read in `code` (not after a '.', not a keyword argument's name), in order.
QStringList usedNames(const QString &code)
{
    // The lookahead (?!\w) holds the match to the whole name: without it, "ad=3" would give "a"
    // once "ad" is refused for its "=". A name before a single "=" is not read, be it a target or
    // a keyword argument, while "x == 3" and "x += 1" do read x.
    static const QRegularExpression name(QStringLiteral("(?<![\\w.])([A-Za-z_\\p{L}]\\w*)(?!\\w)(?!\\s*=(?!=))"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    return namesMatching(name, code, false);
}

// The lines of the block that `line` opens, joined (the lines after it indented deeper).
QString blockBody(const QStringList &code, int line)
{
    QString body;
    // Blank lines are passed over, and a comment line is blank after the blanking, so a comment at
    // the margin does not end the block. The first other line that is not deeper than the header
    // does.
    for (int i = line + 1; i < code.size(); ++i) {
        if (code[i].trimmed().isEmpty())
            continue;
        if (indentOf(code[i]) <= indentOf(code[line]))
            break;
        body += code[i] + QLatin1Char('\n');
    }
    return body;
}

// The one name among `names` that the program never gives a value, in the order read; empty when
// there is none or more than one.
QString onlyUnbound(const QStringList &names, const QSet<QString> &bound)
{
    QString found;
    for (const QString &n : names) {
        // A repeat of the name already found is no second candidate: for i, toplam, i with
        // "toplam" bound the answer is "i". Two different unbound names give nothing, because a
        // guess between them could mislead.
        if (bound.contains(n) || n == found)
            continue;
        if (!found.isEmpty())
            return QString();
        found = n;
    }
    return found;
}

// The names given a value (by a plain assignment) that nothing reads again, in order.
QStringList unreadNames(const QStringList &code)
{
    // All reads are gathered before any target is judged, so their order in the program does not
    // matter. "x = x + 1" reads x on its own right side, so x does not count as unread.
    QStringList read;
    for (const QString &l : code)
        read << usedNames(l);
    QStringList unread;
    static const QRegularExpression target(QStringLiteral("^\\s*(\\w+)\\s*=(?!=)"), QRegularExpression::UseUnicodePropertiesOption);
    for (const QString &l : code) {
        const QString n = target.match(l).captured(1);
        if (!n.isEmpty() && !isKeyword(n) && !read.contains(n) && !unread.contains(n))
            unread << n;
    }
    return unread;
}

// The one name of `names` that occurs once in the list, else empty.
QString single(const QStringList &names)
{
    return names.size() == 1 ? names.first() : QString();
}

// The first parameter of the function whose body holds `line`.
QString enclosingFirstParameter(const QStringList &code, int line)
{
    // The nearest line above with less indentation decides, and it gives a name only if it is a
    // "def": under "def ekle(self, x):" the answer is "self". Lines of the same or greater depth
    // belong to the same block or a deeper one and are skipped.
    const int indent = indentOf(code.value(line));
    static const QRegularExpression def(QStringLiteral("^\\s*def\\s+\\w+\\s*\\(\\s*(\\w+)"), QRegularExpression::UseUnicodePropertiesOption);
    for (int i = line - 1; i >= 0; --i) {
        if (code[i].trimmed().isEmpty() || indentOf(code[i]) >= indent)
            continue;
        const auto m = def.match(code[i]);
        return m.hasMatch() ? m.captured(1) : QString();
    }
    return QString();
}

} // namespace

QSet<QString> namesGivenAValue(const QStringList &lines)
{
    QStringList code;
    // Blanked line by line first, so that an "=" inside a text or a comment binds nothing.
    for (const QString &l : lines)
        code << textsBlanked(l);
    return boundNames(code);
}

QString keywordForTurkishWord(const QString &word)
{
    // The words a learner writes for a keyword, with and without the Turkish letters, and with a
    // capital first letter.
    static const QHash<QString, QString> words = [] {
        const char *const table[][2] = {
            {"eğer", "if"},       {"eger", "if"},         {"değilse", "else"}, {"degilse", "else"},
            {"yoksa", "else"},    {"iken", "while"},      {"için", "for"},     {"icin", "for"},
            {"yazdır", "print"},  {"yazdir", "print"},    {"döndür", "return"}, {"dondur", "return"},
            {"tanımla", "def"},   {"tanimla", "def"},     {"sınıf", "class"},  {"sinif", "class"},
            {"ve", "and"},        {"veya", "or"},         {"değil", "not"},    {"degil", "not"},
            {"doğru", "True"},    {"dogru", "True"},      {"yanlış", "False"}, {"yanlis", "False"},
            {"içinde", "in"},     {"icinde", "in"},       {"dene", "try"},     {"kır", "break"},
            {"boş", "None"},      {"hiçbiri", "None"},    {"dön", "return"},   {"aktar", "import"},
            {"fonksiyon", "def"}, {"yakala", "except"},   {"hariç", "except"}};
        QHash<QString, QString> h;
        for (const auto &row : table) {
            const QString w = QString::fromUtf8(row[0]);
            // Each word is entered twice, "eğer" and "Eğer", so the lookup needs no folding. The
            // result need not be a keyword: "yazdır" gives the built-in "print".
            h.insert(w, QString::fromLatin1(row[1]));
            h.insert(w.left(1).toUpper() + w.mid(1), QString::fromLatin1(row[1]));
        }
        return h;
    }();
    // A word that is not in the table gives an empty string, which callers test with isEmpty.
    return words.value(word);
}

int caretColumn(const QString &shown, int caret)
{
    // The interpreter may count the caret's place in the line's UTF-8 bytes (3.11 does): read as
    // bytes, the place that starts a token wins over the one read as characters.
    const auto tokenStart = [&shown](int at) {
        // Outside the line only its two ends count as a start: 0, and the place right behind the
        // last character, where a caret points when the line ended too early.
        if (at <= 0 || at >= shown.size())
            return at == 0 || at == shown.size();
        const auto word = [](QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); };
        return !shown[at].isSpace() && !(word(shown[at]) && word(shown[at - 1]));
    };
    // `bytes` is the UTF-8 length of the first i characters; the loop looks for the i where it
    // equals the caret. In "şş b" the b has byte place 5 (2 + 2 + 1) and character place 3, so a
    // caret of 5 gives 3, where a token starts.
    int bytes = 0;
    int asBytes = -1;
    for (int i = 0; i <= shown.size(); ++i) {
        if (bytes == caret) {
            asBytes = i;
            break;
        }
        // Going past the caret means that it points into the middle of a character, so it cannot
        // be a byte count; `asBytes` stays -1 and the caret is returned as given.
        if (i == shown.size() || bytes > caret)
            break;
        bytes += shown.mid(i, 1).toUtf8().size();
    }
    if (asBytes >= 0 && asBytes != caret && tokenStart(asBytes))
        return asBytes;
    // The character reading is next in turn. If neither place starts a token, the byte reading is
    // returned. With only ASCII before the caret the two are the same.
    if (tokenStart(caret) || asBytes < 0)
        return caret;
    return asBytes;
}

QString slipShapeHint(const QString &programText, int line, const QString &errorLine)
{
    // The blanked lines are what the patterns search; `source` and `shown` hold the learner's own
    // words for the sentences. Both are indexed alike, so a place found in the one can be cut from
    // the other.
    QStringList code;
    for (const QString &l : programText.split(QLatin1Char('\n')))
        code << textsBlanked(l);
    // `line` is 0-based. A line outside the program, or one with nothing but blanks and a comment,
    // gives no hint.
    if (line < 0 || line >= code.size())
        return QString();
    const QString source = programText.split(QLatin1Char('\n')).value(line);
    const QString stripped = code[line].trimmed();
    if (stripped.isEmpty())
        return QString();
    // The learner's own text of the code part (the blanking keeps every position).
    const QString shown = source.mid(indentOf(code[line]), stripped.size());
    const auto q = [](const QString &s) { return QStringLiteral("«") + s + QStringLiteral("»"); };
    // Names are gathered over the whole program, including lines below the failing one, so a
    // function that is defined later counts as known.
    const QSet<QString> bound = boundNames(code);
    const QString wholeCode = code.join(QLatin1Char('\n'));

    // "=*" for "*=": the star touches the "=" before it, and the line gives a name its own value
    // multiplied ("carpim =* i").
    if (errorLine.startsWith(QLatin1String("SyntaxError: can't use starred expression here"))) {
        // The value may not begin with "*" or "=", so "x =** y" is no match. The error text is
        // tested first because "x =*a, b" is valid Python, where the star unpacks. "carpim =* i"
        // leads to "carpim *= i".
        static const QRegularExpression reversed(QStringLiteral("^([^\\W\\d]\\w*)\\s*=\\*\\s*([^*=\\s].*)$"),
                                                 QRegularExpression::UseUnicodePropertiesOption);
        const QRegularExpressionMatch m = reversed.match(shown);
        if (m.hasMatch()) {
            const QString name = m.captured(1);
            const QString value = m.captured(2).trimmed();
            return QStringLiteral("«=*» işaretleri ters sırada yazılmış: %1 değerini %2 ile çarpıp yine %1 içinde tutmak "
                                  "için «*=» yazılır: %3 (%4 demektir).")
                .arg(q(name), q(value), name + QStringLiteral(" *= ") + value,
                     name + QStringLiteral(" = ") + name + QStringLiteral(" * ") + value);
        }
    }
    // A block's first line without the word that opens the block.
    static const QStringList openers{QStringLiteral("if"), QStringLiteral("elif"), QStringLiteral("else"),
                                     QStringLiteral("for"), QStringLiteral("while"), QStringLiteral("def"),
                                     QStringLiteral("class"), QStringLiteral("try"), QStringLiteral("except"),
                                     QStringLiteral("finally"), QStringLiteral("with"), QStringLiteral("async"),
                                     QStringLiteral("match"), QStringLiteral("case")};
    static const QRegularExpression firstWordRe(QStringLiteral("^([A-Za-z_\\p{L}]\\w*)"), QRegularExpression::UseUnicodePropertiesOption);
    const QString firstWord = firstWordRe.match(stripped).captured(1);
    const QChar lead = stripped[0];
    // A lone ":" is let through as well, for the case where the whole opening word was left out.
    const bool startsWithValue = lead.isLetterOrNumber() || lead == QLatin1Char('_') || lead == QLatin1Char('(')
        || lead == QLatin1Char('[') || lead == QLatin1Char('"') || lead == QLatin1Char('\'') || stripped == QLatin1String(":");
    // A misspelt or Turkish keyword is that keyword written otherwise, not a word left out before it.
    const bool keywordOtherwise = !keywordMisspeltAs(firstWord).isEmpty() || !keywordForTurkishWord(firstWord).isEmpty();
    // All the tests must hold. A line with a lambda has a ":" of its own, and a line such as "x =>
    // 3:" already has a better explanation in invalidSyntaxHint, so neither is taken for a block
    // without its word.
    if (stripped.endsWith(QLatin1Char(':')) && startsWithValue && !openers.contains(firstWord) && !stripped.contains(QLatin1String("lambda"))
        && !keywordOtherwise && invalidSyntaxHint(source).isEmpty()) {
        const QString head = stripped.left(stripped.size() - 1).trimmed();
        // Cut in the same way as `head`, so both hold the same stretch of the line; the patterns
        // test `head` and the sentences quote this one.
        const QString headShown = shown.left(shown.size() - 1).trimmed();
        const QString start = QStringLiteral("Bu satır «:» ile bitiyor, yani bir blok açıyor, ama başında bloğu açan sözcük yok.");
        if (head.isEmpty())
            return start + QStringLiteral(" Tek başına «:» bir «else:» ya da «try:» satırının kalanına benziyor; o sözcüğü yazın.");
        static const QRegularExpression loopShape(QStringLiteral("^[\\w\\s,()]+\\s+in\\s+\\S"), QRegularExpression::UseUnicodePropertiesOption);
        static const QRegularExpression callShape(QStringLiteral("^(\\w+)\\s*\\(\\s*(\\w*)[\\w\\s,=*]*\\)$"), QRegularExpression::UseUnicodePropertiesOption);
        // "i in range(5):" becomes "for i in range(5):". A head that starts with "not " is a
        // condition even when it holds an "in".
        if (loopShape.match(head).hasMatch() && !head.startsWith(QLatin1String("not ")))
            return start + QStringLiteral(" %1 bir döngüye benziyor: başına «for» yazın (for %2:).").arg(q(headShown), headShown);
        // "topla(a, b):" is a definition without its "def" when the first argument is "self", or
        // when the name is neither defined in the program nor a built-in. A call of a known
        // function goes on as a condition.
        if (const auto m = callShape.match(head); m.hasMatch()) {
            static const QRegularExpression defined(QStringLiteral("^\\s*def\\s+(\\w+)"), QRegularExpression::UseUnicodePropertiesOption);
            bool hasDef = false;
            for (const QString &l : code)
                hasDef = hasDef || defined.match(l).captured(1) == m.captured(1);
            if (m.captured(2) == QLatin1String("self") || (!hasDef && !isPythonBuiltin(m.captured(1))))
                return start + QStringLiteral(" %1 bir fonksiyon tanımına benziyor: başına «def» yazın (def %2:).").arg(q(headShown), headShown);
        }
        // A condition: after an if or elif of the same depth it may be another branch.
        QString previousHeader;
        // Walks up past blank and deeper lines to the nearest line of the same depth, and stops at
        // a shallower one, which closes the block. If that neighbour begins with "if" or "elif",
        // as for "x > 5:" after an "if x < 0:" block, "elif" is offered as well.
        for (int i = line - 1; i >= 0; --i) {
            if (code[i].trimmed().isEmpty())
                continue;
            if (indentOf(code[i]) < indentOf(code[line]))
                break;
            if (indentOf(code[i]) == indentOf(code[line])) {
                previousHeader = firstWordRe.match(code[i].trimmed()).captured(1);
                break;
            }
        }
        if (previousHeader == QLatin1String("if") || previousHeader == QLatin1String("elif"))
            return start + QStringLiteral(" %1 bir koşul: üstteki «if» bloğunun bir kolu ise başına «elif» yazın (elif %2:), "
                                          "yeni bir koşulsa «if».").arg(q(headShown), headShown);
        return start + QStringLiteral(" %1 bir koşul: başına «if» yazın (if %2:); bir döngüyse «while».").arg(q(headShown), headShown);
    }

    // A loop without its variable: the name its body reads that nothing gives a value.
    static const QRegularExpression loopWithoutName(QStringLiteral("^for\\s+in\\b"), QRegularExpression::UseUnicodePropertiesOption);
    if (loopWithoutName.match(stripped).hasMatch()) {
        // For "for in range(3):" over "print(i)" the body reads "print" and "i"; the built-in is
        // dropped and "i" is bound nowhere, so "for i in ...:" is offered.
        const QString name = onlyUnbound(usedNames(blockBody(code, line)), bound);
        const QString sentence = QStringLiteral("«for» ile «in» arasında döngü değişkeninin adı eksik.");
        if (name.isEmpty())
            return sentence + QStringLiteral(" Her turda sıradaki değeri alacak bir ad yazın (for ad in ...:).");
        return sentence + QStringLiteral(" Döngünün içinde %1 kullanılıyor ama ona hiçbir yerde değer verilmiyor; "
                                         "döngü değişkeni o olmalı: for %2 in ...:").arg(q(name), name);
    }

    // A function without its name: the one the program calls and never defines.
    static const QRegularExpression defWithoutName(QStringLiteral("^def\\s*\\("), QRegularExpression::UseUnicodePropertiesOption);
    if (defWithoutName.match(stripped).hasMatch()) {
        // An indented "def" is taken for a method, and its name is looked for behind a "."; one at
        // the margin is looked for among plain calls.
        const bool method = indentOf(code[line]) > 0;
        static const QRegularExpression plainCall(QStringLiteral("(?<![\\w.])(\\w+)\\s*\\("), QRegularExpression::UseUnicodePropertiesOption);
        static const QRegularExpression methodCall(QStringLiteral("\\.\\s*(\\w+)\\s*\\("), QRegularExpression::UseUnicodePropertiesOption);
        // Methods of the standard types and modules are called without a definition in the
        // program, so each would pass for the name that is sought.
        static const QStringList typeMethods = QStringLiteral(
            "append extend insert pop remove sort reverse index count copy clear keys values items get update "
            "setdefault split rsplit strip lstrip rstrip join replace upper lower title capitalize startswith "
            "endswith find rfind format isdigit isalpha isalnum isspace isupper islower zfill center ljust rjust "
            "read readline readlines write writelines close add discard union intersection difference encode "
            "decode now today strftime randint choice shuffle sqrt floor ceil")
                                                   .split(QLatin1Char(' '));
        QStringList called;
        auto it = (method ? methodCall : plainCall).globalMatch(wholeCode);
        while (it.hasNext()) {
            const QString n = it.next().captured(1);
            if (!isKeyword(n) && !isPythonBuiltin(n) && !typeMethods.contains(n))
                called << n;
        }
        // For "def (a, b):" in a program that calls "topla(2, 3)" the answer is "topla". The
        // sentence joins it to the rest of the line after "def", which gives "def topla(a, b):".
        const QString name = onlyUnbound(called, bound);
        const QString sentence = QStringLiteral("«def» ile «(» arasında fonksiyonun adı eksik.");
        if (name.isEmpty())
            return sentence + QStringLiteral(" Fonksiyona, çağırırken kullanacağınız adı verin (def ad(...):).");
        return sentence + QStringLiteral(" Programda %1 çağrılıyor ama hiçbir yerde tanımlanmıyor; adı o olmalı: def %2%3")
            .arg(q(name), name, shown.mid(3).trimmed());
    }

    // An assignment without the name it gives a value to.
    static const QRegularExpression assignWithoutName(QStringLiteral("^(=|[-+*/%]=|//=|\\*\\*=)(?!=)"), QRegularExpression::UseUnicodePropertiesOption);
    if (const auto m = assignWithoutName.match(stripped); m.hasMatch()) {
        const QString sign = m.captured(1);
        const QString sentence = QStringLiteral("Satır %1 ile başlıyor: %1 işaretinin solunda değer verilecek değişkenin adı eksik.").arg(q(sign));
        QString later;
        // Only the lines below are searched, since a value given here can be read there.
        for (int i = line + 1; i < code.size(); ++i)
            later += code[i] + QLatin1Char('\n');
        // Only a plain "=" gives a first value. "+=" and its like need a name that already has
        // one, so a name without a value would be wrong advice. "= 5" above "print(yas)" gives
        // "yas = 5".
        const QString name = sign == QLatin1String("=") ? onlyUnbound(usedNames(later), bound) : QString();
        if (name.isEmpty())
            return sentence + QStringLiteral(" Değeri hangi değişken alacaksa adını başa yazın (ad %1 ...).").arg(sign);
        return sentence + QStringLiteral(" Aşağıda %1 kullanılıyor ama ona hiçbir yerde değer verilmiyor; bu satır ona değer "
                                         "vermeli: %2 %3").arg(q(name), name, shown);
    }

    // A method or attribute without the value it belongs to, or with a sign between the two.
    static const QRegularExpression dotName(QStringLiteral("\\.\\s*([A-Za-z_\\p{L}]\\w*)"), QRegularExpression::UseUnicodePropertiesOption);
    for (auto it = dotName.globalMatch(stripped); it.hasNext();) {
        const auto m = it.next();
        const QString before = tokenBefore(stripped, int(m.capturedStart(0)));
        // The usual case: a value stands before the dot. A text's closing quote counts as well,
        // which is why the quotes were kept in the blanking.
        if (valueEnd(before))
            continue;
        const QString attribute = m.captured(1);
        const QString dotted = q(QStringLiteral(".") + attribute);
        // What remains before the dot is a sign. After "=", "(", "," and "[" a value may follow,
        // so there the owner's name was left out; any other sign may be a stray one between the
        // owner and its method.
        const bool sign = !before.isEmpty() && !before[0].isLetter() && before != QLatin1String("=") && before != QLatin1String("(")
            && before != QLatin1String(",") && before != QLatin1String("[");
        if (sign) {
            const int at = int(stripped.lastIndexOf(before, int(m.capturedStart(0))));
            // "liste - .append(3)" has "-" before the dot and "liste" before that, so the sentence
            // tells the learner to delete the sign and write "liste.append".
            const QString owner = tokenBefore(stripped, at);
            if (valueEnd(owner) && !isKeyword(owner))
                return QStringLiteral("%1 ile %2 arasında fazla bir %3 var: bir değerin metodu ya da özelliği noktayla hemen "
                                      "arkasından gelir. %3 işaretini silin (%4.%5).")
                    .arg(q(owner), dotted, q(before), owner, attribute);
        }
        QString sentence = before.isEmpty()
            ? QStringLiteral("Satır %1 ile başlıyor: noktadan önce gelmesi gereken değerin adı eksik (ad.%2).").arg(dotted, attribute)
            : QStringLiteral("%1 önünde %2 var: noktadan önce ise bir değerin adı gelmeli (ad.%3).").arg(dotted, q(before), attribute);
        QString name;
        // A line that begins with the dot inside a method most likely lacks its "self": ".ad = ad"
        // under "def __init__(self, ad):" leads to "self.ad".
        if (before.isEmpty())
            name = enclosingFirstParameter(code, line);
        if (name.isEmpty() && (before.isEmpty() || before == QLatin1String("=") || before == QLatin1String("(")
                               || before == QLatin1String(",") || before == QLatin1String("["))) {
            // The value given a name but never read again, or the one used with the same method elsewhere.
            name = single(unreadNames(code));
            // With no single unread name, the owners of the same attribute elsewhere are gathered
            // without repeats; the name is offered only if there is exactly one.
            if (name.isEmpty()) {
                // Made for this attribute, never shared: the hints are read off the GUI thread too.
                const QRegularExpression owner(QStringLiteral("(?<![\\w.])(\\w+)\\.") + QRegularExpression::escape(attribute)
                                                   + QStringLiteral("\\b"),
                                               QRegularExpression::UseUnicodePropertiesOption);
                QStringList owners;
                for (auto o = owner.globalMatch(wholeCode); o.hasNext();) {
                    const QString n = o.next().captured(1);
                    if (!owners.contains(n) && !isKeyword(n))
                        owners << n;
                }
                name = single(owners);
            }
        }
        if (!name.isEmpty())
            sentence += QStringLiteral(" Burada %1 olmalı: %2.%3").arg(q(name), name, attribute);
        return sentence;
    }
    static const QRegularExpression dotWithoutName(QStringLiteral("(\\w+)\\.\\s*\\("), QRegularExpression::UseUnicodePropertiesOption);
    if (const auto m = dotWithoutName.match(stripped); m.hasMatch()) {
        const QString sentence = QStringLiteral("%1 ile «(» arasında metodun adı eksik: %2.ad(...) gibi, noktadan sonra çağrılacak "
                                                "metodu yazın.").arg(q(m.captured(1) + QLatin1Char('.')), m.captured(1));
        // A method the program defines and never calls.
        static const QRegularExpression method(QStringLiteral("^\\s+def\\s+(\\w+)\\s*\\(\\s*self\\b"), QRegularExpression::UseUnicodePropertiesOption);
        // Candidates are indented functions whose first parameter is "self". Names with two
        // leading underscores are left out, because Python calls such methods itself and no call
        // would be found.
        QStringList uncalled;
        for (const QString &l : code) {
            const QString n = method.match(l).captured(1);
            if (n.isEmpty() || n.startsWith(QLatin1String("__")))
                continue;
            const QRegularExpression call(QStringLiteral("\\.\\s*") + QRegularExpression::escape(n) + QStringLiteral("\\b"),
                                          QRegularExpression::UseUnicodePropertiesOption);
            // Any use behind a dot counts, with or without parentheses, so a method that is only
            // handed on is not listed as uncalled.
            if (!call.match(wholeCode).hasMatch())
                uncalled << n;
        }
        if (const QString name = single(uncalled); !name.isEmpty())
            return sentence + QStringLiteral(" Sınıfta tanımlanan ama hiç çağrılmayan %1 olabilir: %2.%3(...)").arg(q(name), m.captured(1), name);
        return sentence;
    }

    // An import without the module's name: the one the program uses before a '.' and never imports.
    if (stripped == QLatin1String("import") || stripped.startsWith(QLatin1String("import ,"))) {
        static const QRegularExpression moduleUse(QStringLiteral("(?<![\\w.])(\\w+)\\.\\w"), QRegularExpression::UseUnicodePropertiesOption);
        QStringList modules;
        // In a program that uses "math.sqrt(4)" and binds no "math", the single candidate is
        // "math". Two different candidates leave only the general sentence.
        for (auto it = moduleUse.globalMatch(wholeCode); it.hasNext();) {
            const QString n = it.next().captured(1);
            if (!bound.contains(n) && !isKeyword(n) && !isPythonBuiltin(n) && !modules.contains(n))
                modules << n;
        }
        const QString sentence = QStringLiteral("«import» sözcüğünden sonra yüklenecek modülün adı eksik.");
        if (const QString name = single(modules); !name.isEmpty())
            return sentence + QStringLiteral(" Programda %1 kullanılıyor ama yüklenmiyor: import %2").arg(q(name), name);
        return sentence + QStringLiteral(" Kullanacağınız modülün adını yazın (örneğin import math).");
    }

    // A value left out between two signs: the one value the program gives a name and never reads.
    static const QRegularExpression gapLeft(QStringLiteral(
        "(\\(|,|\\w\\[|(?<![=!<>*/])(?:\\*\\*|//|[-+*/%<>|&])(?![=*/])|[=!<>]=|\\b(?:if|elif|while|in|and|or|not)\\b)\\s*"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    QRegularExpressionMatch m;
    // In a line whose text is left open, what is code and what is text is not known.
    const bool openText = errorLine.contains(QLatin1String("unterminated"));
    for (auto it = gapLeft.globalMatch(stripped); !openText && it.hasNext();) {
        const QRegularExpressionMatch c = it.next();
        const QString left = c.captured(1);
        const QChar next = c.capturedEnd(0) < stripped.size() ? stripped[c.capturedEnd(0)] : QChar();
        // "+" and "-" are not in this list because they can belong to the next value: "a * -b" has
        // no gap.
        const bool binary = !next.isNull() && QStringLiteral("*/%<>|&=!").contains(next);
        // What counts as a gap depends on the left side. "(" followed by ")" is an ordinary call,
        // so after "(" or "," only a further "," counts. After a sign the end of the line counts
        // too: "x = 3 +" and "if yas > :" both have gaps.
        bool isGap = false;
        if (left == QLatin1String("(") || left == QLatin1String(","))
            isGap = next == QLatin1Char(',');
        else if (left.endsWith(QLatin1Char('[')))
            isGap = next == QLatin1Char(']');
        else if (left[0].isLetter())
            isGap = next == QLatin1Char(':') || next == QLatin1Char(')') || binary;
        else
            isGap = next.isNull() || QStringLiteral(",)]:").contains(next) || binary;
        // The first gap in the line is kept and the later ones are not looked at.
        if (isGap) {
            m = c;
            break;
        }
    }
    if (m.hasMatch()) {
        // In an ordinary line, the value left out is likely the one name that is assigned and then
        // never read; with two such names nothing is offered.
        QString name = single(unreadNames(code));
        static const QRegularExpression defHeader(QStringLiteral("^def\\s+\\w+\\s*\\("), QRegularExpression::UseUnicodePropertiesOption);
        if (defHeader.match(stripped).hasMatch()) {
            // A parameter left out: the name the function's body reads that nothing gives a value.
            name = onlyUnbound(usedNames(blockBody(code, line)), bound);
        }
        // The name this very line gives a value has none yet to give.
        const QRegularExpression ownTarget(QStringLiteral("^") + QRegularExpression::escape(name) + QStringLiteral("\\s*[-+*/%]?=(?!=)"),
                                           QRegularExpression::UseUnicodePropertiesOption);
        // In "x = 3 +" the unread name may be x itself, and "x = 3 + x" would read x before it has
        // a value.
        if (!name.isEmpty() && ownTarget.match(stripped).hasMatch())
            name.clear();
        if (!name.isEmpty()) {
            const int at = int(m.capturedEnd(1));
            // The name goes right behind the left side. A word gets a blank first, so that "and"
            // and the name do not run together: "if a and :" with "b" gives "if a and b:". A blank
            // after the name is added only if something other than a blank, a closing bracket, ","
            // or ":" follows.
            const QString fixed = shown.left(at) + (m.captured(1).back().isLetter() ? QStringLiteral(" ") : QString()) + name
                + (at < shown.size() && !shown[at].isSpace() && shown[at] != QLatin1Char(')') && shown[at] != QLatin1Char(',')
                           && shown[at] != QLatin1Char(']') && shown[at] != QLatin1Char(':')
                       ? QStringLiteral(" ")
                       : QString())
                + shown.mid(at).trimmed();
            // The pattern took the character before "[" along to tell an index from a list; the
            // sentence names the bracket only.
            const QString left = m.captured(1).endsWith(QLatin1Char('[')) ? QStringLiteral("[") : m.captured(1);
            return QStringLiteral("%1 %2 sonra bir değer eksik. Programda %3 kullanılıyor ya da ona değer veriliyor ama "
                                  "burada olması gereken yerde yok; buraya o gelecek olabilir: %4")
                .arg(q(left), left[0].isLetter() ? QStringLiteral("sözcüğünden") : QStringLiteral("işaretinden"), q(name),
                     fixed.simplified());
        }
    }

    // A name, then a list, a dictionary or a text, with no sign between: an assignment or a
    // keyword argument without its '='.
    if (errorLine.startsWith(QLatin1String("SyntaxError: invalid syntax"))) {
        static const QRegularExpression statement(QStringLiteral("^([A-Za-z_\\p{L}]\\w*)\\s+([\\[{\"'])"),
                                                  QRegularExpression::UseUnicodePropertiesOption);
        // A built-in first word is left out, since print "x" is a call without its parentheses and
        // no assignment. The value is quoted from `shown`, because in `stripped` the inside of a
        // text is blank.
        if (const auto m = statement.match(stripped); m.hasMatch() && !isKeyword(m.captured(1)) && !isPythonBuiltin(m.captured(1)))
            return QStringLiteral("%1 ile %2 arasında bir işaret yok: %1 bu değeri alacaksa araya «=» yazın (%3 = %4).")
                .arg(q(m.captured(1)), q(m.captured(2)), m.captured(1), shown.mid(m.capturedStart(2)).trimmed());
        static const QRegularExpression argument(QStringLiteral("[(,]\\s*([A-Za-z_\\p{L}]\\w*)([\"'])"),
                                                 QRegularExpression::UseUnicodePropertiesOption);
        // A letter or two right before a quote can be a string prefix, as in print(f"..."), and is
        // then no parameter name. In print(a, end"") the word "end" is not on the list and gets
        // the hint about "=".
        static const QStringList prefixes = QStringLiteral("f r b u rb br fr rf").split(QLatin1Char(' '));
        if (const auto m = argument.match(stripped);
            m.hasMatch() && !isKeyword(m.captured(1)) && !prefixes.contains(m.captured(1).toLower()))
            return QStringLiteral("%1 ile arkasındaki değer bitişik: bir parametreye değer veriyorsanız araya «=» yazın (%1=...); "
                                  "iki ayrı değerse araya virgül («,») koyun.")
                .arg(q(m.captured(1)));
    }

    // Two names side by side before a call: one of them is extra, or a comma is missing.
    if (errorLine.startsWith(QLatin1String("SyntaxError"))) {
        static const QRegularExpression twoNames(QStringLiteral("(?<![\\w.])([A-Za-z_\\p{L}]\\w*)\\s+([A-Za-z_\\p{L}]\\w*)\\s*\\("),
                                                 QRegularExpression::UseUnicodePropertiesOption);
        // All pairs are gone through, since a keyword pair such as "return topla(" may stand
        // before the one that matters. In "print(toplam ekle(3))" the pair is "toplam" and "ekle".
        auto it = twoNames.globalMatch(stripped);
        while (it.hasNext()) {
            const auto m = it.next();
            if (isKeyword(m.captured(1)) || isKeyword(m.captured(2)))
                continue;
            // A name, then a value, at the statement's start is an assignment without its '='.
            if (m.capturedStart(0) == 0 && !errorLine.startsWith(QLatin1String("SyntaxError: Missing parentheses")))
                continue;
            return QStringLiteral("%1 ile %2 yan yana duruyor: iki ad arasında bir işaret yoksa biri fazladır. %2 yanlışlıkla "
                                  "yazıldıysa silin (%3(...)); iki ayrı değerse aralarına virgül («,»), hesapsa bir işlem "
                                  "işareti («+», «-», «*», «/») koyun.")
                .arg(q(m.captured(1)), q(m.captured(2)), m.captured(1));
        }
    }
    // No shape fitted: an empty text tells the caller that there is nothing to add.
    return QString();
}
