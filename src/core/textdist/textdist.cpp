/*
 * Compares UTF-32 texts with several distance and similarity measures, built on a small counting
 * multiset, n-gram splitting and longest-common-run searches. A measure that works on elements
 * cuts each text by its qval into words, characters or n-grams, then counts, compresses or matches
 * them. Base takes the result of call as a distance and derives the similarity from maximum, while
 * BaseSimilarity does the reverse. Most of the scoring calls ask quick_answer first, so identical
 * or empty texts skip the real computation. Two texts matched character by character go to the
 * indexed search of blockmatch.h; other inputs go through the templates here, and both paths have
 * to follow the same tie rules.
 */
#include "textdist.h"

#include "blockmatch.h"
#include "pystr.h"

#include <QStringList>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <numeric>
#include <string_view>
#include <unordered_map>

namespace textdist {

using blockmatch::Block;
using blockmatch::CharIndex;
using blockmatch::findFast;
using blockmatch::longestBlock;
using blockmatch::pairMatches;
using blockmatch::Rule;

// Text holds code points, not UTF-16 units, so a character outside the Basic Multilingual Plane
// counts as one in each size and index here, though it takes two QChars.
Text toText(const QString &s)
{
    const QVector<uint> ucs4 = s.toUcs4();
    return Text(ucs4.cbegin(), ucs4.cend());
}

QString fromText(const Text &t)
{
    return QString::fromUcs4(t.data(), int(t.size()));
}

// ---------------------------------------------------------------- Counter

Counter::Counter(const Elements &elements)
{
    // Items stay in order of first appearance: a, b, a gives (a,2), (b,1). Both get and set scan
    // the list, so the cost grows with elements times distinct elements.
    for (const Element &e : elements)
        set(e, get(e) + 1);
}

// A repeated key overwrites the earlier count instead of adding to it, and entries that end at
// zero or below are dropped.
Counter::Counter(std::initializer_list<std::pair<Element, long>> entries)
{
    for (const auto &entry : entries)
        set(entry.first, entry.second);
    keepPositive();
}

long Counter::get(const Element &e) const
{
    for (const auto &item : m_items) {
        if (item.first == e)
            return item.second;
    }
    return 0;
}

// Stores zero and negative counts as given, so an operation that can produce them has to finish
// with keepPositive.
void Counter::set(const Element &e, long count)
{
    for (auto &item : m_items) {
        if (item.first == e) {
            item.second = count;
            return;
        }
    }
    m_items.emplace_back(e, count);
}

void Counter::keepPositive()
{
    m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                                 [](const std::pair<Element, long> &item) { return item.second <= 0; }),
                  m_items.end());
}

// An element absent from the other side reads as 0, so its minimum is 0 and keepPositive removes
// it: {a:2, b:1} with {a:1} leaves {a:1}.
void Counter::intersectWith(const Counter &other)
{
    for (auto &item : m_items)
        item.second = std::min(item.second, other.get(item.first));
    keepPositive();
}

// Keeps the larger count per element: {a:2, b:1} with {a:1, c:1} gives {a:2, b:1, c:1}, where
// sumWith would give a:3.
void Counter::unionWith(const Counter &other)
{
    for (const auto &item : other.m_items) {
        if (item.second > get(item.first))
            set(item.first, item.second);
    }
    keepPositive();
}

void Counter::sumWith(const Counter &other)
{
    for (const auto &item : other.m_items)
        set(item.first, get(item.first) + item.second);
    keepPositive();
}

// ---------------------------------------------------------------- n-grams

Texts find_ngrams(const Text &input_list, int n)
{
    Texts result;
    // Without the n <= 0 test, n = 0 would pass the size check and yield an empty slice at each
    // position. A text shorter than n gives no n-grams.
    if (n <= 0 || std::size_t(n) > input_list.size())
        return result;
    // Adding n to i, rather than subtracting it from the size, keeps the unsigned arithmetic from
    // wrapping. Four characters with n = 2 give three overlapping pairs.
    for (std::size_t i = 0; i + std::size_t(n) <= input_list.size(); ++i)
        result.push_back(input_list.substr(i, std::size_t(n)));
    return result;
}

