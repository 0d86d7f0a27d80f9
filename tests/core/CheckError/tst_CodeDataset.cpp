// The code dataset shipped in the program folder: every file compiles under the Python the
// tests use, the files hold enough lines, and each kind of beginner program is in several files.
#include "mutationshares.h"
#include "testhome.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

namespace {
const char *kPython = "/usr/bin/python3";
} // namespace

class tst_CodeDataset : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyFileCompiles();
    void sizeAndTopics();

private:
    // Both lists have the same order: m_sources[i] is the text of the file m_names[i].
    // everyFileCompiles needs this to name a failing file.
    QStringList m_names;
    QStringList m_sources;
};

// Loads the whole dataset once for both tests. When a check in here fails, Qt Test does not run
// the other slots, so they can count on complete lists.
void tst_CodeDataset::initTestCase()
{
    const QDir folder(TestHome::buildHome() + QStringLiteral("Data/CodeDataset"));
    // Folders and hidden entries are listed too, so that a stray one fails the name check below
    // instead of going unnoticed.
    m_names = folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    QVERIFY(!m_names.isEmpty());
    static const QRegularExpression name(QStringLiteral("^\\d{11}\\.py$"));
    for (const QString &n : m_names) {
        QVERIFY2(name.match(n).hasMatch(), qPrintable(n + QStringLiteral(": not named as the dataset's files are")));
        QFile f(folder.filePath(n));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(n));
        const QByteArray bytes = f.readAll();
        const QString text = QString::fromUtf8(bytes);
        // Decoding replaces invalid bytes by U+FFFD, so encoding the text again gives other bytes
        // than the file has.
        QVERIFY2(text.toUtf8() == bytes, qPrintable(n + QStringLiteral(": not UTF-8")));
        // The file is opened without text translation, so a carriage return is still there to be
        // found.
        QVERIFY2(!text.contains(QLatin1Char('\r')), qPrintable(n + QStringLiteral(": carriage return")));
        m_sources << text;
    }
}

void tst_CodeDataset::everyFileCompiles()
{
    if (!QFile::exists(QString::fromLatin1(kPython)))
        QSKIP("/usr/bin/python3 is not installed");
    QVector<bool> compiled;
    QString error;
    QVERIFY2(mutationshares::compileAll(QString::fromLatin1(kPython), m_sources, &compiled, &error), qPrintable(error));
    QStringList failing;
    // The names are collected first, so one run reports every file that does not compile.
    for (int i = 0; i < m_names.size(); ++i) {
        if (!compiled[i])
            failing << m_names[i];
    }
    QVERIFY2(failing.isEmpty(), qPrintable(failing.join(' ')));
}

void tst_CodeDataset::sizeAndTopics()
{
    int lines = 0;
    // Counts line feeds, so a last line without one is not included.
    for (const QString &s : m_sources)
        lines += int(s.count(QLatin1Char('\n')));
    QVERIFY2(lines >= 3000, qPrintable(QString::number(lines)));

    // What beginners write, each in at least three files.
    const struct
    {
        const char *topic;
        // Read as UTF-8 because of the Turkish letters. The patterns ending in ":$" need the colon
        // at the end of the line: "while x: break" does not count as a while loop, and a bare
        // "except:" does not count as an exception.
        const char *pattern;
    } topics[] = {
        {"input and conversion", "(int|float)\\(input\\("},
        {"arithmetic", "\\w+ (\\*\\*|//|%) \\w+"},
        {"string methods", "\\.(upper|lower|split|replace|strip|join)\\("},
        {"string concatenation", "\" \\+ str\\("},
        {"conditions", "^\\s*elif .*:$"},
        {"for loops", "^\\s*for \\w+ in .*:$"},
        {"while loops", "^\\s*while .*:$"},
        {"lists", "\\.append\\("},
        {"dictionaries", "\\{\"\\w+\": "},
        {"functions", "^\\s*def \\w+\\(.*\\):$"},
        {"files", "open\\(.*encoding=\"utf-8\"\\)"},
        {"classes", "^class \\w+"},
        {"exceptions", "^\\s*except \\w+"},
        {"Turkish names", "^\\s*(toplam|sayi|ortalama|ogrenci|sonuc|cevap|secim)\\w* = "},
        {"Turkish texts", "\"[^\"]*(ı|ş|ğ|İ)[^\"]*\""},
    };
    for (const auto &t : topics) {
        // With the multiline option ^ and $ match at every line; without it "^class" could match
        // only at the start of a file.
        const QRegularExpression re(QString::fromUtf8(t.pattern), QRegularExpression::MultilineOption);
        int files = 0;
        // A file adds at most 1 however often the pattern occurs in it, so many loops in one file
        // cannot stand in for three files.
        for (const QString &s : m_sources)
            files += re.match(s).hasMatch() ? 1 : 0;
        QVERIFY2(files >= 3, qPrintable(QStringLiteral("%1: %2 files").arg(QString::fromLatin1(t.topic)).arg(files)));
    }
}

QTEST_GUILESS_MAIN(tst_CodeDataset)
#include "tst_CodeDataset.moc"
