/*
 * Rewrites a Python regular expression into PCRE2 syntax and compiles it. translate walks the
 * pattern once, character by character, and hands back either the new text or an error. compile
 * feeds that text to QRegularExpression, while Pattern::compile passes it straight to the PCRE2
 * library and keeps the compiled code; check goes the second way and drops the result.
 * Pattern::match stores the subject and the group offsets in a Match, which cuts out group texts
 * on request. Failures come back through the error string and an invalid object.
 */
#include "pyregex.h"

#define PCRE2_CODE_UNIT_WIDTH 16
#include <pcre2.h>

namespace pyre {

namespace {
// Holds the bare letters without brackets, so the same text can be put inside a new class or added
// to one already open.
const QString kAllI = QStringLiteral("iI\u0131\u0130");

bool isIish(uint c)
{
    return c == u'i' || c == u'I' || c == 0x131 || c == 0x130;
}

// Both ends count. A reversed range such as z-a gives false here and is left for PCRE2 to reject.
bool rangeHasI(uint lo, uint hi)
{
    for (uint c : {uint(u'i'), uint(u'I'), 0x131u, 0x130u}) {
        if (lo <= c && c <= hi)
            return true;
    }
    return false;
}

bool isHex(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
           || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// Separates the escapes that may carry a meaning from those that are just the sign itself: \d has
// to be known, \. is simply a dot.
bool isAsciiLetter(QChar c)
{
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// The braces end the number, so a digit that follows in the pattern is not drawn into it. Written
// this way a sign also loses its special meaning: \. becomes \x{2e}.
QString hexEscape(uint cp)
{
    return QStringLiteral("\\x{%1}").arg(cp, 0, 16);
}

// A Python quantifier {m}, {m,}, {,n}, {m,n} starting at i; returns its length or 0.
int quantifierLength(const QString &p, int i, QString *pcre)
{
    // i stands on the opening brace. Only ASCII digits count, since isDigit alone also accepts the
    // digits of other scripts.
    int j = i + 1;
    QString lo, hi;
    while (j < p.size() && p.at(j).isDigit() && p.at(j).unicode() < 128)
        lo += p.at(j++);
    bool comma = false;
    if (j < p.size() && p.at(j) == QLatin1Char(',')) {
        comma = true;
        ++j;
        while (j < p.size() && p.at(j).isDigit() && p.at(j).unicode() < 128)
            hi += p.at(j++);
    }
    // Text such as "{a}" or an unclosed "{2" is no quantifier; *pcre stays untouched and the
    // caller writes a literal brace.
    if (j >= p.size() || p.at(j) != QLatin1Char('}'))
        return 0;
    if (lo.isEmpty() && !comma)
        return 0; // "{}" is literal
    *pcre = QLatin1Char('{') + (lo.isEmpty() ? QStringLiteral("0") : lo) + (comma ? QStringLiteral(",") + hi : QString())
            + QLatin1Char('}');
    // For "{,3}" at i = 0, lo is empty and hi is "3", so *pcre becomes "{0,3}"; j stops at 3 and
    // the length is 4. The explicit 0 avoids relying on PCRE2 to accept a missing lower bound.
    return j - i + 1;
}
} // namespace

// Every error path returns early with t.error set and t.ok still false; the pattern is filled in
// only at the very end. Parentheses are not balanced here, so a translated pattern can still fail
// to compile.
Translation translate(const QString &p, bool ignoreCase)
{
    Translation t;
    QString out;
    const int n = p.size();
    bool inClass = false;
    int classBodyStart = -1; // index in p where the class's items begin
    bool classHasI = false;
    // It is -1 when the next '-' cannot start a range: at the class's start, after a finished
    // range or after an escape such as \d.
    int lastLiteral = -1;    // code point of the previous class item, for ranges
    bool pendingRange = false;

    // Adds one code point to the open class and tracks whether the class covers an i. In [a-z] the
    // 'a' is remembered as 97, the dash sets pendingRange, and 'z' closes the range 97 to 122,
    // which holds 'i', so classHasI becomes true.
    auto classLiteral = [&](uint cp, const QString &text) {
        if (pendingRange && lastLiteral >= 0) {
            if (rangeHasI(uint(lastLiteral), cp))
                classHasI = true;
            pendingRange = false;
            lastLiteral = -1;
        } else {
            lastLiteral = int(cp);
        }
        if (isIish(cp))
            classHasI = true;
        out += text;
    };

    // A branch that takes several characters leaves i on the last one it used, because the loop's
    // own ++i then steps past it.
    for (int i = 0; i < n; ++i) {
        const QChar c = p.at(i);
        if (c == QLatin1Char('\\')) {
            if (i + 1 >= n) {
                t.error = QStringLiteral("bad escape (end of pattern)");
                return t;
            }
            const QChar e = p.at(++i);
            const char16_t u = e.unicode();
            // Escapes that stand for one code point.
            int cp = -1;
            if (u == u'x') {
                // Python wants exactly two hex digits after \x, whereas PCRE2 accepts fewer, so a
                // short escape must be stopped here.
                if (i + 2 < n && isHex(p.at(i + 1)) && isHex(p.at(i + 2))) {
                    cp = p.mid(i + 1, 2).toInt(nullptr, 16);
                    i += 2;
                } else {
                    t.error = QStringLiteral("incomplete escape \\x");
                    return t;
                }
            } else if (u == u'u' || u == u'U') {
                const int len = u == u'u' ? 4 : 8;
                // The last digit sits at i + len, so that index has to lie inside the pattern
                // before any digit is read.
                bool ok = i + len < n;
                for (int k = 1; ok && k <= len; ++k)
                    ok = isHex(p.at(i + k));
                if (!ok) {
                    t.error = QStringLiteral("incomplete escape \\%1").arg(e);
                    return t;
                }
                const uint v = p.mid(i + 1, len).toUInt(nullptr, 16);
                // Eight hex digits fit a uint but may lie beyond the last Unicode code point; past
                // this check the value also fits the int cp.
                if (v > 0x10FFFF) {
                    t.error = QStringLiteral("bad escape \\%1").arg(e);
                    return t;
                }
                cp = int(v);
                i += len;
            } else if (u == u'v') {
                cp = 0x0B; // PCRE's \v is a class of vertical space
            } else if (u == u'a' || u == u'f' || u == u'n' || u == u'r' || u == u't') {
                // The codes stand in the same order as the letters below, so both must change
                // together: 't' is at index 4 and gives 0x09.
                const char16_t map[] = {0x07, 0x0C, 0x0A, 0x0D, 0x09};
                const QString letters = QStringLiteral("afnrt");
                cp = map[letters.indexOf(e)];
            } else if (!isAsciiLetter(e) && !e.isDigit()) {
                cp = int(u); // an escaped sign or non-ASCII letter is itself
                // A character outside the basic plane takes two UTF-16 units; both are joined
                // here, or the second would be read as a separate item.
                if (e.isHighSurrogate() && i + 1 < n) {
                    cp = int(QChar::surrogateToUcs4(e, p.at(i + 1)));
                    ++i;
                }
            }
            if (cp >= 0) {
                if (inClass) {
                    // The hex form keeps an escaped ']' or '-' from closing the class or making a
                    // range.
                    classLiteral(uint(cp), hexEscape(uint(cp)));
                } else if (ignoreCase && isIish(uint(cp))) {
                    out += QLatin1Char('[') + kAllI + QLatin1Char(']');
                } else {
                    out += hexEscape(uint(cp));
                }
                continue;
            }
            // Only the first digit is copied here. Any further digits pass through the loop as
            // plain characters, so \12 comes out as \12 again.
            if (e.isDigit()) {
                // Back references outside classes; octal escapes inside (and \0).
                out += QLatin1Char('\\') + e;
                if (inClass) {
                    lastLiteral = -1;
                    pendingRange = false;
                }
                continue;
            }
            switch (u) {
            case u'd': case u'D': case u'w': case u'W':
                out += QLatin1Char('\\') + e;
                // A shorthand stands for many code points and cannot begin a range, so the
                // tracking starts afresh.
                lastLiteral = -1;
                pendingRange = false;
                break;
            case u's':
                // Python's \s also holds U+001C..U+001F.
                out += inClass ? QStringLiteral("\\s\\x{1c}-\\x{1f}") : QStringLiteral("[\\s\\x{1c}-\\x{1f}]");
                lastLiteral = -1;
                pendingRange = false;
                break;
            case u'S':
                out += inClass ? QStringLiteral("\\S") : QStringLiteral("[^\\s\\x{1c}-\\x{1f}]");
                lastLiteral = -1;
                pendingRange = false;
                break;
            // Inside a class \b is the backspace character, outside it is a word boundary.
            case u'b':
                if (inClass)
                    classLiteral(0x08, QStringLiteral("\\x{08}"));
                else
                    out += QStringLiteral("\\b");
                break;
            case u'B': case u'A':
                if (inClass) {
                    t.error = QStringLiteral("bad escape \\%1").arg(e);
                    return t;
                }
                out += QLatin1Char('\\') + e;
                break;
            case u'Z':
                if (inClass) {
                    t.error = QStringLiteral("bad escape \\Z");
                    return t;
                }
                // Python's \Z matches at the very end only. PCRE2's \Z also matches before a final
                // newline, so \z is the one with the same meaning.
                out += QStringLiteral("\\z");
                break;
            default:
                // The ASCII letters left over end here, even those PCRE2 would understand, such as
                // \p or \K.
                t.error = QStringLiteral("bad escape \\%1").arg(e);
                return t;
            }
            continue;
        }

        if (inClass) {
            // A ']' directly after '[' or '[^' is a literal member. In "[]a]" classBodyStart is 1,
            // so the bracket at 1 is kept and the one at 3 closes the class.
            if (c == QLatin1Char(']') && i > classBodyStart) {
                // Adding all four letters works for negated classes too: [^i] becomes [^iiIıİ] and
                // shuts out every form.
                if (ignoreCase && classHasI)
                    out += kAllI;
                out += QLatin1Char(']');
                inClass = false;
            } else if (c == QLatin1Char('[')) {
                // Escaped because PCRE2 would read "[:alpha:]" inside a class as a POSIX name,
                // while Python sees plain characters.
                classLiteral(u'[', QStringLiteral("\\["));
            } else if (c == QLatin1Char(']')) {
                classLiteral(u']', QStringLiteral("\\]"));
            } else if (c == QLatin1Char('-') && lastLiteral >= 0 && i + 1 < n && p.at(i + 1) != QLatin1Char(']')) {
                // The range stays open until classLiteral gets its end point. A dash just before
                // ']' does not come here and is added as a literal.
                pendingRange = true;
                out += c;
            } else if (c.isHighSurrogate() && i + 1 < n) {
                const uint cp = QChar::surrogateToUcs4(c, p.at(i + 1));
                classLiteral(cp, p.mid(i, 2));
                ++i;
            } else {
                classLiteral(c.unicode(), QString(c));
            }
            continue;
        }

        if (c == QLatin1Char('[')) {
            inClass = true;
            classHasI = false;
            lastLiteral = -1;
            pendingRange = false;
            out += c;
            if (i + 1 < n && p.at(i + 1) == QLatin1Char('^')) {
                out += QLatin1Char('^');
                ++i;
            }
            // Set after the optional '^', so that a first ']' counts as a member in negated
            // classes as well.
            classBodyStart = i + 1;
            continue;
        }
        if (c == QLatin1Char('(') && i + 1 < n && p.at(i + 1) == QLatin1Char('?')) {
            // Group syntax is copied as it stands, names and flags untouched.
            const QString rest = p.mid(i);
            if (rest.startsWith(QStringLiteral("(?P<"))) {
                const int close = p.indexOf(QLatin1Char('>'), i);
                if (close < 0) {
                    t.error = QStringLiteral("missing >, unterminated name");
                    return t;
                }
                // Copied in one piece: with ignoreCase the loop would otherwise turn an 'i' in the
                // name into a class and break the group.
                out += p.mid(i, close - i + 1);
                i = close;
                continue;
            }
            if (rest.startsWith(QStringLiteral("(?P=")) || rest.startsWith(QStringLiteral("(?#"))) {
                const int close = p.indexOf(QLatin1Char(')'), i);
                if (close < 0) {
                    t.error = QStringLiteral("missing ), unterminated subpattern");
                    return t;
                }
                out += p.mid(i, close - i + 1);
                i = close;
                continue;
            }
            // PCRE2 accepts (?<name>...) but Python does not. The two lookbehind forms share the
            // prefix and have to be let through.
            if (rest.startsWith(QStringLiteral("(?<")) && !rest.startsWith(QStringLiteral("(?<="))
                && !rest.startsWith(QStringLiteral("(?<!"))) {
                t.error = QStringLiteral("unknown extension ?<");
                return t;
            }
            int j = i + 2;
            QString flags;
            while (j < n && QStringLiteral("aiLmsux-").contains(p.at(j)))
                flags += p.at(j++);
            if (!flags.isEmpty()) {
                if (flags.contains(QLatin1Char('a')) || flags.contains(QLatin1Char('L'))) {
                    t.error = QStringLiteral("unsupported flag in (?%1").arg(flags);
                    return t;
                }
                flags.remove(QLatin1Char('u')); // Unicode matching is always on
                out += QStringLiteral("(?") + flags;
                // Leaves the ')' or ':' after the flags to the loop. "(?u)" loses its flag and
                // becomes "(?:)", and "(?u:" becomes "(?:".
                i = j - 1;
                if (flags.isEmpty() && j < n && p.at(j) == QLatin1Char(')')) {
                    out += QLatin1Char(':'); // "(?u)" alone: an empty group does no harm
                }
                continue;
            }
            // Serves the remaining forms, such as (?:, (?=, (?! and the lookbehinds; what follows
            // the '?' goes through the loop as usual.
            out += QStringLiteral("(?");
            ++i;
            continue;
        }
        if (c == QLatin1Char('{')) {
            QString q;
            const int len = quantifierLength(p, i, &q);
            if (len > 0) {
                out += q;
                i += len - 1;
            } else {
                // The escape makes sure PCRE2 also takes the brace literally: "a{b}" becomes
                // "a\{b}".
                out += QStringLiteral("\\{");
            }
            continue;
        }
        if (ignoreCase && isIish(c.unicode())) {
            // A class is a single item, so a quantifier after the letter still applies to it: "i+"
            // becomes "[iIıİ]+".
            out += QLatin1Char('[') + kAllI + QLatin1Char(']');
            continue;
        }
        out += c;
    }
    if (inClass) {
        t.error = QStringLiteral("unterminated character set");
        return t;
    }
    t.ok = true;
    t.pattern = out;
    return t;
}

QRegularExpression compile(const QString &pythonPattern, bool ignoreCase, QString *error)
{
    const Translation t = translate(pythonPattern, ignoreCase);
    if (!t.ok) {
        if (error)
            *error = t.error;
        return QRegularExpression(QStringLiteral("("), QRegularExpression::NoPatternOption); // invalid on purpose
    }
    // With Unicode properties \w, \d and \b follow Unicode, as they do for Python's str patterns,
    // so Turkish letters count as word characters.
    QRegularExpression::PatternOptions opts = QRegularExpression::UseUnicodePropertiesOption;
    if (ignoreCase)
        opts |= QRegularExpression::CaseInsensitiveOption;
    QRegularExpression re(t.pattern, opts);
    // translate may succeed and PCRE2 still refuse, for instance on an unclosed parenthesis.
    if (!re.isValid()) {
        if (error)
            *error = re.errorString();
        return re;
    }
    re.optimize();
    if (error)
        error->clear();
    return re;
}

Pattern Pattern::compile(const QString &pythonPattern, bool ignoreCase, QString *error)
{
    Pattern result;
    const Translation t = translate(pythonPattern, ignoreCase);
    if (!t.ok) {
        if (error)
            *error = t.error;
        return result;
    }
    // The options QRegularExpression gives PCRE2 for those of compile.
    uint32_t options = PCRE2_UTF | PCRE2_UCP;
    if (ignoreCase)
        options |= PCRE2_CASELESS;
    int code = 0;
    PCRE2_SIZE offset = 0;
    pcre2_code *re = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(t.pattern.utf16()), PCRE2_SIZE(t.pattern.size()),
                                   options, &code, &offset, nullptr);
    if (!re) {
        if (error) {
            // The buffer size is passed in 16-bit units, not bytes. A negative length means no
            // message could be fetched, and the fixed text is used.
            PCRE2_UCHAR message[256] = {};
            const int length = pcre2_get_error_message(code, message, sizeof message / sizeof message[0]);
            *error = length > 0 ? QString::fromUtf16(reinterpret_cast<const char16_t *>(message), length)
                                : QStringLiteral("invalid pattern");
        }
        return result;
    }
    uint32_t groups = 0;
    pcre2_pattern_info(re, PCRE2_INFO_CAPTURECOUNT, &groups);
    result.m_captureCount = int(groups);
    // The deleter travels with the pointer, so copies of a Pattern share one compiled code and the
    // last of them frees it. The void type keeps pcre2.h out of the header.
    result.m_code = std::shared_ptr<void>(re, [](void *p) { pcre2_code_free(static_cast<pcre2_code *>(p)); });
    if (error)
        error->clear();
    return result;
}

Match Pattern::match(const QString &subject) const
{
    Match m;
    if (!m_code)
        return m;
    const auto *re = static_cast<const pcre2_code *>(m_code.get());
    pcre2_match_data *data = pcre2_match_data_create_from_pattern(re, nullptr);
    if (!data)
        return m;
    // rc is one more than the highest group that took part, so a bare match without groups gives
    // 1.
    const int rc = pcre2_match(re, reinterpret_cast<PCRE2_SPTR>(subject.utf16()), PCRE2_SIZE(subject.size()), 0,
                               PCRE2_ANCHORED, data, nullptr);
    // Below 0: no match, or a subject that is not valid UTF-16, which matches nothing.
    if (rc > 0) {
        const PCRE2_SIZE *ovector = pcre2_get_ovector_pointer(data);
        m.m_subject = subject;
        // Runs over all groups of the pattern, not just rc of them. "a(b)?" on "a" gives rc 1, and
        // group 1 is stored as -1, -1. Group 0 always adds a pair, which is what hasMatch relies
        // on.
        for (int g = 0; g <= m_captureCount; ++g) {
            const bool set = g < rc && ovector[2 * g] != PCRE2_UNSET;
            m.m_offsets.append(set ? int(ovector[2 * g]) : -1);
            m.m_offsets.append(set ? int(ovector[2 * g + 1]) : -1);
        }
    }
    pcre2_match_data_free(data);
    return m;
}

// Matching "a(b)" on "ab" stores the offsets 0, 2, 1, 2; captured(1) reads 1 and 2 and cuts one
// character, "b".
QString Match::captured(int n) const
{
    const int start = capturedStart(n);
    if (start < 0)
        return QString();
    return m_subject.mid(start, m_offsets.at(2 * n + 1) - start);
}

int Match::capturedStart(int n) const
{
    // Also covers a failed match, where m_offsets is empty and even group 0 is out of range.
    if (n < 0 || 2 * n + 1 >= m_offsets.size())
        return -1;
    return m_offsets.at(2 * n);
}

bool check(const QString &pythonPattern, bool ignoreCase, QString *error)
{
    return Pattern::compile(pythonPattern, ignoreCase, error).isValid();
}

QRegularExpressionMatch match(const QRegularExpression &re, const QString &subject)
{
    return re.match(subject, 0, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
}

} // namespace pyre
