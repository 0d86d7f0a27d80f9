/*
 * Splits help references at "#", turns them into local-file URLs and keeps the table of titles.
 * Page names and URLs go through one shared test, below(), which compares first the written paths
 * and then the real ones. resolve() works in a fixed order: cut out the page, test that it is
 * inside, test that it is a file, build the URL, add the anchor. The title table is a plain vector
 * searched from the front, which keeps the order of first insertion and costs a linear scan for
 * each lookup.
 */
#include "helpreference.h"

#include <QDir>
#include <QFileInfo>

namespace helpref {

namespace {

// Whether an absolute path lies below folder, by its written form and, when it exists, by its
// real path too (so a link inside the folder cannot point out of it).
bool below(const QString &folder, const QString &absolutePath)
{
    // cleanPath resolves ".." steps and drops a trailing slash: "/help/" becomes "/help", and
    // "/help/../x" becomes "/x", which then fails the prefix test.
    const QString root = QDir::cleanPath(folder);
    const QString path = QDir::cleanPath(absolutePath);
    // The added slash keeps a sibling such as "/help2/a.html" from counting as below "/help"; the
    // folder itself does not count as below itself either.
    if (root.isEmpty() || !path.startsWith(root + QLatin1Char('/')))
        return false;
    const QFileInfo info(path);
    // A path that does not exist has no canonical form to compare, so its written form alone
    // decides. True here therefore does not mean that the page exists.
    if (!info.exists())
        return true;
    const QString realRoot = QFileInfo(root).canonicalFilePath();
    const QString realPath = info.canonicalFilePath();
    return !realRoot.isEmpty() && realPath.startsWith(realRoot + QLatin1Char('/'));
}

} // namespace

QString pageOf(const QString &reference)
{
    const int hash = reference.indexOf(QLatin1Char('#'));
    return hash < 0 ? reference : reference.left(hash);
}

std::optional<QString> anchorOf(const QString &reference)
{
    const int first = reference.indexOf(QLatin1Char('#'));
    if (first < 0)
        return std::nullopt;
    // For "a.html#b#c" the marks are at 6 and 8, so mid(7, 1) gives "b" and the rest is dropped.
    const int second = reference.indexOf(QLatin1Char('#'), first + 1);
    const QString anchor = second < 0 ? reference.mid(first + 1) : reference.mid(first + 1, second - first - 1);
    // A reference that ends in "#" has an empty anchor, not a missing one. QUrl::setFragment takes
    // a null string as "no fragment", so the result must not be null.
    return anchor.isNull() ? QStringLiteral("") : anchor;
}

bool staysInside(const QString &helpFolder, const QString &page)
{
    if (page.isEmpty() || QDir::isAbsolutePath(page) || page.contains(QLatin1Char('\\')))
        return false;
    // No separator is added: with "/help" and "a.html" the joined path is "/helpa.html", which is
    // refused, so helpFolder must end in a slash.
    return below(helpFolder, helpFolder + page); // joined as the settings give it
}

bool pageExists(const QString &helpFolder, const QString &reference)
{
    const QString page = pageOf(reference);
    return staysInside(helpFolder, page) && QFileInfo(helpFolder + page).isFile();
}

bool hasHelpMarker(const QString &helpFolder, const QString &topicName)
{
    return QFileInfo::exists(helpFolder + pageOf(topicName));
}

Target resolve(const QString &helpFolder, const QString &reference)
{
    Target target;
    const QString page = pageOf(reference);
    if (page.isEmpty()) {
        target.error = QStringLiteral("Bu konunun yardım sayfası belirtilmemiş.");
        return target;
    }
    if (!staysInside(helpFolder, page)) {
        target.error = QStringLiteral("Yardım sayfası yardım klasörünün dışında olduğu için açılmadı: %1").arg(page);
        return target;
    }
    // Needed besides the test above, which lets missing pages and folders through.
    if (!QFileInfo(helpFolder + page).isFile()) {
        target.error = QStringLiteral("Bu konunun yardım sayfası bulunamadı: %1").arg(page);
        return target;
    }
    target.url = QUrl::fromLocalFile(helpFolder + page);
    if (const std::optional<QString> anchor = anchorOf(reference))
        target.url.setFragment(*anchor);
    target.ok = true;
    return target;
}

bool isInsideHelpFolder(const QString &helpFolder, const QUrl &url)
{
    if (!url.isLocalFile())
        return false;
    return below(helpFolder, url.toLocalFile());
}

void Descriptions::insert(const QString &reference, const QString &title)
{
    // The title is replaced in place, so a reference never gets a second entry and title() can
    // stop at the first hit.
    for (auto &item : m_items) {
        if (item.first == reference) {
            item.second = title;
            return;
        }
    }
    m_items.append({reference, title});
}

void Descriptions::merge(const Descriptions &other)
{
    for (const auto &item : other.m_items)
        insert(item.first, item.second);
}

std::optional<QString> Descriptions::getKey(const QString &val) const
{
    for (const auto &item : m_items) {
        if (item.second == val)
            return item.first;
    }
    return std::nullopt;
}

bool Descriptions::hasTitle(const QString &title) const
{
    return getKey(title).has_value();
}

std::optional<QString> Descriptions::title(const QString &reference) const
{
    for (const auto &item : m_items) {
        if (item.first == reference)
            return item.second;
    }
    return std::nullopt;
}

} // namespace helpref
