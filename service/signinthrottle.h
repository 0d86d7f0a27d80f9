#pragma once

#include <chrono>
#include <cstddef>
#include <map>
#include <mutex>
#include <string>

// Slows password guessing: failed sign-ins are counted per account on each address (the pair),
// per account over all addresses, and per peer address. The fifth failure of a pair locks that
// pair for 30 s, every further one for twice as long as the one before (at most 15 minutes); the
// account as a whole locks only at a much higher count (so that guesses from one address cannot
// keep its owner out from another), and an address at the twentieth failure over any accounts
// (or its own bound, for a class behind one address). While locked, sign-in is refused without
// looking at the password. A correct password clears its pair's count; counts are forgotten
// after 15 minutes without failures. Unknown addresses are counted as known ones are. Each
// table holds a bounded number of entries: when full, the oldest entry that holds no lock is
// forgotten first.
class SignInThrottle
{
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int kFreePerPair = 5;
    static constexpr int kFreePerAccount = 100;
    static constexpr int kFreePerPeer = 20;
    static constexpr std::size_t kMostEntries = 20000;

    explicit SignInThrottle(int freePerPeer = kFreePerPeer, std::size_t mostEntries = kMostEntries)
        : m_freePerPeer(freePerPeer)
        , m_mostEntries(mostEntries)
    {
    }
    void setFreePerPeer(int n) { m_freePerPeer = n; }

    // Seconds still to wait before the next attempt (0: may try now).
    int waitSeconds(const std::string &account, const std::string &peer);
    void failed(const std::string &account, const std::string &peer);
    void succeeded(const std::string &account, const std::string &peer);
    void clear();

    // The Turkish refusal for a locked attempt.
    static std::string refusal(int seconds);

private:
    struct Entry {
        int failures = 0;
        Clock::time_point last;
        Clock::time_point lockedUntil;
    };
    using Table = std::map<std::string, Entry>;
    void count(Table &table, const std::string &key, int free, Clock::time_point now);
    static int left(const Table &table, const std::string &key, Clock::time_point now);
    static void forgetOld(Table &table, Clock::time_point now);
    static std::string pair(const std::string &account, const std::string &peer) { return account + '\n' + peer; }

    int m_freePerPeer;
    std::size_t m_mostEntries;
    std::mutex m_mutex;
    Table m_pairs;
    Table m_accounts;
    Table m_peers;
};
