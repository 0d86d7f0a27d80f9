#include "savefile.h"

#include <QSaveFile>

namespace savefile {

bool write(const QString &path, const QByteArray &bytes, QString *error)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    QSaveFile file(path);
    // Unbuffered, so that a short write (disk full, size limit) is seen here: a buffered
    // QSaveFile can commit a cut file after a partial flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file.errorString());
    qint64 done = 0;
    while (done < bytes.size()) {
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            const QString reason = file.errorString();
            file.cancelWriting();
            return fail(reason.isEmpty() ? QStringLiteral("yazma tamamlanamadı") : reason);
        }
        done += n;
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}

} // namespace savefile
