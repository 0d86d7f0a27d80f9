#pragma once

#include "sqlitedb.h"

#include <QString>

#include <memory>

namespace chat {

// The shipped chat database, Config/chatbot-database.db of the program folder. Only ever read:
// every reader opens its own read-only connection and lets it go when it returns.
QString chatDatabasePath();
// Throws SqliteError when the file is missing or cannot be opened.
std::unique_ptr<SqliteDb> openChatDatabase();

// The statements run on it, exactly; learner text only ever goes in as a bound value.
namespace chatsql {
inline const QString pairs = QStringLiteral(
    "SELECT Q.Question, A.Answer FROM Questions Q INNER JOIN Answers A ON A.QuestionId = Q.Id");
inline const QString reflections = QStringLiteral("SELECT  ReflectionKey, ReflectionValue FROM Reflections");
inline const QString staticMessages = QStringLiteral("SELECT MessageName, MessageValue from StaticMessages");
inline const QString dialogs = QStringLiteral("SELECT Id, Dialog from Dialogs");
// Keyword anywhere in the keyword text, first row only.
inline const QString dialogByKeyword = QStringLiteral(
    "SELECT Dialog FROM Dialogs WHERE DialogKeyword LIKE '%' || ? || '%' LIMIT 1");
// A keyword that begins with the stem: a blank goes in front so the first keyword counts too.
inline const QString idsByKeywordStart = QStringLiteral(
    "SELECT Id FROM Dialogs WHERE ' ' || DialogKeyword LIKE '% ' || ? || '%'");
// Rows come in ascending Id order, so the first row is the dialog with exactly that id.
inline const QString dialogById = QStringLiteral("SELECT Dialog FROM Dialogs WHERE Id LIKE '%' || ? || '%'");
} // namespace chatsql

} // namespace chat
