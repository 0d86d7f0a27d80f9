/*
 * Keeps a process-wide map of named fuzz targets, turns raw input into byte arrays and text, and
 * builds the temporary program folder the targets read from. Registrations fill the map while
 * static objects are being constructed, and the entry point or a replay looks targets up
 * afterwards. Failed set-up steps and broken checks end in abort(), so a fuzzer or test run sees
 * them as a crash.
 */
#include "fuzztarget.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

#include "configuration.h"

namespace fuzz {

namespace {
std::map<std::string, Target> &registry()
{
    // Created on the first call, because registrars in other source files may be constructed
    // before this file's own statics.
    static std::map<std::string, Target> r;
    return r;
}

void copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    // Without QDir::Hidden in the filter, hidden entries are not listed and so not copied.
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        // With from /a/Data and to /t/Data, /a/Data/x/y.json becomes /t/Data/x/y.json.
        const QString dst = to + QLatin1Char('/') + QDir(from).relativeFilePath(src);
        if (QFileInfo(src).isDir()) {
            QDir().mkpath(dst);
        } else if (!QFile::copy(src, dst)) {
            std::fprintf(stderr, "fuzz: cannot copy %s\n", qPrintable(src));
            std::abort();
        }
    }
}
} // namespace

Registrar::Registrar(const char *name, Target target)
{
    // A name registered twice keeps the later function.
    registry()[name] = target;
}

const std::map<std::string, Target> &targets()
{
    return registry();
}

QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), int(size));
}

QString text(const QByteArray &utf8)
{
    return QString::fromUtf8(utf8.constData(), utf8.size());
}

QList<QByteArray> split(const QByteArray &input, int parts)
{
    QList<QByteArray> out;
    int start = 0;
    for (int i = 0; i < parts - 1; ++i) {
        // With parts 2, "a\0b\0c" gives "a" and "b\0c": the last part keeps its NULs. With parts
        // 3, "a" gives "a" and two empty parts.
        const int nul = input.indexOf('\0', start);
        if (nul < 0)
            break;
        out << input.mid(start, nul - start);
        start = nul + 1;
    }
    out << input.mid(start);
    while (out.size() < parts)
        out << QByteArray();
    return out;
}

QString home()
{
    // Held by a pointer that is never deleted, so the folder is not removed while other static
    // objects may still use it.
    static QTemporaryDir *dir = [] {
        auto *d = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/talvo-fuzz-XXXXXX"));
        if (!d->isValid())
            fail("temporary folder", __FILE__, __LINE__);
        const QString app = QStringLiteral(TALVO_FUZZ_APP_DIR);
        copyTree(app + QStringLiteral("/Config"), d->path() + QStringLiteral("/Config"));
        QFile::remove(d->path() + QStringLiteral("/Config/token"));
        copyTree(app + QStringLiteral("/Data"), d->path() + QStringLiteral("/Data"));
        QDir().mkpath(d->path() + QStringLiteral("/Log"));
        qputenv("TALVO_HOME", QFile::encodeName(d->path()));
        // Comes after the Config copy, so the standard settings are what ends up in talvo.ini.
        const Configuration empty;
        Configuration::writeFile(d->path() + QStringLiteral("/Config/talvo.ini"), empty.setStandard());
        return d;
    }();
    return dir->path();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // A short write counts as a failure too, since a target would otherwise read a cut input.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        fail("writing the input file", __FILE__, __LINE__);
}

void fail(const char *what, const char *file, int line)
{
    std::fprintf(stderr, "fuzz: invariant broken: %s (%s:%d)\n", what, file, line);
    std::fflush(stderr);
    std::abort();
}

} // namespace fuzz
