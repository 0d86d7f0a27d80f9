#include "syntaxhint.h"

#include <QRegularExpression>
#include <QStringList>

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
