#include "idempotencytable.h"

#include <algorithm>
#include <iostream>

bool IdempotencyTable::usableKey(const std::string &key)
{
    if (key.empty() || key.size() > kKeyChars)
        return false;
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

void IdempotencyTable::keeperCall(const std::function<void()> &call)
{
    try {
        call();
    } catch (const std::exception &e) {
        // The answer is still kept in memory: only a restart would forget it.
        std::cerr << "talvo-service: yanıt tablosu veritabanına yazılamadı: " << e.what() << std::endl;
    }
}

void IdempotencyTable::forget(std::map<std::string, Entry>::iterator it)
{
    if (it->second.done && m_keeper.drop) {
        const std::string identity = it->first;
        keeperCall([this, &identity] { m_keeper.drop(identity); });
    }
    m_bytes -= it->second.answer.body.size();
    m_order.erase(it->second.order);
    m_entries.erase(it);
}

void IdempotencyTable::trim(Clock::time_point now)
{
    // Oldest first; an entry still being answered stays (its request holds it).
    auto it = m_order.begin();
    while (it != m_order.end()) {
        auto entry = m_entries.find(*it);
        ++it;
        const bool over = m_entries.size() > kMostEntries || m_bytes > kMostBytes;
        const bool old = now - entry->second.at > kKeptFor;
        if (!over && !old)
            break;
        if (entry->second.done)
            forget(entry);
    }
}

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
        if (m_changed.wait_until(lock, until) == std::cv_status::timeout && Clock::now() >= until)
            return Outcome::Busy;
    }
}

void IdempotencyTable::finish(const std::string &identity, const Answer &answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_entries.find(identity);
    if (it == m_entries.end())
        return;
    const bool keep = answer.status != 429 && answer.status < 500 && answer.body.size() <= kMostAnswerBytes;
    if (!keep) {
        forget(it);
    } else {
        it->second.done = true;
        it->second.answer = answer;
        m_bytes += answer.body.size();
        if (m_keeper.put) {
            const Row row{identity, it->second.content, answer, it->second.wallAt};
            keeperCall([this, &row] { m_keeper.put(row); });
        }
    }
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

void IdempotencyTable::clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second.done) {
            m_order.erase(it->second.order);
            m_bytes -= it->second.answer.body.size();
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
    if (m_keeper.dropAll)
        keeperCall([this] { m_keeper.dropAll(); });
    m_changed.notify_all();
}

void IdempotencyTable::keepWith(Keeper keeper, const std::vector<Row> &rows)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_keeper = std::move(keeper);
    std::vector<const Row *> sorted;
    for (const Row &r : rows)
        sorted.push_back(&r);
    std::stable_sort(sorted.begin(), sorted.end(), [](const Row *a, const Row *b) { return a->at < b->at; });
    const std::int64_t wall = wallNow();
    const auto now = Clock::now();
    const std::int64_t keptSeconds = std::chrono::duration_cast<std::chrono::seconds>(kKeptFor).count();
    for (const Row *r : sorted) {
        const std::int64_t age = std::max<std::int64_t>(0, wall - r->at);
        if (age > keptSeconds || r->answer.body.size() > kMostAnswerBytes || m_entries.count(r->identity)) {
            if (m_keeper.drop)
                keeperCall([this, r] { m_keeper.drop(r->identity); });
            continue;
        }
        auto it = add(r->identity, r->content, now - std::chrono::seconds(age), r->at);
        it->second.done = true;
        it->second.answer = r->answer;
        m_bytes += r->answer.body.size();
    }
    trim(now);
}
