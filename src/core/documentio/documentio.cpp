#include "documentio.h"

#include "samepath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include "pystr.h"
#include "savefile.h"
#include "savejournal.h"

namespace documentio {

const QString exampleText = QStringLiteral("print(\"Merhaba D\u00fcnya\")");
const QString exampleFileName = QStringLiteral("merhabadunya.py");

namespace {

QString normaliseLineEnds(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

ReadResult failed(const QString &error)
{
    ReadResult r;
    r.error = error;
    return r;
}

} // namespace

ReadResult readDocument(const QString &path)
{
    if (path.isEmpty())
        return failed(QStringLiteral("Dosya bulunamadı: %1").arg(path));
    // Half a save's new content over the old is no text of the learner's: a save cut in another
    // window is settled before the file is read (also when the file went meanwhile: the saved
    // text is kept).
    QString notice;
    if (savejournal::settleBeforeRead(path, &notice) == savejournal::BeforeRead::Busy)
        return failed(QStringLiteral("Dosya şu anda başka bir pencereden kaydediliyor; kayıt bitince yeniden açın: %1").arg(path));
    const auto fail = [&notice](const QString &error) {
        ReadResult r = failed(error);
        r.notice = notice;
        return r;
    };
    const QFileInfo info(path);
    if (!info.exists())
        return fail(QStringLiteral("Dosya bulunamadı: %1").arg(path));
    if (info.isDir())
        return fail(QStringLiteral("Bu bir klasör, dosya olarak açılamaz: %1").arg(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (file.error() == QFileDevice::PermissionsError || !info.isReadable())
            return fail(QStringLiteral("Dosyayı okuma izniniz yok: %1").arg(path));
        return fail(QStringLiteral("Dosya açılamadı: %1 (%2)").arg(path, file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return fail(QStringLiteral("Dosya okunamadı: %1 (%2)").arg(path, file.errorString()));
    // The editor takes its text up to the first NUL byte: a file holding one would open cut
    // short, and its next save would lose the rest. It is refused as bytes that are not text.
    int bad = firstInvalidUtf8(bytes);
    const int nul = bytes.indexOf('\0');
    if (nul >= 0 && (bad < 0 || nul < bad))
        bad = nul;
    if (bad >= 0) {
        const QString byte = QStringLiteral("0x%1").arg(uint(uchar(bytes.at(bad))), 2, 16, QLatin1Char('0'));
        return fail(QStringLiteral("Dosya UTF-8 olarak okunamadı: %1 (%2. konumdaki %3 baytı geçersiz)")
                        .arg(path).arg(bad).arg(byte));
    }
    ReadResult r;
    r.ok = true;
    r.notice = notice;
    // QString::fromUtf8 drops a leading byte-order mark; the learner's text keeps it.
    const bool bom = bytes.startsWith("\xEF\xBB\xBF");
    const QString text = bom ? QChar(0xFEFF) + QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3)
                             : QString::fromUtf8(bytes);
    r.text = normaliseLineEnds(text);
    r.disk = diskStateOf(path, bytes);
    return r;
}

bool writeDocument(const QString &path, const QString &text, QString *error)
{
    return writeDocumentBytes(path, text.toUtf8(), error);
}

bool writeDocumentBytes(const QString &path, const QByteArray &utf8, QString *error, DiskState *written)
{
    const auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("Kaydedilemedi: dosya adı boş"));
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (info.isDir())
        return fail(QStringLiteral("Kaydedilemedi, bu bir klasör: %1").arg(path));
    if (!folder.isDir())
        return fail(QStringLiteral("Kaydedilemedi, klasör bulunamadı: %1").arg(folder.filePath()));
    if (info.exists() && !info.isWritable())
        return fail(QStringLiteral("Kaydedilemedi, dosya salt okunur: %1").arg(path));
    const auto &faults = savejournal::faults();
    const bool takesNewFiles = faults.folderTakesNewFiles ? faults.folderTakesNewFiles(folder.filePath())
                                                          : folder.isWritable();
    QString reason;
    if (!takesNewFiles) {
        if (!info.exists())
            return fail(QStringLiteral("Kaydedilemedi, klasöre yazma izniniz yok: %1").arg(folder.filePath()));
        // No temporary copy fits beside the file: it is written in place, its old content kept
        // aside until the new one is on disk.
        if (!savejournal::writeInPlace(path, utf8, &reason))
            return fail(QStringLiteral("Kaydedilemedi: %1 (%2)").arg(path, reason));
    } else if (!savejournal::writeReplacing(path, utf8, &reason)) {
        return fail(QStringLiteral("Kaydedilemedi: %1 (%2)").arg(path, reason));
    }
    if (written) {
        *written = diskStateOf(path, utf8);
        written->wrote = true;
    }
    return true;
}

QString absoluteFileName(const QString &path)
{
    if (path.isEmpty())
        return path;
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

namespace {
// The file a name denotes. For a name whose file does not exist, the links in its way are
// followed all the same (a link whose target was removed names that target: a write through it
// creates the target), and its folder's real path is taken.
QString fileIdentity(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    QString at = QDir::cleanPath(info.absoluteFilePath());
    for (int hops = 0; hops < 40 && QFileInfo(at).isSymLink(); ++hops) {
        const QString target = QFileInfo(at).symLinkTarget();
        if (target.isEmpty())
            break;
        at = QDir::cleanPath(target);
    }
    const QFileInfo last(at);
    const QString folder = QFileInfo(last.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? at : QDir::cleanPath(folder + QLatin1Char('/') + last.fileName());
}
} // namespace

bool sameFile(const QString &a, const QString &b)
{
    if (a.isEmpty() || b.isEmpty())
        return false;
#if defined(Q_OS_WIN)
    const Qt::CaseSensitivity cs = Qt::CaseInsensitive;
#else
    const Qt::CaseSensitivity cs = Qt::CaseSensitive;
#endif
    return a.compare(b, cs) == 0 || fileIdentity(a).compare(fileIdentity(b), cs) == 0;
}

QString fileNamePart(const QString &path, const QString &platform)
{
    int cut = path.lastIndexOf(QLatin1Char('/'));
    if (platform == QLatin1String("Windows"))
        cut = qMax(cut, path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

QString withPyExtension(const QString &path)
{
    return path.endsWith(QLatin1String(".py")) ? path : path + QStringLiteral(".py");
}

namespace {

// What "xdg-user-dir DOCUMENTS" prints, stripped; empty when it cannot run or fails.
QString xdgDocuments()
{
    QProcess process;
    process.start(QStringLiteral("xdg-user-dir"), {QStringLiteral("DOCUMENTS")});
    if (!process.waitForStarted(5000))
        return QString();
    process.closeWriteChannel();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(1000);
        return QString();
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return pystr::strip(QString::fromUtf8(process.readAllStandardOutput()));
}


FolderResult folderOk(const QString &path)
{
    FolderResult r;
    r.ok = true;
    r.path = path;
    return r;
}

FolderResult folderFailed(const QString &error)
{
    FolderResult r;
    r.error = error;
    return r;
}

} // namespace

FolderResult documentsFolder(const QString &platform)
{
    if (platform == QLatin1String("Windows")) {
        const QString profile = qEnvironmentVariable("USERPROFILE");
        if (profile.isEmpty())
            return folderFailed(QStringLiteral("Belgeler klasörü bulunamadı: USERPROFILE tanımlı değil"));
        return folderOk(profile + QStringLiteral("/Documents"));
    }
    const QString home = qEnvironmentVariable("HOME");
    if (platform == QLatin1String("Linux")) {
        // Without configured user folders the command names the home folder itself, which is
        // no documents folder: then the locale decides, as when it prints nothing.
        const QString docs = xdgDocuments();
        if (!docs.isEmpty() && !samePath(docs, home))
            return folderOk(docs);
    }
    if (home.isEmpty())
        return folderFailed(QStringLiteral("Belgeler klasörü bulunamadı: HOME tanımlı değil"));
    if (platform == QLatin1String("Linux") && messagesLocaleTerritory() == QLatin1String("tr_TR"))
        return folderOk(home + QStringLiteral("/Belgeler"));
    return folderOk(home + QStringLiteral("/Documents"));
}

QString messagesLocaleTerritory(const QByteArray &lcAll, const QByteArray &lcMessages, const QByteArray &lang)
{
    QByteArray name = !lcAll.isEmpty() ? lcAll : !lcMessages.isEmpty() ? lcMessages : lang;
    for (const char cut : {'.', '@'}) {
        const int at = name.indexOf(cut);
        if (at >= 0)
            name.truncate(at);
    }
    if (name == "C" || name == "POSIX")
        return QString();
    return QString::fromLatin1(name);
}

QString messagesLocaleTerritory()
{
    return messagesLocaleTerritory(qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG"));
}

FolderResult cloudBoxFolder(const QString &platform)
{
    QString docs;
    if (platform == QLatin1String("Windows")) {
        const FolderResult r = documentsFolder(platform);
        if (!r.ok)
            return r;
        docs = QString(r.path).replace(QLatin1Char('\\'), QLatin1Char('/'));
    } else if (platform == QLatin1String("Linux")) {
        const FolderResult r = documentsFolder(platform);
        if (!r.ok)
            return r;
        docs = r.path;
    } else {
        return folderFailed(QStringLiteral("Bu işletim sisteminde TalvoKutu klasörü tanımlı değil."));
    }
    const QString box = docs + QStringLiteral("/TalvoKutu/");
    // Anything at that path counts as the box. The documents folder itself is made too: without
    // configured user folders it is often missing, and an exam answer must still find its place.
    if (!QFileInfo::exists(box.chopped(1)) && !QDir().mkpath(box))
        return folderFailed(QStringLiteral("TalvoKutu klasörü oluşturulamadı: %1").arg(box));
    return folderOk(box);
}

FolderResult boxFolder(const QString &platform)
{
    FolderResult docs = documentsFolder(platform);
    if (!docs.ok)
        return docs;
    // Windows keeps the trailing "/" and the profile value as it is, backslashes included.
    const QString box = platform == QLatin1String("Windows") ? docs.path + QStringLiteral("/TalvoKutu/")
                                                             : docs.path + QStringLiteral("/TalvoKutu");
    const QFileInfo info(box);
    if (!info.exists() && !QDir().mkpath(box))
        return folderFailed(QStringLiteral("Kutu klasörü oluşturulamadı: %1").arg(box));
    if (info.exists() && !info.isDir())
        return folderFailed(QStringLiteral("Kutu klasörünün yerinde bir dosya var: %1").arg(box));
    return folderOk(box);
}

ExamplePath exampleProposedPath(const QString &platform)
{
    const bool windows = platform == QLatin1String("Windows");
    const QString base = qEnvironmentVariable(windows ? "USERPROFILE" : "HOME");
    QString folder = base + QStringLiteral("/Documents/TalvoKutu/");
    folder.chop(1);
    if (windows)
        folder.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // A drive or network path is absolute on Windows even where QDir would not see it so.
    const bool driveAbsolute = windows && (QRegularExpression(QStringLiteral("^[A-Za-z]:/")).match(folder).hasMatch()
                                           || folder.startsWith(QLatin1String("//")));
    folder = QDir::cleanPath(driveAbsolute ? folder : QDir(folder).absolutePath());
    const QChar sep = windows ? QLatin1Char('\\') : QLatin1Char('/');
    if (windows)
        folder.replace(QLatin1Char('/'), sep);
    ExamplePath p;
    p.folder = folder;
    p.file = folder + sep + exampleFileName;
    return p;
}

} // namespace documentio
