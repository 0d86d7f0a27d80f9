#pragma once

#include <QString>

namespace chat {

struct ChatLoadResult
{
    bool ok = true;        // false: the database could not be read; built-in texts are in use
    QString error;         // what went wrong, in Turkish, already said once on standard error
    qint64 elapsedMs = 0;  // time spent loading, part of the start-up time
};

// The load of the process-wide chat tables: LoadChatbotPairs_Reflection, LoadUserMessages,
// LoadDialogButtons, in this order. A missing or unreadable database is said once on standard
// error; the assistant then speaks with the built-in start and end texts and answers with the
// general answer.
ChatLoadResult loadChatData();
// The tables at their first use: loadChatData() once per process (a failed load is not
// retried), then the result of that load. Nothing reads the database before the assistant speaks.
const ChatLoadResult &ensureChatData();
// Starts ensureChatData() on a thread of its own, once, so that the assistant's first words after
// a run find the tables read (the window's thread waits only if it speaks before the load ends).
void loadChatDataInBackground();
// Waits at most `ms` for that load; false when it is still running. The program calls it before
// it ends.
bool waitForBackgroundLoad(int ms);
// Whether loadChatData() has run since the start (or the last clearChatTables()).
bool chatDataLoaded();
// The result of the last loadChatData() call (ok before any call).
const ChatLoadResult &chatDataStatus();

// Empties every process-wide chat table (for tests); the next ensureChatData() loads them again.
void clearChatTables();

} // namespace chat
