#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QUrl>

#include "webrequest.h"

// One HTTP/1.1 exchange through libcurl, and the abort of the program's end that every exchange
// and worker watches.
namespace webrequest {

// `request` sent once to `url` on a connection of its own and its reply read as it arrives, by
// `deadline`: the reply (of any status, a redirect's too: `location` gets its Location header),
// or its failure. One begun under an abort epoch older than the current one is aborted.
Reply exchange(const Request &request, const QUrl &url, const QDeadlineTimer &deadline, quint64 epoch,
               QByteArray &location);

// Raised by abortTransfers(): a request that began under an older value is aborted.
quint64 abortEpoch();
// Raises the epoch and wakes every transfer under way from its wait, so that it sees it at once.
void abortTransfers();

} // namespace webrequest
