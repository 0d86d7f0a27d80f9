/*
 * Judges a proposed replacement for one learner line by comparing the two as text: which words
 * vanish, which keywords replace others, whether code turns into a comment, whether a conversion
 * wraps an uncalled function. keepsLearnersLine joins these tests into one verdict: a mere change
 * of depth passes at once, otherwise the first failing test rejects. The word tests read the raw
 * line, strings included, while the keyword, comment and conversion tests go through codeOf, which
 * empties strings first. Nothing but constant tables is kept between calls, so the functions can
 * be called in any order.
 */
#include "suggestioncheck.h"

#include "checkError.h"
#include "linerepair.h"
#include "pykeywords.h"
#include "pystr.h"
#include "wordedit.h"

#include <QHash>
#include <QSet>
#include <QVector>

#include <algorithm>

namespace suggestioncheck {

namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c.isMark();
}

QStringList words(const QString &text)
{
    QStringList out;
    QString cur;
    for (const QChar c : text) {
        if (isWordChar(c)) {
            cur += c;
        } else if (!cur.isEmpty()) {
            out << cur;
            cur.clear();
        }
    }
    // The last word may have no separator after it, so it needs its own flush.
    if (!cur.isEmpty())
        out << cur;
    return out;
}

bool isName(const QString &w)
{
    // One-letter words and digit runs fail here, so a near spelling does not count as a correction
    // between two names for them.
    return w.size() >= 2 && (w.front().isLetter() || w.front() == QLatin1Char('_'));
}

// A misspelling of `word`: close in letters, not merely short.
bool misspeltAs(const QString &learner, const QString &word)
{
    const QString a = learner.toLower();
    const QString b = word.toLower();
    if (a == b)
        return true;
    // The limit grows with the learner's word: one edit up to three letters, two from four on, so
    // prnt may be two edits off but fr only one.
    const int d = textdist::editDistance(a, b);
    return d <= 2 && d <= std::max(1, int(a.size()) / 2);
}

// The names of Python's builtins module (3.11), leading underscores aside.
const QSet<QString> &builtinNames()
{
    static const QSet<QString> names{
  "ArithmeticError","AssertionError","AttributeError","BaseException","BaseExceptionGroup",
  "BlockingIOError","BrokenPipeError","BufferError","BytesWarning","ChildProcessError",
  "ConnectionAbortedError","ConnectionError","ConnectionRefusedError","ConnectionResetError",
  "DeprecationWarning","EOFError","Ellipsis","EncodingWarning","EnvironmentError","Exception",
  "ExceptionGroup","False","FileExistsError","FileNotFoundError","FloatingPointError",
  "FutureWarning","GeneratorExit","IOError","ImportError","ImportWarning","IndentationError",
  "IndexError","InterruptedError","IsADirectoryError","KeyError","KeyboardInterrupt","LookupError",
  "MemoryError","ModuleNotFoundError","NameError","None","NotADirectoryError","NotImplemented",
  "NotImplementedError","OSError","OverflowError","PendingDeprecationWarning","PermissionError",
  "ProcessLookupError","RecursionError","ReferenceError","ResourceWarning","RuntimeError",
  "RuntimeWarning","StopAsyncIteration","StopIteration","SyntaxError","SyntaxWarning","SystemError",
  "SystemExit","TabError","TimeoutError","True","TypeError","UnboundLocalError",
  "UnicodeDecodeError","UnicodeEncodeError","UnicodeError","UnicodeTranslateError","UnicodeWarning",
  "UserWarning","ValueError","Warning","ZeroDivisionError","abs","aiter","all","anext","any",
  "ascii","bin","bool","breakpoint","bytearray","bytes","callable","chr","classmethod",
  "compile","complex","copyright","credits","delattr","dict","dir","divmod","enumerate",
  "eval","exec","exit","filter","float","format","frozenset","getattr","globals","hasattr",
  "hash","help","hex","id","input","int","isinstance","issubclass","iter","len","license",
  "list","locals","map","max","memoryview","min","next","object","oct","open","ord",
  "pow","print","property","quit","range","repr","reversed","round","set","setattr",
  "slice","sorted","staticmethod","str","sum","super","tuple","type","vars","zip"

    };
    return names;
}

} // namespace

// Case counts: print is found, Print is not. droppedWords uses this to withhold the language-word
// excuse, convertsCallable to spot an uncalled function.
bool isBuiltinName(const QString &word)
{
    return builtinNames().contains(word);
}

