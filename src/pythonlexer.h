#pragma once

#include <Qsci/qscilexerpython.h>

// The editor's Python lexer: QScintilla's own, with "self" and "super" in front of keyword set 1,
// so they are coloured like keywords and start every autocompletion word list.
class PythonLexer : public QsciLexerPython
{
    Q_OBJECT
public:
    PythonLexer(); // no parent: the editor that installs it owns it

    // Set 1: "self  super " followed by the base set-1 list; every other set: none (nullptr).
    const char *keywords(int set) const override;
};
