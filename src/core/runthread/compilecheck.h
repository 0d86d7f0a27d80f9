#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QProcess;

// Whether the learner's saved file compiles as a Python module: the learner's interpreter
// compiles it ("exec" mode, file name "<string>", no inherited flags), started with an argument
// list. Any failure (syntax or indentation error, a null character, an unreadable file, an
// interpreter that does not start or does not finish in time) counts as not compiling.
namespace compilecheck {

// Asked while a check waits for its interpreter: true stops the wait (the check counts as failed).
using Cancelled = std::function<bool()>;

bool compiles(const QString &interpreter, const QString &file, int timeoutMs = 15000);


// Whether putting `newLine` in place of line `line` (0-based) of `text` (the editor's text split
// at "\n") leaves a program the learner's interpreter compiles. When another line of the
// program already fails to compile, the new line counts when it brings no error of its own: the
// first error is elsewhere and is the one the program had before (or the line had the error
// before and no longer has), and the line compiles on its own in a block. Compiled only.
bool replacementCompiles(const QString &interpreter, const QStringList &text, int line, const QString &newLine,
                         int timeoutMs = 15000, const Cancelled &cancelled = {});

// How a wait for a started process ended.
enum class Wait { Finished, TimedOut, Cancelled };

// Waits at most `timeoutMs` for `process` to finish, asking `cancelled` (when given) every few
// milliseconds; a process that times out or is cancelled is killed and reaped.
Wait waitFinished(QProcess &process, int timeoutMs, const Cancelled &cancelled = {});

} // namespace compilecheck