QStringList droppedWords(const QString &line, const QString &suggestion, const QStringList &languageWords)
{
    const QSet<QString> language(languageWords.cbegin(), languageWords.cend());
    // The list keeps repeats for counting; the set below only answers whether a word occurs at
    // all.
    const QStringList offered = words(suggestion);
    const QSet<QString> kept(offered.cbegin(), offered.cend());
    QStringList added; // language words the suggestion brings that the line lacks
    const QStringList own = words(line);
    const QSet<QString> ownSet(own.cbegin(), own.cend());
    // Language words, and names (a misspelt name put right: ortalaa -> ortalama), also a name the
    // line already writes right elsewhere (ogrenciler[ad] … ogrenciller[ad]): then it stands once
    // more. A short name is too near other short names for that.
    for (const QString &w : offered) {
        // With ogrenciler and ogrenciller once each in the line and ogrenciller twice in the
        // suggestion, 2 > 1 makes it an added word, which can then excuse the loss of ogrenciler.
        const bool more = w.size() >= 4 && offered.count(w) > own.count(w);
        if ((!ownSet.contains(w) || more) && !added.contains(w) && (language.contains(w) || isName(w)))
            added << w;
    }
    QStringList dropped;
    // A word the line holds twice must stay twice: a number of a call's arguments is not kept
    // because the same digits stand in a text.
    QHash<QString, int> left;
    for (const QString &w : offered)
        ++left[w];
    for (const QString &w : own) {
        // Each occurrence in the suggestion covers one in the line: f(2, 2) turned into f(2)
        // leaves nothing for the second 2, which is reported, while a name found once covers all
        // its uses.
        const bool stays = left.value(w) > 0;
        if (stays)
            --left[w];
        // A built-in name is a call or conversion the learner chose: it counts as their word.
        if ((kept.contains(w) && (stays || !w.front().isDigit())) || (language.contains(w) && !isBuiltinName(w))
            || dropped.contains(w))
            continue;
        // A missing word is excused only by an added word close to it. Unless that added word is a
        // language word, the missing one must itself be a name, so a similar name does not cover a
        // lost number.
        const bool corrected = std::any_of(added.cbegin(), added.cend(), [&](const QString &a) {
            return misspeltAs(w, a) && (language.contains(a) || isName(w));
        });
        if (!corrected)
            dropped << w;
    }
    return dropped;
}

bool correctsMisspelling(const QString &line, const QString &suggestion, const QStringList &languageWords)
{
    const QSet<QString> language(languageWords.cbegin(), languageWords.cend());
    const QStringList own = words(line);
    for (const QString &w : words(suggestion)) {
        if (!language.contains(w) || own.contains(w))
            continue;
        // A learner's word that is itself a language word is not taken as misspelt: with if in
        // languageWords, if turned into in does not count, while prnt turned into print does.
        for (const QString &o : own) {
            if (!language.contains(o) && misspeltAs(o, w))
                return true;
        }
    }
    return false;
}

bool changesLine(const QString &line, const QString &suggestion)
{
    // If either side makes token throw, both are compared as text instead, and there blanks inside
    // the line do count.
    try {
        // The fix keeps the line's own indentation: only what follows it counts.
        return checkError::token(line.trimmed()) != checkError::token(suggestion.trimmed());
    } catch (const std::exception &) {
        return line.trimmed() != suggestion.trimmed(); // a line that cannot be tokenised: its text
    }
}

bool movesLine(const QString &line, const QString &suggestion)
{
    // A line that cannot be read as Python has a worse slip than its depth.
    return !suggestion.trimmed().isEmpty() && pystr::strip(line) == pystr::strip(suggestion) && line != suggestion
           && linerepair::wellFormed(pystr::strip(line));
}

namespace {

// The line's code: every string's inside and a comment taken out, quotes kept.
QString codeOf(const QString &line, bool *commented = nullptr)
{
    // quote is null in code and holds the opening mark inside a string, so a # there is passed
    // over: x = "a#b" # son gives x = "" and sets commented. An unclosed string swallows the rest
    // of the line.
    QString out;
    QChar quote;
    if (commented)
        *commented = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (!quote.isNull()) {
            // The character after a backslash is skipped with it, so an escaped quote does not
            // close the string.
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == quote) {
                quote = QChar();
                out += c;
            }
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
            out += c;
        } else if (c == QLatin1Char('#')) {
            // A bare # with only blanks after it does not count as a comment.
            if (commented)
                *commented = !line.mid(i + 1).trimmed().isEmpty();
            break;
        } else {
            out += c;
        }
    }
    return out;
}

bool isKeyword(const QString &w)
{
    return pykeywords::isHard(w);
}

QStringList keywordsOf(const QString &code)
{
    // Repeats stay in the list, since swapsKeyword cancels keywords one for one.
    QStringList out;
    for (const QString &w : words(code))
        if (isKeyword(w))
            out << w;
    return out;
}

} // namespace

bool swapsKeyword(const QString &line, const QString &suggestion)
{
    QStringList before = keywordsOf(codeOf(line));
    QStringList after = keywordsOf(codeOf(suggestion));
    // The words both have.
    for (int i = int(before.size()) - 1; i >= 0; --i) {
        // Cancels one matching pair at a time, wherever the two stand; going backwards keeps the
        // indices still to visit valid after removeAt. From "elif a and b" to "if a and b", the
        // and cancels, elif and if remain, and that is a swap.
        const int at = int(after.indexOf(before[i]));
        if (at >= 0) {
            after.removeAt(at);
            before.removeAt(i);
        }
    }
    if (before.isEmpty() || after.isEmpty())
        return false; // a keyword added or taken out, none put in another's place
    // "else if" written as Python writes it.
    if (after == QStringList{QStringLiteral("elif")} && before.contains(QStringLiteral("else"))
        && before.contains(QStringLiteral("if")) && before.size() == 2)
        return false;
    return true;
}

