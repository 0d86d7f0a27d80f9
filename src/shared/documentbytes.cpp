#include "documentbytes.h"

#include <Qsci/qsciscintillabase.h>

namespace documentbytes {

QByteArray of(const QsciScintillaBase &editor)
{
    const long length = editor.SendScintilla(QsciScintillaBase::SCI_GETLENGTH);
    // The library writes a closing NUL after the text.
    QByteArray bytes(int(length) + 1, '\0');
    editor.SendScintilla(QsciScintillaBase::SCI_GETTEXT, static_cast<unsigned long>(length + 1), bytes.data());
    bytes.chop(1);
    return bytes;
}

} // namespace documentbytes
