#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

// Slows password guessing: failed sign-ins are counted per e-mail address and per peer address.
// The fifth failure for an address (the twentieth from a peer) locks it for 30 s, every further
// one for twice as long as the one before (at most 15 minutes); while locked, sign-in is refused
// without looking at the password. A correct password clears its account's count; counts are
// forgotten after 15 minutes without failures. Unknown addresses are counted as known ones are.
class SignInThrottle
{
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int kFreePerAccount = 5;
    static constexpr int kFreePerPeer = 20;

    // Seconds still to wait before the next attempt (0: may try now).
    int waitSeconds(const std::string &account, const std::string &peer);
    void failed(const std::string &account, const std::string &peer);
    void succeeded(const std::string &account);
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
    static void count(Table &table, const std::string &key, int free, Clock::time_point now);
    static int left(const Table &table, const std::string &key, Clock::time_point now);
    static void forgetOld(Table &table, Clock::time_point now);

    std::mutex m_mutex;
    Table m_accounts;
    Table m_peers;
};
