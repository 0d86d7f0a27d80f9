/*
 * Turns raw bytes into text and text into lines through three functions that share no state and do
 * not call each other. Order matters to a caller that chains them: linesKeepingEnds splits at "\n"
 * alone, so a lone "\r" stays inside a line unless universalNewlines has run on the decoded text
 * first.
 */
#include "textfile.h"

namespace textfile {

QString decodeUtf8Ignoring(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    const int n = bytes.size();
    const auto byteAt = [&bytes](int i) { return uchar(bytes[i]); };
    int i = 0;
    while (i < n) {
        const uchar lead = byteAt(i);
        if (lead < 0x80) {
            out += QChar(lead);
            ++i;
            continue;
        }
        int need = 0;
        uint cp = 0;
        // Bounds for the first continuation byte only; the leads E0, ED, F0 and F4 narrow them to
        // shut out overlong forms, surrogates and values above U+10FFFF.
        uchar lo = 0x80;
        uchar hi = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            need = 1;
            cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            need = 2;
            cp = lead & 0x0F;
            if (lead == 0xE0)
                lo = 0xA0;
            else if (lead == 0xED)
                hi = 0x9F; // no surrogates
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            need = 3;
            cp = lead & 0x07;
            if (lead == 0xF0)
                lo = 0x90;
            else if (lead == 0xF4)
                hi = 0x8F;
        } else {
            ++i; // not a lead byte
            continue;
        }
        int j = i + 1;
        bool ok = true;
        for (int k = 0; k < need; ++k, ++j) {
            const uchar lower = k == 0 ? lo : uchar(0x80);
            const uchar upper = k == 0 ? hi : uchar(0xBF);
            if (j >= n || byteAt(j) < lower || byteAt(j) > upper) {
                ok = false;
                break;
            }
            // Each continuation byte adds six bits: C3 BC gives 3, then (3 << 6) | 0x3C = 0xFC,
            // "ü".
            cp = (cp << 6) | (byteAt(j) & 0x3F);
        }
        if (!ok) {
            // j is at least i + 1, so the loop moves on: E2 82 41 drops two bytes and then reads
            // "A".
            i = j; // drop the valid prefix, go on at the offending byte
            continue;
        }
        const char32_t c = cp;
        out += QString::fromUcs4(&c, 1);
        i = j;
    }
    return out;
}

QString universalNewlines(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r')) {
            out += QLatin1Char('\n');
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

QStringList linesKeepingEnds(const QString &text)
{
    QStringList lines;
    int start = 0;
    while (start < text.size()) {
        const int nl = text.indexOf(QLatin1Char('\n'), start);
        // Text ending in "\n" yields no empty last line, and empty text yields no lines.
        const int end = nl < 0 ? text.size() : nl + 1;
        lines << text.mid(start, end - start);
        start = end;
    }
    return lines;
}

} // namespace textfile
