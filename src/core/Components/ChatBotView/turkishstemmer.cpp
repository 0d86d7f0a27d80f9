#include "turkishstemmer.h"

#include <libstemmer.h>

#include <new>

namespace chat {

TurkishStemmer::TurkishStemmer()
    : m_stemmer(sb_stemmer_new("turkish", "UTF_8"))
{
    if (!m_stemmer)
        throw std::bad_alloc();
}

TurkishStemmer::~TurkishStemmer()
{
    sb_stemmer_delete(m_stemmer);
}

QString TurkishStemmer::stem(const QString &word)
{
    QString base = word;
    for (int i = 1; i < base.size(); ++i) {
        if (base.at(i) == QLatin1Char('\'') || base.at(i) == QChar(0x2019)) {
            base.truncate(i);
            break;
        }
    }
    if (base.isEmpty())
        return base;
    const QByteArray utf8 = base.toUtf8();
    const sb_symbol *out = sb_stemmer_stem(m_stemmer, reinterpret_cast<const sb_symbol *>(utf8.constData()),
                                           utf8.size());
    if (!out)
        throw std::bad_alloc();
    // Lengths are in bytes.
    const QString stem = QString::fromUtf8(reinterpret_cast<const char *>(out), sb_stemmer_length(m_stemmer));
    // Snowball cuts some short words to one or two letters ("kimsin" → "k", "iyi" → "i", "bunu" → "p"),
    // which would then begin almost every dialog keyword; such a word stands for itself.
    if (stem.size() < 3 && stem.size() < base.size())
        return base;
    return stem;
}

TurkishStemmer &TurkishStemmer::forThread()
{
    thread_local TurkishStemmer stemmer;
    return stemmer;
}

} // namespace chat