std::vector<Elements> find_ngrams(const Elements &input_list, int n)
{
    std::vector<Elements> result;
    if (n <= 0 || std::size_t(n) > input_list.size())
        return result;
    for (std::size_t i = 0; i + std::size_t(n) <= input_list.size(); ++i)
        result.emplace_back(input_list.begin() + long(i), input_list.begin() + long(i) + n);
    return result;
}

namespace {

Elements words(const Text &t)
{
    Elements out;
    Element cur;
    for (char32_t c : t) {
        if (pystr::isspace(uint(c))) {
            // Leading, trailing and repeated whitespace leave cur empty here, so no empty word is
            // emitted.
            if (!cur.empty())
                out.push_back(std::move(cur));
            // A moved-from string has unspecified content, so it must be cleared before the next
            // word is collected.
            cur.clear();
        } else {
            cur.push_back(c);
        }
    }
    if (!cur.empty())
        out.push_back(std::move(cur));
    return out;
}

// Each character becomes an Element of length one, so characters, words and n-grams can share the
// same counters and templates.
Elements characters(const Text &t)
{
    Elements out;
    out.reserve(t.size());
    for (char32_t c : t)
        out.emplace_back(1, c);
    return out;
}

QString boolText(bool b) { return b ? QStringLiteral("True") : QStringLiteral("False"); }

QString qvalText(std::optional<int> q) { return q ? QString::number(*q) : QStringLiteral("None"); }

// ---------------------------------------------------------------- substring searches on any sequence

template <class Seq>
Seq slice(const Seq &s, std::size_t from, std::size_t to)
{
    return Seq(s.begin() + long(from), s.begin() + long(to));
}

template <class Seq>
std::size_t firstIndex(const Seq &hay, const Seq &needle)
{
    auto it = std::search(hay.begin(), hay.end(), needle.begin(), needle.end());
    // An empty needle is found at 0 even in an empty haystack, where begin equals end; without the
    // second test that case would be reported as missing.
    return it == hay.end() && !needle.empty() ? std::string::npos : std::size_t(it - hay.begin());
}

// Dynamic programming over two rows: cur[j + 1] is the length of the common run ending at s1[i]
// and s2[j], one more than the diagonal cell before it. For "xabc" and "abcy" the run reaches 3 at
// i = 3, so bestA is 3 + 1 - 3 = 1.
template <class Seq>
Seq standartT(const Seq &s1, const Seq &s2)
{
    // The extra column 0 stays zero in both rows, so a match at j = 0 starts a run of 1 without a
    // special case.
    std::vector<int> prev(s2.size() + 1, 0), cur(s2.size() + 1, 0);
    std::size_t bestA = 0, bestSize = 0;
    for (std::size_t i = 0; i < s1.size(); ++i) {
        for (std::size_t j = 0; j < s2.size(); ++j) {
            cur[j + 1] = s1[i] == s2[j] ? prev[j] + 1 : 0;
            // Strictly longer only: ties keep the earliest start in s1, then in s2.
            if (std::size_t(cur[j + 1]) > bestSize) {
                bestSize = std::size_t(cur[j + 1]);
                bestA = i + 1 - bestSize;
            }
        }
        // The row swapped into cur holds old values, but the next pass rewrites each cell from 1
        // on before it is read.
        std::swap(prev, cur);
    }
    // With nothing in common bestSize is still 0 and the slice is empty.
    return slice(s1, bestA, bestA + bestSize);
}

// Tries the windows of the shortest sequence from longest to shortest and returns the first one
// found in all sequences. Ties therefore go to the earliest start in that shortest sequence, not
// in the first one.
template <class Seq>
Seq scanT(const std::vector<Seq> &sequences)
{
    if (sequences.empty())
        return Seq();
    const Seq *shortest = &sequences.front();
    for (const Seq &s : sequences) {
        // The strict comparison keeps the first of several equally short sequences, which decides
        // whose order breaks ties.
        if (s.size() < shortest->size())
            shortest = &s;
    }
    // n is unsigned, so the loop has to stop at 1; an empty shortest sequence skips it altogether.
    for (std::size_t n = shortest->size(); n >= 1; --n) {
        for (std::size_t start = 0; start + n <= shortest->size(); ++start) {
            const Seq sub = slice(*shortest, start, start + n);
            bool everywhere = true;
            for (const Seq &s : sequences) {
                if (firstIndex(s, sub) == std::string::npos) {
                    everywhere = false;
                    break;
                }
            }
            if (everywhere)
                return sub;
        }
    }
    return Seq();
}

template <class Seq>
Seq lcsCallT(const std::vector<Seq> &sequences)
{
    for (const Seq &s : sequences) {
        if (s.empty())
            return Seq();
    }
    if (sequences.empty())
        return Seq();
    if (sequences.size() == 1)
        return sequences.front();
    // The 200 limit selects a tie rule as well as an algorithm. For "abxcd" and "cdab" the table
    // search returns "ab", the earliest in the first text, while scanT would return "cd", the
    // earliest in the shorter one. LCSStr repeats this limit and must stay in step.
    if (sequences.size() == 2 && std::max(sequences[0].size(), sequences[1].size()) < 200)
        return standartT(sequences[0], sequences[1]);
    return scanT(sequences);
}

// Counts the longest common run, cuts each sequence around it and recurses on the left and right
// parts. "abcxd" and "abcd" share "abc" (3), then "xd" and "d" share 1, which makes 4. Each level
// removes a non-empty run, so the recursion ends.
template <class Seq>
long findT(const std::vector<Seq> &sequences)
{
    const Seq sub = lcsCallT(sequences);
    if (sub.empty())
        return 0;
    std::vector<Seq> before, after;
    for (const Seq &s : sequences) {
        // The run was found in each sequence, so the index is never npos; each sequence is cut at
        // its own first occurrence.
        const std::size_t at = firstIndex(s, sub);
        before.push_back(slice(s, 0, at));
        after.push_back(slice(s, at + sub.size(), s.size()));
    }
    return findT(before) + long(sub.size()) + findT(after);
}

} // namespace