bool commentsOut(const QString &line, const QString &suggestion)
{
    // A line that already has a comment passes whatever the suggestion's comment holds, as only a
    // newly appearing one counts.
    bool before = false;
    bool after = false;
    codeOf(line, &before);
    codeOf(suggestion, &after);
    // A fix never needs a comment the learner did not write.
    return after && !before;
}

bool convertsCallable(const QString &line, const QString &suggestion)
{
    static const QStringList conversions{QStringLiteral("int"), QStringLiteral("float"), QStringLiteral("str"),
                                         QStringLiteral("list"), QStringLiteral("bool")};
    const QString a = codeOf(line);
    const QString b = codeOf(suggestion);
    for (const QString &conv : conversions) {
        // Comparing counts leaves the learner's own conversions alone: int(input) already in the
        // line is not judged unless the suggestion holds more of them.
        const QString open = conv + QLatin1Char('(');
        if (b.count(open) <= a.count(open))
            continue;
        // The added conversion's argument: a name or attribute that is not called.
        int from = 0;
        while ((from = int(b.indexOf(open, from))) >= 0) {
            // The search also finds int( inside print( or after a dot, where it is not the
            // conversion; one step on, the search resumes past it.
            if (from > 0 && (isWordChar(b[from - 1]) || b[from - 1] == QLatin1Char('.'))) {
                ++from;
                continue;
            }
            int end = from + int(open.size());
            // Walks a dotted name with its indices. For int(parcalar[0].strip) it stops at the
            // closing bracket with parcalar[0].strip as the argument; for int(input()) it stops at
            // the inner opening one.
            while (end < b.size() && (isWordChar(b[end]) || b[end] == QLatin1Char('.') || b[end] == QLatin1Char('['))) {
                if (b[end] == QLatin1Char('[')) {
                    // An index of the value: parcalar[0].lower.
                    const int close = int(b.indexOf(QLatin1Char(']'), end));
                    if (close < 0)
                        break;
                    end = close + 1;
                    continue;
                }
                ++end;
            }
            const QString arg = b.mid(from + open.size(), end - from - open.size());
            from = end;
            // Anything but a closing bracket right after the name, such as a call, an operator or
            // a comma, means the argument is not a bare callable.
            if (arg.isEmpty() || end >= b.size() || b[end] != QLatin1Char(')'))
                continue;
            const int dot = int(arg.lastIndexOf(QLatin1Char('.')));
            const QString last = dot >= 0 ? arg.mid(dot + 1) : arg;
            // The text alone cannot tell a method from a plain attribute, so only these names
            // count: str(ad.upper) is caught, str(nokta.x) is not.
            static const QStringList methods{QStringLiteral("upper"), QStringLiteral("lower"), QStringLiteral("strip"),
                                             QStringLiteral("split"), QStringLiteral("title"), QStringLiteral("keys"),
                                             QStringLiteral("values"), QStringLiteral("items"), QStringLiteral("read"),
                                             QStringLiteral("readline"), QStringLiteral("readlines"),
                                             QStringLiteral("capitalize"), QStringLiteral("copy"), QStringLiteral("pop")};
            // The lower-case test leaves out constants and exception classes, and the conversions
            // themselves are exempt, so str(int) is let through.
            const bool builtinFunction = dot < 0 && isBuiltinName(arg) && arg.front().isLower()
                && !conversions.contains(arg) && arg != QLatin1String("True") && arg != QLatin1String("None");
            if (builtinFunction || (dot >= 0 && methods.contains(last)))
                return true;
        }
    }
    return false;
}

bool keepsLearnersLine(const QString &line, const QString &suggestion, const QStringList &languageWords)
{
    // Must come first: changesLine trims both sides, so a line moved to another depth would look
    // unchanged to it and be refused below.
    if (movesLine(line, suggestion))
        return true;
    return !suggestion.trimmed().isEmpty() && changesLine(line, suggestion)
           && droppedWords(line, suggestion, languageWords).isEmpty() && !swapsKeyword(line, suggestion)
           && !commentsOut(line, suggestion) && !convertsCallable(line, suggestion);
}

QString replacedSource(const QStringList &text, int line, const QString &newLine)
{
    QStringList lines = text;
    // line counts from 0; an index outside the text, negative ones included, leaves the text as it
    // was.
    if (line >= 0 && line < lines.size())
        lines[line] = newLine;
    return lines.join(QLatin1Char('\n'));
}

} // namespace suggestioncheck
