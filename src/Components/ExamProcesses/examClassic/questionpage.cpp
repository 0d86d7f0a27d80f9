/*
 * Shows question HTML in a web page that follows only the navigation started by showHtml. Text up
 * to kInlineLimit is set inline; longer text goes to a file in a private temporary folder and is
 * loaded from there. showHtml first records what to expect in m_allowNext and m_nextFile, and
 * acceptNavigationRequest uses that up on the matching request. InlineOnlyInterceptor separately
 * checks resource requests against its own copy of the file path, which must be set before the
 * load starts and is cleared by dropPageFile.
 */
#include "questionpage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTemporaryDir>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>

namespace {

// Exactly the local file at path: no host, no query, no fragment.
bool isFile(const QUrl &url, const QString &path)
{
    // path must already be absolute and clean, as writePageFile makes it: the URL's side is
    // cleaned and then compared as plain text. So /tmp/a/../b/soru.html matches the path
    // /tmp/b/soru.html.
    return !path.isEmpty() && url.scheme() == QLatin1String("file") && url.host().isEmpty() && !url.hasQuery()
        && !url.hasFragment() && QDir::cleanPath(url.toLocalFile()) == path;
}

} // namespace

void InlineOnlyInterceptor::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    QString pageFile;
    {
        // The path is copied out so that the lock is not held during the URL checks.
        QMutexLocker lock(&m_lock);
        pageFile = m_pageFile;
    }
    if (!allowed(info.requestUrl(), pageFile))
        info.block(true);
}

bool InlineOnlyInterceptor::allowed(const QUrl &url)
{
    const QString scheme = url.scheme();
    return scheme == QLatin1String("data") || scheme == QLatin1String("qrc");
}

bool InlineOnlyInterceptor::allowed(const QUrl &url, const QString &pageFile)
{
    return allowed(url) || isFile(url, pageFile);
}

void InlineOnlyInterceptor::setPageFile(const QString &path)
{
    QMutexLocker lock(&m_lock);
    m_pageFile = path;
}

QuestionPage::QuestionPage(QObject *parent)
    : QWebEnginePage(parent)
{
    QWebEngineSettings *s = settings();
    s->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
    s->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    s->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
    s->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    m_interceptor = new InlineOnlyInterceptor(this);
    setUrlRequestInterceptor(m_interceptor);

    // A page set from text has no address from which qwebchannel.js could load.
    QFile js(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (js.open(QIODevice::ReadOnly)) {
        QWebEngineScript script;
        script.setName(QStringLiteral("qwebchannel"));
        script.setSourceCode(QString::fromUtf8(js.readAll()));
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        // Scripts in the main world share their globals with the page's own scripts; from an
        // isolated world the page could not see what this script defines.
        script.setWorldId(QWebEngineScript::MainWorld);
        script.setRunsOnSubFrames(false);
        scripts().insert(script);
    }
    // Top-level windows are not deleted at exit: the folder must not outlive the program.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &QuestionPage::dropPageFile);
}

// Defined here, where QTemporaryDir is a complete type; the header just declares it, and
// unique_ptr needs the full type to delete it.
QuestionPage::~QuestionPage() = default;

bool QuestionPage::showHtml(const QString &html, QString *error)
{
    const QByteArray utf8 = html.toUtf8();
    // The limit counts UTF-8 bytes, not characters: 524288 bytes still go inline, 524289 go to a
    // file.
    if (utf8.size() <= kInlineLimit) {
        // Both fields must be set before setHtml, which navigates to a data: URL that
        // acceptNavigationRequest checks. The empty file name is what selects the data: case
        // there.
        m_nextFile.clear();
        m_allowNext = true;
        setHtml(html);
        dropPageFile();
        return true;
    }
    // The members change only after the file is complete, so a failure keeps the previous page and
    // its folder.
    if (!writePageFile(utf8, error))
        return false;
    m_interceptor->setPageFile(m_pageFile);
    m_nextFile = m_pageFile;
    m_allowNext = true;
    load(QUrl::fromLocalFile(m_pageFile));
    return true;
}

bool QuestionPage::writePageFile(const QByteArray &utf8, QString *error)
{
    auto fail = [error](const QString &reason) {
        if (error)
            *error = QStringLiteral("Soru sayfası geçici dosyaya yazılamadı: %1").arg(reason);
        return false;
    };
    auto folder = std::make_unique<QTemporaryDir>(QDir(QDir::tempPath()).filePath(QStringLiteral("talvo-soru-XXXXXX")));
    if (!folder->isValid())
        return fail(folder->errorString());
    // The folder holds the question: only the learner may open it.
    if (!QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return fail(QStringLiteral("klasörün izinleri ayarlanamadı"));
    const QString path = QDir::cleanPath(QFileInfo(folder->filePath(QStringLiteral("soru.html"))).absoluteFilePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return fail(file.errorString());
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // A full disk may show up at write, flush or close, so the three are checked. On an early
    // return file is destroyed before folder, which then removes itself with the partial text.
    if (file.write(utf8) != utf8.size() || !file.flush())
        return fail(file.errorString());
    file.close();
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    m_folder = std::move(folder); // the previous page's folder goes now
    m_pageFile = path;
    return true;
}

void QuestionPage::dropPageFile()
{
    m_interceptor->setPageFile(QString());
    m_folder.reset();
    m_pageFile.clear();
}

bool QuestionPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame)
{
    if (!isMainFrame || !m_allowNext)
        return false;
    // An unexpected request is refused without using up the permission, so the awaited one can
    // still come.
    const bool expected = m_nextFile.isEmpty() ? url.scheme() == QLatin1String("data") : isFile(url, m_nextFile);
    if (expected)
        m_allowNext = false;
    return expected;
}

QWebEnginePage *QuestionPage::createWindow(WebWindowType)
{
    return nullptr;
}
