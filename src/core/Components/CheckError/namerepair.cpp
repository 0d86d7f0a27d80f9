/*
 * Takes one line of Python and returns copies of it, each with a single word replaced by a nearby
 * name, for words that neither the program nor Python's own names explain. repairs cuts the line's
 * code into words with codeWords, reads the characters around each word to decide which names
 * could stand there, and passes those lists to nearest, which answers with the closest names or
 * with nothing. After a dot the candidates are module attributes or methods; elsewhere they are
 * the program's names, keywords and built-ins. The word tables are function-local statics, built
 * on first use and only read afterwards.
 */
#include "namerepair.h"

#include "fixcheck.h"
#include "linerepair.h"
#include "suggestioncheck.h"
#include "wordedit.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <tuple>

namespace namerepair {

namespace {

// The tables below are adjacent literals that the compiler joins into one string, so each piece
// but a list's last must end with a space; without it "for " and "from" would become the one word
// "forfrom".
QStringList split(const char *words)
{
    return QString::fromLatin1(words).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// repairs accepts these words as known where no dot precedes them, and nearest lets several
// equally near ones through together. self is no Python keyword, but being listed gives it the
// same treatment.
const QStringList &languageWords()
{
    static const QStringList words = split(
        "False None True and as assert async await break class continue def del elif else except finally for "
        "from global if import in is lambda nonlocal not or pass raise return try while with yield self");
    return words;
}

// The attributes of the modules a first course imports.
const QHash<QString, QStringList> &moduleNames()
{
    // The keys are module names as an import writes them; an imported module without an entry here
    // gets no repair of its attributes. The datetime entry holds both the module's names and those
    // of its classes, so timedelta and isoformat are both found after "datetime.".
    static const QHash<QString, QStringList> names{
        {QStringLiteral("math"),
         split("acos acosh asin asinh atan atan2 atanh cbrt ceil comb copysign cos cosh degrees dist e erf erfc exp "
               "exp2 expm1 fabs factorial floor fmod frexp fsum gamma gcd hypot inf isclose isfinite isinf isnan "
               "isqrt lcm ldexp lgamma log log10 log1p log2 modf nan nextafter perm pi pow prod radians remainder "
               "sin sinh sqrt tan tanh tau trunc ulp")},
        {QStringLiteral("random"),
         split("Random SystemRandom betavariate choice choices expovariate gammavariate gauss getrandbits getstate "
               "lognormvariate normalvariate paretovariate randbytes randint random randrange sample seed setstate "
               "shuffle triangular uniform vonmisesvariate weibullvariate")},
        {QStringLiteral("time"),
         split("asctime ctime gmtime localtime mktime monotonic perf_counter process_time sleep strftime strptime "
               "struct_time time time_ns timezone tzname")},
        {QStringLiteral("datetime"),
         split("MAXYEAR MINYEAR UTC date datetime time timedelta timezone tzinfo astimezone combine ctime day days "
               "fromisoformat fromtimestamp hour isocalendar isoformat isoweekday max microsecond min minute month "
               "now replace second seconds strftime strptime timestamp timetuple today total_seconds weekday year")},
        {QStringLiteral("statistics"),
         split("NormalDist StatisticsError correlation covariance fmean geometric_mean harmonic_mean "
               "linear_regression mean median median_grouped median_high median_low mode multimode pstdev "
               "pvariance quantiles stdev variance")},
    };
    return names;
}

// Words learners write for a built-in that no edit distance brings back.
const QHash<QString, QString> &wordsForBuiltins()
{
    // The keys are lower case because the lookup lowers the learner's word first. "lenght" is
    // three deletions from "len" while a six-letter word may be only 2 away, so the distance
    // search would miss it.
    static const QHash<QString, QString> words{
        {QStringLiteral("lenght"), QStringLiteral("len")},   {QStringLiteral("length"), QStringLiteral("len")},
        {QStringLiteral("lengt"), QStringLiteral("len")},    {QStringLiteral("string"), QStringLiteral("str")},
        {QStringLiteral("sting"), QStringLiteral("str")},    {QStringLiteral("integer"), QStringLiteral("int")},
    };
    return words;
}

// How close `word` may be to a name it misspells: one letter for a short word, two for a long one.
bool closeEnough(const QString &word, int distance)
{
    // The limit follows the length of the typed word, not of the candidate: "prnt" (4 letters)
    // reaches "print" at distance 1, but "lengt" (5 letters) does not reach "len" at distance 2.
    return distance <= (word.size() >= 6 ? 2 : 1);
}

// start is an index into the untouched line, so repairs can replace the word exactly where it
// stands.
struct Word
{
    int start = 0;
    QString text;
};

bool isWordStart(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}

// Digits and combining marks may continue a word but not start one, so an accent stored as its own
// character does not cut a word in two.
bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c.isMark();
}

// The words of the line's code (not of its strings or comment).
QVector<Word> codeWords(const QString &line, const QVector<bool> &mask)
{
    QVector<Word> out;
    int i = 0;
    while (i < line.size()) {
        // A letter directly after another word character of the code starts no word, so "0x1F"
        // yields none. A letter after a masked-out character may start one. The mask needs one
        // entry for each character of the line.
        if (!mask[i] || !isWordStart(line[i]) || (i > 0 && (isWordChar(line[i - 1]) && mask[i - 1]))) {
            ++i;
            continue;
        }
        int j = i;
        while (j < line.size() && mask[j] && isWordChar(line[j]))
            ++j;
        out.push_back({i, line.mid(i, j - i)});
        i = j;
    }
    return out;
}

// A quote stands for whatever the mask excludes. With nothing but spaces before the word the
// result is a null character, so the caller's test for a dot fails.
QChar codeBefore(const QString &line, const QVector<bool> &mask, int at)
{
    for (int p = at - 1; p >= 0; --p)
        if (!line[p].isSpace())
            return mask[p] ? line[p] : QChar(QLatin1Char('"'));
    return QChar();
}

QString codeAfter(const QString &line, const QVector<bool> &mask, int at)
{
    int p = at;
    while (p < line.size() && line[p].isSpace())
        ++p;
    if (p >= line.size())
        return QString();
    if (!mask[p])
        return QStringLiteral("\"");
    // Up to two characters are returned so that the caller can tell "=" from "==".
    return line.mid(p, 2);
}

// The word before the dot that ends just before `at`, or empty.
QString objectBefore(const QString &line, int dot)
{
    // Here dot is the index of the dot itself, and spaces before it are passed over. After a
    // closing bracket or a quote, as in "input().strp()", no word character is found and the
    // result is empty, which repairs treats as a value of unknown type.
    int e = dot;
    while (e > 0 && line[e - 1].isSpace())
        --e;
    int s = e;
    while (s > 0 && isWordChar(line[s - 1]))
        --s;
    return line.mid(s, e - s);
}

// The attributes the program's own code names after a dot, and its functions and methods.
QSet<QString> programAttributes(const QStringList &text, int skip)
{
    static const QRegularExpression attribute(QStringLiteral("\\.\\s*([^\\W\\d]\\w*)"));
    static const QRegularExpression def(QStringLiteral("^\\s*def\\s+(\\w+)"));
    QSet<QString> names;
    for (int i = 0; i < text.size(); ++i) {
        // The line under repair is left out; otherwise its misspelled attribute would count as a
        // name the program uses and never be repaired.
        if (i == skip)
            continue;
        const QVector<bool> mask = linerepair::codeMask(text[i]);
        // A match counts only when its dot is code, so "data.txt" inside a string adds no
        // attribute txt.
        for (auto it = attribute.globalMatch(text[i]); it.hasNext();) {
            const auto m = it.next();
            if (mask.value(m.capturedStart(0)))
                names.insert(m.captured(1));
        }
        const auto m = def.match(text[i]);
        if (m.hasMatch())
            names.insert(m.captured(1));
    }
    return names;
}

// The modules the program imports by their own name.
QSet<QString> importedModules(const QStringList &text)
{
    // "import math, random" gives both names. "import math as m" is kept whole as "math as m",
    // which equals no word before a dot, and a dotted import does not match at all.
    static const QRegularExpression import(QStringLiteral("^\\s*import\\s+([\\w\\s,]+)$"));
    QSet<QString> out;
    for (const QString &l : text) {
        const auto m = import.match(l.trimmed());
        if (m.hasMatch())
            for (const QString &w : m.captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts))
                out.insert(w.trimmed());
    }
    return out;
}

// The fields are compared in the order distance, length gap, pool, name, so the sorted result does
// not depend on the order in which candidates were collected.
struct Choice
{
    int distance;
    int lengthGap;
    int order; // the program's names before language words before built-ins
    QString name;
    bool operator<(const Choice &o) const
    {
        return std::tie(distance, lengthGap, order, name) < std::tie(o.distance, o.lengthGap, o.order, o.name);
    }
};

// The nearest of the pools' names to `word` within reach; none when two names are equally near.
QStringList nearest(const QString &word, const QVector<QPair<QStringList, bool>> &pools)
{
    QVector<Choice> found;
    for (int order = 0; order < pools.size(); ++order) {
        // The flag beside each pool tells whether its names are compared without regard to case.
        const bool foldCase = pools[order].second;
        for (const QString &name : pools[order].first) {
            // A word found as written in one of the pools is no misspelling, so the whole search
            // ends empty, even if nearer-looking names were already collected.
            if (name == word)
                return {};
            if (name.size() < 2)
                continue;
            // The learner's own name in other case may be a word meant as text: no guess.
            if (!foldCase && name.toLower() == word.toLower())
                continue;
            // With case folded, "true" is at distance 0 from "True" and so comes before any name
            // that differs by a letter.
            const int d = foldCase ? textdist::editDistance(word.toLower(), name.toLower())
                                   : textdist::editDistance(word, name);
            // A capital where Python has none is the slip itself (Print, True): no second one.
            if (foldCase && d > 0 && word.toLower() != word && name.toLower() == name)
                continue;
            if (closeEnough(word, d))
                found.push_back({d, int(std::abs(word.size() - name.size())), order, name});
        }
    }
    std::sort(found.begin(), found.end());
    if (found.isEmpty())
        return {};
    // Two names equally near: which one the learner meant cannot be told, unless both are
    // language words, of which the compile check keeps only the one that fits (fro: for, from).
    QStringList out;
    // The list is sorted, so the first larger distance ends the loop. A name present in two pools
    // is taken once and therefore makes no tie with itself.
    for (const Choice &c : found) {
        if (c.distance != found.front().distance)
            break;
        if (!out.contains(c.name))
            out << c.name;
    }
    // For example "mix" is at distance 1 from both "min" and "max"; neither is a language word, so
    // nothing is offered.
    if (out.size() > 1 && std::any_of(out.cbegin(), out.cend(), [](const QString &n) {
            return !languageWords().contains(n);
        }))
        return {};
    return out;
}

// These are only candidates for a repair; whether a word already is a built-in is asked of
// suggestioncheck::isBuiltinName.
QStringList builtinList()
{
    static const QStringList names = split(
        "abs all any bin bool chr dict dir divmod enumerate filter float format input int isinstance len list map "
        "max min next open ord pow print range reversed round set sorted str sum super tuple type zip "
        "Exception ValueError TypeError ZeroDivisionError IndexError KeyError NameError FileNotFoundError");
    return names;
}

} // namespace

