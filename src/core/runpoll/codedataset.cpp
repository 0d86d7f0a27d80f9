/*
 * Saves a piece of program text as a new file with a random numeric name. addCodeData creates the
 * folder if needed, then draws numbers until one gives a name that opens as a new file. No state
 * is kept between calls: the folder's own listing tells which names are in use.
 */
#include "codedataset.h"

#include "configuration.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>

#include <random>

namespace codedataset {

QString folder()
{
    return Configuration::getHomeDir() + QStringLiteral("Data/CodeDataset");
}

qint64 drawNumber()
{
    // Both ends are inclusive, so each number has exactly 11 digits without padding.
    std::uniform_int_distribution<qint64> digits(10000000000LL, 99999999999LL);
    return digits(*QRandomGenerator::global());
}

QString addCodeData(const QString &folderPath, const QString &text, QString *error,
                    const std::function<qint64()> &draw)
{
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return QString();
    };
    QDir dir(folderPath);
    if (!dir.exists() && !QDir().mkpath(folderPath))
        return fail(QStringLiteral("Kod veri klasörü oluşturulamadı: %1").arg(folderPath));
    const QStringList listed = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    const QSet<QString> taken(listed.cbegin(), listed.cend());
    const QByteArray bytes = text.toUtf8();
    // The cap ends the search when `draw` keeps giving a taken number, as a fixed test function
    // would.
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const qint64 n = draw ? draw() : drawNumber();
        const QString name = QString::number(n) + QStringLiteral(".py");
        if (taken.contains(name))
            continue;
        const QString path = dir.filePath(name);
        QFile f(path);
        // NewOnly: a name that appeared since the listing is drawn again, never replaced.
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Text)) {
            if (QFile::exists(path))
                continue;
            return fail(QStringLiteral("Kod veri dosyası yazılamadı: %1 (%2)").arg(path, f.errorString()));
        }
        // The flush brings out write errors still hidden by buffering, such as a full disk. The
        // reason is copied first because close() clears it.
        if (f.write(bytes) != bytes.size() || !f.flush()) {
            const QString reason = f.errorString();
            f.close();
            QFile::remove(path);
            return fail(QStringLiteral("Kod veri dosyası yazılamadı: %1 (%2)").arg(path, reason));
        }
        return path;
    }
    return fail(QStringLiteral("Kod veri dosyası için boş ad bulunamadı: %1").arg(folderPath));
}

} // namespace codedataset
