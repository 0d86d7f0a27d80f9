/*
 * Reproduces Python's str and int behaviour on QString and on raw UTF-8 bytes. Work that may meet
 * characters beyond the BMP, such as stripping, toInt and repr, first unpacks the text into code
 * points; the searches for whitespace and line ends step through QChars, since those characters
 * take one unit each. The two byte-length functions share one UTF-8 walker, and utf8Length turns
 * to Qt's decoder when that walker gives up. No state is kept between calls, so they may come in
 * any order.
 */
#include "pystr.h"

#include <cstring>

#include <QVector>

#include <limits>

namespace pystr {

namespace {

// Code points of the text, each surrogate pair as one.
QVector<uint> codePoints(const QString &s)
{
    QVector<uint> out;
    out.reserve(s.size());
    for (int i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        // A surrogate without its partner is kept as its own value, so fromCodePoints gives the
        // same text back.
        if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            out.append(QChar::surrogateToUcs4(c, s.at(i + 1)));
            ++i;
        } else {
            out.append(c.unicode());
        }
    }
    return out;
}

QString fromCodePoints(const QVector<uint> &cps, int from, int to)
{
    QString out;
    // Only a lower bound: a code point above U+FFFF takes two units.
    out.reserve(to - from);
    for (int i = from; i < to; ++i) {
        const uint cp = cps.at(i);
        if (QChar::requiresSurrogates(cp)) {
            out.append(QChar(QChar::highSurrogate(cp)));
            out.append(QChar(QChar::lowSurrogate(cp)));
        } else {
            out.append(QChar(ushort(cp)));
        }
    }
    return out;
}

// The stripping core: which ends, and whether a code point goes.
template <typename Pred>
QString stripIf(const QString &s, bool left, bool right, Pred remove)
{
    const QVector<uint> cps = codePoints(s);
    int from = 0;
    int to = cps.size();
    if (left)
        while (from < to && remove(cps.at(from)))
            ++from;
    // This scan stops at from, so a text that is removed entirely ends with from == to and gives
    // an empty string. For "  a " the scans leave from = 2 and to = 3.
    if (right)
        while (to > from && remove(cps.at(to - 1)))
            --to;
    // Nothing was removed, so the text is returned without being rebuilt.
    if (from == 0 && to == cps.size())
        return s;
    return fromCodePoints(cps, from, to);
}

// The predicate holds its own copy of the set, because the local one is gone by the time stripIf
// calls it.
auto inSet(const QString &chars)
{
    const QVector<uint> set = codePoints(chars);
    return [set](uint cp) { return set.contains(cp); };
}

// Pads with zeros but does not cut: hex(7, 2) gives "07".
QString hex(uint value, int width)
{
    return QString::number(value, 16).rightJustified(width, QLatin1Char('0'));
}

} // namespace

bool isspace(uint c)
{
    // Python's str.isspace(): bidirectional class WS, B or S, or category Zs.
    switch (c) {
    case 0x09: case 0x0a: case 0x0b: case 0x0c: case 0x0d:
    case 0x1c: case 0x1d: case 0x1e: case 0x1f: case 0x20:
    case 0x85: case 0xa0: case 0x1680:
    case 0x2028: case 0x2029: case 0x202f: case 0x205f: case 0x3000:
        return true;
    default:
        return c >= 0x2000 && c <= 0x200a;
    }
}

bool isspace(QChar c)
{
    return isspace(uint(c.unicode()));
}

bool isspace(const QString &s)
{
    if (s.isEmpty())
        return false;
    // QChar steps are enough: no whitespace character needs a surrogate pair, and no surrogate
    // counts as whitespace.
    for (const QChar c : s)
        if (!isspace(c))
            return false;
    return true;
}

QString strip(const QString &s) { return stripIf(s, true, true, [](uint c) { return isspace(c); }); }
QString lstrip(const QString &s) { return stripIf(s, true, false, [](uint c) { return isspace(c); }); }
QString rstrip(const QString &s) { return stripIf(s, false, true, [](uint c) { return isspace(c); }); }
QString strip(const QString &s, const QString &chars) { return stripIf(s, true, true, inSet(chars)); }
QString lstrip(const QString &s, const QString &chars) { return stripIf(s, true, false, inSet(chars)); }
QString rstrip(const QString &s, const QString &chars) { return stripIf(s, false, true, inSet(chars)); }

