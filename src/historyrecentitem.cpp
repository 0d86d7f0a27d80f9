#include "historyrecentitem.h"

#include <QLabel>

UcHistoryRecentItem::UcHistoryRecentItem(QWidget *parent)
    : ItemRow(parent)
{
    Look look = recentLook();
    look.titleSize = c->getHistoryMenuFontSize() + 5;
    look.textSize = c->getHistoryMenuFontSize() + 3;
    look.titleSheet = QStringLiteral("color:#0070ba;");
    look.textSheet = QStringLiteral("color:#394b58;");
    look.descriptionMaxWidth = 300; // a path of 75 characters in two or three lines
    look.descriptionFixed = true;
    look.date = Date::History;
    setupUi(this, look);
    // The whole date at whatever size the settings give the text.
    const int dateWidth = lbl_date->fontMetrics().horizontalAdvance(QStringLiteral("00/00/0000 00:00:00")) + 6;
    lbl_date->setMinimumWidth(dateWidth);
    lbl_date->setMaximumWidth(dateWidth);
}
