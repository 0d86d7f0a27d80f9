#pragma once

// The busy cursor over the program's windows while a request to the web service (or the package
// index) waits: the GUI thread does nothing else then, so the cursor is the learner's only sign.
// GUI thread only.
namespace busycursor {

// From now on every request sent from the GUI thread shows the busy cursor over the program's
// windows while it waits, and takes it back on every way out of the wait (webrequest::send's
// guard). Requests of worker threads change no cursor.
void showForServiceRequests();

} // namespace busycursor
