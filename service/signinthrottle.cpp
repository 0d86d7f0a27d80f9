/*
 * Turns failed sign-ins into timed locks, held in memory in three tables that follow one counting
 * rule. A sign-in first asks waitSeconds, which reports the longest lock of the three and changes
 * nothing; the outcome then goes to failed, which counts it in all three, or to succeeded. These
 * calls take the one mutex; count, left and forgetOld take none and rely on their caller holding
 * it.
 */
#include "signinthrottle.h"

#include <algorithm>

namespace {

constexpr auto kForgetAfter = std::chrono::minutes(15);
constexpr int kFirstLockSeconds = 30;
constexpr int kLongestLockSeconds = 900;

} // namespace

// free is the number of the failure that sets the first lock. With free 5, failure 5 locks for 30
// s, failure 6 for 60 s, failure 9 for 480 s and from failure 10 on for 900 s.
void SignInThrottle::count(Table &table, const std::string &key, int free, Clock::time_point now)
{
    if (table.size() >= m_mostEntries && table.find(key) == table.end()) {
        forgetOld(table, now);
        // Still full: the oldest entry without a lock goes (a lock must not end because others
        // failed elsewhere); when every one is locked, the one whose lock ends first.
        if (table.size() >= m_mostEntries) {
            auto oldest = table.end(), soonest = table.end();
            for (auto it = table.begin(); it != table.end(); ++it) {
                if (it->second.lockedUntil <= now) {
                    if (oldest == table.end() || it->second.last < oldest->second.last)
                        oldest = it;
                } else if (soonest == table.end() || it->second.lockedUntil < soonest->second.lockedUntil) {
                    soonest = it;
                }
            }
            table.erase(oldest != table.end() ? oldest : soonest);
        }
    }
    Entry &e = table[key];
    // An entry just made has no failures and no real last time, so its age is not looked at.
    if (e.failures > 0 && now - e.last > kForgetAfter)
        e = Entry();
    ++e.failures;
    e.last = now;
    const int over = e.failures - free + 1;
    if (over > 0) {
        // 30 << 5 would be 960, already past the limit; stopping there also keeps the shift small
        // however high the count climbs.
        const int seconds = over >= 6 ? kLongestLockSeconds : std::min(kLongestLockSeconds, kFirstLockSeconds << (over - 1));
        e.lockedUntil = now + std::chrono::seconds(seconds);
    }
}

int SignInThrottle::left(const Table &table, const std::string &key, Clock::time_point now)
{
    const auto it = table.find(key);
    if (it == table.end() || it->second.lockedUntil <= now)
        return 0;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(it->second.lockedUntil - now).count();
    // Rounded up: 1 ms left is told as 1 s, 1001 ms as 2 s.
    return static_cast<int>((ms + 999) / 1000);
}

void SignInThrottle::forgetOld(Table &table, Clock::time_point now)
{
    for (auto it = table.begin(); it != table.end();) {
        if (now - it->second.last > kForgetAfter && it->second.lockedUntil <= now)
            it = table.erase(it);
        else
            ++it;
    }
}

int SignInThrottle::waitSeconds(const std::string &account, const std::string &peer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto now = Clock::now();
    return std::max({left(m_pairs, pair(account, peer), now), left(m_accounts, account, now), left(m_peers, peer, now)});
}

void SignInThrottle::failed(const std::string &account, const std::string &peer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto now = Clock::now();
    count(m_pairs, pair(account, peer), kFreePerPair, now);
    count(m_accounts, account, kFreePerAccount, now);
    count(m_peers, peer, m_freePerPeer, now);
}

void SignInThrottle::succeeded(const std::string &account, const std::string &peer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // The account's and the address's counts stay, so signing in to one account does not wipe the
    // failures made on others.
    m_pairs.erase(pair(account, peer));
}

void SignInThrottle::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pairs.clear();
    m_accounts.clear();
    m_peers.clear();
}

std::string SignInThrottle::refusal(int seconds)
{
    return "Çok sayıda hatalı giriş denemesi yapıldı. Lütfen " + std::to_string(seconds)
        + " saniye sonra yeniden deneyiniz.";
}
