#pragma once

#include <QString>

class QListWidget;
class QListWidgetItem;
class QWidget;
struct RecentEntry;

// The recent-file lists of the start page and of the history popup: their items and what is
// read back from them. GUI thread only.
namespace recentrows {

// Appends an item to `list` that holds the whole store entry under Qt::UserRole (a map of
// "filename", "filepath" and "opendate") and shows `row`, whose size it takes, in its place.
void addRow(QListWidget *list, const RecentEntry &entry, QWidget *row);
// The full path held by an item of such a list.
QString pathOf(const QListWidgetItem *item);
// Deletes `widget` when no parent holds it: a list and its title stay outside every layout
// while the list is empty.
void deleteIfLoose(QWidget *widget);

} // namespace recentrows
