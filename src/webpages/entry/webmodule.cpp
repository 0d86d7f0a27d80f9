// The entry of the web module lib/talvo_web.so, looked up by webpages::load().
#include "webwindows.h"

extern "C" Q_DECL_EXPORT WebPages *talvo_web_pages()
{
    return WebWindows::instance();
}
