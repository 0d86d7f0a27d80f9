/*
 * Fits the shared recent-row look to the configured font size before building: 10 gives a 12-point
 * title.
 */
#include "uc_sp_recentitem.h"

UcSpRecentItem::UcSpRecentItem(QWidget *parent)
    : ItemRow(parent)
{
    Look look = recentLook();
    look.titleSize = c->getEditorFontSize() + 2;
    look.textSize = c->getEditorFontSize();
    look.descriptionMaxWidth = 245;
    look.date = Date::Start;
    setupUi(this, look);
}
