#include "historyrecentitem.h"

UcHistoryRecentItem::UcHistoryRecentItem(QWidget *parent)
    : RecentItemRow(parent)
{
    Look look;
    look.titleSize = c->getHistoryMenuFontSize() + 5;
    look.textSize = c->getHistoryMenuFontSize() + 3;
    look.titleSheet = QStringLiteral("color:#0070ba;");
    look.textSheet = QStringLiteral("color:#394b58;");
    look.descriptionMaxWidth = 205;
    look.descriptionFixed = true;
    look.historyDate = true;
    setupUi(this, look);
}
