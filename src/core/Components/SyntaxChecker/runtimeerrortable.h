#pragma once

#include <QString>
#include <QVariant>
#include <QVector>

// One row of the run-time error table: the values of an `errorMessage` row in column order, as
// the database gives them (0 the English template, 1 `hash`, 2 the Turkish text, any further
// columns unread). After the transform, element 0 holds the row's pattern text.
using RuntimeErrorRow = QVector<QVariant>;
using RuntimeErrorList = QVector<RuntimeErrorRow>;

// The pattern of an English template: the marks of the template syntax become groups, every
// other character stands for itself (escaped as Python's re.escape does).
QString transformTemplate(const QString &x);

// The pattern of one shipped row's template: transformTemplate, with two more marks that the
// shipped texts need. A quoted text wrapped in braces ({'list'}) stands for itself, quotes
// included, where a bare quoted text stands for any quoted value; <TEXT> stands for the rest of
// the line (a message the program wrote itself), at least one character.
QString rowPattern(const QString &templ);

// Whether a word of a template is a literal quoted text ({'list'}, {"x"}), possibly followed by
// the sentence's punctuation.
bool isLiteralTemplateWord(const QString &word);

// All rows of `errorMessage` in row-id order, read through a read-only connection. Throws
// SqliteError (no file, not a database, no table).
RuntimeErrorList readRuntimeErrorRows(const QString &databasePath);

// Replaces element 0 of every row by its pattern (rowPattern); throws DiagnosticsError at the first row
// whose element 0 is not text (the rows before it are transformed already).
void transformRuntimeErrorRows(RuntimeErrorList &rows);

// Whether a row's pattern fits an error line: "^" + pattern + "$" with "." matching line
// feeds and \d, \S in their Unicode sense, matched from the start, or the line equal to the
// pattern text. Throws DiagnosticsError for a pattern that is no valid expression.
bool patternFits(const QString &pattern, const QString &errorLine);
