#pragma once

#include <QWebEnginePage>
#include <QWebEngineUrlRequestInterceptor>

// Refuses every request of the question page that is not inline data (data: and the program's
// own qrc: resources): question markup can reach no web address and no local file.
class InlineOnlyInterceptor : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
    static bool allowed(const QUrl &url);
};

// The question page: shows only the page the program gives it. Links, forms, scripts and
// frames cannot navigate it or open windows; the web channel's script is injected before the
// page's own scripts run.
class QuestionPage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit QuestionPage(QObject *parent = nullptr);
    // Sets the page's content; the one navigation the page accepts.
    void showHtml(const QString &html);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;

private:
    bool m_allowNext = false;
};
