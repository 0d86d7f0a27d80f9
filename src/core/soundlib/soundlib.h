#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

// Sounds on worker threads. The program plays each sound through its helper program
// (talvo-sound), so that the sound libraries never load into the program itself; the bodies
// that play a sound in this process, one per system, are playsound() (playsound.h).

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

// Starts a detached worker thread that plays the sound. A failure ends that thread only and
// leaves one line on standard error. done, when given, runs on the worker thread at the end with
// the error text (empty after a sound played to its end).
void playsoundAsync(const QString &path, std::function<void(const QString &error)> done = {});
// At exit: sounds still playing stop at once, and the call returns when every playsoundAsync
// thread has ended (GStreamer must not be loading plugins while the process tears down).
// Later playsoundAsync calls play nothing. With a bound (milliseconds, not negative) it waits at
// most that long and tells whether every thread has ended.
bool playsoundStopAll(int boundMs = -1);
// From now on playsoundAsync threads play through this program (talvo-sound: the file as its
// one argument, exit code 0 after the end of the sound, the error on standard error otherwise),
// so that the sound libraries are never loaded into this process; empty: in this process again.
// When the program cannot be started, the thread plays the sound in this process.
void playsoundThroughHelper(const QString &program);
// The player of sounds in this process (playsound, for a program that links it); without one,
// a sound without a helper program, or whose helper cannot be started, fails with an error.
using InProcessPlayer = void (*)(const QString &sound, bool block);
void playsoundInProcessWith(InProcessPlayer player);
// True once playsoundStopAll() has been called: a sound playing in this process stops.
bool playsoundStopping();

namespace soundlib {

enum class Body { Windows, Mac, GStreamer };

// Which body serves a system of this name ("Windows", "Darwin", anything else).
Body bodyFor(const QString &systemName);
// The name of the system this build runs on, in the form bodyFor() takes.
QString systemName();

// The value given to playbin's "uri": http(s) addresses unchanged, otherwise "file://" and the
// absolute, normalised path, percent-encoded (letters, digits and "_.-~/" stay).
QString playbinUri(const QString &sound);

} // namespace soundlib
