#pragma once

#include "syntaxrepair.h"

#include <QStringList>

// Whether the edit, though the file compiles with it, is likely not the learner's: it puts a
// comma into an index or a calculated group, closes a text over the program's own name or before
// a comma that may be the text's, takes the zeros out of a code or a decimal comma, makes an elif
// after its else an if, moves a line into a block that is empty or holds only comments, and the
// like (each case says why in the code).
bool doubtfulEdit(const QStringList &program, const SignRepair &given);