// ---------------------------------------------------------------- Base

Base::Base(std::optional<int> qval, bool external) : m_qval(qval), m_external(external) {}

// Having no qval at all differs from an unset one: an unset qval means words, while here
// _get_sequences throws.
Base::Base(NoQval, bool external) : m_hasQval(false), m_external(external) {}

double Base::call(const Texts &) const
{
    throw NotImplementedError();
}

double Base::maximum(const Texts &sequences) const
{
    // An empty list has no largest length, so it throws; the derived scores that call maximum pass
    // this on.
    if (sequences.empty())
        throw std::invalid_argument("maximum() of no sequences");
    std::size_t best = 0;
    for (const Text &s : sequences)
        best = std::max(best, s.size());
    return double(best);
}

double Base::distance(const Texts &sequences) const
{
    return call(sequences);
}

double Base::similarity(const Texts &sequences) const
{
    return maximum(sequences) - distance(sequences);
}

double Base::normalized_distance(const Texts &sequences) const
{
    const double m = maximum(sequences);
    // The largest length is 0 when all texts are empty; returning 0 avoids 0/0 and makes the
    // normalized similarity 1.
    if (m == 0)
        return 0;
    return distance(sequences) / m;
}

double Base::normalized_similarity(const Texts &sequences) const
{
    return 1 - normalized_distance(sequences);
}

Answer Base::external_answer(const Texts &) const
{
    // No value means there is no shortcut, and the measure goes on with its own computation.
    return std::nullopt;
}

Answer Base::quick_answer(const Texts &sequences) const
{
    // Identity is tested before emptiness, so two empty texts get distance 0; one empty text
    // against a non-empty one gets the full maximum.
    if (sequences.size() <= 1 || _ident(sequences))
        return 0.0;
    for (const Text &s : sequences) {
        if (s.empty())
            return maximum(sequences);
    }
    return external_answer(sequences);
}

bool Base::_ident(const Texts &elements)
{
    if (elements.empty())
        return false;
    return std::all_of(elements.begin(), elements.end(), [&](const Text &t) { return t == elements.front(); });
}

std::vector<Elements> Base::_get_sequences(const Texts &sequences) const
{
    if (!m_hasQval)
        throw std::logic_error("measure has no qval");
    std::vector<Elements> out;
    for (const Text &s : sequences) {
        // An unset qval and 0 both mean words. A text shorter than a larger qval yields an empty
        // list, so later steps must cope with non-empty texts that have no elements.
        if (!m_qval || *m_qval == 0)
            out.push_back(words(s));
        else if (*m_qval == 1)
            out.push_back(characters(s));
        else
            out.push_back(find_ngrams(s, *m_qval));
    }
    return out;
}

