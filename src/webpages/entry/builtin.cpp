// Linked whole into programs that hold the web windows themselves (the tests): webpages::get()
// then hands out these windows and loads no module.
#include "webwindows.h"

namespace {
const bool registered = (webpages::setBuiltIn(&WebWindows::instance), true);
}
