#pragma once

#include <functional>

#include "diagnostic.h"

// Moves the stored records of a tab by one line after a key that moved the caret from line P
// (index C) to line N, in place and in list order. relist runs right after each record whose
// rule says the panel is listed again. Lines only: the text is never looked at.
void trackDiagnosticLines(DiagnosticVector &records, int P, int C, int N, const std::function<void()> &relist);
