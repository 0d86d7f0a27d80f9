/*
 * Loads the chat tables once, either on the first call of ensureChatData or ahead of it on a
 * background thread. Both ways go through ensureChatData, where the loaded flag and loadMutex let
 * one thread load while others wait. loadChatData takes no lock itself. A failure is kept in the
 * shared status and still counts as loaded. The future of the background thread has a mutex of its
 * own.
 */
#include "chatdata.h"

#include "chatbot_engine.h"
#include "chatbotanswer.h"
#include "chatdatabase.h"
#include "failure.h"
#include "Messages.h"
#include "typederror.h"

#include <QElapsedTimer>
#include <QFileInfo>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <future>
#include <mutex>

namespace chat {

namespace {
ChatLoadResult &status()
{
    static ChatLoadResult s;
    return s;
}

std::atomic<bool> &loaded()
{
    static std::atomic<bool> l{false};
    return l;
}

// Held while the tables are loaded, so that the window's thread and a load in the background
// never fill them at once.
std::mutex &loadMutex()
{
    static std::mutex m;
    return m;
}

std::mutex &backgroundMutex()
{
    static std::mutex m;
    return m;
}

std::future<void> &background()
{
    static std::future<void> f;
    return f;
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
            // LIMIT 0 fetches no rows, yet preparing the statement fails on a missing table or
            // column. The inner scope closes this connection before the loaders open theirs.
            const auto db = openChatDatabase();
            for (const char *check : {"SELECT Id, Question FROM Questions LIMIT 0",
                                      "SELECT QuestionId, Answer FROM Answers LIMIT 0",
                                      "SELECT ReflectionKey, ReflectionValue FROM Reflections LIMIT 0",
                                      "SELECT Id, Dialog, DialogKeyword FROM Dialogs LIMIT 0",
                                      "SELECT MessageName, MessageValue FROM StaticMessages LIMIT 0"})
                db->query(QString::fromLatin1(check));
        }
        // This loader catches its own exceptions, so an error inside it does not reach the catch
        // below.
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
    // Stored after status: a thread that sees true with acquire also sees the finished result.
    loaded().store(true, std::memory_order_release);
    return result;
}

const ChatLoadResult &ensureChatData()
{
    if (!loaded().load(std::memory_order_acquire)) {
        const std::lock_guard<std::mutex> lock(loadMutex());
        // Another thread may have finished the load while this one waited for the lock.
        if (!loaded().load(std::memory_order_acquire))
            loadChatData();
    }
    return status();
}

void loadChatDataInBackground()
{
    const std::lock_guard<std::mutex> lock(backgroundMutex());
    if (loaded().load(std::memory_order_acquire) || background().valid())
        return;
    // The future is kept because the destructor of one from std::async would block here until the
    // load ends.
    background() = std::async(std::launch::async, [] { ensureChatData(); });
}

bool waitForBackgroundLoad(int ms)
{
    const std::lock_guard<std::mutex> lock(backgroundMutex());
    if (!background().valid())
        return true;
    if (background().wait_for(std::chrono::milliseconds(ms)) != std::future_status::ready)
        return false;
    // get() leaves the future invalid, so later calls return true at once.
    background().get();
    return true;
}

bool chatDataLoaded()
{
    return loaded().load(std::memory_order_acquire);
}

const ChatLoadResult &chatDataStatus()
{
    return status();
}

void clearChatTables()
{
    // Waits before taking loadMutex, which the background load needs in order to finish.
    waitForBackgroundLoad(60000);
    const std::lock_guard<std::mutex> lock(loadMutex());
    pairs.clear();
    reflections.clear();
    usermessages.clear();
    dialogButtons.clear();
    TypedError::clear();
    status() = ChatLoadResult();
    loaded() = false;
}

} // namespace chat
