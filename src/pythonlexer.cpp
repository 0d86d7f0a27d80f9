#include "pythonlexer.h"

#include <QByteArray>

PythonLexer::PythonLexer()
    : QsciLexerPython(nullptr)
{
}

const char *PythonLexer::keywords(int set) const
{
    if (set != 1)
        return nullptr;
    // The base list never changes, so one copy serves every lexer; the two blanks after "self"
    // are part of the list (the word-list builders keep the empty piece they give).
    static const QByteArray set1 = [this] {
        QByteArray s("self  super ");
        if (const char *base = QsciLexerPython::keywords(1))
            s += base;
        return s;
    }();
    return set1.constData();
}
