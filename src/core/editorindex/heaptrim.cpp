#include "heaptrim.h"

#include <QCoreApplication>
#include <QTimer>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace heaptrim {

void giveBack()
{
#ifdef __GLIBC__
    malloc_trim(0); // every thread's heap, and the free pages inside them too
#endif
}

void giveBackLater()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        QTimer::singleShot(0, app, &giveBack);
    else
        giveBack();
}

} // namespace heaptrim
