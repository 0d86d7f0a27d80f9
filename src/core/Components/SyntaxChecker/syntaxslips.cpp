#include "syntaxslips.h"

#include "fixcheck.h"
#include "syntaxslipcontext.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <functional>
#include <optional>

using namespace pytok;
using namespace slips;

namespace {

// Every line where `rename` changes a token, as it then reads (the tokens of each line given with
// their index; an empty result leaves the token).
std::vector<std::pair<int, QString>> renamed(const QStringList &program,
                                             const std::function<QString(const QVector<Tok> &, int)> &rename)
{
    std::vector<std::pair<int, QString>> lines;
    for (int l = 0; l < program.size(); ++l) {
        const QVector<Tok> t = lex(program[l]);
        QString text = program[l];
        bool changed = false;
        for (int i = int(t.size()) - 1; i >= 0; --i) {
            const QString to = rename(t, i);
            if (to.isNull())
                continue;
            text.replace(t[i].start, t[i].end - t[i].start, to);
            changed = true;
        }
        if (changed)
            lines.push_back({l, text});
    }
    return lines;
}

bool nameUsed(const QStringList &program, const QString &name)
{
    for (const QString &l : program)
        for (const Tok &t : lex(l))
            if (t.kind == Tok::Name && t.text == name)
                return true;
    return false;
}

QString freeName(const QStringList &program, const QString &wanted)
{
    QString name = wanted;
    for (int n = 2; nameUsed(program, name) && n < 100; ++n)
        name = wanted + QString::number(n);
    return name;
}

// --- the classes, each read from the reported line -----------------------------------------------

// The line with the colon a block's first line ends with, where it lacks it (the keyword written
// otherwise and the colon left out are one slip to the learner).
QString withBlockColon(const QString &line)
{
    static const QStringList openers = QStringLiteral("if elif else while for def class try except finally with")
                                           .split(QLatin1Char(' '));
    const QVector<Tok> t = lex(line);
    if (t.isEmpty() || t[0].kind != Tok::Name || !openers.contains(t[0].text) || isOp(t.last(), ":"))
        return line;
    const int end = codeEnd(t);
    return line.left(end) + QLatin1Char(':') + line.mid(end);
}

// The Turkish words of one line that stand where a keyword must, put right: the line as it
// should read, and its first word and keyword; nullopt when there is none. On the reported line a
// word inside an expression (ve, değil, doğru ...) counts where the interpreter stopped at it or
// with a statement's word; on another line, where the program gives it no value.
struct TurkishLine {
    QString fixed;
    int column = 0;
    QString word;
    QString keyword;
};

std::optional<TurkishLine> turkishLine(const QString &line, const QSet<QString> &bound,
                                       const std::function<bool(int)> &atCaret)
{
    const QVector<Tok> t = lex(line);
    if (t.isEmpty())
        return std::nullopt;
    static const QStringList statementWords = QStringLiteral("if else while for print return def class try break import except")
                                                  .split(QLatin1Char(' '));
    struct Swap {
        int from;
        int to;
        QString keyword;
    };
    std::vector<Swap> swaps;
    bool statement = false;
    int i = 0;
    const auto meaning = [](const Tok &k) { return k.kind == Tok::Name ? keywordForTurkishWord(k.text) : QString(); };
    // "yoksa eğer", "değilse eğer": one keyword of two words.
    if (t.size() > 1 && (meaning(t[0]) == QLatin1String("else") || isWord(t[0], "else"))
        && (meaning(t[1]) == QLatin1String("if") || isWord(t[1], "if")) && !(isWord(t[0], "else") && isWord(t[1], "if"))) {
        swaps.push_back({t[0].start, t[1].end, QStringLiteral("elif")});
        statement = true;
        i = 2;
    }
    for (; i < t.size(); ++i) {
        const QString keyword = meaning(t[i]);
        if (keyword.isEmpty())
            continue;
        const Tok *next = i + 1 < t.size() ? &t[i + 1] : nullptr;
        // A name given a value or one with an attribute is the learner's own.
        if (next && (assigns(*next) || isOp(*next, ".") || isOp(*next, ",")))
            continue;
        if (statementWords.contains(keyword)) {
            // Alone on its line, a word is an ordinary name ("kır", "dene" as a value).
            if (i != 0 || (!next && keyword != QLatin1String("break")) || bound.contains(t[i].text))
                continue;
            statement = true;
            if (keyword == QLatin1String("print") && next && !isOp(*next, "(")) {
                // "yazdır 'merhaba'": the call's brackets go in with the keyword.
                const int end = codeEnd(t);
                swaps.push_back({t[0].start, end, QStringLiteral("print(") + line.mid(next->start, end - next->start) + QLatin1Char(')')});
                break;
            }
            swaps.push_back({t[i].start, t[i].end, keyword});
        } else {
            if (bound.contains(t[i].text) || (next && isOp(*next, "(")))
                continue;
            if (!statement && !atCaret(i))
                continue;
            swaps.push_back({t[i].start, t[i].end, keyword});
        }
    }
    if (swaps.empty())
        return std::nullopt;
    // The built-ins the same line calls by their Turkish names go with the keyword, so that the line
    // as it should read runs too (a function of the learner's own with such a name stays).
    static const QHash<QString, QString> builtins{
        {QStringLiteral("yazdır"), QStringLiteral("print")}, {QStringLiteral("yazdir"), QStringLiteral("print")},
        {QStringLiteral("girdi"), QStringLiteral("input")},  {QStringLiteral("aralık"), QStringLiteral("range")},
        {QStringLiteral("aralik"), QStringLiteral("range")}, {QStringLiteral("uzunluk"), QStringLiteral("len")},
        {QStringLiteral("tamsayı"), QStringLiteral("int")},  {QStringLiteral("tamsayi"), QStringLiteral("int")}};
    for (int k = 1; k + 1 < t.size(); ++k)
        if (t[k].kind == Tok::Name && builtins.contains(t[k].text) && isOp(t[k + 1], "(") && !bound.contains(t[k].text)
            && !isOp(t[k - 1], ".") && swaps.front().to <= t[k].start)
            swaps.push_back({t[k].start, t[k].end, builtins.value(t[k].text)});
    std::sort(swaps.begin(), swaps.end(), [](const Swap &a, const Swap &b) { return a.from < b.from; });
    QString fixed = line;
    for (auto it = swaps.rbegin(); it != swaps.rend(); ++it)
        fixed.replace(it->from, it->to - it->from, it->keyword);
    const Swap &first = swaps.front();
    const bool call = first.keyword.startsWith(QLatin1String("print("));
    return TurkishLine{withBlockColon(fixed), first.from, call ? t[0].text : line.mid(first.from, first.to - first.from),
                       call ? QStringLiteral("print") : first.keyword};
}

// A Turkish word where a keyword must stand: eğer, değilse, yoksa eğer, iken, için, tanımla ...
// The learner writes them so throughout: the program's other lines are put right with it.
void turkishKeywords(Slips &s)
{
    const std::optional<TurkishLine> here = turkishLine(s.line, s.bound(), [&s](int i) { return s.nearCaret(i); });
    if (!here)
        return;
    std::vector<std::pair<int, QString>> lines;
    for (int l = 0; l < s.program().size(); ++l) {
        if (l == s.L) {
            lines.push_back({l, here->fixed});
            continue;
        }
        if (const auto other = turkishLine(s.program()[l], s.bound(), [](int) { return false; }))
            lines.push_back({l, other->fixed});
    }
    s.addLines(QStringLiteral("turkish-keyword"), here->column, here->word, here->keyword, lines);
    // The reported line alone, where another line's word is the learner's own after all.
    if (lines.size() > 1)
        s.addLine(QStringLiteral("turkish-keyword"), here->column, here->word, here->keyword, here->fixed);
}

// A keyword one slip away: "whiel", "esle", "If".
void misspeltKeyword(Slips &s)
{
    const QVector<Tok> &t = s.toks;
    if (t.size() < 2 || t[0].kind != Tok::Name)
        return;
    const QString keyword = keywordMisspeltAs(t[0].text);
    if (keyword.isEmpty() || s.bound().contains(t[0].text))
        return;
    const Tok &next = t[1];
    const bool operand = next.kind != Tok::Op || isOp(next, "(") || isOp(next, "[");
    const bool bare = isOp(next, ":")
        && (keyword == QLatin1String("else") || keyword == QLatin1String("try") || keyword == QLatin1String("finally"));
    if (!operand && !bare)
        return;
    s.addLine(QStringLiteral("misspelt-keyword"), t[0].start, t[0].text, keyword,
              withBlockColon(s.line.left(t[0].start) + keyword + s.line.mid(t[0].end)));
}

// The words of other languages where Python has its own: "elseif", "function", "var x = 1", a
// "//" comment.
void otherLanguage(Slips &s)
{
    const QVector<Tok> &t = s.toks;
    if (t.isEmpty())
        return;
    const auto replaceFirst = [&s, &t](const QString &with, int to) {
        const QString fixed = s.line.left(t[0].start) + with + s.line.mid(to);
        s.addLine(QStringLiteral("other-language"), t[0].start, s.line.mid(t[0].start, to - t[0].start).trimmed(), with.trimmed(),
                  withBlockColon(fixed));
    };
    static const QStringList elifs = QStringLiteral("elseif elsif elsf").split(QLatin1Char(' '));
    static const QStringList defs = QStringLiteral("function func fun fn").split(QLatin1Char(' '));
    static const QStringList declarations = QStringLiteral("var let const dim").split(QLatin1Char(' '));
    if (t.size() >= 2 && t[0].kind == Tok::Name && elifs.contains(t[0].text) && !isOp(t[1], "="))
        replaceFirst(QStringLiteral("elif"), t[0].end);
    else if (t.size() >= 3 && t[0].kind == Tok::Name && defs.contains(t[0].text) && t[1].kind == Tok::Name && isOp(t[2], "("))
        replaceFirst(QStringLiteral("def"), t[0].end);
    else if (t.size() >= 3 && t[0].kind == Tok::Name && declarations.contains(t[0].text) && t[1].kind == Tok::Name
             && (assigns(t[2]) || isOp(t[2], ":")))
        replaceFirst(QString(), t[1].start);
    else if (isOp(t[0], "//"))
        s.addLine(QStringLiteral("other-language"), t[0].start, QStringLiteral("//"), QStringLiteral("#"),
                  s.line.left(t[0].start) + QLatin1Char('#') + s.line.mid(t[0].end));
}

// "elif:" without its condition: else.
void elifBare(Slips &s)
{
    const QVector<Tok> &t = s.toks;
    if (t.size() == 2 && isWord(t[0], "elif") && isOp(t[1], ":"))
        s.addLine(QStringLiteral("else-condition"), t[0].start, QStringLiteral("elif"), QStringLiteral("else"),
                  s.line.left(t[0].start) + QStringLiteral("else") + s.line.mid(t[0].end));
}

// "from math import sqrt()", "import random()": the names imported, not called.
void importCall(Slips &s)
{
    const QVector<Tok> &t = s.toks;
    if (t.size() < 4 || (!isWord(t[0], "import") && !isWord(t[0], "from")))
        return;
    QString fixed = s.line;
    int column = -1;
    for (int i = int(t.size()) - 2; i > 0; --i)
        if (isOp(t[i], "(") && isOp(t[i + 1], ")") && t[i - 1].kind == Tok::Name) {
            fixed.remove(t[i - 1].end, t[i + 1].end - t[i - 1].end);
            column = t[i].start;
        }
    if (column >= 0)
        s.addLine(QStringLiteral("import-brackets"), column, QStringLiteral("()"), QString(), fixed);
}

// "else if x:" for elif, and a condition after else.
void elseForms(Slips &s)
{
    const QVector<Tok> &t = s.toks;
    if (t.size() < 2 || !isWord(t[0], "else") || isOp(t[1], ":"))
        return;
    const bool elseIf = isWord(t[1], "if");
    const int to = elseIf ? t[1].end : t[0].end;
    const int end = codeEnd(t);
    const QString fixed = s.line.left(t[0].start) + QStringLiteral("elif") + s.line.mid(to, end - to)
        + (isOp(t.last(), ":") ? QString() : QStringLiteral(":")) + s.line.mid(end);
    s.addLine(elseIf ? QStringLiteral("else-if") : QStringLiteral("else-condition"), t[0].start,
              s.line.mid(t[0].start, to - t[0].start), QStringLiteral("elif"), fixed);
}

// A keyword the statement's form needs between its parts: for ... in, from ... import, and the
// word that opens a def or a for line.
void keywordMissing(Slips &s)
{
    const QVector<Tok> &t = s.toks;
    const int n = int(t.size());
    const auto has = [&t](const char *word) {
        return std::any_of(t.begin(), t.end(), [word](const Tok &k) { return isWord(k, word); });
    };
    const auto insertAt = [&s](int at, const QString &word) {
        s.addLine(QStringLiteral("keyword-missing"), at, QString(), word, s.line.left(at) + word + QLatin1Char(' ') + s.line.mid(at));
    };
    if (n >= 3 && isWord(t[0], "for") && !has("in")) {
        // The loop's names (a, b or (a, b)), then the value: two names side by side end them.
        int k = 1;
        while (k < n && ((t[k].kind == Tok::Name && !isPythonKeyword(t[k].text)) || isOp(t[k], ",") || isOp(t[k], "(")
                         || isOp(t[k], ")"))) {
            if (k > 1 && t[k].kind == Tok::Name && (t[k - 1].kind == Tok::Name || isOp(t[k - 1], ")")))
                break;
            ++k;
        }
        if (k > 1 && k < n && !isOp(t[k], ":"))
            insertAt(t[k].start, QStringLiteral("in"));
        return;
    }
    if (n >= 3 && isWord(t[0], "from") && !has("import") && t[1].kind == Tok::Name) {
        int k = 2;
        while (k + 1 < n && isOp(t[k], ".") && t[k + 1].kind == Tok::Name)
            k += 2;
        if (k < n && (t[k].kind == Tok::Name || isOp(t[k], "*") || isOp(t[k], "(")))
            insertAt(t[k].start, QStringLiteral("import"));
        return;
    }
    // A block's first line without its opening word ("topla(a, b):", "harf in metin:").
    if (n < 3 || t[0].kind != Tok::Name || isPythonKeyword(t[0].text) || !isOp(t.last(), ":")
        || !keywordMisspeltAs(t[0].text).isEmpty() || !keywordForTurkishWord(t[0].text).isEmpty())
        return;
    if (isOp(t[1], "(") && closerIndex(t, 1) == n - 2) {
        for (int i = 2; i < n - 2; ++i)
            if (t[i].kind == Tok::Op && !isOp(t[i], ",") && !isOp(t[i], "=") && !isOp(t[i], "*") && !isOp(t[i], "**"))
                return;
        static const QRegularExpression defined(QStringLiteral("^\\s*def\\s+(\\w+)"), QRegularExpression::UseUnicodePropertiesOption);
        bool hasDef = false;
        for (const QString &l : s.program())
            hasDef = hasDef || defined.match(l).captured(1) == t[0].text;
        if ((n > 3 && isWord(t[2], "self")) || (!hasDef && !isPythonBuiltin(t[0].text)))
            insertAt(t[0].start, QStringLiteral("def"));
        return;
    }
    for (int k = 1; k < n - 2; ++k) {
        if (isWord(t[k], "in")) {
            insertAt(t[0].start, QStringLiteral("for"));
            return;
        }
        if (t[k].kind != Tok::Name && !isOp(t[k], ","))
            return;
    }
}

// "x = 'a' if y": the conditional expression without its else; which value the learner meant is
// not known, so it is named in words.
void conditionalElse(Slips &s)
{
    if (!s.place.message.startsWith(QLatin1String("expected 'else' after 'if' expression")))
        return;
    // The last "if" that stands after a value, and where its condition ends: a comma or a closing
    // bracket of its own depth, or the line's end.
    const QVector<Tok> &t = s.toks;
    int at = -1;
    for (int i = 1; i < t.size(); ++i)
        if (isWord(t[i], "if"))
            at = i;
    if (at < 0)
        return;
    int end = codeEnd(t);
    int depth = 0;
    for (int i = at + 1; i < t.size(); ++i) {
        if (opens(t[i]))
            ++depth;
        else if ((closes(t[i]) && --depth < 0) || (depth == 0 && (isOp(t[i], ",") || isOp(t[i], ":")))) {
            end = t[i - 1].end;
            break;
        }
    }
    s.addLine(QStringLiteral("conditional-else"), end, QString(), QStringLiteral("else"),
              s.line.left(end) + QStringLiteral(" else None") + s.line.mid(end), true);
}

// "import sqrt from math".
void importOrder(Slips &s)
{
    const QVector<Tok> &t = s.toks;
    if (t.size() < 4 || !isWord(t[0], "import"))
        return;
    int from = -1;
    for (int i = 2; i < t.size(); ++i)
        if (isWord(t[i], "from"))
            from = i;
    if (from < 2 || from + 1 >= t.size())
        return;
    for (int i = from + 1; i < t.size(); ++i)
        if (t[i].kind != Tok::Name && !isOp(t[i], "."))
            return;
    const int end = codeEnd(t);
    const QString names = s.line.mid(t[1].start, t[from - 1].end - t[1].start);
    const QString module = s.line.mid(t[from + 1].start, end - t[from + 1].start);
    s.addLine(QStringLiteral("import-order"), t[0].start, s.line.mid(t[0].start, end - t[0].start),
              QStringLiteral("from %1 import %2").arg(module, names),
              s.lead + QStringLiteral("from %1 import %2").arg(module, names) + s.line.mid(end));
}

// "0 = toplam", "topla(x, y) = sonuc": the value on the left, the name on the right. Swapped when
// the name is what the line gives a value (it had none before, or the left side reads it); a name
// that already has a value, set equal to a sum of others, is an equation: named in words.
void assignmentOrder(Slips &s)
{
    const QVector<Tok> &t = s.toks;
    if (!s.place.message.startsWith(QLatin1String("cannot assign to")) || t.size() < 3 || isPythonKeyword(t[0].text))
        return;
    int eq = -1;
    int depth = 0;
    for (int i = 0; i < t.size(); ++i) {
        if (opens(t[i]))
            ++depth;
        else if (closes(t[i]))
            --depth;
        else if (depth == 0 && assigns(t[i])) {
            if (eq >= 0)
                return;
            eq = i;
        }
    }
    if (eq < 1 || !isOp(t[eq], "=") || eq != t.size() - 2 || t[eq + 1].kind != Tok::Name || isPythonKeyword(t[eq + 1].text))
        return;
    const QString name = t[eq + 1].text;
    const QString left = s.line.mid(t[0].start, t[eq - 1].end - t[0].start);
    bool read = false;
    for (int i = 0; i < eq; ++i)
        read = read || (t[i].kind == Tok::Name && t[i].text == name);
    const bool hadValue = namesGivenAValue(s.program().mid(0, s.L)).contains(name);
    s.addLine(QStringLiteral("assignment-order"), t[0].start, left, name,
              s.lead + name + QStringLiteral(" = ") + left + s.line.mid(codeEnd(t)), !read && hadValue);
}

// "eğer x > 5 ise:", "if x > 5 then:": a word of another language between the condition and its colon.
void thenWord(Slips &s)
{
    const QVector<Tok> &t = s.toks;
    const int n = int(t.size());
    static const QStringList openers = QStringLiteral("if elif while").split(QLatin1Char(' '));
    if (n < 4 || !isOp(t.last(), ":") || t[n - 2].kind != Tok::Name
        || (t[n - 2].text != QLatin1String("ise") && t[n - 2].text != QLatin1String("then")))
        return;
    const QString first = keywordForTurkishWord(t[0].text).isEmpty() ? t[0].text : keywordForTurkishWord(t[0].text);
    if (!openers.contains(first) && !(first == QLatin1String("else") && n > 4))
        return;
    // With the keyword's own Turkish word put right too.
    QString head = s.line.left(t[n - 3].end);
    if (first != t[0].text)
        head.replace(t[0].start, t[0].end - t[0].start, first);
    s.addLine(QStringLiteral("extra-word"), t[n - 2].start, t[n - 2].text, QString(), head + s.line.mid(t[n - 2].end));
}

// "return sonuc = a + b".
void returnAssignment(Slips &s)
{
    const QVector<Tok> &t = s.toks;
    if (t.size() < 4 || !isWord(t[0], "return") || t[1].kind != Tok::Name || !isOp(t[2], "="))
        return;
    // A name that has a value already (a parameter): the "=" may as well be a comparison's. A
    // function's own name is no value to compare with: the result was named after it.
    QStringList others = s.program();
    others.removeAt(s.L);
    static const QRegularExpression defName(QStringLiteral("^\\s*def\\s+([^\\W\\d]\\w*)"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    const bool function = std::any_of(others.cbegin(), others.cend(), [&](const QString &l) {
        const QRegularExpressionMatch d = defName.match(l);
        return d.hasMatch() && d.captured(1) == t[1].text;
    });
    if (!function && namesGivenAValue(others).contains(t[1].text))
        return;
    s.addLine(QStringLiteral("return-assignment"), t[1].start, s.line.mid(t[1].start, t[3].start - t[1].start), QString(),
              s.line.left(t[1].start) + s.line.mid(t[3].start));
}

// Whether the keyword at `i` of a line's tokens stands where a name does.
bool keywordAsName(const QVector<Tok> &t, int i)
{
    static const QStringList ending = QStringLiteral("pass break continue return yield else try finally").split(QLatin1Char(' '));
    static const QStringList after = QStringLiteral(") ] } , . = += -= *= /= //= %= **= + * / % // ** == != < > <= >=")
                                         .split(QLatin1Char(' '));
    const Tok *next = i + 1 < t.size() ? &t[i + 1] : nullptr;
    if (i == 0 && next && (assigns(*next) || isOp(*next, ",")))
        return true;
    if (i > 0 && isWord(t[i - 1], "for") && next && isWord(*next, "in"))
        return true;
    if (i > 2 && isWord(t[0], "def") && (isOp(t[i - 1], "(") || isOp(t[i - 1], ",")))
        return next && (isOp(*next, ",") || isOp(*next, ")") || isOp(*next, "="));
    if (i == 0)
        return false;
    if (!next)
        return !ending.contains(t[i].text);
    return next->kind == Tok::Op && after.contains(next->text);
}

// "class = '9A'": a keyword given a value; renamed wherever it stands for that name.
void keywordName(Slips &s)
{
    const QVector<Tok> &t = s.toks;
    static const QStringList constants{QStringLiteral("True"), QStringLiteral("False"), QStringLiteral("None")};
    int k = -1;
    if (t.size() >= 2 && t[0].kind == Tok::Name && isPythonKeyword(t[0].text) && (assigns(t[1]) || isOp(t[1], ",")))
        k = 0;
    else if (t.size() >= 4 && isWord(t[0], "for") && t[1].kind == Tok::Name && isPythonKeyword(t[1].text) && isWord(t[2], "in"))
        k = 1;
    else if (t.size() >= 5 && isWord(t[0], "def") && isOp(t[2], "("))
        for (int i = 3; i < t.size() && k < 0; ++i)
            if (t[i].kind == Tok::Name && isPythonKeyword(t[i].text) && i + 1 < t.size()
                && (isOp(t[i + 1], ",") || isOp(t[i + 1], ")") || isOp(t[i + 1], "=")) && (isOp(t[i - 1], "(") || isOp(t[i - 1], ",")))
                k = i;
    if (k < 0 || constants.contains(t[k].text))
        return;
    const QString keyword = t[k].text;
    const QString name = freeName(s.program(), keyword + QLatin1Char('_'));
    const auto lines = renamed(s.program(), [&](const QVector<Tok> &line, int i) {
        return line[i].kind == Tok::Name && line[i].text == keyword && keywordAsName(line, i) ? name : QString();
    });
    // A use in an f-string's braces is not renamed with the others: the row then names the new
    // name and no line.
    const QRegularExpression inBraces(QStringLiteral("[fF][\"'].*\\{[^}]*(?<!\\w)%1(?!\\w)").arg(keyword),
                                      QRegularExpression::UseUnicodePropertiesOption);
    bool elsewhere = false;
    for (int l = 0; l < s.program().size() && !elsewhere; ++l)
        elsewhere = l != s.L && s.program()[l].contains(inBraces);
    s.addLines(QStringLiteral("keyword-name"), t[k].start, keyword, name, lines, elsewhere);
}

// "1kg_fiyat = 45.5": a name that starts with a digit, given a value somewhere; renamed with its
// digits at the end.
void nameDigit(Slips &s)
{
    static const QRegularExpression shape(QStringLiteral("^(\\d+)_*([^\\W\\d_]\\w*)$"), QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression number(QStringLiteral("^(0[xX][0-9a-fA-F_]+|0[bB][01_]+|0[oO][0-7_]+|[\\d_]*\\.?[\\d_]*([eE][-+]?\\d+)?[jJ]?)$"));
    QString old;
    QRegularExpressionMatch m;
    int column = -1;
    for (int i = 0; i < s.toks.size() && old.isEmpty(); ++i) {
        const Tok &k = s.toks[i];
        if (k.kind != Tok::Number || number.match(k.text).hasMatch())
            continue;
        m = shape.match(k.text);
        if (m.hasMatch()) {
            old = k.text;
            column = k.start;
        }
    }
    if (old.isEmpty())
        return;
    bool given = false;
    for (const QString &l : s.program()) {
        const QVector<Tok> t = lex(l);
        given = given || (t.size() >= 2 && t[0].kind == Tok::Number && t[0].text == old && assigns(t[1]));
    }
    if (!given)
        return;
    const QString name = freeName(s.program(), m.captured(2) + m.captured(1));
    const auto lines = renamed(s.program(), [&](const QVector<Tok> &line, int i) {
        return line[i].kind == Tok::Number && line[i].text == old ? name : QString();
    });
    s.addLines(QStringLiteral("name-digit"), column, old, name, lines);
}

// "ogrenci adi = ...": a name with a blank, joined with '_' wherever its words stand side by side.
void nameBlank(Slips &s)
{
    const QVector<Tok> &t = s.toks;
    int k = 0;
    while (k < t.size() && t[k].kind == Tok::Name && !isPythonKeyword(t[k].text))
        ++k;
    if (k < 2 || k >= t.size() || !assigns(t[k]) || !keywordMisspeltAs(t[0].text).isEmpty()
        || !keywordForTurkishWord(t[0].text).isEmpty() || isPythonBuiltin(t[0].text))
        return;
    QStringList words;
    for (int i = 0; i < k; ++i)
        words << t[i].text;
    const QString name = words.join(QLatin1Char('_'));
    // Every run of these words, side by side, becomes the one name.
    std::vector<std::pair<int, QString>> joined;
    for (int l = 0; l < s.program().size(); ++l) {
        const QVector<Tok> line = lex(s.program()[l]);
        QString text = s.program()[l];
        bool changed = false;
        for (int i = int(line.size()) - int(words.size()); i >= 0; --i) {
            bool run = true;
            for (int w = 0; w < words.size() && run; ++w)
                run = line[i + w].kind == Tok::Name && line[i + w].text == words[w]
                    && (w == 0 || text.mid(line[i + w - 1].end, line[i + w].start - line[i + w - 1].end).trimmed().isEmpty());
            if (!run)
                continue;
            text.replace(line[i].start, line[i + int(words.size()) - 1].end - line[i].start, name);
            changed = true;
        }
        if (changed)
            joined.push_back({l, text});
    }
    s.addLines(QStringLiteral("name-blank"), t[0].start, s.line.mid(t[0].start, t[k - 1].end - t[0].start), name, joined);
}

// The parameters of the function `name` the program defines (each as written), or nullopt.
std::optional<QStringList> parametersOf(const QStringList &program, const QString &name)
{
    for (const QString &l : program) {
        const QVector<Tok> t = lex(l);
        if (t.size() < 4 || !isWord(t[0], "def") || t[1].text != name || !isOp(t[2], "("))
            continue;
        const int close = closerIndex(t, 2);
        if (close < 0)
            return std::nullopt;
        QStringList params;
        for (const auto &[a, b] : commaParts(t, 2, close))
            params << l.mid(t[a].start, t[b - 1].end - t[a].start);
        return params;
    }
    return std::nullopt;
}

// "print('a', sep=': ', x)": a plain value after one given by name.
void argumentOrder(Slips &s)
{
    if (!s.place.message.startsWith(QLatin1String("positional argument follows keyword argument")))
        return;
    const QVector<Tok> &t = s.toks;
    static const QStringList builtins = QStringLiteral("print sorted max min sum round open range enumerate zip input int float str len list dict set abs pow format")
                                            .split(QLatin1Char(' '));
    for (int o = 1; o < t.size(); ++o) {
        if (!isOp(t[o], "(") || t[o - 1].kind != Tok::Name || (o >= 2 && isOp(t[o - 2], ".")))
            continue;
        const int close = closerIndex(t, o);
        if (close < 0)
            continue;
        struct Arg {
            QString text;
            QString name; // a value given by name
        };
        std::vector<Arg> args;
        bool star = false;
        for (const auto &[a, b] : commaParts(t, o, close)) {
            Arg arg{s.line.mid(t[a].start, t[b - 1].end - t[a].start), QString()};
            if (b - a >= 3 && t[a].kind == Tok::Name && isOp(t[a + 1], "="))
                arg.name = t[a].text;
            star = star || isOp(t[a], "*") || isOp(t[a], "**");
            args.push_back(arg);
        }
        int lastPlain = -1;
        for (int i = 0; i < int(args.size()); ++i)
            if (args[size_t(i)].name.isEmpty())
                lastPlain = i;
        bool follows = false;
        for (int i = 0; i < lastPlain; ++i)
            follows = follows || !args[size_t(i)].name.isEmpty();
        if (!follows || star)
            continue;
        const QString callee = t[o - 1].text;
        const std::optional<QStringList> params = parametersOf(s.program(), callee);
        QStringList plainNames; // the parameters the plain values then fill
        int plains = 0;
        for (const Arg &a : args)
            plains += a.name.isEmpty();
        QStringList order;
        bool dropNames = false;
        if (params) {
            // Values given by name, in the parameters' own order before the plain ones: the names
            // go, the values stay where they stand.
            dropNames = true;
            int p = 0;
            for (int i = 0; i < lastPlain && dropNames; ++i, ++p) {
                const QString param = p < params->size() ? params->at(p).section(QLatin1Char('='), 0, 0).trimmed() : QString();
                dropNames = args[size_t(i)].name.isEmpty() || args[size_t(i)].name == param;
            }
            for (int i = 0; i < plains && i < params->size(); ++i)
                plainNames << params->at(i).section(QLatin1Char('='), 0, 0).trimmed();
        } else if (!builtins.contains(callee)) {
            continue;
        }
        QStringList texts;
        if (dropNames) {
            for (int i = 0; i < int(args.size()); ++i)
                texts << (i < lastPlain && !args[size_t(i)].name.isEmpty()
                              ? args[size_t(i)].text.section(QLatin1Char('='), 1).trimmed()
                              : args[size_t(i)].text);
        } else {
            for (const Arg &a : args) {
                if (a.name.isEmpty())
                    texts << a.text;
                else if (plainNames.contains(a.name))
                    return; // moved back, it would take a plain value's place
            }
            for (const Arg &a : args)
                if (!a.name.isEmpty())
                    texts << a.text;
        }
        const Arg &first = *std::find_if(args.begin(), args.end(), [](const Arg &a) { return !a.name.isEmpty(); });
        s.addLine(QStringLiteral("argument-order"), t[o].end, first.text, QString(),
                  s.line.left(t[o].end) + texts.join(QStringLiteral(", ")) + s.line.mid(t[close].start));
        return;
    }
}

// "def selamla(mesaj='Merhaba', ad):": a parameter without a default after one with it. The
// defaults go last, in their order, where the program's calls are written for that order; where
// they are written for the learner's order (or fit neither), a reordering would move their values,
// so the slip is named in words.
void parameterOrder(Slips &s)
{
    const QString &msg = s.place.message;
    if (!msg.startsWith(QLatin1String("non-default argument follows default argument"))
        && !msg.startsWith(QLatin1String("parameter without a default follows parameter with a default")))
        return;
    const QVector<Tok> &t = s.toks;
    if (t.size() < 5 || !isWord(t[0], "def") || t[1].kind != Tok::Name || !isOp(t[2], "("))
        return;
    const int close = closerIndex(t, 2);
    if (close < 0)
        return;
    QStringList plain;
    QStringList defaults;
    for (const auto &[a, b] : commaParts(t, 2, close)) {
        if (isOp(t[a], "*") || isOp(t[a], "**") || isOp(t[a], "/"))
            return;
        bool hasDefault = false;
        for (int i = a; i < b; ++i)
            hasDefault = hasDefault || isOp(t[i], "=");
        (hasDefault ? defaults : plain) << s.line.mid(t[a].start, t[b - 1].end - t[a].start);
    }
    if (defaults.isEmpty() || plain.isEmpty())
        return;
    const QString fixed = s.line.left(t[2].end) + (plain + defaults).join(QStringLiteral(", ")) + s.line.mid(t[close].start);
    const bool moved = fixcheck::callValuesMoved(s.program(), s.L, fixed);
    s.addLine(QStringLiteral("parameter-order"), t[3].start, defaults.first(), plain.last(), fixed, moved);
}

// "print(Hoş geldiniz)": words side by side that the program never gives a value, where a value
// stands: a text without its quotes. Which text is meant is the learner's, so it is named in words.
void unquotedText(Slips &s)
{
    const QString &msg = s.place.message;
    if (!msg.startsWith(QLatin1String("invalid syntax")))
        return;
    const QVector<Tok> &t = s.toks;
    for (int i = 0; i < t.size(); ++i) {
        const bool valuePlace = i == 0 || isOp(t[i - 1], "(") || isOp(t[i - 1], ",") || isOp(t[i - 1], "=");
        if (!valuePlace)
            continue;
        int e = i;
        while (e < t.size() && t[e].kind == Tok::Name && !isPythonKeyword(t[e].text) && !isPythonBuiltin(t[e].text)
               && !s.bound().contains(t[e].text))
            ++e;
        if (e - i < 2 || (e < t.size() && !isOp(t[e], ")") && !isOp(t[e], ",")))
            continue;
        const QString words = s.line.mid(t[i].start, t[e - 1].end - t[i].start);
        s.addLine(QStringLiteral("unquoted-text"), t[i].start, words, QLatin1Char('"') + words + QLatin1Char('"'),
                  s.line.left(t[i].start) + QLatin1Char('"') + words + QLatin1Char('"') + s.line.mid(t[e - 1].end), true);
        return;
    }
}

} // namespace

std::vector<SignRepair> slipCandidates(const QStringList &program, const ReportPlace &place)
{
    if (place.line < 0 || place.line >= program.size())
        return {};
    Slips s(program, place);
    // In the order preferred: the word the learner wrote for a keyword first, then the forms.
    for (void (*read)(Slips &) :
         {thenWord, turkishKeywords, misspeltKeyword, otherLanguage, elseForms, elifBare, importCall, importOrder, keywordMissing, conditionalElse, assignmentOrder,
          returnAssignment, keywordName, dictColon, operatorWords, printBrackets, defBrackets, nameDigit, nameBlank,
          characters, apostrophe, mixedQuotes, fstringBrace, argumentOrder, parameterOrder, indentation, unquotedText})
        read(s);
    return s.out;
}

