/*
 * Keeps each recent entry on its list item as a map, so the path is read back from the item and
 * not from the row widget showing it.
 */
#include "recentrows.h"

#include <QListWidget>
#include <QVariantMap>

#include "recentmanager.h"

namespace recentrows {

void addRow(QListWidget *list, const RecentEntry &entry, QWidget *row)
{
    auto *item = new QListWidgetItem(list);
    item->setData(Qt::UserRole, QVariantMap{{QStringLiteral("filename"), entry.filename},
                                            {QStringLiteral("filepath"), entry.filepath},
                                            {QStringLiteral("opendate"), entry.opendate}});
    // Read once, so row must already hold its texts; the list then owns row.
    item->setSizeHint(row->sizeHint());
    list->setItemWidget(item, row);
}

QString pathOf(const QListWidgetItem *item)
{
    // An item without such a map gives an empty string.
    return item->data(Qt::UserRole).toMap().value(QStringLiteral("filepath")).toString();
}

void deleteIfLoose(QWidget *widget)
{
    if (widget && !widget->parent())
        delete widget;
}

} // namespace recentrows
