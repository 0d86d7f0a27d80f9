#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

// Python 3.10's tokenize module for a piece of source text: the text is encoded as UTF-8 and
// read as a source file (an encoding declaration in the first two lines decides the decoding).
namespace pytokenize {

// The tokenizer could not finish the text: an open bracket or a string still open at the end,
// an unknown encoding, a dedent to no outer level. The message is Turkish.
class TokenError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The texts of the tokens in order, without the leading encoding token; empty texts (dedents,
// the end marker, the closing newline of a text without a line feed) are left out.
QStringList tokenTexts(const QString &source);

} // namespace pytokenize
