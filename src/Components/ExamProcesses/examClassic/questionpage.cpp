#include "questionpage.h"

#include <QFile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInfo>

void InlineOnlyInterceptor::interceptRequest(QWebEngineUrlRequestInfo &info)
{
    if (!allowed(info.requestUrl()))
        info.block(true);
}

bool InlineOnlyInterceptor::allowed(const QUrl &url)
{
    const QString scheme = url.scheme();
    return scheme == QLatin1String("data") || scheme == QLatin1String("qrc");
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
    setUrlRequestInterceptor(new InlineOnlyInterceptor(this));

    // A page set from text has no address from which qwebchannel.js could load.
    QFile js(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    if (js.open(QIODevice::ReadOnly)) {
        QWebEngineScript script;
        script.setName(QStringLiteral("qwebchannel"));
        script.setSourceCode(QString::fromUtf8(js.readAll()));
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::MainWorld);
        script.setRunsOnSubFrames(false);
        scripts().insert(script);
    }
}

void QuestionPage::showHtml(const QString &html)
{
    m_allowNext = true;
    setHtml(html);
}

bool QuestionPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame)
{
    if (isMainFrame && m_allowNext && url.scheme() == QLatin1String("data")) {
        m_allowNext = false;
        return true;
    }
    return false;
}

QWebEnginePage *QuestionPage::createWindow(WebWindowType)
{
    return nullptr;
}
