#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

// Plays one sound file to its end. The body behind playsound() is chosen once, for the system
// the program is built for: the Windows multimedia control interface, AppKit's NSSound on macOS,
// GStreamer's playbin everywhere else. A call blocks its thread for the whole sound, so callers
// run it on a worker thread (playsoundAsync) and never on the GUI thread.

// A sound command the platform refused (Windows: every failing command; GStreamer: a start
// that is not asynchronous, or an error reported on the bus).
class PlaysoundException : public std::runtime_error
{
public:
    explicit PlaysoundException(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

// The GStreamer body cannot return before the sound has ended.
class NotImplementedError : public std::logic_error
{
public:
    explicit NotImplementedError(const QString &message);
};

// Throws PlaysoundException, NotImplementedError (block false under GStreamer) or, for a sound
// that macOS cannot load, std::ios_base::failure. Safe to call from several threads at once.
void playsound(const QString &sound, bool block = true);

// Starts a detached worker thread that plays the sound. A failure ends that thread only and
// leaves one line on standard error. done, when given, runs on the worker thread at the end with
// the error text (empty after a sound played to its end).
void playsoundAsync(const QString &path, std::function<void(const QString &error)> done = {});
// At exit: sounds still playing stop at once, and the call returns when every playsoundAsync
// thread has ended (GStreamer must not be loading plugins while the process tears down).
// Later playsoundAsync calls play nothing.
void playsoundStopAll();
// From now on playsoundAsync threads play through this program (talvo-sound: the file as its
// one argument, exit code 0 after the end of the sound, the error on standard error otherwise),
// so that the sound libraries are never loaded into this process; empty: in this process again.
// When the program cannot be started, the thread plays the sound itself.
void playsoundThroughHelper(const QString &program);

namespace soundlib {

enum class Body { Windows, Mac, GStreamer };

// Which body serves a system of this name ("Windows", "Darwin", anything else).
Body bodyFor(const QString &systemName);
// The name of the system this build runs on, in the form bodyFor() takes.
QString systemName();

// The value given to playbin's "uri": http(s) addresses unchanged, otherwise "file://" and the
// absolute, normalised path, percent-encoded (letters, digits and "_.-~/" stay).
QString playbinUri(const QString &sound);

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
