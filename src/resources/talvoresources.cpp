/*
 * Registers the icon resource from outside any namespace, as Q_INIT_RESOURCE requires.
 */
#include "talvoresources.h"

#include <QtGlobal>

void talvoInitResources()
{
    Q_INIT_RESOURCE(icons);
}
