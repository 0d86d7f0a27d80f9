/*
 * Cuts long texts for display and, for message boxes, prints the whole text to standard output the
 * first time it is met.
 */
#include "longtext.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>

#include <cstdio>

namespace longtext {

bool isLongText(const QString &text, int limit)
{
    return text.size() > limit;
}

QString shortText(const QString &text, int limit)
{
    if (!isLongText(text, limit))
        return text;
    int cut = limit;
    // The limit counts UTF-16 units, so the cut can fall inside a pair; it then moves back by one.
    if (cut > 0 && text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QStringLiteral("… (%1 karakter)").arg(text.toUcs4().size());
}

QString forBox(const QString &text)
{
    if (!isLongText(text, kBoxTextLimit))
        return text;
    static QMutex lock;
    static QSet<uint> printed; // a box shown again (a retry) does not print the text again
    const uint key = qHash(text);
    {
        // Held until the text is flushed, so that two threads neither print the same text twice
        // nor mix their output.
        const QMutexLocker guard(&lock);
        if (!printed.contains(key)) {
            printed.insert(key);
            const QByteArray whole = text.toUtf8();
            std::fprintf(stdout, "Sunucunun uzun metni (%d karakter):\n%s\n", int(text.toUcs4().size()), whole.constData());
            std::fflush(stdout);
        }
    }
    return shortText(text, kBoxTextLimit);
}

} // namespace longtext
