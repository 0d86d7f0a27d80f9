#pragma once

#include <QMutex>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineUrlRequestInterceptor>

#include <memory>

class QTemporaryDir;

// Refuses every request of the question page that is not inline data (data: and the program's
// own qrc: resources) or the page's own private file, when it has one: question markup can
// reach no web address and no other local file.
class InlineOnlyInterceptor : public QWebEngineUrlRequestInterceptor
{
    Q_OBJECT
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo &info) override;
    static bool allowed(const QUrl &url);
    // Inline data, or exactly the file at pageFile (an empty path allows no file).
    static bool allowed(const QUrl &url, const QString &pageFile);
    // Requests arrive on the web engine's own thread, hence the lock.
    void setPageFile(const QString &path);

private:
    QMutex m_lock;
    QString m_pageFile;
};

// The question page: shows only the page the program gives it. Links, forms, scripts and
// frames cannot navigate it or open windows; the web channel's script is injected before the
// page's own scripts run.
//
// The web engine takes at most 2 MB of inline content, so a larger page (pictures arrive as
// data URLs) is written to a file in a private folder (only the learner may read it) and
// loaded from there; the folder goes with the page, at dropPageFile() or when the program
// quits.
class QuestionPage : public QWebEnginePage
{
    Q_OBJECT
public:
    // Pages up to this many bytes of UTF-8 are set inline; percent-encoding may triple them,
    // which still stays below the web engine's limit.
    static constexpr int kInlineLimit = 512 * 1024;

    explicit QuestionPage(QObject *parent = nullptr);
    ~QuestionPage() override;
    // Sets the page's content; the one navigation the page accepts. False, with the reason in
    // error, when a large page's file cannot be written (the page is then left as it was).
    bool showHtml(const QString &html, QString *error = nullptr);
    // The private file the page is shown from; empty for an inline page.
    QString pageFile() const { return m_pageFile; }
    // Removes the private folder (the page on the screen stays as it is).
    void dropPageFile();

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage *createWindow(WebWindowType type) override;

private:
    bool writePageFile(const QByteArray &utf8, QString *error);

    InlineOnlyInterceptor *m_interceptor = nullptr;
    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_pageFile;
    bool m_allowNext = false;
    QString m_nextFile; // the file of the navigation allowed next; empty: inline data
};
