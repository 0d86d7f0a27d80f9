/*
 * Remembers the answers of requests by identity, so that a repeated request gets the stored answer
 * instead of having its work done twice. A caller claims an identity with begin, does the work and
 * ends it with finish or abandon, which wake the repeats waiting in begin. Entries are also listed
 * by age, for expiry, and by owner, for the bounds, and these lists must change together under the
 * one mutex. An optional keeper mirrors finished answers, and keepWith fills the table from its
 * rows.
 */
#include "idempotencytable.h"

#include <algorithm>
#include <iostream>

// Only successes of a known account are kept: 204 qualifies, 302 and 500 do not, so a repeat after
// those does the work again.
bool IdempotencyTable::keeps(const Answer &answer, const Owner &owner)
{
    return owner.account != 0 && answer.status >= 200 && answer.status < 300 && answer.body.size() <= kMostAnswerBytes;
}

bool IdempotencyTable::usableKey(const std::string &key)
{
    if (key.empty() || key.size() > kKeyChars)
        return false;
    // Leaves printable ASCII without the space. Bytes above 0x7f fail whether char is signed
    // (negative, below 0x21) or unsigned (above 0x7e).
    for (const char c : key)
        if (c < 0x21 || c > 0x7e)
            return false;
    return true;
}

std::int64_t IdempotencyTable::wallNow() const
{
    if (wallClock)
        return wallClock();
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Runs with the mutex held, so the keeper must not call back into the table, and a slow one delays
// every other request here.
void IdempotencyTable::keeperCall(const std::function<void()> &call)
{
    try {
        call();
    } catch (const std::exception &e) {
        // The answer is still kept in memory: only a restart would forget it.
        std::cerr << "talvo-service: yanıt tablosu veritabanına yazılamadı: " << e.what() << std::endl;
    }
}

// Takes the entry out of every list, after which the iterator is dead. Unfinished entries were
// never given to the keeper, so only finished ones are dropped there.
void IdempotencyTable::forget(std::map<std::string, Entry>::iterator it)
{
    if (it->second.done && m_keeper.drop) {
        const std::string identity = it->first;
        keeperCall([this, &identity] { m_keeper.drop(identity); });
    }
    for (auto &g : it->second.groups) {
        auto group = m_groups.find(g.first);
        if (group == m_groups.end())
            continue;
        group->second.order.erase(g.second);
        // Takes off exactly what keep added, so the body of a kept answer must not change in
        // between.
        group->second.bytes -= it->second.answer.body.size();
        if (group->second.order.empty())
            m_groups.erase(group);
    }
    m_order.erase(it->second.order);
    m_entries.erase(it);
}

void IdempotencyTable::trim(Clock::time_point now)
{
    // Oldest first; an entry still being answered stays (its request holds it).
    auto it = m_order.begin();
    while (it != m_order.end()) {
        auto entry = m_entries.find(*it);
        // Step on first: forget erases the element just read.
        ++it;
        // The list runs from oldest to newest, so the first entry young enough ends the search.
        if (now - entry->second.at <= kKeptFor)
            break;
        if (entry->second.done)
            forget(entry);
    }
}

void IdempotencyTable::keep(std::map<std::string, Entry>::iterator it, const Answer &answer, const Owner &owner)
{
    it->second.done = true;
    it->second.answer = answer;
    // An answer counts for its account and, when known, its address. The prefixes keep the two
    // kinds of key apart in one map.
    std::vector<std::string> keys{"u " + std::to_string(owner.account)};
    if (!owner.address.empty())
        keys.push_back("a " + owner.address);
    const std::string identity = it->first;
    for (const std::string &key : keys) {
        Group &group = m_groups[key];
        group.order.push_back(identity);
        group.bytes += answer.body.size();
        it->second.groups.emplace_back(key, std::prev(group.order.end()));
    }
    // Past its bound an owner loses its own oldest answers, never another's.
    for (const std::string &key : keys) {
        while (true) {
            auto group = m_groups.find(key);
            // The new answer stands last in its group, so once it is at the front it is alone and
            // stays, even if it exceeds the byte bound by itself.
            if (group == m_groups.end() || group->second.order.front() == identity
                || (group->second.order.size() <= kMostPerOwner && group->second.bytes <= kMostBytesPerOwner))
                break;
            forget(m_entries.find(group->second.order.front()));
        }
    }
}

// The identity must not be in the table yet: a second one would leave a stray element in the age
// list. New entries must also come in order of age, which trim relies on.
std::map<std::string, IdempotencyTable::Entry>::iterator
IdempotencyTable::add(const std::string &identity, const std::string &content, Clock::time_point at,
                      std::int64_t wallAt)
{
    m_order.push_back(identity);
    Entry e;
    e.content = content;
    e.at = at;
    e.wallAt = wallAt;
    e.order = std::prev(m_order.end());
    return m_entries.emplace(identity, std::move(e)).first;
}

// After Fresh the caller must call finish or abandon: trim never removes an unfinished entry, so
// repeats would go on getting Busy.
IdempotencyTable::Outcome IdempotencyTable::begin(const std::string &identity, std::chrono::milliseconds wait,
                                                  Answer &answer, const std::string &content)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto now = Clock::now();
    trim(now);
    auto it = m_entries.find(identity);
    if (it == m_entries.end()) {
        add(identity, content, now, wallNow());
        return Outcome::Fresh;
    }
    const auto until = now + wait;
    while (true) {
        // Looked up anew each turn, because waiting releases the mutex and the entry may be gone
        // by then.
        it = m_entries.find(identity);
        if (it == m_entries.end()) {
            // The first gave up without an answer to keep: this one does the work.
            add(identity, content, Clock::now(), wallNow());
            return Outcome::Fresh;
        }
        // Another content under a known key is no repeat: neither its answer nor its work.
        if (it->second.content != content)
            return Outcome::OtherContent;
        if (it->second.done) {
            answer = it->second.answer;
            return Outcome::Repeat;
        }
        // A wake-up may concern another identity, so only the passed deadline ends the wait.
        if (m_changed.wait_until(lock, until) == std::cv_status::timeout && Clock::now() >= until)
            return Outcome::Busy;
    }
}

