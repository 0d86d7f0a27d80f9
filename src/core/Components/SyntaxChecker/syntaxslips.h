#pragma once

#include "syntaxrepair.h"

#include <QString>
#include <QStringList>

#include <vector>

// The learner's syntax slips by class: for the interpreter's place in a compile report, the edits
// of the classes that the reported line's form points to, each one the learner could have meant,
// in the order preferred. The search (findSignRepair) keeps the first that makes the file compile.
std::vector<SignRepair> slipCandidates(const QStringList &program, const ReportPlace &place);

// The sentence of a class edit: the class in the learner's words and, unless the edit is in words
// only, the line as it should read.
QString slipSentence(const SignRepair &repair, const QStringList &program);
