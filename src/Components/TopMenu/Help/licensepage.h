#pragma once

#include <QString>
#include <QUrl>
#include <QWebEnginePage>

// The web page of the about window. It shows the pages of the licence folder; a web link that the
// learner clicks (the licence's own address) opens in the learner's browser, so the about page
// stays where it is. Nothing else is loaded. GUI thread only.
class LicensePage : public QWebEnginePage
{
    Q_OBJECT
public:
    explicit LicensePage(const QString &licenseFolder, QObject *parent = nullptr);

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) override;

private:
    QString m_licenseFolder;
};