std::int64_t IdempotencyTable::startedAt(const std::string &identity)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_entries.find(identity);
    return it == m_entries.end() ? 0 : it->second.wallAt;
}

void IdempotencyTable::finish(const std::string &identity, const Answer &answer, const Owner &owner)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_entries.find(identity);
    if (it == m_entries.end())
        return;
    // A second finish changes nothing. An answer not worth keeping removes the entry, so one
    // waiting repeat finds it missing and takes over the work.
    if (it->second.done || !keeps(answer, owner)) {
        if (!it->second.done)
            forget(it);
    } else {
        const Row row{identity, it->second.content, answer, it->second.wallAt, owner};
        keep(it, answer, owner);
        if (m_keeper.put)
            keeperCall([this, &row] { m_keeper.put(row); });
    }
    // All are woken, since waiters for different identities share this condition.
    m_changed.notify_all();
}

void IdempotencyTable::abandon(const std::string &identity)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_entries.find(identity);
    if (it != m_entries.end() && !it->second.done)
        forget(it);
    m_changed.notify_all();
}

void IdempotencyTable::setTokenHash(const std::string &identity, const std::string &tokenHash)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_entries.find(identity);
    if (it != m_entries.end() && it->second.done)
        it->second.answer.tokenHash = tokenHash;
}

void IdempotencyTable::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        auto next = std::next(it);
        // Unfinished entries stay, as their requests will still call finish. The finished are
        // unlinked here rather than by forget, which would call the keeper once for each.
        if (it->second.done) {
            for (auto &g : it->second.groups) {
                auto group = m_groups.find(g.first);
                group->second.order.erase(g.second);
                group->second.bytes -= it->second.answer.body.size();
                if (group->second.order.empty())
                    m_groups.erase(group);
            }
            m_order.erase(it->second.order);
            m_entries.erase(it);
        }
        it = next;
    }
    if (m_keeper.dropAll)
        keeperCall([this] { m_keeper.dropAll(); });
    m_changed.notify_all();
}

void IdempotencyTable::keepWith(Keeper keeper, const std::vector<Row> &rows)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Set before the rows are read, so that those refused or pushed out by the bounds are dropped
    // from the keeper too.
    m_keeper = std::move(keeper);
    std::vector<const Row *> sorted;
    for (const Row &r : rows)
        sorted.push_back(&r);
    std::stable_sort(sorted.begin(), sorted.end(), [](const Row *a, const Row *b) { return a->at < b->at; });
    const std::int64_t wall = wallNow();
    const auto now = Clock::now();
    const std::int64_t keptSeconds = std::chrono::duration_cast<std::chrono::seconds>(kKeptFor).count();
    for (const Row *r : sorted) {
        // A row dated in the future, as after the clock was set back, counts as new.
        const std::int64_t age = std::max<std::int64_t>(0, wall - r->at);
        if (age > keptSeconds || !keeps(r->answer, r->owner) || m_entries.count(r->identity)) {
            if (m_keeper.drop)
                keeperCall([this, r] { m_keeper.drop(r->identity); });
            continue;
        }
        // Wall time becomes table time: a row 600 seconds old is entered as begun 600 seconds ago
        // and expires that much sooner than a new one.
        keep(add(r->identity, r->content, now - std::chrono::seconds(age), r->at), r->answer, r->owner);
    }
    trim(now);
}
