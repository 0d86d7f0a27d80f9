#include "completionwords.h"

#include <QChar>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace completionwords {
namespace {

constexpr char kSeparator = '\x03'; // between the entries of a shown list
constexpr char kTypeSeparator = '?'; // before an entry's picture number
constexpr int kMaxValue = 999;       // bytes of a value the list hands out

Entry makeEntry(const char *text, int image)
{
    Entry e;
    e.text = QString::fromUtf8(text);
    e.image = image;
    const QByteArray bytes = e.text.toUtf8();
    int n = 0;
    while (n < bytes.size() && n < kMaxValue && bytes.at(n) != ' ')
        ++n;
    e.value = bytes.left(n);
    return e;
}

char upper(char c)
{
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

int compareFolded(const char *a, const char *b, std::size_t len)
{
    while (*a && *b && len) {
        if (*a != *b) {
            const char ua = upper(*a);
            const char ub = upper(*b);
            if (ua != ub)
                return ua - ub;
        }
        ++a;
        ++b;
        --len;
    }
    return len == 0 ? 0 : *a - *b;
}

// The line's previous byte, moving `pos` back to it; 0 (pos kept) at the line's start.
char previous(const std::function<char(int)> &charAt, int &pos)
{
    if (pos <= 0)
        return '\0';
    const char ch = charAt(--pos);
    if (ch == '\n' || ch == '\r') {
        ++pos;
        return '\0';
    }
    return ch;
}

} // namespace

bool isWordCharacter(uint ch, const char *asciiWordCharacters)
{
    if (ch == 0)
        return false;
    if (ch < 0x80)
        return asciiWordCharacters && std::strchr(asciiWordCharacters, char(ch));
    return QChar::isLetterOrNumber(ch) || QChar::isMark(ch);
}

QVector<Entry> entries(const QStringList &list)
{
    // Read as the list box reads the joined list: up to a NUL byte, split at the separator,
    // an entry's number after its last type separator.
    QByteArray joined = list.join(QChar(kSeparator)).toUtf8();
    const int nul = joined.indexOf('\0');
    if (nul >= 0)
        joined.truncate(nul);
    QVector<Entry> result;
    char *words = joined.data();
    char *start = words;
    char *number = nullptr;
    for (int i = 0; words[i] != '\0'; ++i) {
        if (words[i] == kSeparator) {
            words[i] = '\0';
            if (number)
                *number = '\0';
            result.append(makeEntry(start, number ? std::atoi(number + 1) : -1));
            start = words + i + 1;
            number = nullptr;
        } else if (words[i] == kTypeSeparator) {
            number = words + i;
        }
    }
    if (number)
        *number = '\0';
    result.append(makeEntry(start, number ? std::atoi(number + 1) : -1));
    return result;
}

Entry entry(const QString &word)
{
    const QChar *chars = word.constData();
    for (int i = 0; i < word.size(); ++i) {
        // A separator or NUL splits or ends the list; a surrogate alone is changed on the way
        // through UTF-8: read as the list box reads them.
        if (chars[i] == QLatin1Char(kSeparator) || chars[i].isNull() || chars[i].isSurrogate())
            return entries(QStringList{word}).value(0);
    }
    Entry e;
    const int number = word.lastIndexOf(QLatin1Char(kTypeSeparator));
    e.text = number >= 0 ? word.left(number) : word;
    if (number >= 0) {
        const QStringRef tail = word.midRef(number + 1);
        char digits[16];
        if (tail.size() < int(sizeof digits) && std::all_of(tail.cbegin(), tail.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
            for (int i = 0; i < tail.size(); ++i)
                digits[i] = char(tail.at(i).unicode());
            digits[tail.size()] = '\0';
            e.image = std::atoi(digits);
        } else {
            e.image = std::atoi(tail.toUtf8().constData());
        }
    }
    const int blank = e.text.indexOf(QLatin1Char(' '));
    const int end = blank >= 0 ? blank : e.text.size();
    if (end <= kMaxValue && std::all_of(e.text.constData(), e.text.constData() + end, [](QChar c) { return c.unicode() - 1u < 0x7fu; }))
        return e; // its bytes are its characters
    e.value = e.text.leftRef(end).toUtf8();
    if (e.value.size() > kMaxValue)
        e.value.truncate(kMaxValue);
    // The conversion reserves three bytes a character.
    e.value.squeeze();
    return e;
}

// The length of the ASCII text's part that is the value of an entry of null value.
int Entry::bytesSize() const
{
    if (!value.isNull())
        return value.size();
    const int blank = text.indexOf(QLatin1Char(' '));
    return blank >= 0 ? blank : text.size();
}

QByteArray Entry::bytes() const
{
    if (!value.isNull())
        return value;
    return text.leftRef(bytesSize()).toLatin1();
}

int firstMatch(const QVector<Entry> &entries, const QByteArray &word, bool ignoreCase)
{
    return firstMatch(entries.constData(), entries.size(), word, ignoreCase);
}

int firstMatch(const Entry *entries, int count, const QByteArray &word, bool ignoreCase)
{
    const std::size_t length = std::size_t(word.size());
    char made[kMaxValue + 1]; // an entry's value made from its text, as far as the word reaches
    const auto compare = [&](int row) {
        const Entry &e = entries[row];
        const char *value = e.value.constData();
        if (e.value.isNull()) {
            const int n = int(std::min<std::size_t>(std::size_t(e.bytesSize()), std::min<std::size_t>(length, kMaxValue)));
            const QChar *chars = e.text.constData();
            for (int i = 0; i < n; ++i)
                made[i] = char(chars[i].unicode());
            made[n] = '\0';
            value = made;
        }
        return ignoreCase ? compareFolded(word.constData(), value, length)
                          : std::strncmp(word.constData(), value, length);
    };
    int start = 0;
    int end = count - 1;
    while (start <= end) {
        int pivot = (start + end) / 2;
        const int cond = compare(pivot);
        if (cond == 0) {
            if (ignoreCase) {
                while (pivot > start && compare(pivot - 1) == 0)
                    --pivot;
                return pivot;
            }
            // The entries that start with the word stand together: the first of them is found by
            // halving too (stepping back one by one crossed half of a long list).
            int low = start;
            int high = pivot;
            while (low < high) {
                const int mid = low + (high - low) / 2;
                if (compare(mid) == 0)
                    high = mid;
                else
                    low = mid + 1;
            }
            return low;
        }
        if (cond < 0)
            end = pivot - 1;
        else
            start = pivot + 1;
    }
    return -1;
}

QStringList context(const std::function<char(int)> &charAt, int pos, const QByteArray &wordCharacters,
                    const QStringList &separators, int *contextStart)
{
    enum { Either, Separator, Word };
    const auto isWord = [&](char ch) { return ch != '\0' && wordCharacters.contains(ch); };
    const auto separatorBefore = [&](int &at) {
        const int from = at;
        for (const QString &separator : separators) {
            int l = separator.size();
            for (; l > 0; --l) {
                const char ch = previous(charAt, at);
                if (ch == '\0' || separator.at(l - 1) != QLatin1Char(ch))
                    break;
            }
            if (l == 0)
                return true;
            at = from;
        }
        return false;
    };
    // A letter or digit written with several bytes (ç, ğ, ı, ö, ş, ü, ...) belongs to the word as
    // an ASCII one does; the bytes before `at` that end such a letter, or none.
    const auto letterBefore = [&](int at) {
        QByteArray seq;
        for (int p = at - 1; p >= 0 && seq.size() < 4; --p) {
            const char c = charAt(p);
            seq.prepend(c);
            if ((uchar(c) & 0xC0) != 0x80)
                break; // the lead byte
        }
        const QString decoded = QString::fromUtf8(seq);
        const QVector<uint> points = decoded.toUcs4();
        if (points.size() != 1 || points.first() == QChar::ReplacementCharacter || decoded.toUtf8() != seq
            || !(QChar::isLetterOrNumber(points.first()) || QChar::isMark(points.first())))
            return QByteArray();
        return seq;
    };
    const auto wordBefore = [&](int &at) {
        QByteArray word;
        bool digits = true;
        char ch;
        while ((ch = previous(charAt, at)) != '\0') {
            if (uchar(ch) >= 0x80) {
                const QByteArray letter = letterBefore(at + 1);
                if (letter.isEmpty()) {
                    ++at;
                    break;
                }
                at -= letter.size() - 1;
                word.prepend(letter);
                digits = false;
                continue;
            }
            if (!isWord(ch)) {
                ++at;
                break;
            }
            if (ch < '0' || ch > '9')
                digits = false;
            word.prepend(ch);
        }
        if (digits)
            word.clear(); // numbers are not completed
        return QString::fromUtf8(word);
    };

    QStringList words;
    int good = pos;
    int expecting = Either;
    while (pos > 0) {
        if (separatorBefore(pos)) {
            if (expecting == Either)
                words.prepend(QString());
            else if (expecting == Word)
                break;
            good = pos;
            expecting = Word;
        } else {
            const QString word = wordBefore(pos);
            if (word.isEmpty() || expecting == Separator)
                break;
            words.prepend(word);
            good = pos;
            expecting = Separator;
        }
        // Blanks before it (around operators) are passed over.
        char ch;
        while ((ch = previous(charAt, pos)) != '\0') {
            if (ch != ' ' && (ch < 0x09 || ch > 0x0d)) {
                ++pos;
                break;
            }
        }
    }
    if (expecting != Separator)
        words.clear(); // a sequence always starts with a word
    if (contextStart)
        *contextStart = good;
    return words;
}

} // namespace completionwords
