/*
 * Lets a test watch and steer the service from outside through a few HTTP endpoints. The endpoints
 * fill the lists of scripts and holds, and the service's request path consumes them: record notes
 * a request, applyScript may answer it in place of the real work, and holdAfterWork may stop it.
 * Requests run on several threads, so the lists and counters are touched only under m_mutex, while
 * scripted delays and onReset run without it.
 */
#include "testcontrol.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <thread>

#include "servicecontext.h"

namespace {

// Three bytes become four characters of six bits each; a rest of one or two bytes is filled up
// with "=". "Hi" is 0x4869, split into 18, 6 and 36, which gives "SGk=".
std::string base64(const std::string &in)
{
    static const char table[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap round for inputs shorter than two bytes.
    while (i + 2 < in.size()) {
        // The casts matter where char is signed: a byte from 0x80 up would otherwise widen to a
        // negative number and overwrite the bits of its neighbours.
        const unsigned v = (unsigned char)in[i] << 16 | (unsigned char)in[i + 1] << 8 | (unsigned char)in[i + 2];
        out += table[v >> 18 & 63];
        out += table[v >> 12 & 63];
        out += table[v >> 6 & 63];
        out += table[v & 63];
        i += 3;
    }
    if (i + 1 == in.size()) {
        const unsigned v = (unsigned char)in[i] << 16;
        out += table[v >> 18 & 63];
        out += table[v >> 12 & 63];
        out += "==";
    } else if (i + 2 == in.size()) {
        const unsigned v = (unsigned char)in[i] << 16 | (unsigned char)in[i + 1] << 8;
        out += table[v >> 18 & 63];
        out += table[v >> 12 & 63];
        out += table[v >> 6 & 63];
        out += '=';
    }
    return out;
}

bool iequals(const std::string &a, const std::string &b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (::tolower((unsigned char)a[i]) != ::tolower((unsigned char)b[i]))
            return false;
    return true;
}

} // namespace

std::string TestControl::contentType(const httplib::Request &req)
{
    if (req.has_header(kRawTypeHeader))
        return req.get_header_value(kRawTypeHeader);
    return req.get_header_value("Content-Type");
}

void TestControl::record(const httplib::Request &req)
{
    // The record is put together before the lock is taken, so other requests wait only for the
    // push.
    Record r;
    r.method = req.method;
    r.target = req.target;
    r.body = req.body;
    for (const auto &h : req.headers) {
        // httplib adds the socket's addresses as headers; they were never sent.
        if (h.first == kRawTypeHeader || h.first == "LOCAL_ADDR" || h.first == "LOCAL_PORT"
            || h.first == "REMOTE_ADDR" || h.first == "REMOTE_PORT")
            continue;
        // The client's own Content-Type goes back under the name it was sent with, so the record
        // shows what came over the wire. Header names have no fixed case, hence iequals.
        if (req.has_header(kRawTypeHeader) && iequals(h.first, "Content-Type"))
            r.headers.emplace_back(h.first, req.get_header_value(kRawTypeHeader));
        else
            r.headers.emplace_back(h.first, h.second);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_records.push_back(std::move(r));
}

// The first script in posting order whose path starts the target wins. Each use takes one off
// times, and the script goes when none is left; as the count drops before the test, times 0 still
// serves one request.
bool TestControl::applyScript(const httplib::Request &req, httplib::Response &res)
{
    Script s;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // rfind(x, 0) == 0 means "starts with x". A target outside the prefix is compared whole.
        const std::string relative = req.target.rfind(ServiceContext::kPrefix, 0) == 0
            ? req.target.substr(std::string(ServiceContext::kPrefix).size())
            : req.target;
        auto it = m_scripts.begin();
        for (; it != m_scripts.end(); ++it)
            if (relative.rfind(it->path, 0) == 0)
                break;
        if (it == m_scripts.end())
            return false;
        // A copy, since the entry may be erased on the next lines and the reply is built after the
        // lock is released. A long delay_ms therefore does not block other requests or a reset.
        s = *it;
        if (--it->times <= 0)
            m_scripts.erase(it);
    }
    if (s.delayMs > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(s.delayMs));
    res.status = s.status;
    for (const auto &h : s.headers)
        res.set_header(h.first.c_str(), h.second);
    res.set_content(s.body, "application/json");
    return true;
}

void TestControl::holdAfterWork(const httplib::Request &req)
{
    // A hold stops one request and is then used up, so two requests need two holds. The wait gives
    // the mutex back while it lasts, which lets the held and reset endpoints answer meanwhile.
    std::unique_lock<std::mutex> lock(m_mutex);
    const std::string relative = req.target.rfind(ServiceContext::kPrefix, 0) == 0
        ? req.target.substr(std::string(ServiceContext::kPrefix).size())
        : req.target;
    auto it = m_holds.begin();
    while (it != m_holds.end() && relative.rfind(*it, 0) != 0)
        ++it;
    if (it == m_holds.end())
        return;
    m_holds.erase(it);
    ++m_held;
    // The wait ends when m_releases differs from the value seen here, not at any wake-up. A
    // request that stops after a reset thus waits for the next one. Without a reset it goes on by
    // itself after a minute.
    const int releases = m_releases;
    m_released.wait_for(lock, std::chrono::minutes(1), [&] { return m_releases != releases; });
    --m_held;
}

// The handlers capture this, so the object must outlive the server.
void TestControl::registerRoutes(httplib::Server &server)
{
    using json = nlohmann::ordered_json;
    server.Get("/__test/requests", [this](const httplib::Request &, httplib::Response &res) {
        json out = json::array();
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const Record &r : m_records) {
            json headers = json::array();
            for (const auto &h : r.headers)
                headers.push_back({h.first, h.second});
            out.push_back({{"method", r.method}, {"target", r.target}, {"headers", headers},
                           {"body_base64", base64(r.body)}});
        }
        // Targets and headers may hold bytes that are not UTF-8, on which dump would throw by
        // default; they come out as replacement characters. Bodies keep their exact bytes through
        // base64.
        res.set_content(out.dump(-1, ' ', false, json::error_handler_t::replace), "application/json");
    });
    server.Post("/__test/script", [this](const httplib::Request &req, httplib::Response &res) {
        // Bad JSON, a missing path or a value of the wrong type throws before the list is touched,
        // so a refused script leaves nothing behind.
        try {
            const json j = json::parse(req.body);
            Script s;
            s.path = j.at("path").get<std::string>();
            s.status = j.value("status", 200);
            s.body = j.value("body", std::string());
            s.delayMs = j.value("delay_ms", 0);
            s.times = j.value("times", 1);
            if (j.contains("headers"))
                for (const auto &h : j.at("headers"))
                    s.headers.emplace_back(h.at(0).get<std::string>(), h.at(1).get<std::string>());
            std::lock_guard<std::mutex> lock(m_mutex);
            m_scripts.push_back(std::move(s));
            res.set_content("{}", "application/json");
        } catch (const std::exception &e) {
            res.status = 400;
            res.set_content(e.what(), "text/plain");
        }
    });
    server.Post("/__test/hold", [this](const httplib::Request &req, httplib::Response &res) {
        try {
            const std::string path = json::parse(req.body).at("path").get<std::string>();
            std::lock_guard<std::mutex> lock(m_mutex);
            m_holds.push_back(path);
            res.set_content("{}", "application/json");
        } catch (const std::exception &e) {
            res.status = 400;
            res.set_content(e.what(), "text/plain");
        }
    });
    server.Post("/__test/held", [this](const httplib::Request &, httplib::Response &res) {
        std::lock_guard<std::mutex> lock(m_mutex);
        res.set_content(json{{"held", m_held}}.dump(), "application/json");
    });
    server.Post("/__test/reset", [this](const httplib::Request &, httplib::Response &res) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_records.clear();
            m_scripts.clear();
            m_holds.clear();
            // Raised under the mutex before the notify, so each woken request finds the change.
            // m_held is not cleared here: the requests count themselves out as they wake, and it
            // may stay above 0 for a moment after the reset.
            ++m_releases;
            m_released.notify_all();
        }
        // Outside the lock: a request let go above may still need the store that onReset takes.
        if (onReset)
            onReset();
        res.set_content("{}", "application/json");
    });
}
