/*
 * Parses the token file into lines, rebuilds its bytes with the token lines changed, and swaps the
 * new bytes in as a whole. store and blank take the same path: read the file, stop with its error
 * if it exists but cannot be read as UTF-8, otherwise rebuild the text and hand it to
 * writeAtomically. Because of that stop, a file that was not understood is not overwritten.
 * Failures come back as false with the reason in error.
 */
#include "tokenfile.h"

#include "savefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCodec>

#include "configuration.h"
#include "programfolder.h"

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tokenfile {

namespace {
const QByteArray kLineEnd =
#ifdef Q_OS_WIN
    "\r\n";
#else
    "\n";
#endif

// A Line remembers only that it had an end, so the end written is the platform's kLineEnd; an
// unended last line stays unended.
QByteArray lineBytes(const Line &line)
{
    return line.text.toUtf8() + (line.hasEnd ? kLineEnd : QByteArray());
}
} // namespace

QString path()
{
    return Configuration::checkPath(programfolder::path()) + QStringLiteral("/Config/token");
}

QVector<Line> splitLines(const QString &text)
{
    QVector<Line> lines;
    int start = 0;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            lines.append({text.mid(start, i - start), true});
            // CR LF counts as one break: in "a\r\nb" the CR at 1 closes "a", the LF is skipped,
            // and the next line starts at 3.
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            start = i + 1;
        }
    }
    // Text that ends in a break gets no empty line after it: "a\n" gives one line, and empty text
    // gives none.
    if (start < n)
        lines.append({text.mid(start), false});
    return lines;
}

bool isTokenLine(const Line &line)
{
    const int colon = line.text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return !line.hasEnd && line.text == QLatin1String("token");
    return line.text.leftRef(colon) == QLatin1String("token");
}

std::optional<QString> tokenOf(const QVector<Line> &lines)
{
    // Searched from the end, so the last of several token lines wins. The empty string for a line
    // without a colon still counts as found, unlike nullopt.
    for (int i = lines.size() - 1; i >= 0; --i) {
        if (!isTokenLine(lines[i]))
            continue;
        const int colon = lines[i].text.indexOf(QLatin1Char(':'));
        if (colon < 0)
            return QString();
        return lines[i].text.mid(colon + 1).trimmed();
    }
    return std::nullopt;
}

QByteArray withToken(const QVector<Line> &lines, const QString &token)
{
    const QByteArray newLine = "token: " + token.toUtf8() + kLineEnd;
    QByteArray out;
    bool replaced = false;
    for (const Line &l : lines) {
        if (isTokenLine(l)) {
            out += newLine;
            replaced = true;
        } else {
            out += lineBytes(l);
        }
    }
    if (!replaced) {
        // The unended last line is closed first, or the token would run on from it: "a:1" becomes
        // "a:1", a break, then "token: t".
        if (!lines.isEmpty() && !lines.last().hasEnd)
            out += kLineEnd;
        out += newLine;
    }
    return out;
}

QByteArray blanked(const QVector<Line> &lines)
{
    QByteArray out;
    for (const Line &l : lines)
        out += isTokenLine(l) ? "token: " + kLineEnd : lineBytes(l);
    return out;
}

Contents read(const QString &file)
{
    Contents c;
    QFileInfo info(file);
    // A symbolic link to nothing counts as existing, so opening it reports an error instead of the
    // file passing for a missing one.
    c.exists = info.exists() || info.isSymLink();
    if (!c.exists)
        return c;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        c.error = f.errorString();
        return c;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        c.error = f.errorString();
        return c;
    }
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    // Invalid bytes and a sequence cut off at the end are both refused; the decoded text would
    // hold replacement characters, and a rewrite would put them in the file for good.
    if (state.invalidChars > 0 || state.remainingChars > 0) {
        c.error = QStringLiteral("dosya UTF-8 metin değil");
        return c;
    }
    c.lines = splitLines(text);
    c.readable = true;
    return c;
}

bool writeAtomically(const QString &file, const QByteArray &bytes, QString &error)
{
#ifdef Q_OS_UNIX
    const QByteArray target = QFile::encodeName(file);
    // Readable and writable by the owner alone, whatever mode an older file had.
    const mode_t mode = S_IRUSR | S_IWUSR;
    // The temporary file lies beside the target, so the rename stays within one file system and
    // replaces the target in one step.
    const QByteArray temp = target + ".tmp-XXXXXX";
    QByteArray name = temp;
    const int fd = ::mkstemp(name.data()); // created 0600
    if (fd < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    bool ok = true;
    qint64 done = 0;
    while (ok && done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        // An interrupted write is tried again from the same offset; a short write just advances
        // done and the loop sends the rest.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            ok = false;
        else
            done += n;
    }
    // The bytes are synced before the rename, so the name does not come to point at content that
    // is not yet on the disk.
    ok = ok && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    // Kept before close, which may set errno itself.
    const int savedErrno = errno;
    ::close(fd);
    if (!ok || ::rename(name.constData(), target.constData()) != 0) {
        const int e = ok ? errno : savedErrno;
        error = savefile::failureReason(e, QString::fromLocal8Bit(std::strerror(e)));
        ::unlink(name.constData());
        return false;
    }
    return true;
#else
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
        error = f.errorString();
        return false;
    }
    return true;
#endif
}

bool store(const QString &token, QString &error, const QString &file)
{
    // A line break would end the token line and start another: never written.
    for (const QChar c : token) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x85) || c == QChar(0x2028)
            || c == QChar(0x2029)) {
            error = QStringLiteral("oturum anahtarı satır sonu içeriyor");
            return false;
        }
    }
    // A missing file gives no lines, so withToken produces a file of the token line alone.
    const Contents c = read(file);
    if (c.exists && !c.readable) {
        error = c.error;
        return false;
    }
    return writeAtomically(file, withToken(c.lines, token), error);
}

bool blank(QString &error, const QString &file)
{
    const Contents c = read(file);
    if (!c.exists)
        return true;
    if (!c.readable) {
        error = c.error;
        return false;
    }
    return writeAtomically(file, blanked(c.lines), error);
}

bool remove(QString &error, const QString &file)
{
    QFile f(file);
    // exists() follows links, so the second test lets a link to nothing be deleted too.
    if (!QFileInfo(file).exists() && !QFileInfo(file).isSymLink())
        return true;
    if (!f.remove()) {
        error = f.errorString();
        return false;
    }
    return true;
}

} // namespace tokenfile
