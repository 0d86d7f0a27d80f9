/*
 * Prepares text for the dialog search: drops unsupported characters, cuts the rest into words,
 * lower-cases them the Turkish way except for programming keywords, and stems them.
 * wordPreprocessing runs this whole chain and serves both sentences and button options, so the two
 * sides can be compared stem by stem. sentencePreprocessing leaves out the tokenizer and works on
 * the parts between blanks.
 */
#include "Messages.h"

#include "kwList.h"
#include "langaware.h"
#include "turkishstemmer.h"

namespace chat {

// Makes no exception for keywords, unlike convertToLowercase: "IF" gives "ıf" here. Both capitals
// are replaced before the default lowering, which would turn "I" into "i".
QString to_lower(const QString &word)
{
    QString t = word;
    t.replace(QChar(0x0130), QLatin1Char('i'));
    t.replace(QLatin1Char('I'), QChar(0x0131));
    return defaultLower(t);
}

QString convertToLowercase(const QString &word)
{
    if (!word.isEmpty()) {
        // The default lowering is tried first because the Turkish one turns "PRINT" into "prınt",
        // which is not in the list. "KAPI" gives "kapi", no keyword, and so goes on to the Turkish
        // mapping and ends as "kapı".
        const QString lowered = defaultLower(word);
        if (iskeyword(lowered))
            return lowered;
    }
    return TurkishStr(word).lower();
}

QString convertSentenceToLowercase(const QString &sentence)
{
    // Goes word by word so that a keyword is recognised inside a sentence: "IF KAPI" gives "if
    // kapı". Empty parts are kept, so runs of blanks survive the join.
    QStringList parts = sentence.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    for (QString &p : parts)
        p = convertToLowercase(p);
    return parts.join(QLatin1Char(' '));
}

namespace {
// Includes every letter of isTurkishLetter. A letter added there has to be added here too, or
// _decode removes it before word_token looks for words.
bool isKeptNonAscii(char16_t c)
{
    switch (c) {
    case 0x00C7: case 0x00D6: case 0x00DC: case 0x00E7: case 0x00F6: case 0x00FC:
    case 0x011E: case 0x011F: case 0x0130: case 0x0131: case 0x015E: case 0x015F:
    case 0x2030: case 0x20AC: case 0x20BA:
        return true;
    default:
        return false;
    }
}

// Python white space as it can occur after the folding.
bool isAsciiSpace(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0x09 && u <= 0x0D) || (u >= 0x1C && u <= 0x1F) || u == 0x20;
}

QString trimAscii(const QString &s)
{
    int b = 0, e = s.size();
    while (b < e && isAsciiSpace(s.at(b)))
        ++b;
    while (e > b && isAsciiSpace(s.at(e - 1)))
        --e;
    return s.mid(b, e - b);
}

bool isTurkishLetter(char16_t c)
{
    switch (c) {
    case 0x00C7: case 0x00D6: case 0x00DC: case 0x00E7: case 0x00F6: case 0x00FC:
    case 0x011E: case 0x011F: case 0x0130: case 0x0131: case 0x015E: case 0x015F:
        return true;
    default:
        return false;
    }
}

bool isAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isWordChar(char16_t c, bool numbers)
{
    return isAsciiLetter(c) || (numbers && c >= u'0' && c <= u'9') || isTurkishLetter(c);
}

// The suffix class [a-z] applied case-insensitively the way Python's re does: ı and İ count as i.
bool isSuffixLetter(char16_t c)
{
    return isAsciiLetter(c) || c == 0x0131 || c == 0x0130;
}
} // namespace

QString _decode(const QString &string)
{
    QString out;
    out.reserve(string.size());
    for (const QChar c : string) {
        if (c.unicode() < 128 || isKeptNonAscii(c.unicode()))
            out.append(c);
    }
    return out;
}

QString unitoascii(const QString &string)
{
    for (const QChar c : string) {
        if (c.unicode() >= 128)
            return _decode(string);
    }
    return string;
}

QStringList word_token(const QString &utext, bool numbers, const QStringList &sw)
{
    const QString folded = unitoascii(utext);

    QStringList kept;
    for (const QString &line : folded.split(QLatin1Char('\n'))) {
        for (const QChar c : line) {
            if (!isAsciiSpace(c)) {
                kept.append(line);
                break;
            }
        }
    }

    QStringList joined;
    QString prefix;
    for (const QString &line : kept) {
        const QString t = trimAscii(line);
        // A hyphen at the line end marks a cut word: the text before it waits in prefix and is
        // joined to the first word of the next line that has no such hyphen. "prog-" followed by
        // "ram yaz" gives "program" and "yaz".
        if (t.endsWith(QLatin1Char('-'))) {
            prefix += t.left(t.size() - 1);
        } else if (!prefix.isEmpty()) {
            const int blank = t.indexOf(QLatin1Char(' '));
            joined.append(prefix + (blank < 0 ? t : t.left(blank)));
            joined.append(blank < 0 ? QString() : t.mid(blank + 1));
            prefix.clear();
        } else {
            joined.append(t);
        }
    }
    // The text ended on a hyphenated line, so what is waiting has no continuation and is added by
    // itself.
    if (!prefix.isEmpty())
        joined.append(prefix);
    const QString text = joined.join(QLatin1Char('\n'));

    QStringList words;
    const int n = text.size();
    int i = 0;
    while (i < n) {
        if (!isWordChar(text.at(i).unicode(), numbers)) {
            ++i;
            continue;
        }
        int j = i + 1;
        while (j < n && isWordChar(text.at(j).unicode(), numbers))
            ++j;
        // An apostrophe stays in the word only if a suffix letter follows, so "Python'da" is one
        // word. The suffix class has no "ü", so "Türk'ün" gives "Türk" and "ün".
        if (j + 1 < n && (text.at(j) == QLatin1Char('\'') || text.at(j) == QChar(0x2019))
            && isSuffixLetter(text.at(j + 1).unicode())) {
            j += 2;
            while (j < n && isSuffixLetter(text.at(j).unicode()))
                ++j;
        }
        const QString word = text.mid(i, j - i);
        // Stop words are looked up in to_lower form, so sw has to hold them that way. The word
        // itself is kept as it was written.
        if (sw.isEmpty() || !sw.contains(to_lower(word)))
            words.append(word);
        i = j;
    }
    return words;
}

QStringList cleanStopWords(const QString &text)
{
    return word_token(text);
}

// Order and repeats are kept, so a word said twice also counts twice in getButtonId.
QStringList wordPreprocessing(const QString &sentence)
{
    QStringList result = cleanStopWords(sentence);
    // One stemmer serves every word: stem() gives the same result for the same word each time.
    TurkishStemmer &stemmer = TurkishStemmer::forThread();
    for (QString &w : result)
        w = stemmer.stem(convertToLowercase(w));
    return result;
}

// Punctuation reaches the stemmer together with its word, since only blanks separate the parts
// here.
QString sentencePreprocessing(const QString &sentence)
{
    QStringList parts = sentence.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    TurkishStemmer &stemmer = TurkishStemmer::forThread();
    for (QString &p : parts)
        p = stemmer.stem(convertToLowercase(p));
    return parts.join(QLatin1Char(' '));
}

// Gives the depth of a script line: 2 for "..Two", 0 for empty text. A blank before the dots also
// gives 0, so buildMessageTree strips the line first.
int getNumLeading(const QString &s, QChar ch)
{
    int count = 0;
    while (count < s.size() && s.at(count) == ch)
        ++count;
    return count;
}

} // namespace chat
