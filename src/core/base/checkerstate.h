#pragma once

// `cmdControl` when the type checker could not run at all: whether the code has type errors is
// unknown, so a traceback of the run is still explained, but the code is never copied into the
// fix-suggestion dataset (that takes 2, a check that found no error).
constexpr int kCheckerDidNotRun = 3;
