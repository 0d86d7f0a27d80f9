#include "chatdata.h"

#include "chatbot_engine.h"
#include "chatbotanswer.h"
#include "chatdatabase.h"
#include "failure.h"
#include "Messages.h"
#include "typederror.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>

namespace chat {

namespace {
ChatLoadResult &status()
{
    static ChatLoadResult s;
    return s;
}

bool &loaded()
{
    static bool l = false;
    return l;
}

} // namespace

ChatLoadResult loadChatData()
{
    QElapsedTimer timer;
    timer.start();
    ChatLoadResult result;
    const QString path = chatDatabasePath();
    try {
        if (!QFileInfo(path).isFile())
            throw SqliteError(QStringLiteral("%1: dosya yok").arg(path));
        // A file that is not a database, or lacks a table or column the assistant reads, fails
        // here once instead of leaving some loader quietly empty.
        {
            const auto db = openChatDatabase();
            for (const char *check : {"SELECT Id, Question FROM Questions LIMIT 0",
                                      "SELECT QuestionId, Answer FROM Answers LIMIT 0",
                                      "SELECT ReflectionKey, ReflectionValue FROM Reflections LIMIT 0",
                                      "SELECT Id, Dialog, DialogKeyword FROM Dialogs LIMIT 0",
                                      "SELECT MessageName, MessageValue FROM StaticMessages LIMIT 0"})
                db->query(QString::fromLatin1(check));
        }
        LoadChatbotPairs_Reflection();
        LoadUserMessages();
        LoadDialogButtons();
    } catch (const std::exception &e) {
        result.ok = false;
        result.error = QStringLiteral("Sohbet veritabanı okunamadı (%1); sohbet yardımcısı yerleşik metinlerle "
                                      "başlıyor.")
                           .arg(QString::fromUtf8(e.what()));
        failure::report(__FILE__, __LINE__, result.error);
    }
    result.elapsedMs = timer.elapsed();
    status() = result;
    loaded() = true;
    return result;
}

const ChatLoadResult &ensureChatData()
{
    if (!loaded())
        loadChatData();
    return status();
}

bool chatDataLoaded()
{
    return loaded();
}

const ChatLoadResult &chatDataStatus()
{
    return status();
}

void clearChatTables()
{
    pairs.clear();
    reflections.clear();
    usermessages.clear();
    dialogButtons.clear();
    TypedError::clear();
    status() = ChatLoadResult();
    loaded() = false;
}

} // namespace chat
