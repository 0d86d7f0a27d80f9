#pragma once

#include <QString>

// A write of the error log (Config/errors.db) that fails, as it does in a read-only program
// folder, never costs the learner a row, an explanation or the assistant; it is said once per
// start of the program, whichever part of it met the failure first.
namespace logfailure {

// True for the first failure only; every later call gives false.
bool first();

// The Turkish line that tells the learner, with the reason when there is one.
QString message(const QString &detail);

// For tests: the next failure counts as the first again.
void resetForTesting();

} // namespace logfailure
