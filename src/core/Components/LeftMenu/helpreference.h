#pragma once

#include <QString>
#include <QUrl>
#include <QVector>

#include <optional>
#include <utility>

// Help references ("page.html#anchor") of the left menu's topics, and the ordered table that
// pairs each reference with its title.
namespace helpref {

// The page of a reference: the text before its first "#" (the whole text without one).
QString pageOf(const QString &reference);
// The anchor: the text between the first "#" and the second one (or the end); none without "#".
std::optional<QString> anchorOf(const QString &reference);

// Whether a page name stays inside the help folder: not empty, relative, and no ".." step
// leaves the folder; when the file exists, its real path (links followed) is inside too.
bool staysInside(const QString &helpFolder, const QString &page);

// Whether a reference's page is a file inside the help folder.
bool pageExists(const QString &helpFolder, const QString &reference);

// Whether a topic of a category tree shows its help marker: a file or folder exists at the help
// folder followed by the topic's whole member name up to its first "#" (the whole name without
// one). Only the marker hangs on it; opening a page goes through resolve().
bool hasHelpMarker(const QString &helpFolder, const QString &topicName);

// The local-file URL that shows a reference: helpFolder + page, with the anchor as fragment (no
// fragment when the reference has no "#"). Refused with a Turkish reason for a reference
// without a page, a page outside the help folder and a page that does not exist.
struct Target {
    bool ok = false;
    QString error;
    QUrl url;
};
Target resolve(const QString &helpFolder, const QString &reference);

// Whether a URL that a help page navigates to is a local file inside the help folder.
bool isInsideHelpFolder(const QString &helpFolder, const QUrl &url);

// Reference → title, in the order of first insertion. A reference inserted again takes the new
// title and keeps its place.
class Descriptions
{
public:
    void insert(const QString &reference, const QString &title);
    void merge(const Descriptions &other);
    // The first reference (in table order) whose title equals val exactly; none when no entry has it.
    std::optional<QString> getKey(const QString &val) const;
    bool hasTitle(const QString &title) const;
    std::optional<QString> title(const QString &reference) const;
    int size() const { return int(m_items.size()); }
    bool isEmpty() const { return m_items.isEmpty(); }
    const QVector<std::pair<QString, QString>> &items() const { return m_items; }

private:
    QVector<std::pair<QString, QString>> m_items;
};

} // namespace helpref
