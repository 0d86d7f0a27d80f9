#pragma once

#include <QString>

namespace chat {

struct ChatLoadResult
{
    bool ok = true;        // false: the database could not be read; built-in texts are in use
    QString error;         // what went wrong, in Turkish, already said once on standard error
    qint64 elapsedMs = 0;  // time spent loading, part of the start-up time
};

// The start-up load of the process-wide chat tables, before the Qt application exists:
// LoadChatbotPairs_Reflection, LoadUserMessages, LoadDialogButtons, in this order. A missing or
// unreadable database is said once on standard error; the program then starts with the built-in
// start and end texts and answers with the general answer.
ChatLoadResult loadChatData();
// The result of the last loadChatData() call (ok before any call).
const ChatLoadResult &chatDataStatus();

// Empties every process-wide chat table (for tests).
void clearChatTables();

} // namespace chat
