/*
 * Locates the chat database under the program folder and opens a new read-only connection per
 * call.
 */
#include "chatdatabase.h"

#include "programfolder.h"

namespace chat {

QString chatDatabasePath()
{
    return programfolder::path() + QStringLiteral("/Config/chatbot-database.db");
}

std::unique_ptr<SqliteDb> openChatDatabase()
{
    return std::make_unique<SqliteDb>(chatDatabasePath(), SqliteDb::Mode::ReadOnly);
}

} // namespace chat
