/*
 * Cuts Python source into the texts of its tokens, following the rules of Python's own tokenize
 * module. The source is first turned into bytes, split at line feeds and decoded again by the
 * encoding its first two lines may declare. tokenTexts then walks the lines, matching one large
 * pattern at each position and carrying open strings, bracket depth, backslash continuation and
 * the indentation stack from line to line. The patterns are built once and shared by later calls.
 * Unknown encodings, undecodable lines, unmatched indentation and source that ends inside a
 * string, bracket or continuation raise TokenError.
 */
#include "pytokenize.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QSet>
#include <QTextCodec>

#include <algorithm>
#include <vector>

namespace pytokenize {

namespace {

// The patterns of tokenize.py, written for PCRE: "." becomes [^\n] (Python's dot), \Z becomes
// \z (end of text only) and \w becomes Python's word class (letters, numbers, underscore).
QString group(const QStringList &choices) { return QStringLiteral("(?:") + choices.join(QLatin1Char('|')) + QLatin1Char(')'); }

// Builds each spelling of a string prefix in any letter order and case, plus the empty prefix.
// "br" alone yields eight: two orders times four case patterns.
QStringList stringPrefixes()
{
    QSet<QString> result{QString()};
    const QStringList valid{QStringLiteral("b"), QStringLiteral("r"), QStringLiteral("u"), QStringLiteral("f"),
                            QStringLiteral("br"), QStringLiteral("fr")};
    for (const QString &prefix : valid) {
        QString chars = prefix;
        // next_permutation stops after the last order in sorting sequence, so it reaches all
        // orders only when started from the sorted one.
        std::sort(chars.begin(), chars.end());
        do {
            const int n = chars.size();
            // Each bit of mask chooses upper case for one letter: for "br", mask 2 gives "bR".
            for (int mask = 0; mask < (1 << n); ++mask) {
                QString u;
                for (int i = 0; i < n; ++i)
                    u += (mask & (1 << i)) ? chars[i].toUpper() : chars[i];
                result.insert(u);
            }
        } while (std::next_permutation(chars.begin(), chars.end()));
    }
    QStringList list(result.cbegin(), result.cend());
    // Longest first; only one prefix can end just before the quote, so the order is free.
    std::sort(list.begin(), list.end(), [](const QString &a, const QString &b) {
        // Equal lengths are ordered by text because a QSet yields its items in no fixed order.
        return a.size() != b.size() ? a.size() > b.size() : a < b;
    });
    return list;
}

const QStringList &operators()
{
    static const QStringList ops = [] {
        QStringList l{"!=", "%", "%=", "&", "&=", "(", ")", "*", "**", "**=", "*=", "+", "+=", ",", "-", "-=",
                      "->", ".", "...", "/", "//", "//=", "/=", ":", ":=", ";", "<", "<<", "<<=", "<=", "=", "==",
                      ">", ">=", ">>", ">>=", "@", "@=", "[", "]", "^", "^=", "{", "|", "|=", "}", "~"};
        // Descending order puts a longer operator before its own beginning: "**=", "**=" cut to
        // "**", then "*". The alternation takes the first choice that fits, so the reverse order
        // would split "**=" into pieces.
        std::sort(l.begin(), l.end(), std::greater<QString>());
        return l;
    }();
    return ops;
}

// pseudoToken finds the next token, or just the opener of a triple-quoted string. The other four
// patterns match from behind an opener up to and including its closing quotes, and the two sets
// hold the openers themselves.
struct Patterns
{
    QRegularExpression pseudoToken;
    QRegularExpression single, dbl, single3, dbl3;
    QSet<QString> singleQuoted, tripleQuoted;

