#include "chatdata.h"

#include "chatbot_engine.h"
#include "chatbotanswer.h"
#include "chatdatabase.h"
#include "Messages.h"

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

void sayOnce(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fprintf(stderr, "%s\n", bytes.constData());
    std::fflush(stderr);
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
        // A file that is not a database, or lacks the tables, fails here once instead of in
        // every loader.
        openChatDatabase()->query(QStringLiteral("SELECT count(*) FROM StaticMessages"));
        LoadChatbotPairs_Reflection();
        LoadUserMessages();
        LoadDialogButtons();
    } catch (const std::exception &e) {
        result.ok = false;
        result.error = QStringLiteral("Sohbet veritabanı okunamadı (%1); sohbet yardımcısı yerleşik metinlerle "
                                      "başlıyor.")
                           .arg(QString::fromUtf8(e.what()));
        sayOnce(result.error);
    }
    result.elapsedMs = timer.elapsed();
    status() = result;
    return result;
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
    status() = ChatLoadResult();
}

} // namespace chat