std::vector<Counter> Base::_get_counters(const Texts &sequences) const
{
    std::vector<Counter> out;
    for (const Elements &e : _get_sequences(sequences))
        out.emplace_back(e);
    return out;
}

// Folds from a copy of the first multiset, leaving the inputs unchanged; the check is needed
// because front() on an empty vector is undefined.
Counter Base::_intersect_counters(const std::vector<Counter> &multisets) const
{
    if (multisets.empty())
        throw std::out_of_range("no multisets");
    Counter result = multisets.front();
    for (std::size_t i = 1; i < multisets.size(); ++i)
        result.intersectWith(multisets[i]);
    return result;
}

Counter Base::_union_counters(const std::vector<Counter> &multisets) const
{
    if (multisets.empty())
        throw std::out_of_range("no multisets");
    Counter result = multisets.front();
    for (std::size_t i = 1; i < multisets.size(); ++i)
        result.unionWith(multisets[i]);
    return result;
}

Counter Base::_sum_counters(const std::vector<Counter> &multisets) const
{
    if (multisets.empty())
        throw std::out_of_range("no multisets");
    Counter result = multisets.front();
    for (std::size_t i = 1; i < multisets.size(); ++i)
        result.sumWith(multisets[i]);
    return result;
}

// Set mode counts distinct elements and otherwise repeats count too: {a:2, b:1} gives 2 or 3. Set
// mode relies on keepPositive having removed entries without a positive count.
long Base::_count_counters(const Counter &counter) const
{
    if (asSet())
        return long(counter.size());
    long sum = 0;
    for (const auto &item : counter.items())
        sum += item.second;
    return sum;
}

std::vector<std::pair<QString, QString>> Base::attributes() const
{
    return {{QStringLiteral("qval"), qvalText(m_qval)}, {QStringLiteral("external"), boolText(m_external)}};
}

QString Base::repr() const
{
    QStringList parts;
    // The two-argument arg replaces both markers in one pass, so a percent marker inside a value
    // is not expanded again.
    for (const auto &attr : attributes())
        parts << QStringLiteral("'%1': %2").arg(attr.first, attr.second);
    return QStringLiteral("%1({%2})").arg(QLatin1String(className()), parts.join(QStringLiteral(", ")));
}

// ---------------------------------------------------------------- BaseSimilarity

double BaseSimilarity::distance(const Texts &sequences) const
{
    return maximum(sequences) - similarity(sequences);
}

double BaseSimilarity::similarity(const Texts &sequences) const
{
    return call(sequences);
}

Answer BaseSimilarity::quick_answer(const Texts &sequences) const
{
    // Mirrors Base::quick_answer on the similarity scale: identical texts score maximum() and an
    // empty one scores 0. Here too identity comes first, so two empty texts count as equal.
    if (sequences.size() <= 1 || _ident(sequences))
        return maximum(sequences);
    for (const Text &s : sequences) {
        if (s.empty())
            return 0.0;
    }
    return external_answer(sequences);
}

// ---------------------------------------------------------------- NCDBase, SqrtNCD

NCDBase::NCDBase(std::optional<int> qval) : Base(qval, true) {}

std::vector<std::pair<QString, QString>> NCDBase::attributes() const
{
    return {{QStringLiteral("qval"), qvalText(m_qval)}};
}

std::vector<std::pair<Element, double>> NCDBase::_compress(const Elements &) const
{
    throw NotImplementedError();
}

double NCDBase::_get_size(const Elements &data) const
{
    return double(_compress(data).size());
}

