#include "idempotencytable.h"

bool IdempotencyTable::usableKey(const std::string &key)
{
    if (key.empty() || key.size() > kKeyChars)
        return false;
    for (const char c : key)
        if (c < 0x21 || c > 0x7e)
            return false;
    return true;
}

void IdempotencyTable::forget(std::map<std::string, Entry>::iterator it)
{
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

IdempotencyTable::Outcome IdempotencyTable::begin(const std::string &identity, std::chrono::milliseconds wait,
                                                  Answer &answer)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto now = Clock::now();
    trim(now);
    auto it = m_entries.find(identity);
    if (it == m_entries.end()) {
        m_order.push_back(identity);
        Entry e;
        e.at = now;
        e.order = std::prev(m_order.end());
        m_entries.emplace(identity, std::move(e));
        return Outcome::Fresh;
    }
    const auto until = now + wait;
    while (true) {
        it = m_entries.find(identity);
        if (it == m_entries.end()) {
            // The first gave up without an answer to keep: this one does the work.
            m_order.push_back(identity);
            Entry e;
                e.at = Clock::now();
            e.order = std::prev(m_order.end());
            m_entries.emplace(identity, std::move(e));
            return Outcome::Fresh;
        }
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
    m_changed.notify_all();
}
