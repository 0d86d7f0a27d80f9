#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <list>
#include <map>
#include <mutex>
#include <string>

// The first answers to requests that carried an Idempotency-Key, so that a repeat of the same
// request (its reply was lost on a closed connection, and the client or its HTTP layer sent it
// again) gets that answer instead of the work being done twice. An answer is found by who asks
// (the token's hash, or the client's address when there is no token), the route and the key; the
// same key with another body is refused, not answered with an unrelated reply. A repeat that
// arrives while the first is still being answered waits for it. Answers that ask to be tried
// again (429, 5xx) and large ones are not kept. The table is bounded in age, count and bytes.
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
        Fresh,    // do the work, then finish() (or abandon())
        Repeat,   // `answer` holds the first answer
        Busy,     // the first is still being answered after the wait
    };

    static constexpr std::size_t kMostEntries = 10000;
    static constexpr std::size_t kMostBytes = 32u * 1024u * 1024u;
    static constexpr std::size_t kMostAnswerBytes = 256u * 1024u;
    static constexpr std::chrono::hours kKeptFor{24};

    // The longest a key may be; a longer or non-printable one is ignored (the request works as
    // one without a key).
    static constexpr std::size_t kKeyChars = 200;
    static bool usableKey(const std::string &key);

    // The entry's identity: who, route and key.
    Outcome begin(const std::string &identity, std::chrono::milliseconds wait, Answer &answer);
    void finish(const std::string &identity, const Answer &answer);
    void abandon(const std::string &identity);
    void clear();

private:
    struct Entry {
        bool done = false;
        Answer answer;
        Clock::time_point at;
        std::list<std::string>::iterator order;
    };
    void forget(std::map<std::string, Entry>::iterator it);
    void trim(Clock::time_point now);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::string, Entry> m_entries;
    std::list<std::string> m_order; // oldest first
    std::size_t m_bytes = 0;
};
