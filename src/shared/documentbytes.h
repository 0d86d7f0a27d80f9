#pragma once

#include <QByteArray>

class QsciScintillaBase;

// An editor's document as the file would hold it. GUI thread only.
namespace documentbytes {

// The document's own UTF-8 bytes, every one of them: text() would drop a leading byte-order mark.
QByteArray of(const QsciScintillaBase &editor);

} // namespace documentbytes
