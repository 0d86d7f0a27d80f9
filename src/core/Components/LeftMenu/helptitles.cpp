/*
 * Holds the one shared title table, created on first use; TreeViewItemFill adds to it and getKey
 * searches it.
 */
#include "helptitles.h"

namespace treehelp {
helpref::Descriptions &descriptions()
{
    static helpref::Descriptions table;
    return table;
}

std::optional<QString> getKey(const QString &val)
{
    return descriptions().getKey(val);
}
} // namespace treehelp

void TreeViewItemFill(const helpref::Descriptions &des)
{
    treehelp::descriptions().merge(des);
}
