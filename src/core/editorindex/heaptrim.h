#pragma once

// Gives the pages of freed heap memory back to the system. The C library keeps what a large
// document's tables freed (many small blocks, on several threads' heaps) for the next
// allocations, so the process would stay as large as it was with the document open.
namespace heaptrim {

// At once; a few milliseconds after a large document's tables went.
void giveBack();

// Once control is back in the event loop, when whatever is being destroyed now is gone (GUI
// thread; without an application object, at once).
void giveBackLater();

} // namespace heaptrim
