#include "savefile.h"

#include <QSaveFile>

#include <cerrno>

namespace savefile {

bool write(const QString &path, const QByteArray &bytes, QString *error, Mode mode)
{
    const auto fail = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    QSaveFile file(path);
    file.setDirectWriteFallback(mode == Mode::InPlaceFallback);
    // Unbuffered, so that a short write (disk full, size limit) is seen here: a buffered
    // QSaveFile can commit a cut file after a partial flush.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(failureReason(errno, file.errorString()));
    qint64 done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 n = file.write(bytes.constData() + done, bytes.size() - done);
        if (n <= 0) {
            const QString reason = failureReason(errno, file.errorString());
            file.cancelWriting();
            return fail(reason.isEmpty() ? QStringLiteral("yazma tamamlanamadı") : reason);
        }
        done += n;
    }
    errno = 0;
    if (!file.commit())
        return fail(failureReason(errno, file.errorString()));
    return true;
}

QString failureReason(int systemError, const QString &deviceText)
{
    switch (systemError) {
    case ENOSPC:
    case EFBIG:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("diskte yeterli yer yok");
    default:
        return deviceText;
    }
}

} // namespace savefile
