/*
 * Builds a throwaway program home for a test and points four environment variables into it,
 * putting the old values back on destruction. The constructor saves the variables before it copies
 * the built folders through copyTree, and sets them last. path() is the root that file(), write()
 * and read() work from. The environment belongs to the whole process, so homes that overlap must
 * be destroyed in reverse order of construction.
 */
#include "testhome.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {
// The checker's copy of node and pyright (Bin/typecheck, over 100 MB) is linked, not copied:
// test homes only use it.
bool isLinkedWhole(const QString &rel, const QString &from)
{
    // Matches the folder entry alone; copyTree passes over what lies below it.
    return from.endsWith(QLatin1String("/Bin")) && rel == QLatin1String("typecheck");
}

// What the program writes as it runs (a `make run` before the tests leaves it in the built program
// folder) is no test's business: settings, sign-in, error log, recent files, logs, the learner's
// programs added to the code dataset.
bool isWrittenAtRunTime(const QString &sub, const QString &rel)
{
    if (sub == QLatin1String("Config"))
        return rel == QLatin1String("talvo.ini") || rel == QLatin1String("token")
               || rel.startsWith(QLatin1String("errors.db"));
    if (sub == QLatin1String("Log"))
        return true;
    if (sub == QLatin1String("Data")) {
        if (rel.startsWith(QLatin1String("recents.json")))
            return true;
        // A dataset file stays out only if the shipped data has none at the same relative path.
        // The two strings are joined as they are, so TALVO_SHIPPED_DATA must end with a slash.
        if (rel.startsWith(QLatin1String("CodeDataset/")))
            return !QFileInfo::exists(QStringLiteral(TALVO_SHIPPED_DATA) + rel);
    }
    return false;
}

// Stops at the first link or copy that fails and leaves what is already there. QFile::copy does
// not overwrite, so `to` should be a fresh folder.
bool copyTree(const QString &sub, const QString &from, const QString &to)
{
    QDir().mkpath(to);
    // Without FollowSymlinks the iterator does not enter linked folders, so each link comes up as
    // a single entry.
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString src = it.next();
        const QString rel = QDir(from).relativeFilePath(src);
        const QString dst = to + QLatin1Char('/') + rel;
        const QFileInfo fi(src);
        // In the copy, typecheck is a link to the source folder, so copying its contents would
        // write into the built folder itself.
        if (rel.startsWith(QLatin1String("typecheck/")) && from.endsWith(QLatin1String("/Bin")))
            continue;
        // Folders pass this test, so Log arrives with its subfolders but without its files.
        if (!fi.isDir() && isWrittenAtRunTime(sub, rel))
            continue;
        if (isLinkedWhole(rel, from)) {
            if (!QFile::link(fi.absoluteFilePath(), dst))
                return false;
        } else if (fi.isSymLink()) {
            // Keep links as links (Bin/ points at the installed checker's stubs).
            QDir().mkpath(QFileInfo(dst).absolutePath());
            // symLinkTarget() is absolute, so even a relative link leads to the original target,
            // not to its copy. This case must precede isDir(), which is also true for a link to a
            // folder.
            if (!QFile::link(fi.symLinkTarget(), dst))
                return false;
        } else if (fi.isDir()) {
            QDir().mkpath(dst);
        } else {
            QDir().mkpath(QFileInfo(dst).absolutePath());
            if (!QFile::copy(src, dst))
                return false;
            // A read-only source would give a read-only copy: 0444 becomes 0644, so that tests can
            // change it.
            QFile::setPermissions(dst, fi.permissions() | QFile::WriteOwner);
        }
    }
    return true;
}
}

TestHome::TestHome(bool withShippedFiles)
{
    // qgetenv gives an empty value both for an unset and for an empty variable; the flags keep the
    // two apart for the destructor.
    m_hadHome = qEnvironmentVariableIsSet("TALVO_HOME");
    m_oldHome = qgetenv("TALVO_HOME");
    m_hadRuntime = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
    m_oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    m_hadTmp = qEnvironmentVariableIsSet("TMPDIR");
    m_oldTmp = qgetenv("TMPDIR");
    m_hadState = qEnvironmentVariableIsSet("XDG_STATE_HOME");
    m_oldState = qgetenv("XDG_STATE_HOME");
    if (!m_dir.isValid())
        return;
    const QString home = path();
    m_valid = true;
    if (withShippedFiles) {
        for (const char *sub : {"Config", "Data", "Bin", "Log", "qssfiles", "images"}) {
            const QString src = buildHome() + QLatin1String(sub);
            // copyTree stands left of && so that the remaining folders are still copied after one
            // fails, while m_valid stays false.
            if (QFileInfo(src).isDir())
                m_valid = copyTree(QLatin1String(sub), src, home + QLatin1Char('/') + QLatin1String(sub)) && m_valid;
            else
                QDir().mkpath(home + QLatin1Char('/') + QLatin1String(sub));
        }
    }
    const QString runtime = m_dir.path() + QStringLiteral("/.runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    qputenv("TALVO_HOME", QFile::encodeName(home));
    const QString tmp = m_dir.path() + QStringLiteral("/.tmp");
    QDir().mkpath(tmp);
    qputenv("TMPDIR", QFile::encodeName(tmp));
    // The save journal's copies are kept in the user's state folder.
    const QString state = m_dir.path() + QStringLiteral("/.state");
    QDir().mkpath(state);
    qputenv("XDG_STATE_HOME", QFile::encodeName(state));
}

TestHome::~TestHome()
{
    // The members are destroyed after this body, so the variables stop pointing into m_dir before
    // its folder is removed.
    if (m_hadHome)
        qputenv("TALVO_HOME", m_oldHome);
    else
        qunsetenv("TALVO_HOME");
    if (m_hadTmp)
        qputenv("TMPDIR", m_oldTmp);
    else
        qunsetenv("TMPDIR");
    if (m_hadState)
        qputenv("XDG_STATE_HOME", m_oldState);
    else
        qunsetenv("XDG_STATE_HOME");
    if (m_hadRuntime)
        qputenv("XDG_RUNTIME_DIR", m_oldRuntime);
    else
        qunsetenv("XDG_RUNTIME_DIR");
}

QString TestHome::path() const
{
    return QFileInfo(m_dir.path()).canonicalFilePath();
}

QString TestHome::file(const QString &relative) const
{
    return path() + QLatin1Char('/') + relative;
}

QString TestHome::buildHome()
{
    return QStringLiteral(TALVO_BUILD_HOME);
}

bool TestHome::write(const QString &relative, const QByteArray &bytes) const
{
    const QString p = file(relative);
    QDir().mkpath(QFileInfo(p).absolutePath());
    QFile f(p);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(bytes) == bytes.size();
}

QByteArray TestHome::read(const QString &relative) const
{
    QFile f(file(relative));
    // A file that cannot be opened and an empty one give the same result.
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}
