/*
 * Prepares text for the chat panel: fills templates, decodes and escapes text, reads the emoji
 * list and checks help links. The functions keep no state between calls and can be used
 * separately. Failures reach the caller in two ways: formatTemplate throws TemplateError, while
 * parseEmojiList and resolveHelpLink return a result with ok false and a Turkish error for
 * display.
 */
#include "balloontext.h"

#include <QDir>
#include <QFileInfo>
#include <QTextCodec>
#include <QVector>

#include <algorithm>

#include "pystr.h"

namespace balloontext {

// One pass from left to right, with values appended straight to the output, so braces inside a
// value stay plain text. "{1}-{0}" with the values a and b gives "b-a". Values that no field asks
// for are ignored.
QString formatTemplate(const QString &tmpl, const QStringList &values)
{
    QString out;
    out.reserve(tmpl.size() + 64);
    int next = 0;
    bool automatic = false;
    bool manual = false;
    for (int i = 0; i < tmpl.size(); ++i) {
        const QChar ch = tmpl.at(i);
        if (ch == QLatin1Char('}')) {
            if (i + 1 < tmpl.size() && tmpl.at(i + 1) == QLatin1Char('}')) {
                out += ch;
                ++i;
                continue;
            }
            throw TemplateError(QStringLiteral("Single '}' encountered in format string"));
        }
        if (ch != QLatin1Char('{')) {
            out += ch;
            continue;
        }
        if (i + 1 < tmpl.size() && tmpl.at(i + 1) == QLatin1Char('{')) {
            out += ch;
            ++i;
            continue;
        }
        // The field ends at the first "}", so a nested brace becomes part of the field's text and
        // is refused below as no number.
        const int close = tmpl.indexOf(QLatin1Char('}'), i + 1);
        if (close < 0)
            throw TemplateError(QStringLiteral("Single '{' encountered in format string"));
        const QString field = tmpl.mid(i + 1, close - i - 1);
        int index = 0;
        if (field.isEmpty()) {
            if (manual)
                throw TemplateError(QStringLiteral("numbered and automatic fields mixed"));
            automatic = true;
            index = next++;
        } else {
            bool ok = false;
            index = field.toInt(&ok);
            // The sign is checked in the text because toInt reads "+1" as 1 and "-0" as 0, which
            // the range test would let through.
            if (!ok || index < 0 || field.startsWith(QLatin1Char('+')) || field.startsWith(QLatin1Char('-')))
                throw TemplateError(QStringLiteral("unsupported field {%1}").arg(field));
            if (automatic)
                throw TemplateError(QStringLiteral("automatic and numbered fields mixed"));
            manual = true;
        }
        if (index >= values.size())
            throw TemplateError(QStringLiteral("Replacement index %1 out of range").arg(index));
        out += values.at(index);
        // Continues at the closing brace; the loop's own step moves past it.
        i = close;
    }
    return out;
}

QString decodeDroppingBadBytes(const QByteArray &bytes)
{
    QTextCodec *codec = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    QString text = codec->toUnicode(bytes.constData(), bytes.size(), &state);
    // Invalid sequences came out as U+0000; a real NUL byte cannot be told apart and goes too.
    text.remove(QChar(0));
    // Looked for after the removal above, so a byte-order mark that followed bad bytes goes as
    // well.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

QString control(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Each character is looked at once, so the "&" of an entity just written is not escaped again,
    // as chained replaces could do.
    for (const QChar ch : text) {
        switch (ch.unicode()) {
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '&': out += QLatin1String("&amp;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        case '\'': out += QLatin1String("&apos;"); break;
        default: out += ch;
        }
    }
    return out;
}

QString htmlCharacterControl(const QString &words, bool isUser)
{
    QString s = words;
    // Only a comparison sign directly between double quotes is touched here, which leaves other
    // markup in the text working. The isUser step finds no "<" in what was already replaced, so
    // the order does no double work.
    s.replace(QStringLiteral("\"<\""), QStringLiteral("\"&lt;\""));
    s.replace(QStringLiteral("\"<=\""), QStringLiteral("\"&lt;=\""));
    if (isUser)
        s.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    return s;
}

QStringList sortByLength(const QStringList &texts)
{
    QStringList out = texts;
    // An emoji outside the basic plane is two QChars but one code point, so QString::size would
    // order such texts differently.
    std::stable_sort(out.begin(), out.end(), [](const QString &a, const QString &b) {
        return pystr::length(a) < pystr::length(b);
    });
    return out;
}

namespace {
// Python's int(text, 16): blanks around, a sign, an optional 0x, underscores between digits.
bool parseHex(const QString &line, qint64 *value)
{
    // Taken off in the order blanks, sign, prefix: "-0x1F" gives -31, while "0x-1F" fails at the
    // digits.
    QString s = pystr::strip(line);
    bool negative = false;
    if (s.startsWith(QLatin1Char('+')) || s.startsWith(QLatin1Char('-'))) {
        negative = s.startsWith(QLatin1Char('-'));
        s.remove(0, 1);
    }
    if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        s.remove(0, 2);
        if (s.startsWith(QLatin1Char('_')))
            s.remove(0, 1); // int("0x_1f", 16) is allowed
    }
    // Also catches input with nothing left after the sign or prefix, such as "0x". Underscores
    // must stand singly between digits: "1_F" passes, "1__F" does not.
    if (s.isEmpty() || s.startsWith(QLatin1Char('_')) || s.endsWith(QLatin1Char('_')) || s.contains(QLatin1String("__")))
        return false;
    s.remove(QLatin1Char('_'));
    // Twelve hex digits are 48 bits, so the sum below cannot overflow qint64. Leading zeros count
    // towards the twelve.
    if (s.size() > 12)
        return false; // far beyond any code point
    qint64 v = 0;
    static const QString digits = QStringLiteral("0123456789abcdef");
    for (const QChar ch : s) {
        const int d = ch.unicode() < 128 ? digits.indexOf(ch.toLower()) : -1;
        if (d < 0)
            return false;
        v = v * 16 + d;
    }
    *value = negative ? -v : v;
    return true;
}
} // namespace

// All or nothing: one bad line empties the list and names that line, counted from 1.
EmojiList parseEmojiList(const QByteArray &utf8)
{
    EmojiList result;
    QTextCodec *codec = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state;
    const QString text = codec->toUnicode(utf8.constData(), utf8.size(), &state);
    if (state.invalidChars > 0) {
        result.error = QStringLiteral("dosya UTF-8 değil");
        return result;
    }
    QStringList lines = text.split(QLatin1Char('\n'));
    // "1F600\n" splits into the code and an empty piece, which is dropped. Just one is dropped, so
    // a further blank line at the end is still an error.
    if (text.endsWith(QLatin1Char('\n')))
        lines.removeLast(); // the final line break ends the last line
    for (QString &l : lines) {
        if (l.endsWith(QLatin1Char('\r')))
            l.chop(1);
    }
    // An empty file lands here too, since splitting an empty text yields one empty line. Lines
    // after an empty first one are not read.
    if (lines.isEmpty() || lines.first().isEmpty()) {
        result.ok = true;
        return result;
    }
    for (int i = 0; i < lines.size(); ++i) {
        qint64 cp = 0;
        // 0xD800 to 0xDFFF are halves of UTF-16 pairs and no characters of their own; 0x10FFFF is
        // the last code point.
        if (!parseHex(lines.at(i), &cp) || cp < 0 || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            result.emoji.clear();
            result.error = QStringLiteral("%1. satır bir kod noktası değil: \"%2\"").arg(i + 1).arg(lines.at(i));
            return result;
        }
        const uint u = uint(cp);
        // Codes above 0xFFFF, such as 1F600, become a pair of QChars, so an entry is a string and
        // not a single QChar.
        const QString ch = QString::fromUcs4(&u, 1);
        if (!result.emoji.contains(ch))
            result.emoji.append(ch);
    }
    result.ok = true;
    return result;
}

HelpTarget resolveHelpLink(const QUrl &link, const QString &helpFolder)
{
    HelpTarget target;
    const QString refused = QStringLiteral("Bu bağlantı açılamadı: yalnızca yardım klasöründeki sayfalar açılır.");
    // Only relative links go on: anything with a scheme or a host, web and file addresses alike,
    // is refused.
    if (!link.scheme().isEmpty() || !link.host().isEmpty()) {
        target.error = refused;
        return target;
    }
    const QString path = link.path(QUrl::FullyDecoded);
    QString page = path;
    QString anchor = link.fragment(QUrl::FullyDecoded);
    // Decoding has turned "%23" into "#", so "guide.html%23print" splits into the page
    // "guide.html" and the anchor "print".
    const int hash = path.indexOf(QLatin1Char('#'));
    if (hash >= 0) {
        page = path.left(hash);
        anchor = path.mid(hash + 1);
    }
    // The canonical form has links and ".." resolved and is empty when the folder does not exist.
    // Both sides of the comparison below need this form.
    const QString folder = QFileInfo(helpFolder).canonicalFilePath();
    if (folder.isEmpty() || page.isEmpty() || QDir::isAbsolutePath(page)) {
        target.error = refused;
        return target;
    }
    const QFileInfo file(QDir(folder).filePath(page));
    const QString canonical = file.canonicalFilePath();
    if (canonical.isEmpty()) {
        target.error = QStringLiteral("Yardım sayfası bulunamadı: %1").arg(page);
        return target;
    }
    // The path is compared after resolving, so "../x.html" or a symbolic link leading out of the
    // folder is refused. The added "/" keeps a neighbour such as "help2" from passing as "help".
    if (!canonical.startsWith(folder + QLatin1Char('/')) || !QFileInfo(canonical).isFile()
        || !canonical.endsWith(QLatin1String(".html"), Qt::CaseInsensitive)) {
        target.error = refused;
        return target;
    }
    target.url = QUrl::fromLocalFile(canonical);
    // The page as the link wrote it, not the resolved path.
    target.reference = page;
    if (!anchor.isEmpty()) {
        // Set as a fragment after the file URL is made, since fromLocalFile would take a "#" as
        // part of the file name.
        target.url.setFragment(anchor);
        target.reference += QLatin1Char('#') + anchor;
    }
    target.ok = true;
    return target;
}

} // namespace balloontext
