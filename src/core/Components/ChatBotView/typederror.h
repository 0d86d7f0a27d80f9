#pragma once

#include <QString>

#include <optional>

// An error message typed or pasted into the chat ("IndexError: list index out of range", "name
// 'x' is not defined", a whole traceback) is answered with the text the error list gives for it:
// the traceback explainer's row, read from the shipped run-time error texts
// (Config/error_texts.db, loaded at the first message that holds an error), without a program.
// GUI thread only.
namespace chat {

class TypedError
{
public:
    // The error line the message stands for, as the interpreter writes it: the exception's name
    // spelt as the interpreter spells it, put in when the learner left it out ("list index out of
    // range" → "IndexError: list index out of range"); Turkish words after the message ("…
    // hatası aldım") are left out when a row fits the message without them. Empty when the
    // message holds no error line that a row of the texts names.
    static QString errorLine(const QString &message);

    // The explanation as the robot balloon's HTML; nothing when the message holds no error, or
    // when the texts cannot be read or explain it (the chat's own rows then answer).
    static std::optional<QString> answer(const QString &message);

    // Forgets the loaded texts and the last answer (for tests: the next message reads them again).
    static void clear();
};

} // namespace chat