double NCDBase::call(const Texts &sequences) const
{
    if (sequences.empty())
        return 0;
    const std::vector<Elements> prepared = _get_sequences(sequences);
    double concatLen = std::numeric_limits<double>::infinity();
    // next_permutation visits all orders only from a sorted start, which iota provides. The work
    // grows with the factorial of the number of texts, since each order is joined and measured.
    std::vector<std::size_t> order(prepared.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    do {
        Elements data;
        for (std::size_t i : order)
            data.insert(data.end(), prepared[i].begin(), prepared[i].end());
        concatLen = std::min(concatLen, _get_size(data));
    } while (std::next_permutation(order.begin(), order.end()));
    std::vector<double> sizes;
    for (const Elements &e : prepared)
        sizes.push_back(_get_size(e));
    const double maxLen = *std::max_element(sizes.begin(), sizes.end());
    // All sizes are 0 when no text yields an element, and the division below would then be 0/0.
    if (maxLen == 0)
        return 0;
    const double minLen = *std::min_element(sizes.begin(), sizes.end());
    // Relates what the joined data needs beyond the smallest size to the largest one. With SqrtNCD
    // on the characters of "ab" and "ac", both sizes are 2 and the joined size is 1.414 + 1 + 1 =
    // 3.414, so the result is (3.414 - 2) / 2 = 0.707.
    return (concatLen - minLen * double(prepared.size() - 1)) / maxLen;
}

// An element seen once weighs 1 and four copies weigh 2, so repetition adds less and less to the
// size.
std::vector<std::pair<Element, double>> SqrtNCD::_compress(const Elements &data) const
{
    std::vector<std::pair<Element, double>> out;
    const Counter counts(data);
    for (const auto &item : counts.items())
        out.emplace_back(item.first, std::sqrt(double(item.second)));
    return out;
}

// Sums the weights, where NCDBase would count the entries.
double SqrtNCD::_get_size(const Elements &data) const
{
    double sum = 0;
    for (const auto &item : _compress(data))
        sum += item.second;
    return sum;
}

// ---------------------------------------------------------------- StrCmp95

StrCmp95::StrCmp95(bool long_strings, bool external) : BaseSimilarity(NoQval{}, external), m_longStrings(long_strings)
{
}

std::vector<std::pair<QString, QString>> StrCmp95::attributes() const
{
    return {{QStringLiteral("long_strings"), boolText(m_longStrings)},
            {QStringLiteral("external"), boolText(m_external)}};
}

// Each pair is listed once because the lookup in call tries both orders. The letters are upper
// case to match the texts, which are upper-cased first.
const std::vector<std::pair<char32_t, char32_t>> &StrCmp95::sp_mx()
{
    static const std::vector<std::pair<char32_t, char32_t>> table = {
        {'A', 'E'}, {'A', 'I'}, {'A', 'O'}, {'A', 'U'}, {'B', 'V'}, {'E', 'I'}, {'E', 'O'}, {'E', 'U'}, {'I', 'O'},
        {'I', 'U'}, {'O', 'U'}, {'I', 'Y'}, {'E', 'Y'}, {'C', 'G'}, {'E', 'F'}, {'W', 'U'}, {'W', 'V'}, {'X', 'K'},
        {'S', 'Z'}, {'X', 'S'}, {'Q', 'C'}, {'U', 'V'}, {'M', 'N'}, {'L', 'I'}, {'Q', 'O'}, {'P', 'R'}, {'I', 'J'},
        {'2', 'Z'}, {'5', 'S'}, {'8', 'B'}, {'1', 'I'}, {'1', 'L'}, {'0', 'O'}, {'0', 'Q'}, {'C', 'K'}, {'G', 'J'},
    };
    return table;
}

bool StrCmp95::_in_range(const Text &ch)
{
    if (ch.size() != 1)
        throw std::invalid_argument("_in_range() takes one character");
    return _in_range(ch.front());
}

namespace {
bool isDigitChar(char32_t c)
{
    // Numeric type Decimal or Digit (superscript and circled digits too).
    return QChar::digitValue(uint(c)) >= 0;
}
} // namespace

double StrCmp95::call(const Texts &sequences) const
{
    if (sequences.size() != 2)
        throw std::invalid_argument("strcmp95 compares exactly two texts");
    // Trimming and upper-casing come before the quick answer, so " abc" and "ABC" count as
    // identical. Upper-casing can change the length, so the lengths are taken afterwards.
    const Text s1 = toText(pystr::strip(fromText(sequences[0])).toUpper());
    const Text s2 = toText(pystr::strip(fromText(sequences[1])).toUpper());

    // This also settles empty texts, so neither length is 0 in the divisions below and s1.front()
    // exists.
    if (const Answer quick = quick_answer(Texts{s1, s2}))
        return *quick;

    const int lenS1 = int(s1.size());
    const int lenS2 = int(s2.size());
    auto similar = [](char32_t x, char32_t y) {
        for (const auto &pair : sp_mx()) {
            if ((pair.first == x && pair.second == y) || (pair.first == y && pair.second == x))
                return true;
        }
        return false;
    };

    int searchRange = lenS2;
    int minv = lenS1;
    if (lenS1 > lenS2) {
        searchRange = lenS1;
        minv = lenS2;
    }
    // searchRange is still the longer length here, so both flag arrays are large enough for either
    // text; only afterwards does it become the window half-width.
    std::vector<int> s1Flag(std::size_t(searchRange), 0);
    std::vector<int> s2Flag(std::size_t(searchRange), 0);
    // Two texts of length 6 may match at most 2 positions apart. Lengths up to 3 give 0 or less,
    // clamped to 0, so only equal positions match.
    searchRange = std::max(0, searchRange / 2 - 1);

    int numCom = 0;
    const int yl1 = lenS2 - 1;
    for (int i = 0; i < lenS1; ++i) {
        const int lowlim = std::max(i - searchRange, 0);
        const int hilim = std::min(i + searchRange, yl1);
        // For an i far beyond the end of s2, lowlim exceeds hilim and nothing is tried. The flag
        // and the break pair each character at most once.
        for (int j = lowlim; j <= hilim; ++j) {
            if (s2Flag[std::size_t(j)] == 0 && s2[std::size_t(j)] == s1[std::size_t(i)]) {
                s2Flag[std::size_t(j)] = 1;
                s1Flag[std::size_t(i)] = 1;
                ++numCom;
                break;
            }
        }
    }
    if (numCom == 0)
        return 0.0;

    // Walks the matched characters of both texts in order, with k just past the last one taken
    // from s2. In MARTHA and MARHTA the pairs T/H and H/T differ, so nTrans is 2 and halves to one
    // transposition.
    int k = 0;
    int nTrans = 0;
    for (int i = 0; i < lenS1; ++i) {
        if (s1Flag[std::size_t(i)] == 0)
            continue;
        int j = k;
        for (; j < lenS2; ++j) {
            if (s2Flag[std::size_t(j)] != 0) {
                k = j + 1;
                break;
            }
        }
        if (j < lenS2 && s1[std::size_t(i)] != s2[std::size_t(j)])
            ++nTrans;
    }
    nTrans /= 2;

    int nSimi = 0;
    // Only when the shorter text has unmatched characters can a similar pair be left to find.
    if (minv > numCom) {
        for (int i = 0; i < lenS1; ++i) {
            if (s1Flag[std::size_t(i)] != 0 || !_in_range(s1[std::size_t(i)]))
                continue;
            for (int j = 0; j < lenS2; ++j) {
                if (s2Flag[std::size_t(j)] != 0 || !_in_range(s2[std::size_t(j)]))
                    continue;
                if (!similar(s1[std::size_t(i)], s2[std::size_t(j)]))
                    continue;
                // A similar pair is worth 3 tenths of a match, kept as an integer until the
                // division by 10. Flag 2 marks the s2 character as used, so it cannot pair again.
                nSimi += 3;
                s2Flag[std::size_t(j)] = 2;
                break;
            }
        }
    }

    const double numSim = nSimi / 10.0 + numCom;
    // Averages the matched share of each text and the share of matches in order. MARTHA and MARHTA
    // have 6 matches and 1 transposition: (1 + 1 + 5/6) / 3 = 0.944.
    double weight = numSim / lenS1 + numSim / lenS2;
    weight += double(numCom - nTrans) / numCom;
    weight /= 3.0;
    if (weight <= 0.7)
        return weight;

    // The bonus covers a common prefix of at most 4 characters and stops at a digit; j never
    // exceeds the shorter length, so both indices stay in range. A prefix of 3 lifts 0.944 by 0.3
    // of the remaining gap, to 0.961.
    const int j = std::min(minv, 4);
    int i = 0;
    while (i < j && s1[std::size_t(i)] == s2[std::size_t(i)] && !isDigitChar(s1[std::size_t(i)]))
        ++i;
    if (i > 0)
        weight += i * 0.1 * (1.0 - weight);

    if (!m_longStrings)
        return weight;
    // The long-text bonus needs a shorter text of at least 5 characters, at least two matches
    // beyond the prefix, enough matches for the rest of the text, and no leading digit.
    if (minv <= 4 || numCom <= i + 1 || 2 * numCom < minv + i || isDigitChar(s1.front()))
        return weight;
    // For MARTHA and MARHTA this is (6 - 3 - 1) / (12 - 6 + 2) = 0.25, so a quarter of the
    // remaining gap is added and 0.961 becomes 0.971.
    const double res = double(numCom - i - 1) / double(lenS1 + lenS2 - 2 * i + 2);
    weight += (1.0 - weight) * res;
    return weight;
}

// ---------------------------------------------------------------- Jaccard

Jaccard::Jaccard(std::optional<int> qval, bool as_set, bool external) : BaseSimilarity(qval, external), m_asSet(as_set)
{
}

std::vector<std::pair<QString, QString>> Jaccard::attributes() const
{
    return {{QStringLiteral("qval"), qvalText(m_qval)},
            {QStringLiteral("as_set"), boolText(m_asSet)},
            {QStringLiteral("external"), boolText(m_external)}};
}

double Jaccard::call(const Texts &sequences) const
{
    if (const Answer quick = quick_answer(sequences))
        return *quick;
    const std::vector<Counter> counters = _get_counters(sequences);
    // By characters, "test" and "text" share t twice and e once, 3 of a union of 5, so the score
    // is 0.6; with as_set it is 2 of 4.
    const long intersection = _count_counters(_intersect_counters(counters));
    const long unionCount = _count_counters(_union_counters(counters));
    // Reached when different, non-empty texts yield no elements, such as one blank and two blanks
    // cut into words.
    if (unionCount == 0)
        throw std::domain_error("Jaccard of sequences with no elements");
    return double(intersection) / double(unionCount);
}

// ---------------------------------------------------------------- LCSStr

namespace {
Text joined(const Elements &elements)
{
    Text out;
    for (const Element &e : elements)
        out += e;
    return out;
}
} // namespace

// With a qval other than 1 the common run is found on elements and then glued together: words come
// back without the blanks between them, and the bigrams ab and bc come back as "abbc". The score
// is the length of that text.
Text LCSStr::operator()(const Texts &sequences) const
{
    for (const Text &s : sequences) {
        if (s.empty())
            return Text();
    }
    if (sequences.empty())
        return Text();
    if (sequences.size() == 1)
        return sequences.front();
    if (m_qval && *m_qval == 1) {
        // Same limit as in lcsCallT, so the indexed search picks the same run as the templates
        // when several are equally long.
        if (sequences.size() == 2 && std::max(sequences[0].size(), sequences[1].size()) < 200)
            return _standart(sequences[0], sequences[1]);
        return _custom(sequences);
    }
    return joined(lcsCallT(_get_sequences(sequences)));
}

double LCSStr::call(const Texts &sequences) const
{
    return double((*this)(sequences).size());
}

double LCSStr::similarity(const Texts &sequences) const
{
    return double((*this)(sequences).size());
}

// EarliestAThenB stands for the tie order of standartT. The index is built over s2, so s1 has to
// be passed as the scanned side.
Text LCSStr::_standart(const Text &s1, const Text &s2) const
{
    if (s1.empty() || s2.empty())
        return Text();
    CharIndex index;
    index.build(s2.data(), int(s2.size()));
    const Block blk = longestBlock(s1.data(), 0, int(s1.size()), 0, int(s2.size()), index, int(s2.size()),
                                   Rule::EarliestAThenB);
    return s1.substr(std::size_t(blk.a), std::size_t(blk.size));
}

Text LCSStr::_custom(const Texts &sequences) const
{
    // The indexed search handles exactly two texts; any other number goes to the window scan.
    if (sequences.size() != 2)
        return scanT(sequences);
    const Text &a = sequences[0];
    const Text &b = sequences[1];
    if (a.empty() || b.empty())
        return Text();
    CharIndex index;
    index.build(b.data(), int(b.size()));
    // scanT breaks ties by the first shortest sequence, so the rule depends on which text is
    // shorter, and a wins at equal length. The result is cut from that same text.
    const bool aIsShort = a.size() <= b.size();
    const Block blk = longestBlock(a.data(), 0, int(a.size()), 0, int(b.size()), index, int(b.size()),
                                   aIsShort ? Rule::EarliestA : Rule::EarliestB);
    return aIsShort ? a.substr(std::size_t(blk.a), std::size_t(blk.size))
                    : b.substr(std::size_t(blk.b), std::size_t(blk.size));
}

// ---------------------------------------------------------------- RatcliffObershelp

struct RatcliffObershelp::Target::Index : CharIndex
{
};

// Builds the index once, so that one text can be compared with many others. The Target owns the
// index through a raw pointer.
RatcliffObershelp::Target::Target(Text b) : m_text(std::move(b)), m_index(new Index)
{
    m_index->build(m_text.data(), int(m_text.size()));
}

RatcliffObershelp::Target::~Target()
{
    delete m_index;
}

// The index stores positions, not pointers into the text, so it stays valid when the text moves.
// The source is left with a null index: it can be destroyed or assigned to, but not passed to
// distance.
RatcliffObershelp::Target::Target(Target &&other) noexcept : m_text(std::move(other.m_text)), m_index(other.m_index)
{
    other.m_index = nullptr;
}

RatcliffObershelp::Target &RatcliffObershelp::Target::operator=(Target &&other) noexcept
{
    // Without this test a self-assignment would delete the index it is about to keep.
    if (this != &other) {
        delete m_index;
        m_text = std::move(other.m_text);
        m_index = other.m_index;
        other.m_index = nullptr;
    }
    return *this;
}

long RatcliffObershelp::_find(const Texts &sequences) const
{
    if (sequences.size() == 2) {
        // pairMatches expects two non-empty texts, so the empty case is settled first.
        if (sequences[0].empty() || sequences[1].empty())
            return 0;
        return pairMatches(sequences[0], sequences[1]);
    }
    return findT(sequences);
}

double RatcliffObershelp::call(const Texts &sequences) const
{
    if (const Answer quick = quick_answer(sequences))
        return *quick;
    long total = 0;
    for (const Text &s : sequences)
        total += long(s.size());
    long matched = 0;
    if (m_qval && *m_qval == 1)
        matched = _find(sequences);
    else
        matched = findT(_get_sequences(sequences));
    // Scales the matches by the number of texts: for "abcxd" and "abcd" by characters, 2 * 4 / 9 =
    // 0.889.
    return double(long(sequences.size()) * matched) / double(total);
}

// Shortcut for a pair compared by characters that builds no list and does not ask external_answer;
// another qval takes the general route.
double RatcliffObershelp::distance(const Text &a, const Text &b) const
{
    if (!(m_qval && *m_qval == 1))
        return distance(Texts{a, b});
    double sim = 0;
    if (a == b)
        sim = 1;
    else if (!a.empty() && !b.empty()) {
        sim = double(2 * pairMatches(a, b)) / double(a.size() + b.size());
    }
    return 1 - sim;
}

double RatcliffObershelp::distance(const Text &a, const Target &b) const
{
    if (!(m_qval && *m_qval == 1))
        return distance(Texts{a, b.m_text});
    // The quick answer first, as the call does.
    double sim = 0;
    // Equality is tested before emptiness, so two empty texts have distance 0 and the division
    // never sees a total of 0.
    if (a == b.m_text)
        sim = 1;
    else if (a.empty() || b.m_text.empty())
        sim = 0;
    else
        sim = double(2 * findFast(a, b.m_text, *b.m_index)) / double(a.size() + b.m_text.size());
    return 1 - sim;
}

// ---------------------------------------------------------------- module objects

const StrCmp95 strcmp95;
const Jaccard jaccard;
const RatcliffObershelp ratcliff_obershelp;
const SqrtNCD sqrt_ncd;

namespace reference {
// These run the templates directly on characters, bypassing the indexed search, so the fast path
// can be compared with them. find still changes its tie rule at 200 characters through lcsCallT.
Text standart(const Text &s1, const Text &s2) { return standartT(s1, s2); }
Text scan(const Texts &sequences) { return scanT(sequences); }
long find(const Texts &sequences) { return findT(sequences); }
} // namespace reference

} // namespace textdist
