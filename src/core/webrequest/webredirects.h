#pragma once

#include "webrequest.h"

// One request to its end, by its whole-request deadline: the address checked, the exchange, and
// with Redirects::SafeOnly each redirect followed as a browser does (kMaxRedirects hops, only to
// an address addressProblem() allows; credentials kept for their own origin; a 303, or a 301 or
// 302 to a POST, goes on as a GET without the body). `epoch`: the abort epoch it began under.
namespace webrequest {

Reply perform(Request request, quint64 epoch);

} // namespace webrequest
