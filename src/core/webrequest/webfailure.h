#pragma once

#include <QString>

#include "webrequest.h"

// The texts and flags of a request that did not end in a whole reply, for every place of the
// helper that meets one (its Turkish texts never hold a secret): detail::failure() chooses them from
// libcurl's result; the exchange, the reply's head and the workers use the same.
namespace webrequest {

QString closedBeforeReplyText(); // nothing came: the service may have done the work
QString tooManyHeadersText();    // the head past kMaxHeaderBytes
QString notHttpText();           // a reply HTTP does not allow
QString badChunkText();          // a chunk's size that cannot be read
QString badCodingText();         // a compressed body that cannot be decoded
QString cutShortText();          // the connection closed within the reply
QString abortedText();           // the program's end stopped the request

// A wait that ran out after `timeoutMs` without a whole reply: the request may have arrived.
Reply timedOutReply(qint64 timeoutMs);

} // namespace webrequest
