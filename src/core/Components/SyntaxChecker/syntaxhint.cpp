#include "syntaxhint.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace {

// The line with every quoted text blanked and a comment cut off, so a "=>" inside a text or a
// comment is not taken for the slip.
QString codeOnly(const QString &line)
{
    QString out;
    QChar quote;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (!quote.isNull()) {
            if (c == QLatin1Char('\\')) {
                out += QStringLiteral("  ");
                ++i;
                continue;
            }
            if (c == quote)
                quote = QChar();
            out += QLatin1Char(' ');
            continue;
        }
        if (c == QLatin1Char('#'))
            break;
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            out += QLatin1Char(' ');
            continue;
        }
        out += c;
    }
    return out;
}

// One slip away: a letter changed, added, dropped, or two neighbours swapped.
bool oneSlipAway(const QString &a, const QString &b)
{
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
        return diff.size() == 2 && diff[1] == diff[0] + 1 && a[diff[0]] == b[diff[1]] && a[diff[1]] == b[diff[0]];
    }
    if (std::abs(la - lb) != 1)
        return false;
    const QString &s = la < lb ? a : b;
    const QString &l = la < lb ? b : a;
    int i = 0;
    while (i < s.size() && s[i] == l[i])
        ++i;
    return s.mid(i) == l.mid(i + 1);
}

} // namespace

QString invalidSyntaxHint(const QString &sourceLine)
{
    const QString code = codeOnly(sourceLine);
    const QString stripped = code.trimmed();
    struct Pattern {
        const char *regex;
        const char *hint;
    };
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
    if (m.hasMatch()) {
        static const QStringList keywords{
            QStringLiteral("while"), QStringLiteral("for"),    QStringLiteral("if"),     QStringLiteral("elif"),
            QStringLiteral("else"),  QStringLiteral("def"),    QStringLiteral("return"), QStringLiteral("import"),
            QStringLiteral("from"),  QStringLiteral("class"),  QStringLiteral("try"),    QStringLiteral("except"),
            QStringLiteral("with"),  QStringLiteral("global"), QStringLiteral("break"),  QStringLiteral("continue"),
            QStringLiteral("pass"),  QStringLiteral("lambda"), QStringLiteral("finally"), QStringLiteral("raise")};
        const QString word = m.captured(1);
        for (const QString &k : keywords) {
            if (word == k)
                continue;
            const bool capital = word.compare(k, Qt::CaseInsensitive) == 0;
            // A two-letter keyword is one slip from ordinary names ("of", "is"): only its
            // capital or its swapped letters count.
            const bool slip = k.size() < 3 ? word == QString(k).replace(0, 2, QString(k[1]) + k[0]) : oneSlipAway(word, k);
            if (capital || (slip && word.size() >= 2))
                return QStringLiteral(" It has the keyword '%1' misspelt as '%2'.").arg(k, word);
        }
    }
    return QString();
}

bool isPythonBuiltin(const QString &name)
{
    static const QStringList names = QStringLiteral(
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
        "staticmethod str sum super tuple type vars zip")
                                         .split(QLatin1Char(' '));
    return names.contains(name);
}

namespace {

bool valueEnd(const QString &token)
{
    if (token.isEmpty())
        return false;
    const QChar c = token.back();
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char(')') || c == QLatin1Char(']')
        || c == QLatin1Char('}') || c == QLatin1Char('"') || c == QLatin1Char('\'');
}

// The token of `line` that starts at `at` (a word, a number, a string, or one sign).
QString tokenAt(const QString &line, int at)
{
    if (at < 0 || at >= line.size())
        return QString();
    const QChar c = line[at];
    int e = at + 1;
    if (c.isLetterOrNumber() || c == QLatin1Char('_')) {
        while (e < line.size() && (line[e].isLetterOrNumber() || line[e] == QLatin1Char('_') || line[e] == QLatin1Char('.')))
            ++e;
    } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
        const int close = int(line.indexOf(c, at + 1));
        e = close < 0 ? int(line.size()) : close + 1;
    } else {
        static const QStringList two{QStringLiteral("=="), QStringLiteral("!="), QStringLiteral("<="),
                                     QStringLiteral(">="), QStringLiteral("+="), QStringLiteral("-="),
                                     QStringLiteral("**"), QStringLiteral("//"), QStringLiteral("->")};
        if (two.contains(line.mid(at, 2)))
            e = at + 2;
    }
    return line.mid(at, e - at);
}

// The last token of `line` before `at`.
QString tokenBefore(const QString &line, int at)
{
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
    const int col = int(caretPiece.indexOf(QLatin1Char('^')));
    if (col < 0 || caretPiece.trimmed().isEmpty() || caretPiece.trimmed().count(QLatin1Char('^')) != caretPiece.trimmed().size())
        return QString();
    const int width = int(caretPiece.count(QLatin1Char('^')));
    const QString line = sourcePiece;
    const auto q = [](const QString &s) { return QStringLiteral("«") + s + QStringLiteral("»"); };
    int lastCode = int(line.size());
    while (lastCode > 0 && line[lastCode - 1].isSpace())
        --lastCode;
    if (col >= lastCode) {
        const QString last = tokenBefore(line, lastCode);
        if (last.isEmpty())
            return QString();
        static const QString operators = QStringLiteral("+-*/%=<>,&|");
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
        const QString first = tokenAt(span, 0);
        const QString last = tokenBefore(span, int(span.size()));
        if (!first.isEmpty() && !last.isEmpty() && first != last)
            return QStringLiteral("%1 ile %2 arasında bir işaret eksik: değerleri ayırmak için virgül («,»), hesap için bir "
                                  "işlem işareti («+», «-», «*», «/») gerekir.").arg(q(first), q(last));
    }
    if (token.isEmpty())
        return QString();
    // A line that starts with a sign no statement starts with.
    int first = 0;
    while (first < line.size() && line[first].isSpace())
        ++first;
    const QString opening = tokenAt(line, first);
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
    if (valueEnd(before) && !token.isEmpty() && (token[0].isLetterOrNumber() || token[0] == QLatin1Char('_')
                                                 || token[0] == QLatin1Char('"') || token[0] == QLatin1Char('\'')
                                                 || token[0] == QLatin1Char('(')))
        return QStringLiteral("Python %1 sözcüğünde durdu: %2 ile %1 arasında genellikle bir işaret durur (virgül «,», bir işlem "
                              "işareti «+», «-», «*», «/» ya da iki nokta «:»); ya da bu iki sözcükten biri fazla.").arg(q(token), q(before));
    return QStringLiteral("Python bu satırda %1 işaretinde durdu: bu işaret burada beklenmiyor ya da hemen önünde bir şey "
                          "eksik%2.").arg(q(token), before.isEmpty() ? QString() : QStringLiteral(" (önündeki: %1)").arg(q(before)));
}