// repairs uses this list twice: a word in it after a dot is accepted as it stands, and otherwise
// its names are candidates. The type of the object is not considered.
const QStringList &typeMethods()
{
    static const QStringList names = split(
        "add append as_integer_ratio bit_count bit_length capitalize casefold center clear close closed conjugate "
        "copy count denominator difference difference_update discard encode encoding endswith expandtabs extend "
        "fileno find flush format format_map fromhex fromkeys get hex imag index insert intersection "
        "intersection_update is_integer isalnum isalpha isascii isdecimal isdigit isdisjoint isidentifier islower "
        "isnumeric isprintable isspace issubset issuperset istitle isupper items join keys ljust lower lstrip "
        "maketrans name numerator partition pop popitem read readable readline readlines real remove removeprefix "
        "removesuffix replace reverse rfind rindex rjust rpartition rsplit rstrip seek setdefault sort split "
        "splitlines startswith strip swapcase symmetric_difference tell title translate truncate union update "
        "upper values writable write writelines zfill");
    return names;
}

QStringList repairs(const QStringList &text, int line)
{
    if (line < 0 || line >= text.size())
        return {};
    const QString &l = text[line];
    // The word boundary keeps a line such as "importer = 1" from being taken for an import.
    static const QRegularExpression importLine(QStringLiteral("^\\s*(?:from|import)\\b"));
    if (importLine.match(l).hasMatch())
        return {};
    const QVector<bool> mask = linerepair::codeMask(l);
    const QStringList defined = fixcheck::definedNames(text);
    const QSet<QString> known(defined.cbegin(), defined.cend());
    const QSet<QString> modules = importedModules(text);
    QSet<QString> attributes;
    // Collecting attributes scans the whole program, so it waits until a word needs them and is
    // done at most once per call.
    bool attributesRead = false;

    QStringList out;
    // Counts the brackets opened on this line alone, starting from 0 at its first character.
    int depth = 0;
    int at = 0;
    for (const Word &w : codeWords(l, mask)) {
        // at carries on from the previous word, so each bracket is counted once. This runs ahead
        // of every continue below, so skipped words do not upset the depth.
        for (; at < w.start; ++at) {
            if (mask[at] && QStringLiteral("([{").contains(l[at]))
                ++depth;
            else if (mask[at] && QStringLiteral(")]}").contains(l[at]))
                --depth;
        }
        const QString after = codeAfter(l, mask, w.start + w.text.size());
        if (after.startsWith(QLatin1Char('"')) || w.text.size() < 2)
            continue; // a string's prefix; a one-letter name is no misspelling of another
        QStringList choices;
        if (codeBefore(l, mask, w.start) == QLatin1Char('.')) {
            // Spaces may stand between the dot and the word, so step back to the dot itself.
            int dot = w.start - 1;
            while (dot > 0 && l[dot] != QLatin1Char('.'))
                --dot;
            const QString object = objectBefore(l, dot);
            // For a listed module its own attributes are the only candidates; Python's type
            // methods would not fit there.
            if (modules.contains(object) && moduleNames().contains(object)) {
                choices = nearest(w.text, {{moduleNames().value(object), false}});
            } else if (modules.contains(object)
                       || (!object.isEmpty() && !object.front().isDigit() && !known.contains(object)
                           && !languageWords().contains(object) && !suggestioncheck::isBuiltinName(object))) {
                continue; // a module of its own, or an object that is itself unknown
            } else {
                if (!attributesRead) {
                    attributes = programAttributes(text, line);
                    attributesRead = true;
                }
                // An attribute used elsewhere in the program is taken as right, even if no type
                // listed here has it.
                if (attributes.contains(w.text) || typeMethods().contains(w.text))
                    continue;
                QStringList own(attributes.cbegin(), attributes.cend());
                own.sort();
                choices = nearest(w.text, {{typeMethods(), false}, {own, false}});
            }
        } else {
            if (known.contains(w.text) || languageWords().contains(w.text) || suggestioncheck::isBuiltinName(w.text))
                continue;
            // A keyword argument's name belongs to the call.
            if (depth > 0 && after.startsWith(QLatin1Char('=')) && !after.startsWith(QLatin1String("==")))
                continue;
            QStringList own(known.cbegin(), known.cend());
            own.sort();
            if (after.startsWith(QLatin1Char('.'))) {
                // Something with attributes: the program's own names and modules only.
                choices = nearest(w.text, {{own, false}});
            } else if (wordsForBuiltins().contains(w.text.toLower())) {
                choices << wordsForBuiltins().value(w.text.toLower());
            } else {
                // Keywords where they can stand: a statement's at its start, a call is none.
                static const QStringList inside = split("in not and or is True False None self");
                // In "for x im range(3)" the word is not first, so only the inside words are
                // tried: "in" and "is" are both at distance 1, and with no other name as near,
                // both lines are returned, "in" first.
                const bool first = l.left(w.start).trimmed().isEmpty();
                const QStringList keywords = after.startsWith(QLatin1Char('(')) ? QStringList()
                                             : first                           ? languageWords()
                                                                               : inside;
                choices = nearest(w.text, {{own, false}, {keywords, true}, {builtinList(), true}});
            }
        }
        for (const QString &c : choices) {
            // Each repair starts from a fresh copy of the line, so w.start stays valid and no
            // result carries two changed words.
            const QString fixed = QString(l).replace(w.start, w.text.size(), c);
            if (!out.contains(fixed))
                out << fixed;
        }
    }
    // The lines follow the order of the words from left to right; nearness orders only the choices
    // for one word.
    return out;
}

} // namespace namerepair
