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
#include <utility>
#include <vector>

// The first answers to requests that carried an Idempotency-Key, so that a repeat of the same
// request (its reply was lost on a closed connection, and the client or its HTTP layer sent it
// again) gets that answer instead of the work being done twice. An answer is found by who asks
// (the token's hash, or the client's address when there is no token), the route and the key; it
// is kept with the hash of the request's content, and the same key with another content is
// refused (OtherContent), never answered with the first reply. A repeat that arrives while the
// first is still being answered waits for it.
// Only successes that did work for an account are kept (a refusal leaves nothing, so strangers
// cannot fill the table), each for its account and, when it came without a token, for its
// address as well; each account and each address holds a bounded number of answers and bytes,
// past which its own oldest are forgotten. Answers are also forgotten after a day. With a
// keeper, kept answers outlive the service (its database) and are read back at the next start.
class IdempotencyTable
{
public:
    using Clock = std::chrono::steady_clock;

    struct Answer {
        int status = 0;
        std::string body;
        std::string contentType;
        // A sign-in's answer keeps the hash of its token, never the token (the body holds an
        // empty one): a repeat gets a fresh token for the same session.
        std::string tokenHash;
    };

    enum class Outcome {
        Fresh,        // do the work, then finish() (or abandon())
        Repeat,       // `answer` holds the first answer
        Busy,         // the first is still being answered after the wait
        OtherContent, // the key was used for another content: refuse, do nothing
    };

    // For whom an answer is kept: the account it did work for (0: none, the answer is not
    // kept) and, for a request without a token, the address it came from.
    struct Owner {
        std::int64_t account = 0;
        std::string address;
    };

    // One kept answer as it is stored: `at` in seconds since the epoch (wall clock).
    struct Row {
        std::string identity;
        std::string content;
        Answer answer;
        std::int64_t at = 0;
        Owner owner;
    };
    // Where kept answers outlive the service; each call may throw (the table goes on without).
    // Without `put` the caller stores each answer itself (with the work it answers).
    struct Keeper {
        std::function<void(const Row &)> put;
        std::function<void(const std::string &identity)> drop;
        std::function<void()> dropAll;
    };

    static constexpr std::size_t kMostPerOwner = 1000;
    static constexpr std::size_t kMostBytesPerOwner = 4u * 1024u * 1024u;
    static constexpr std::size_t kMostAnswerBytes = 256u * 1024u;
    static constexpr std::chrono::hours kKeptFor{24};

    // The longest a key may be; a longer or non-printable one is ignored (the request works as
    // one without a key).
    static constexpr std::size_t kKeyChars = 200;
    static bool usableKey(const std::string &key);

    // Whether finish() keeps the answer for this owner.
    static bool keeps(const Answer &answer, const Owner &owner);

    // The entry's identity: who, route and key; `content` names what the request carries (a
    // hash of it).
    Outcome begin(const std::string &identity, std::chrono::milliseconds wait, Answer &answer,
                  const std::string &content = std::string());
    // The entry's wall-clock time (for the row the caller stores); 0 when unknown.
    std::int64_t startedAt(const std::string &identity);
    void finish(const std::string &identity, const Answer &answer, const Owner &owner);
    void abandon(const std::string &identity);
    // A kept sign-in's session now has another token.
    void setTokenHash(const std::string &identity, const std::string &tokenHash);
    void clear();

    // Kept answers go to the keeper from now on; `rows` are those it held (older than the
    // table's age are left out and dropped there).
    void keepWith(Keeper keeper, const std::vector<Row> &rows);
    // Seconds since the epoch; tests move it.
    std::function<std::int64_t()> wallClock;

private:
    using Order = std::list<std::string>;
    struct Group {
        Order order; // oldest first
        std::size_t bytes = 0;
    };
    struct Entry {
        bool done = false;
        std::string content;
        Answer answer;
        Clock::time_point at;
        std::int64_t wallAt = 0;
        Order::iterator order;
        std::vector<std::pair<std::string, Order::iterator>> groups;
    };
    void forget(std::map<std::string, Entry>::iterator it);
    void trim(Clock::time_point now);
    void keep(std::map<std::string, Entry>::iterator it, const Answer &answer, const Owner &owner);
    std::map<std::string, Entry>::iterator add(const std::string &identity, const std::string &content,
                                               Clock::time_point at, std::int64_t wallAt);
    std::int64_t wallNow() const;
    void keeperCall(const std::function<void()> &call);

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::string, Entry> m_entries;
    Order m_order; // oldest first
    std::map<std::string, Group> m_groups;
    Keeper m_keeper;
};
