#include "turkishstemmer.h"

#include <QLibrary>

#include <libstemmer.h>

#include <new>
#include <stdexcept>

namespace chat {

namespace {

// The stemmer library, opened once for the process at the first stem and never closed.
struct StemmerLibrary
{
    decltype(&sb_stemmer_new) create = nullptr;
    decltype(&sb_stemmer_delete) destroy = nullptr;
    decltype(&sb_stemmer_stem) stem = nullptr;
    decltype(&sb_stemmer_length) length = nullptr;
    QString error; // empty once every function was found

    StemmerLibrary()
    {
        QLibrary library(QStringLiteral(TALVO_STEMMER_LIBRARY));
        if (!library.load()) {
            error = library.errorString();
            return;
        }
        create = reinterpret_cast<decltype(create)>(library.resolve("sb_stemmer_new"));
        destroy = reinterpret_cast<decltype(destroy)>(library.resolve("sb_stemmer_delete"));
        stem = reinterpret_cast<decltype(stem)>(library.resolve("sb_stemmer_stem"));
        length = reinterpret_cast<decltype(length)>(library.resolve("sb_stemmer_length"));
        if (!create || !destroy || !stem || !length)
            error = QStringLiteral("%1: işlevleri eksik").arg(library.fileName());
    }
};

const StemmerLibrary &stemmerLibrary()
{
    static const StemmerLibrary library;
    return library;
}

} // namespace

TurkishStemmer::TurkishStemmer()
{
    const StemmerLibrary &library = stemmerLibrary();
    if (!library.error.isEmpty())
        throw std::runtime_error(qPrintable(QStringLiteral("Kök bulucu yüklenemedi (%1)").arg(library.error)));
    m_stemmer = library.create("turkish", "UTF_8");
    if (!m_stemmer)
        throw std::bad_alloc();
}

TurkishStemmer::~TurkishStemmer()
{
    stemmerLibrary().destroy(m_stemmer);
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
    const StemmerLibrary &library = stemmerLibrary();
    const sb_symbol *out = library.stem(m_stemmer, reinterpret_cast<const sb_symbol *>(utf8.constData()), utf8.size());
    if (!out)
        throw std::bad_alloc();
    // Lengths are in bytes.
    const QString stem = QString::fromUtf8(reinterpret_cast<const char *>(out), library.length(m_stemmer));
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
