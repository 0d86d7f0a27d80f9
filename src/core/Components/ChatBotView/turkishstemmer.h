#pragma once

#include <QString>

struct sb_stemmer;

namespace chat {

// Snowball's Turkish stemmer. Takes one word already lower-cased with the Turkish rules; the part
// after an apostrophe (a proper-noun suffix such as "Ankara'da") is cut off before stemming, and a
// stem shorter than three letters is not used: the word stands for itself then.
// Not shareable between threads: use one object per thread.
class TurkishStemmer final
{
public:
    TurkishStemmer();
    ~TurkishStemmer();
    TurkishStemmer(const TurkishStemmer &) = delete;
    TurkishStemmer &operator=(const TurkishStemmer &) = delete;

    QString stem(const QString &word);

    // The stemmer of the calling thread, made on first use.
    static TurkishStemmer &forThread();

private:
    sb_stemmer *m_stemmer = nullptr;
};

} // namespace chat
