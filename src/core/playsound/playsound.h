#pragma once

#include "soundlib.h"

// Plays one sound file to its end, in this process. The body is chosen once, for the system the
// program is built for: the Windows multimedia control interface, AppKit's NSSound on macOS,
// GStreamer's playbin everywhere else. A call blocks its thread for the whole sound, so callers
// run it on a worker thread and never on the GUI thread.
// Throws PlaysoundException, NotImplementedError (block false under GStreamer) or, for a sound
// that macOS cannot load, std::ios_base::failure. Safe to call from several threads at once.
void playsound(const QString &sound, bool block = true);

namespace soundlib {

#if defined(Q_OS_WIN)
void _playsoundWin(const QString &sound, bool block = true);
#elif defined(Q_OS_MACOS)
void _playsoundOSX(const QString &sound, bool block = true);
#else
// TALVO_AUDIO_SINK, when set, is a GStreamer element description (for example
// "fakesink sync=false") used as playbin's audio sink; the tests run without a sound device.
void _playsoundNix(const QString &sound, bool block = true);
#endif

} // namespace soundlib
