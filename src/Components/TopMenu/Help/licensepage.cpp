#include "licensepage.h"

#include <QDesktopServices>

#include "helpreference.h"

LicensePage::LicensePage(const QString &licenseFolder, QObject *parent)
    : QWebEnginePage(parent)
    , m_licenseFolder(licenseFolder)
{
}

bool LicensePage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool)
{
    if (helpref::isInsideHelpFolder(m_licenseFolder, url))
        return true;
    // Only a click of the learner's goes out, and only to a web address: a page that redirects
    // or scripts its way elsewhere opens nothing.
    const QString scheme = url.scheme().toLower();
    if (type == NavigationTypeLinkClicked && (scheme == QLatin1String("https") || scheme == QLatin1String("http")))
        QDesktopServices::openUrl(url);
    return false;
}
