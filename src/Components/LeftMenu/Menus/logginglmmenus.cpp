/*
 * Lets the base panel activate the category first, then logs the caption of the button that
 * toolButtons holds under the same index; without a button there, the caption is empty.
 */
#include "logginglmmenus.h"

#include <QToolButton>

#include "activitylog.h"

LoggingLMMenus::LoggingLMMenus(QWidget *main, QWidget *parent)
    : UcLMMenus(parent)
    , main(main)
{
}

bool LoggingLMMenus::MenuActionClick(const QString &jsonFile, int index, bool clean)
{
    if (!UcLMMenus::MenuActionClick(jsonFile, index, clean))
        return false;
    const QToolButton *button = toolButtons.value(index);
    activitylog::logfunc(activitylog::menuClickMessage(button ? button->text() : QString()), QString(),
                         nlohmann::ordered_json(), dynamic_cast<const activitylog::LogHost *>(main.data()));
    return true;
}
