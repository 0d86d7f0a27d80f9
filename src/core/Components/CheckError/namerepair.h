#pragma once

#include <QString>
#include <QStringList>

// A word of the learner's line that names nothing, put right as a teacher would: the nearest
// name the program defines (by letters, as written), the nearest built-in or language word
// (letters compared without case: Print -> print, true -> True, whlie -> while), after a dot the
// nearest real method of Python's types or attribute of the imported module.
namespace namerepair {

// Line `line` (0-based) of `text` (the editor's text split at "\n") with one such word put right,
// the nearest first; empty when every word of the line names something.
QStringList repairs(const QStringList &text, int line);

// The methods and attributes of Python's common types (str, list, dict, set, tuple, int, float,
// files), without the underscored ones.
const QStringList &typeMethods();

} // namespace namerepair