QStringList split(const QString &s, int maxsplit)
{
    // The whitespace characters are all in the BMP, so QChar steps are code-point steps here.
    QStringList out;
    const int n = s.size();
    int i = 0;
    int count = maxsplit < 0 ? std::numeric_limits<int>::max() : maxsplit;
    while (count-- > 0) {
        while (i < n && isspace(s.at(i)))
            ++i;
        if (i == n)
            break;
        const int j = i;
        ++i;
        while (i < n && !isspace(s.at(i)))
            ++i;
        out.append(s.mid(j, i - j));
    }
    // Text is left here only when maxsplit ran out. The rest becomes one item, without its leading
    // whitespace but with its trailing one: "a b  c " with maxsplit 1 gives "a" and "b  c ".
    if (i < n) {
        while (i < n && isspace(s.at(i)))
            ++i;
        if (i != n)
            out.append(s.mid(i));
    }
    return out;
}

QStringList split(const QString &s, const QString &sep, int maxsplit)
{
    if (sep.isEmpty())
        return {s};
    QStringList out;
    int count = maxsplit < 0 ? std::numeric_limits<int>::max() : maxsplit;
    int start = 0;
    while (count-- > 0) {
        const int p = s.indexOf(sep, start);
        if (p < 0)
            break;
        out.append(s.mid(start, p - start));
        start = p + sep.size();
    }
    // The rest is appended even when empty, so "a,," split at "," gives "a", "" and "", and an
    // empty text gives one empty item.
    out.append(s.mid(start));
    return out;
}

QStringList rsplit(const QString &s, const QString &sep, int maxsplit)
{
    if (sep.isEmpty())
        return {s};
    QStringList out;
    int count = maxsplit < 0 ? std::numeric_limits<int>::max() : maxsplit;
    int end = s.size();
    // The size check keeps the start position below from going negative, which lastIndexOf would
    // count from the end of the text.
    while (count-- > 0 && end >= sep.size()) {
        const int p = s.lastIndexOf(sep, end - sep.size());
        if (p < 0)
            break;
        out.prepend(s.mid(p + sep.size(), end - p - sep.size()));
        // The next separator must lie wholly before this one. "a,b,c" with maxsplit 1 finds p = 3,
        // puts "c" in the list and leaves "a,b" for the final item.
        end = p;
    }
    out.prepend(s.left(end));
    return out;
}

bool isLineBoundary(QChar c)
{
    switch (c.unicode()) {
    case 0x0a: case 0x0b: case 0x0c: case 0x0d:
    case 0x1c: case 0x1d: case 0x1e: case 0x85:
    case 0x2028: case 0x2029:
        return true;
    default:
        return false;
    }
}

QStringList splitlines(const QString &s, bool keepends)
{
    QStringList out;
    const int n = s.size();
    int i = 0;
    while (i < n) {
        const int j = i;
        while (i < n && !isLineBoundary(s.at(i)))
            ++i;
        // eol ends the item and i starts the next line; they differ by the line break unless
        // keepends is set. "a\r\nb\n" gives "a" and "b": the loop stops at the end of the text, so
        // a final break adds no empty item.
        int eol = i;
        if (i < n) {
            if (s.at(i) == QLatin1Char('\r') && i + 1 < n && s.at(i + 1) == QLatin1Char('\n'))
                i += 2;
            else
                ++i;
            if (keepends)
                eol = i;
        }
        out.append(s.mid(j, eol - j));
    }
    return out;
}

