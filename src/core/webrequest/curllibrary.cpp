/*
 * Loads libcurl at run time and fills a table of its functions, which callers reach through
 * curl(). A failure leaves its text in error, so that has to be checked before a pointer is used.
 */
#include "curllibrary.h"

#include <QLibrary>

#include <type_traits>

namespace webrequest {

Curl::Curl()
{
    // QLibrary does not unload when destroyed, so the pointers outlive this local object.
    QLibrary library(QStringLiteral(TALVO_CURL_LIBRARY));
    if (!library.load()) {
        error = library.errorString();
        return;
    }
    bool all = true;
    auto find = [&library, &all](auto &function, const char *name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
        // One missing name keeps this false to the end.
        all = all && function;
    };
    find(globalInit, "curl_global_init");
    find(easyInit, "curl_easy_init");
    find(easyCleanup, "curl_easy_cleanup");
    find(easySetopt, "curl_easy_setopt");
    find(easyGetinfo, "curl_easy_getinfo");
    find(easyHeader, "curl_easy_header");
    find(easyNextheader, "curl_easy_nextheader");
    find(slistAppend, "curl_slist_append");
    find(slistFreeAll, "curl_slist_free_all");
    find(multiInit, "curl_multi_init");
    find(multiCleanup, "curl_multi_cleanup");
    find(multiAddHandle, "curl_multi_add_handle");
    find(multiRemoveHandle, "curl_multi_remove_handle");
    find(multiPerform, "curl_multi_perform");
    find(multiPoll, "curl_multi_poll");
    find(multiInfoRead, "curl_multi_info_read");
    find(multiWakeup, "curl_multi_wakeup");
    if (!all)
        error = QStringLiteral("%1: işlevleri eksik").arg(library.fileName());
    else if (globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        error = QStringLiteral("%1 kurulamadı").arg(library.fileName());
}

const Curl &curl()
{
    // C++ runs this initialisation once, even when threads arrive together.
    static const Curl library;
    return library;
}

} // namespace webrequest
