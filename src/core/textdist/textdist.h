#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// Text-similarity measures. Texts are sequences of code points (std::u32string), so a Turkish
// letter, an emoji or a line end is one element. No state is kept between calls; every object is
// read-only after construction and the module objects below are shared by every caller.
namespace textdist {

using Text = std::u32string;
using Texts = std::vector<Text>;
// One element of a prepared sequence: a character, a word or a q-gram (a tuple of characters).
using Element = std::u32string;
using Elements = std::vector<Element>;
// A measure's value, or no answer (std::nullopt) from the quick answers.
using Answer = std::optional<double>;

Text toText(const QString &s);
QString fromText(const Text &t);

// The call of a measure class that has no call of its own.
class NotImplementedError : public std::logic_error
{
public:
    NotImplementedError() : std::logic_error(std::string()) {}
};

// A multiset that keeps its elements in order of first insertion; absent elements count 0.
class Counter
{
public:
    Counter() = default;
    explicit Counter(const Elements &elements);
    Counter(std::initializer_list<std::pair<Element, long>> entries);

    long get(const Element &e) const;
    void set(const Element &e, long count);
    const std::vector<std::pair<Element, long>> &items() const { return m_items; }
    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }

    // In place, as Python's Counter &=, |=, +=: each leaves only positive counts.
    void intersectWith(const Counter &other);
    void unionWith(const Counter &other);
    void sumWith(const Counter &other);

    // Same elements with the same counts, in the same order.
    bool operator==(const Counter &other) const { return m_items == other.m_items; }
    bool operator!=(const Counter &other) const { return !(*this == other); }

private:
    void keepPositive();
    std::vector<std::pair<Element, long>> m_items;
};

// Runs of n consecutive characters, each as a text of n characters; none when n <= 0 or n > length.
Texts find_ngrams(const Text &input_list, int n);
std::vector<Elements> find_ngrams(const Elements &input_list, int n);

class Base
{
public:
    explicit Base(std::optional<int> qval = 1, bool external = true);
    virtual ~Base() = default;

    // The measure's own value.
    virtual double call(const Texts &sequences) const;
    double operator()(const Texts &sequences) const { return call(sequences); }

    virtual double maximum(const Texts &sequences) const;
    virtual double distance(const Texts &sequences) const;
    virtual double similarity(const Texts &sequences) const;
    double normalized_distance(const Texts &sequences) const;
    double normalized_similarity(const Texts &sequences) const;

    double distance(const Text &a, const Text &b) const { return distance(Texts{a, b}); }
    double similarity(const Text &a, const Text &b) const { return similarity(Texts{a, b}); }
    double normalized_distance(const Text &a, const Text &b) const { return normalized_distance(Texts{a, b}); }
    double normalized_similarity(const Text &a, const Text &b) const { return normalized_similarity(Texts{a, b}); }

    virtual Answer external_answer(const Texts &sequences) const;
    virtual Answer quick_answer(const Texts &sequences) const;
    static bool _ident(const Texts &elements);

    std::vector<Elements> _get_sequences(const Texts &sequences) const;
    std::vector<Counter> _get_counters(const Texts &sequences) const;
    static std::vector<Counter> _get_counters(const std::vector<Counter> &multisets) { return multisets; }
    Counter _intersect_counters(const std::vector<Counter> &multisets) const;
    Counter _union_counters(const std::vector<Counter> &multisets) const;
    Counter _sum_counters(const std::vector<Counter> &multisets) const;
    long _count_counters(const Counter &counter) const;

    // "{name}({data})" with the class name and the attributes in the order set.
    QString repr() const;

    bool hasQval() const { return m_hasQval; }
    std::optional<int> qval() const { return m_qval; }
    bool external() const { return m_external; }

protected:
    struct NoQval {};
    explicit Base(NoQval, bool external);
    virtual const char *className() const { return "Base"; }
    virtual std::vector<std::pair<QString, QString>> attributes() const;
    virtual bool asSet() const { return false; }

    bool m_hasQval = true;
    std::optional<int> m_qval;
    bool m_external = true;
};

class BaseSimilarity : public Base
{
public:
    using Base::Base;
    using Base::distance;
    using Base::similarity;
    double distance(const Texts &sequences) const override;
    double similarity(const Texts &sequences) const override;
    Answer quick_answer(const Texts &sequences) const override;

protected:
    const char *className() const override { return "BaseSimilarity"; }
};

