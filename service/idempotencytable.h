#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <string>
#include <vector>

// The first answers to requests that carried an Idempotency-Key, so that a repeat of the same
// request (its reply was lost on a closed connection, and the client or its HTTP layer sent it
// again) gets that answer instead of the work being done twice. An answer is found by who asks
// (the token's hash, or the client's address when there is no token), the route and the key; it
// is kept with the hash of the request's content, and the same key with another content is
// refused (OtherContent), never answered with the first reply. A repeat that arrives while the
// first is still being answered waits for it. Answers that ask to be tried again (429, 5xx) and
// large ones are not kept. The table is bounded in age, count and bytes; with a keeper, every
// kept answer is also written where it outlives the service (its database) and read back at the
// next start.
class IdempotencyTable
{
public:
    using Clock = std::chrono::steady_clock;

    struct Answer {
        int status = 0;
        std::string body;
        std::string contentType;
    };

    enum class Outcome {
        Fresh,        // do the work, then finish() (or abandon())
        Repeat,       // `answer` holds the first answer
        Busy,         // the first is still being answered after the wait
        OtherContent, // the key was used for another content: refuse, do nothing
    };

    // One kept answer as it is stored: `at` in seconds since the epoch (wall clock).
    struct Row {
        std::string identity;
        std::string content;
        Answer answer;
        std::int64_t at = 0;
    };
    // Where kept answers outlive the service; each call may throw (the table goes on without).
    struct Keeper {
        std::function<void(const Row &)> put;
        std::function<void(const std::string &identity)> drop;
        std::function<void()> dropAll;
    };

    static constexpr std::size_t kMostEntries = 10000;
    static constexpr std::size_t kMostBytes = 32u * 1024u * 1024u;
    static constexpr std::size_t kMostAnswerBytes = 256u * 1024u;
    static constexpr std::chrono::hours kKeptFor{24};

    // The longest a key may be; a longer or non-printable one is ignored (the request works as
    // one without a key).
    static constexpr std::size_t kKeyChars = 200;
    static bool usableKey(const std::string &key);

    // The entry's identity: who, route and key; `content` names what the request carries (a
    // hash of it).
    Outcome begin(const std::string &identity, std::chrono::milliseconds wait, Answer &answer,
                  const std::string &content = std::string());
    void finish(const std::string &identity, const Answer &answer);
    void abandon(const std::string &identity);
    void clear();

    // Kept answers go to the keeper from now on; `rows` are those it held (older than the
    // table's age are left out and dropped there).
    void keepWith(Keeper keeper, const std::vector<Row> &rows);
    // Seconds since the epoch; tests move it.
    std::function<std::int64_t()> wallClock;

private:
    struct Entry {
        bool done = false;
        std::string content;
        Answer answer;
        Clock::time_point at;
        std::int64_t wallAt = 0;
        std::list<std::string>::iterator order;
    };
    void forget(std::map<std::string, Entry>::iterator it);
    void trim(Clock::time_point now);
    std::map<std::string, Entry>::iterator add(const std::string &identity, const std::string &content,
                                               Clock::time_point at, std::int64_t wallAt);
    std::int64_t wallNow() const;
    void keeperCall(const std::function<void()> &call);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::string, Entry> m_entries;
    std::list<std::string> m_order; // oldest first
    std::size_t m_bytes = 0;
    Keeper m_keeper;
};
