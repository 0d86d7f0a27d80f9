#pragma once

#include <QString>

// Whether the learner's saved file compiles as a Python module: the learner's interpreter
// compiles it ("exec" mode, file name "<string>", no inherited flags), started with an argument
// list. Any failure (syntax or indentation error, a null character, an unreadable file, an
// interpreter that does not start or does not finish in time) counts as not compiling.
namespace compilecheck {

bool compiles(const QString &interpreter, const QString &file, int timeoutMs = 15000);

} // namespace compilecheck