template <typename T>
static T floorDivT(T a, T b)
{
    T q = a / b;
    // C++ division rounds toward zero, so an inexact quotient of operands with different signs is
    // one too high: -7 / 2 gives -3, corrected to -4.
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

template <typename T>
static T floorModT(T a, T b)
{
    T r = a % b;
    // The C++ remainder takes the sign of the dividend; adding the divisor moves it to the
    // divisor's side. -7 % 2 is -1 and becomes 1; 7 % -2 is 1 and becomes -1.
    if (r != 0 && ((r < 0) != (b < 0)))
        r += b;
    return r;
}

int floorDiv(int a, int b) { return floorDivT(a, b); }
int floorMod(int a, int b) { return floorModT(a, b); }
qint64 floorDiv(qint64 a, qint64 b) { return floorDivT(a, b); }
qint64 floorMod(qint64 a, qint64 b) { return floorModT(a, b); }

int length(const QString &s)
{
    int n = s.size();
    // Both units of a pair are passed at once, so a low surrogate is not looked at again as the
    // start of another pair.
    for (int i = 0; i + 1 < s.size(); ++i) {
        if (s.at(i).isHighSurrogate() && s.at(i + 1).isLowSurrogate()) {
            --n;
            ++i;
        }
    }
    return n;
}

namespace {

// The code points of valid UTF-8 (no overlong form, no surrogate, at most U+10FFFF); none at the
// first byte that breaks it, or at a NUL when nul is false.
std::optional<int> validUtf8Length(const char *bytes, int size, bool nulAllowed)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes);
    const unsigned char *const end = p + size;
    int count = 0;
    while (p < end) {
        // Eight ASCII bytes at a time: most of a program is ASCII.
        if (end - p >= 8) {
            quint64 word;
            // memcpy because p may be at any alignment.
            std::memcpy(&word, p, 8);
            // Subtracting 1 from each byte sets the top bit of a zero byte by borrowing; ~word
            // discards bytes whose top bit was set already. A non-zero result means the word holds
            // a NUL.
            const bool noNul = ((word - 0x0101010101010101ULL) & ~word & 0x8080808080808080ULL) == 0;
            // A word with a non-ASCII byte, or with a NUL that is not allowed, goes to the byte
            // steps below, which decide on it byte by byte.
            if (!(word & 0x8080808080808080ULL) && (nulAllowed || noNul)) {
                p += 8;
                count += 8;
                continue;
            }
        }
        const unsigned char c = *p;
        if (c < 0x80) {
            if (c == 0 && !nulAllowed)
                return std::nullopt;
            ++p;
            ++count;
            continue;
        }
        int more = 0;
        // The range allowed for the second byte. Some lead bytes narrow it: E0 and F0 to exclude
        // overlong forms, ED to exclude surrogates, F4 to exclude values above U+10FFFF.
        unsigned char low = 0x80, high = 0xBF;
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
        } else {
            return std::nullopt;
        }
        // The length test comes first so that no byte past the end is read: a lead byte with more
        // = 2 needs at least three bytes left.
        if (end - p <= more || p[1] < low || p[1] > high)
            return std::nullopt;
        for (int k = 2; k <= more; ++k) {
            if (p[k] < 0x80 || p[k] > 0xBF)
                return std::nullopt;
        }
        p += more + 1;
        ++count;
    }
    return count;
}

} // namespace

int utf8Length(const char *bytes, int size)
{
    if (const std::optional<int> n = validUtf8Length(bytes, size, true))
        return *n;
    return length(QString::fromUtf8(bytes, size)); // the decoder's replacements count
}

// Applies the same byte ranges as validUtf8Length, so a change to one belongs in the other too.
// The position returned is that of the sequence's lead byte, not of the continuation byte that
// fails: 41 E2 82 41 gives 1. A sequence cut off by the end of the data is reported in the same
// way.
int firstInvalidUtf8(const QByteArray &bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.constData());
    const int n = bytes.size();
    int i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        int len = 0;
        unsigned char lo = 0x80, hi = 0xBF; // allowed range of the second byte
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3;
            if (b == 0xE0)
                lo = 0xA0;      // no overlong forms
            else if (b == 0xED)
                hi = 0x9F;      // no surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4;
            if (b == 0xF0)
                lo = 0x90;
            else if (b == 0xF4)
                hi = 0x8F;      // nothing above U+10FFFF
        } else {
            return i;
        }
        if (i + 1 >= n || p[i + 1] < lo || p[i + 1] > hi)
            return i;
        for (int k = 2; k < len; ++k) {
            if (i + k >= n || p[i + k] < 0x80 || p[i + k] > 0xBF)
                return i;
        }
        i += len;
    }
    return -1;
}

