#include "chatlog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QVector>

#include <unicode/uchar.h>

#include "failure.h"
#include "programfolder.h"

namespace chatlog {

namespace {

struct LogFile
{
    QMutex mutex;
    QFile file;
    QString failedPath; // the path already reported as not writable
    std::function<QDateTime()> clock;
};

LogFile &logFile()
{
    static LogFile f;
    return f;
}

// A record cut off by a kill (the file does not end in a line end) is dropped, so the next
// record starts on a line of its own.
void dropCutRecord(QFile &file)
{
    qint64 end = file.size();
    if (end == 0)
        return;
    constexpr qint64 kChunk = 4096;
    bool last = true;
    while (end > 0) {
        const qint64 from = qMax<qint64>(0, end - kChunk);
        if (!file.seek(from))
            return;
        const QByteArray chunk = file.read(end - from);
        if (chunk.size() != end - from)
            return;
        const int lineEnd = chunk.lastIndexOf('\n');
        if (last && lineEnd == chunk.size() - 1)
            return;
        last = false;
        if (lineEnd >= 0) {
            file.resize(from + lineEnd + 1);
            return;
        }
        end = from;
    }
    file.resize(0);
}

// Opens (or keeps) the file of the current program folder; false when it cannot be written.
bool ensureOpen(LogFile &f)
{
    const QString path = logPath();
    // A log removed meanwhile (the settings' "Tüm Verileri Sil") is started anew, not written
    // into the removed file.
    if (f.file.isOpen() && f.file.fileName() == path && QFileInfo::exists(path))
        return true;
    f.file.close();
    QDir().mkpath(QFileInfo(path).absolutePath());
    f.file.setFileName(path);
    // Unbuffered: a record that the disk cut is taken back at once, not flushed later.
    if (f.file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered)) {
        dropCutRecord(f.file);
        return true;
    }
    if (f.failedPath != path) {
        f.failedPath = path;
        TALVO_REPORT(QStringLiteral("Sohbet kaydı açılamadı, kayıt tutulmayacak: %1 (%2)").arg(path, f.file.errorString()));
    }
    return false;
}

QByteArray recordBytes(const QString &message)
{
    // ASCII by construction; a line feed inside a message continues the record unprefixed.
    return QStringLiteral("DEBUG:root:%1\n").arg(message).toLatin1();
}

// One write for a whole exchange, so that a kill between the learner's record and the answer's
// does not leave the question alone.
void writeRecords(LogFile &f, const QByteArray &bytes)
{
    const qint64 before = f.file.size();
    if (f.file.write(bytes) != bytes.size())
        f.file.resize(before); // a full disk: no cut record stays behind
}

} // namespace

QString transliterate(uint cp)
{
    switch (cp) {
    case 0x00E7: return QStringLiteral("c"); // ç
    case 0x00C7: return QStringLiteral("C"); // Ç
    case 0x011F: return QStringLiteral("g"); // ğ
    case 0x011E: return QStringLiteral("G"); // Ğ
    case 0x0131: return QStringLiteral("i"); // ı
    case 0x0130: return QStringLiteral("I"); // İ
    case 0x00F6: return QStringLiteral("o"); // ö
    case 0x00D6: return QStringLiteral("O"); // Ö
    case 0x015F: return QStringLiteral("s"); // ş
    case 0x015E: return QStringLiteral("S"); // Ş
    case 0x00FC: return QStringLiteral("u"); // ü
    case 0x00DC: return QStringLiteral("U"); // Ü
    case 0x00E2: return QStringLiteral("a"); // â
    case 0x00EE: return QStringLiteral("i"); // î
    case 0x00FB: return QStringLiteral("u"); // û
    default: return QString();
    }
}

QString unicodeName(uint cp)
{
    char buf[256];
    UErrorCode err = U_ZERO_ERROR;
    const int32_t n = u_charName(UChar32(cp), U_UNICODE_CHAR_NAME, buf, int32_t(sizeof buf), &err);
    if (U_FAILURE(err) || n <= 0)
        return QString();
    return QString::fromLatin1(buf, n);
}

QString deEmojify(const QString &inputString)
{
    QString out;
    const QVector<uint> cps = inputString.toUcs4();
    for (uint cp : cps) {
        if (cp < 128) {
            out += QChar(ushort(cp));
            continue;
        }
        const QString t = transliterate(cp);
        if (!t.isEmpty()) {
            out += t;
            continue;
        }
        const QString name = unicodeName(cp);
        out += name.isEmpty() ? QStringLiteral("[x]") : QStringLiteral("[%1]").arg(name);
    }
    return out;
}

QString timestamp(const QDateTime &when)
{
    return when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss:zzz"));
}

QString userRecord(const QString &ts, const QString &text)
{
    return QStringLiteral(" %1 -> Kullanici: %2.").arg(ts, text);
}

QString robotRecord(const QString &ts, const QString &text)
{
    return QStringLiteral(" %1 -> Ro-Bot   : %2").arg(ts, text);
}

QString logPath()
{
    return programfolder::path() + QStringLiteral("/Log/chat.log");
}

void setClock(std::function<QDateTime()> clock)
{
    LogFile &f = logFile();
    QMutexLocker lock(&f.mutex);
    f.clock = std::move(clock);
}

} // namespace chatlog

void log_mesaj_ekle(const QString &mesaj, const QString &el_cevap)
{
    using namespace chatlog;
    const QString user = deEmojify(mesaj);
    const QString robot = deEmojify(el_cevap);
    LogFile &f = logFile();
    QMutexLocker lock(&f.mutex);
    const QString ts = timestamp(f.clock ? f.clock() : QDateTime::currentDateTime());
    if (!ensureOpen(f))
        return;
    QByteArray bytes;
    if (!user.isEmpty())
        bytes += recordBytes(userRecord(ts, user));
    bytes += recordBytes(robotRecord(ts, robot));
    writeRecords(f, bytes);
}