    Patterns()
    {
        const QString dot = QStringLiteral("[^\\n]");
        const QString whitespace = QStringLiteral("[ \\f\\t]*");
        const QString comment = QStringLiteral("#[^\\r\\n]*");
        const QString name = QStringLiteral("[\\p{L}\\p{N}_]+");

        const QString hexnumber = QStringLiteral("0[xX](?:_?[0-9a-fA-F])+");
        const QString binnumber = QStringLiteral("0[bB](?:_?[01])+");
        const QString octnumber = QStringLiteral("0[oO](?:_?[0-7])+");
        // A decimal number is either zeros only or starts with a nonzero digit, so "007" is cut
        // into "00" and "7".
        const QString decnumber = QStringLiteral("(?:0(?:_?0)*|[1-9](?:_?[0-9])*)");
        // The decimal form comes last, since it would otherwise take just the "0" of "0x1F".
        const QString intnumber = group({hexnumber, binnumber, octnumber, decnumber});
        const QString exponent = QStringLiteral("[eE][-+]?[0-9](?:_?[0-9])*");
        const QString pointfloat = group({QStringLiteral("[0-9](?:_?[0-9])*\\.(?:[0-9](?:_?[0-9])*)?"),
                                          QStringLiteral("\\.[0-9](?:_?[0-9])*")})
                                   + QStringLiteral("(?:") + exponent + QStringLiteral(")?");
        const QString expfloat = QStringLiteral("[0-9](?:_?[0-9])*") + exponent;
        const QString floatnumber = group({pointfloat, expfloat});
        const QString imagnumber = group({QStringLiteral("[0-9](?:_?[0-9])*[jJ]"), floatnumber + QStringLiteral("[jJ]")});
        // Longer forms come first: with integers in front, "3.14j" would stop after "3".
        const QString number = group({imagnumber, floatnumber, intnumber});

        const QString prefix = group(stringPrefixes());
        const QString triple = group({prefix + QStringLiteral("'''"), prefix + QStringLiteral("\"\"\"")});

        QStringList special;
        for (const QString &op : operators())
            special << QRegularExpression::escape(op);
        const QString funny = group({QStringLiteral("\\r?\\n"), group(special)});

        // A one-line string ends at its quote or at a backslash before the line end. A string with
        // neither does not match here, and its quote is later pushed as a single character.
        const QString contStr = group({prefix + QStringLiteral("'[^\\n'\\\\]*(?:\\\\") + dot + QStringLiteral("[^\\n'\\\\]*)*")
                                           + group({QStringLiteral("'"), QStringLiteral("\\\\\\r?\\n")}),
                                       prefix + QStringLiteral("\"[^\\n\"\\\\]*(?:\\\\") + dot + QStringLiteral("[^\\n\"\\\\]*)*")
                                           + group({QStringLiteral("\""), QStringLiteral("\\\\\\r?\\n")})});
        const QString pseudoExtras = group({QStringLiteral("\\\\\\r?\\n|\\z"), comment, triple});
        // The order of choices matters. Triple openers precede contStr, which would read the start
        // of """ as an empty string; numbers precede operators, so ".5" is not cut at the dot;
        // strings precede names, so the prefix of rb"x" stays with its string. Leading blanks stay
        // outside the capture group.
        pseudoToken.setPattern(whitespace + QLatin1Char('(') + pseudoExtras + QLatin1Char('|') + number
                               + QLatin1Char('|') + funny + QLatin1Char('|') + contStr + QLatin1Char('|') + name
                               + QLatin1Char(')'));

        single.setPattern(QStringLiteral("[^'\\\\]*(?:\\\\") + dot + QStringLiteral("[^'\\\\]*)*'"));
        dbl.setPattern(QStringLiteral("[^\"\\\\]*(?:\\\\") + dot + QStringLiteral("[^\"\\\\]*)*\""));
        // A quote inside the text is accepted only if two more do not follow it, so the match ends
        // at the first unescaped run of three.
        single3.setPattern(QStringLiteral("[^'\\\\]*(?:(?:\\\\") + dot + QStringLiteral("|'(?!''))[^'\\\\]*)*'''"));
        dbl3.setPattern(QStringLiteral("[^\"\\\\]*(?:(?:\\\\") + dot + QStringLiteral("|\"(?!\"\"))[^\"\\\\]*)*\"\"\""));
        // Compiles the patterns here instead of during the first matches.
        for (QRegularExpression *re : {&pseudoToken, &single, &dbl, &single3, &dbl3})
            re->optimize();

        for (const QString &p : stringPrefixes()) {
            singleQuoted << p + QLatin1Char('"') << p + QLatin1Char('\'');
            tripleQuoted << p + QStringLiteral("\"\"\"") << p + QStringLiteral("'''");
        }
    }

