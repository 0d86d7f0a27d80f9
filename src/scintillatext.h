/*
 * Adapts a Scintilla editor to the text interface of the word index by sending one editor message
 * per call, so each answer reflects the document at that moment; it holds a plain reference, so
 * the editor must outlive it.
 */
#pragma once

#include <Qsci/qsciscintillabase.h>

#include "wordlistindex.h"

// An editor's document as the word index reads it: the editor library's answers, no copy.
class ScintillaText final : public WordListIndex::Text
{
public:
    explicit ScintillaText(QsciScintillaBase &editor) : e(editor) {}
    int length() const override { return int(e.SendScintilla(QsciScintillaBase::SCI_GETLENGTH)); }
    // Scintilla closes its buffer gap to give one contiguous block; the pointer holds only until
    // the document next changes.
    const char *bytes() const override
    {
        return static_cast<const char *>(e.SendScintillaPtrResult(QsciScintillaBase::SCI_GETCHARACTERPOINTER));
    }
    const char *range(int start, int length) const override
    {
        // No terminator follows the range, so the caller must stop after length bytes.
        return reinterpret_cast<const char *>(
            e.SendScintilla(QsciScintillaBase::SCI_GETRANGEPOINTER, ulong(start), long(length)));
    }
    char charAt(int pos) const override { return char(e.SendScintilla(QsciScintillaBase::SCI_GETCHARAT, ulong(pos))); }
    int lineCount() const override { return int(e.SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT)); }
    int lineFromPosition(int pos) const override
    {
        return int(e.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, ulong(pos)));
    }
    int positionFromLine(int line) const override
    {
        return int(e.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, ulong(line)));
    }
    int caretPosition() const override { return int(e.SendScintilla(QsciScintillaBase::SCI_GETCURRENTPOS)); }

private:
    QsciScintillaBase &e;
};
