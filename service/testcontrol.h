#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

// Test facilities of the service, on only with --test: every request under the API prefix is
// recorded raw (method, raw target, headers, raw body), and replies can be scripted per path
// prefix. Control endpoints (not recorded):
//   GET  /__test/requests  -> [{"method","target","headers":[[name,value]...],"body_base64"}...]
//   POST /__test/script    {"path":"login","status":200,"body":"<raw reply>","delay_ms":0,"times":1,
//                           "headers":[["Location","/x"]]}
//                          path is relative to /api/v1/user/ (for targets under it) and matches
//                          the raw target's start
//   POST /__test/hold      {"path":"file/upload"}: the next request with an Idempotency-Key whose
//                          target starts so stops after its work, before its answer is kept,
//                          until the service ends or is reset (a crash can then be placed there)
//   POST /__test/held      -> {"held":n}: how many requests are stopped so
//   POST /__test/reset     forgets records, scripts and holds (and calls onReset)
class TestControl
{
public:
    void registerRoutes(httplib::Server &server);
    void record(const httplib::Request &req);
    // When a script matches the raw target, fills res (after its delay) and returns true.
    bool applyScript(const httplib::Request &req, httplib::Response &res);

    // Where a keyed request stops when a hold matches it (see /__test/hold).
    void holdAfterWork(const httplib::Request &req);

    // The raw request headers of a multipart body are kept under this name while httplib
    // reads the body as plain bytes (see main.cpp).
    static constexpr const char *kRawTypeHeader = "X-Talvo-Raw-Content-Type";
    static std::string contentType(const httplib::Request &req);

    // Run at every reset: state of the service that tests start afresh (failed sign-ins).
    std::function<void()> onReset;

private:
    struct Record {
        std::string method, target, body;
        std::vector<std::pair<std::string, std::string>> headers;
    };
    struct Script {
        std::string path;
        int status = 200;
        std::string body;
        int delayMs = 0;
        int times = 1;
        std::vector<std::pair<std::string, std::string>> headers;
    };
    std::mutex m_mutex;
    std::vector<Record> m_records;
    std::deque<Script> m_scripts;
    std::vector<std::string> m_holds;
    int m_held = 0;
    int m_releases = 0;
    std::condition_variable m_released;
};
