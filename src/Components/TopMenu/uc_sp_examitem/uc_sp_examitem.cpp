/*
 * Describes the exam row in a Look and passes it to setupUi last, once its fields are set.
 */
#include "uc_sp_examitem.h"

UcSpExamItem::UcSpExamItem(QWidget *parent)
    : ItemRow(parent)
{
    const int base = c->getHistoryMenuFontSize();
    Look look(QStringLiteral("ucSpExamItem"), QStringLiteral("UcSpExamItem"), QStringLiteral(":/icon/images/quiz.png"),
              QSize(60, 65), QStringLiteral("lblTitleExam"), QStringLiteral("lblDescriptionExam"));
    // Both sizes follow the history menu's: a base of 10 gives 15 for the title, 13 for the
    // description.
    look.titleSize = base + 5;
    look.textSize = base + 3;
    look.titleSheet = QStringLiteral("color:#0070ba;");
    look.textSheet = QStringLiteral("color:#394b58;");
    look.elidedTitle = true;
    look.descriptionMaxWidth = 205;
    look.descriptionFixed = true;
    look.descriptionLeft = true;
    look.tooltipLineBreaks = true;
    look.date = Date::None;
    setupUi(this, look);
}