class NCDBase : public Base
{
public:
    explicit NCDBase(std::optional<int> qval = 1);
    double maximum(const Texts &) const override { return 1; }
    double call(const Texts &sequences) const override;
    virtual double _get_size(const Elements &data) const;
    // Element to compressed weight, in order of first occurrence; NCDBase has none of its own.
    virtual std::vector<std::pair<Element, double>> _compress(const Elements &data) const;

protected:
    const char *className() const override { return "NCDBase"; }
    std::vector<std::pair<QString, QString>> attributes() const override;
};

class SqrtNCD : public NCDBase
{
public:
    using NCDBase::NCDBase;
    std::vector<std::pair<Element, double>> _compress(const Elements &data) const override;
    double _get_size(const Elements &data) const override;

protected:
    const char *className() const override { return "SqrtNCD"; }
};

class StrCmp95 : public BaseSimilarity
{
public:
    explicit StrCmp95(bool long_strings = false, bool external = true);
    using BaseSimilarity::operator();
    double maximum(const Texts &) const override { return 1; }
    double call(const Texts &sequences) const override; // exactly two texts
    double operator()(const Text &s1, const Text &s2) const { return call(Texts{s1, s2}); }
    static bool _in_range(const Text &ch); // one character
    static bool _in_range(char32_t ch) { return ch > 0 && ch < 91; }

    // The 36 pairs of similar characters.
    static const std::vector<std::pair<char32_t, char32_t>> &sp_mx();
    bool long_strings() const { return m_longStrings; }

protected:
    const char *className() const override { return "StrCmp95"; }
    std::vector<std::pair<QString, QString>> attributes() const override;

private:
    bool m_longStrings = false;
};

class Jaccard : public BaseSimilarity
{
public:
    explicit Jaccard(std::optional<int> qval = 1, bool as_set = false, bool external = true);
    double maximum(const Texts &) const override { return 1; }
    double call(const Texts &sequences) const override;
    bool as_set() const { return m_asSet; }

protected:
    const char *className() const override { return "Jaccard"; }
    std::vector<std::pair<QString, QString>> attributes() const override;
    bool asSet() const override { return m_asSet; }

private:
    bool m_asSet = false;
};

class LCSStr : public BaseSimilarity
{
public:
    using BaseSimilarity::BaseSimilarity;
    using BaseSimilarity::similarity;
    // The longest common substring (for qval other than 1, of the prepared elements, joined).
    Text operator()(const Texts &sequences) const;
    // The call as a number: the length of the substring.
    double call(const Texts &sequences) const override;
    double similarity(const Texts &sequences) const override;

    // Longest matching block: earliest in s1, then earliest in s2.
    Text _standart(const Text &s1, const Text &s2) const;
    // Earliest longest common substring of the first shortest sequence.
    Text _custom(const Texts &sequences) const;

protected:
    const char *className() const override { return "LCSStr"; }
};

class RatcliffObershelp : public BaseSimilarity
{
public:
    using BaseSimilarity::BaseSimilarity;
    using BaseSimilarity::distance;
    double maximum(const Texts &) const override { return 1; }
    double call(const Texts &sequences) const override;
    // Matched characters of the Ratcliff-Obershelp recursion.
    long _find(const Texts &sequences) const;

    // A second text compared with many first texts: its character index is built once.
    class Target
    {
    public:
        explicit Target(Text b);
        ~Target();
        Target(Target &&) noexcept;
        Target &operator=(Target &&) noexcept;
        Target(const Target &) = delete;
        Target &operator=(const Target &) = delete;
        const Text &text() const { return m_text; }

    private:
        friend class RatcliffObershelp;
        Text m_text;
        struct Index;
        Index *m_index = nullptr;
    };
    // The same values as the general operations, without copying the two texts.
    double distance(const Text &a, const Text &b) const;
    // Equal to distance(a, b.text()).
    double distance(const Text &a, const Target &b) const;

protected:
    const char *className() const override { return "RatcliffObershelp"; }
};

// The module's shared measures, made with their defaults in this order.
extern const StrCmp95 strcmp95;
extern const Jaccard jaccard;
extern const RatcliffObershelp ratcliff_obershelp;
extern const SqrtNCD sqrt_ncd;

// Straightforward forms of the substring searches, kept as the yardstick for the fast ones.
namespace reference {
// Full table of common suffixes: longest block, earliest in s1, then in s2.
Text standart(const Text &s1, const Text &s2);
// The n-gram scan: lengths from the shortest sequence's length down, starts from 0 up.
Text scan(const Texts &sequences);
// The recursion on cut copies, choosing the search by the 200-character rule.
long find(const Texts &sequences);
} // namespace reference

} // namespace textdist