std::optional<int> cleanUtf8Length(const char *bytes, int size)
{
    return validUtf8Length(bytes, size, false);
}

int toInt(const QString &s, bool *ok)
{
    // Code points, not QChars, because some decimal digits lie beyond the BMP.
    const QVector<uint> cps = codePoints(strip(s));
    bool good = false;
    qint64 value = 0;
    int i = 0;
    bool negative = false;
    if (i < cps.size() && (cps.at(i) == '+' || cps.at(i) == '-')) {
        negative = cps.at(i) == '-';
        ++i;
    }
    bool lastWasDigit = false;
    bool overflow = false;
    for (; i < cps.size(); ++i) {
        const uint c = cps.at(i);
        if (c == '_') {
            // An underscore must follow a digit, which rules out "_1" and "1__0". Leaving the loop
            // early keeps i short of the end, and that marks the text as bad.
            if (!lastWasDigit)
                break;
            lastWasDigit = false;
            continue;
        }
        const int d = QChar::digitValue(c);
        // The category is checked as well, because superscripts such as U+00B2 have a digit value
        // without being decimal digits.
        if (d < 0 || QChar::category(c) != QChar::Number_DecimalDigit)
            break;
        value = value * 10 + d;
        // The value is held at 2147483648, one above the largest int, so that any number of
        // further digits cannot overflow qint64. That one extra is allowed because it is the
        // magnitude of the smallest int.
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            overflow = true, value = qint64(std::numeric_limits<int>::max()) + 1;
        lastWasDigit = true;
    }
    // lastWasDigit also rejects an empty text, a lone sign and a trailing underscore.
    good = i == cps.size() && lastWasDigit && !overflow;
    if (good) {
        if (negative)
            value = -value;
        // Decides the border case by sign: "-2147483648" fits, "2147483648" does not.
        good = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    }
    if (ok)
        *ok = good;
    return good ? int(value) : 0;
}

bool isprintable(uint c)
{
    // The plain space is the one separator that counts as printable; others, such as U+00A0, fall
    // under the categories below.
    if (c == 0x20)
        return true;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return false;
    default:
        return true;
    }
}

QString repr(const QString &s)
{
    // Double quotes are used only when they save escaping: the text it's gets them, while a text
    // with both kinds of quote stays in single quotes and has its single quotes escaped.
    const QChar quote = (s.contains(QLatin1Char('\'')) && !s.contains(QLatin1Char('"')))
                            ? QLatin1Char('"') : QLatin1Char('\'');
    QString out(quote);
    for (const uint c : codePoints(s)) {
        if (c == quote.unicode() || c == '\\') {
            out += QLatin1Char('\\');
            out += QChar(ushort(c));
        } else if (c == '\t') {
            out += QLatin1String("\\t");
        } else if (c == '\n') {
            out += QLatin1String("\\n");
        } else if (c == '\r') {
            out += QLatin1String("\\r");
        } else if (c < 0x20 || c == 0x7f) {
            out += QLatin1String("\\x") + hex(c, 2);
        } else if (c < 0x7f) {
            out += QChar(ushort(c));
        } else if (isprintable(c)) {
            // Goes through fromCodePoints because c may need a surrogate pair.
            out += fromCodePoints({c}, 0, 1);
        } else if (c <= 0xff) {
            out += QLatin1String("\\x") + hex(c, 2);
        } else if (c <= 0xffff) {
            out += QLatin1String("\\u") + hex(c, 4);
        } else {
            out += QLatin1String("\\U") + hex(c, 8);
        }
    }
    out += quote;
    return out;
}

QString repr(const QStringList &list)
{
    QStringList parts;
    parts.reserve(list.size());
    // Quotes are chosen for each item separately.
    for (const QString &s : list)
        parts.append(repr(s));
    return QLatin1Char('[') + parts.join(QLatin1String(", ")) + QLatin1Char(']');
}

} // namespace pystr