    // The tail pattern of a string opened by `opener` (prefix and quotes).
    const QRegularExpression &endpat(const QString &opener) const
    {
        // The triple quotes must be tested first, because an opener such as r''' also ends with a
        // single quote.
        if (opener.endsWith(QStringLiteral("'''")))
            return single3;
        if (opener.endsWith(QStringLiteral("\"\"\"")))
            return dbl3;
        return opener.endsWith(QLatin1Char('\'')) ? single : dbl;
    }
};

// Built on the first call and kept for the life of the program, so references and pointers into it
// stay valid between lines.
const Patterns &patterns()
{
    static const Patterns p;
    return p;
}

// Anchoring forces the match to begin exactly at pos. An ordinary search would skip ahead over
// characters that fit no token and lose them.
QRegularExpressionMatch matchAt(const QRegularExpression &re, const QString &line, int pos)
{
    return re.match(line, pos, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
}

// ---------------------------------------------------------------- encoding declaration

// Lines as a file's readline gives them: each up to and including its line feed.
std::vector<QByteArray> splitLines(const QByteArray &bytes)
{
    std::vector<QByteArray> lines;
    int start = 0;
    while (start < bytes.size()) {
        int nl = bytes.indexOf('\n', start);
        // The last line may lack a line feed: "a\nb" gives "a\n" and "b". Empty input gives no
        // lines, and a lone carriage return does not split.
        const int end = nl < 0 ? bytes.size() : nl + 1;
        lines.push_back(bytes.mid(start, end - start));
        start = end;
    }
    return lines;
}

enum class Codec { Utf8, Latin1, Ascii, Other };

// The default is UTF-8, which applies when nothing is declared. other is set only for Codec::Other
// and points to a codec owned by Qt, so it must not be deleted.
struct Encoding
{
    Codec codec = Codec::Utf8;
    QTextCodec *other = nullptr;
};

// tokenize's _get_normal_name.
QString normalName(const QString &orig)
{
    // Twelve characters are enough for the longest comparison, "iso-latin-1-". "UTF_8-sig" becomes
    // "utf-8" and "Latin_1" becomes "iso-8859-1"; a name that fits neither family is returned as
    // it was written.
    QString enc = orig.left(12).toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
    if (enc == QLatin1String("utf-8") || enc.startsWith(QLatin1String("utf-8-")))
        return QStringLiteral("utf-8");
    for (const char *latin : {"latin-1", "iso-8859-1", "iso-latin-1"}) {
        const QString l = QLatin1String(latin);
        if (enc == l || enc.startsWith(l + QLatin1Char('-')))
            return QStringLiteral("iso-8859-1");
    }
    return orig;
}

Encoding lookupEncoding(const QString &name)
{
    // Python's codec lookup: lower case, runs of other characters than letters, digits and '.' as '_'.
    QString key;
    // pending delays the underscore until another kept character follows, so a run gives one
    // underscore and the ends give none: "-UTF--8-" becomes "utf_8".
    bool pending = false;
    for (QChar c : name.toLower()) {
        if (c.isLetterOrNumber() || c == QLatin1Char('.')) {
            if (pending && !key.isEmpty())
                key += QLatin1Char('_');
            pending = false;
            key += c;
        } else {
            pending = true;
        }
    }
    static const QSet<QString> utf8{"utf_8", "utf8", "u8", "utf", "utf8_ucs2", "utf8_ucs4", "cp65001"};
    static const QSet<QString> latin1{"latin_1", "latin1", "latin", "l1", "iso_8859_1", "iso8859_1", "8859",
                                      "cp819", "ibm819", "iso_ir_100", "csisolatin1", "iso_8859_1_1987"};
    static const QSet<QString> ascii{"ascii", "us_ascii", "646", "ansi_x3.4_1968", "ansi_x3_4_1968",
                                     "ansi_x3.4_1986", "cp367", "csascii", "ibm367", "iso646_us",
                                     "iso_646.irv_1991", "iso_ir_6", "us"};
    Encoding enc;
    if (utf8.contains(key))
        return enc;
    if (latin1.contains(key)) {
        enc.codec = Codec::Latin1;
        return enc;
    }
    if (ascii.contains(key)) {
        enc.codec = Codec::Ascii;
        return enc;
    }
    // Qt is asked for the name as written first, then for the key with dashes in place of
    // underscores.
    QTextCodec *codec = QTextCodec::codecForName(name.toLatin1());
    if (!codec)
        codec = QTextCodec::codecForName(QString(key).replace(QLatin1Char('_'), QLatin1Char('-')).toLatin1());
    if (!codec)
        throw TokenError(QStringLiteral("Bilinmeyen kodlama: %1").arg(name).toStdString());
    enc.codec = Codec::Other;
    enc.other = codec;
    return enc;
}

// The encoding named by a declaration in this line, if any.
bool findCookie(const QByteArray &line, bool bomFound, Encoding *out)
{
    // Only a comment line can declare an encoding: "# -*- coding: latin-1 -*-" captures "latin-1".
    static const QRegularExpression cookie(QStringLiteral("^[ \\t\\f]*#[^\\n]*?coding[:=][ \\t]*([-A-Za-z0-9_.]+)"));
    const QString text = QString::fromUtf8(line);
    const QRegularExpressionMatch m = cookie.match(text);
    if (!m.hasMatch())
        return false;
    const QString name = normalName(m.captured(1));
    const Encoding enc = lookupEncoding(name);
    // A byte order mark already fixes UTF-8, so a declaration of another encoding contradicts it.
    // out is left untouched here and when no declaration is found.
    if (bomFound && enc.codec != Codec::Utf8)
        throw TokenError(QStringLiteral("Kodlama sorunu: utf-8").toStdString());
    *out = enc;
    return true;
}

// Tells whether the line is blank or holds just a comment. Code on the first line rules out a
// declaration on the second.
bool isBlankForCookie(const QByteArray &line)
{
    int i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\f'))
        ++i;
    return i == line.size() || line[i] == '#' || line[i] == '\r' || line[i] == '\n';
}

// The bytes are the UTF-8 form of the source, whatever was declared. Under a latin-1 declaration,
// "é" (bytes C3 A9) therefore comes out as two characters.
QString decodeLine(const QByteArray &line, const Encoding &enc)
{
    switch (enc.codec) {
    case Codec::Utf8:
        return QString::fromUtf8(line);
    case Codec::Latin1:
        return QString::fromLatin1(line);
    case Codec::Ascii:
        for (char c : line) {
            if (uchar(c) > 127)
                throw TokenError(QStringLiteral("Satır ascii olarak çözülemedi").toStdString());
        }
        return QString::fromLatin1(line);
    case Codec::Other: {
        // The state is new for each line, so a character cut off at the line's end shows up in
        // remainingChars and raises an error instead of running into the next line.
        QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
        const QString text = enc.other->toUnicode(line.constData(), line.size(), &state);
        if (state.invalidChars > 0 || state.remainingChars > 0)
            throw TokenError(QStringLiteral("Satır %1 olarak çözülemedi").arg(QString::fromLatin1(enc.other->name()))
                                 .toStdString());
        return text;
    }
    }
    return QString();
}

QStringList sourceLines(const QString &source)
{
    QByteArray bytes = source.toUtf8();
    bool bomFound = false;
    // The mark is removed before splitting; left in, it would stand before the "#" and keep the
    // declaration pattern from matching.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bomFound = true;
        bytes.remove(0, 3);
    }
    const std::vector<QByteArray> raw = splitLines(bytes);
    Encoding enc;
    if (!raw.empty()) {
        // The second line is examined only if the first declares nothing and is blank or a
        // comment.
        if (!findCookie(raw[0], bomFound, &enc) && isBlankForCookie(raw[0]) && raw.size() > 1)
            findCookie(raw[1], bomFound, &enc);
    }
    QStringList lines;
    for (const QByteArray &line : raw)
        lines << decodeLine(line, enc);
    return lines;
}

// A character outside the basic plane takes two QChars; counting both keeps the pair from being
// torn into two texts.
int charLength(const QString &s, int pos)
{
    return (s[pos].isHighSurrogate() && pos + 1 < s.size() && s[pos + 1].isLowSurrogate()) ? 2 : 1;
}

QString rstripCrLf(QString s)
{
    while (!s.isEmpty() && (s.endsWith(QLatin1Char('\r')) || s.endsWith(QLatin1Char('\n'))))
        s.chop(1);
    return s;
}

} // namespace

// Returns texts without kinds or positions. Blanks between tokens and backslash continuations are
// left out, while line ends, comments and the blanks of a deeper indentation are included. A
// dedent leaves no trace in the list.
QStringList tokenTexts(const QString &source)
{
    const Patterns &pt = patterns();
    const QStringList lines = sourceLines(source);
    QStringList out;
    auto push = [&out](const QString &t) {
        if (!t.isEmpty())
            out << t;
    };

    const int tabsize = 8;
    // Indentation is measured only at depth zero. A surplus closing bracket makes the depth
    // negative, which also skips the measuring.
    int parenlev = 0;
    bool continued = false;
    // Holds the text of a string still open at the end of a line; while it is not empty, endprog
    // points to the pattern that closes it. needcont marks a string with single quote marks, which
    // needs a backslash to go on.
    QString contstr;
    bool needcont = false;
    const QRegularExpression *endprog = nullptr;
    // The bottom entry stays 0. No column is smaller, so the dedent loop stops before the stack is
    // empty.
    std::vector<int> indents{0};

    // Runs one step past the last line. The empty line seen there marks the end of the source,
    // where each branch below either stops or throws.
    for (int lnum = 0;; ++lnum) {
        const QString line = lnum < lines.size() ? lines[lnum] : QString();
        int pos = 0;
        const int max = line.size();

        if (!contstr.isEmpty()) {
            if (line.isEmpty())
                throw TokenError("Çok satırlı metin kapanmadan kod bitti");
            const QRegularExpressionMatch endmatch = matchAt(*endprog, line, 0);
            if (endmatch.hasMatch()) {
                // The string may close in mid-line: after "'abc\" the line "def' + x" matches up
                // to 4, the joined string is pushed, and the token loop goes on from " + x".
                pos = endmatch.capturedEnd(0);
                push(contstr + line.left(pos));
                contstr.clear();
                needcont = false;
            } else if (needcont && !line.endsWith(QStringLiteral("\\\n")) && !line.endsWith(QStringLiteral("\\\r\n"))) {
                // The string neither closes nor goes on with a backslash, so all gathered text is
                // pushed as one piece and scanning resumes on the next line.
                push(contstr + line);
                contstr.clear();
                continue;
            } else {
                contstr += line;
                continue;
            }
        } else if (parenlev == 0 && !continued) {
            if (line.isEmpty())
                break;
            // A tab moves to the next multiple of eight, so column 3 becomes 8 and column 8
            // becomes 16. A form feed starts the count again.
            int column = 0;
            while (pos < max) {
                const QChar c = line[pos];
                if (c == QLatin1Char(' '))
                    ++column;
                else if (c == QLatin1Char('\t'))
                    column = (column / tabsize + 1) * tabsize;
                else if (c == QLatin1Char('\f'))
                    column = 0;
                else
                    break;
                ++pos;
            }
            // Only the last line can lack a line end, so a line of nothing but blanks is the end
            // of the source.
            if (pos == max)
                break;
            const QChar first = line[pos];
            // Blank and comment lines are finished here, before the indentation stack is touched,
            // so their depth opens or closes no block.
            if (first == QLatin1Char('#') || first == QLatin1Char('\r') || first == QLatin1Char('\n')) {
                if (first == QLatin1Char('#')) {
                    const QString comment = rstripCrLf(line.mid(pos));
                    push(comment);
                    pos += comment.size();
                }
                push(line.mid(pos));
                continue;
            }
            if (column > indents.back()) {
                indents.push_back(column);
                push(line.left(pos));
            }
            // With indents 0, 4, 8 and column 4, one level is popped. Column 2 is not on the stack
            // and throws.
            while (column < indents.back()) {
                if (std::find(indents.begin(), indents.end(), column) == indents.end())
                    throw TokenError("Girinti hiçbir dış düzeye uymuyor");
                indents.pop_back();
            }
        } else {
            if (line.isEmpty())
                throw TokenError("Parantez ya da satır devamı kapanmadan kod bitti");
            // A backslash joins one following line only; that line must end in its own backslash
            // to go on.
            continued = false;
        }

        while (pos < max) {
            const QRegularExpressionMatch pseudo = matchAt(pt.pseudoToken, line, pos);
            // Nothing fits here, as with "$" or the quote of an unclosed string. One character is
            // pushed so that the scan moves on.
            if (!pseudo.hasMatch()) {
                const int n = charLength(line, pos);
                push(line.mid(pos, n));
                pos += n;
                continue;
            }
            const int start = pseudo.capturedStart(1);
            const int end = pseudo.capturedEnd(1);
            pos = end;
            // Only the end-of-text choice matches nothing. It uses up blanks at the end of a last
            // line without a line feed.
            if (start == end)
                continue;
            const QString token = line.mid(start, end - start);
            const QChar initial = line[start];

            if (initial.isDigit() && initial.unicode() < 128) {
                push(token);
            } else if (initial == QLatin1Char('\r') || initial == QLatin1Char('\n')) {
                push(token);
            } else if (initial == QLatin1Char('#')) {
                push(token);
            } else if (pt.tripleQuoted.contains(token)) {
                // The token is just the opener, so the closing quotes are sought from pos on this
                // line first. If they are not there, the rest of the line is stored and later
                // lines go on with it.
                endprog = &pt.endpat(token);
                const QRegularExpressionMatch endmatch = matchAt(*endprog, line, pos);
                if (endmatch.hasMatch()) {
                    pos = endmatch.capturedEnd(0);
                    push(line.mid(start, pos - start));
                } else {
                    contstr = line.mid(start);
                    break;
                }
            } else if (pt.singleQuoted.contains(token.left(1)) || pt.singleQuoted.contains(token.left(2))
                       || pt.singleQuoted.contains(token.left(3))) {
                // The test above tries up to three characters because an opener has at most two
                // prefix letters and a quote, as in rb'. A line feed at the end means the string
                // matched through its backslash ending.
                if (token.endsWith(QLatin1Char('\n'))) {
                    // A string continued by a backslash at the end of the line.
                    QString opener;
                    // Copies up to and including the first quote, so "rb'abc" gives the opener
                    // "rb'", from which endpat chooses the closing pattern.
                    for (QChar c : token) {
                        opener += c;
                        if (c == QLatin1Char('\'') || c == QLatin1Char('"'))
                            break;
                    }
                    endprog = &pt.endpat(opener);
                    contstr = line.mid(start);
                    needcont = true;
                    break;
                }
                push(token);
            } else if (initial == QLatin1Char('\\')) {
                continued = true;
            } else {
                // Brackets inside strings and comments do not reach this count, since those are
                // taken whole by the branches above.
                if (initial == QLatin1Char('(') || initial == QLatin1Char('[') || initial == QLatin1Char('{'))
                    ++parenlev;
                else if (initial == QLatin1Char(')') || initial == QLatin1Char(']') || initial == QLatin1Char('}'))
                    --parenlev;
                push(token);
            }
        }
    }
    return out;
}

} // namespace pytokenize
