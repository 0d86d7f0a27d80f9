#pragma once

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "idempotencytable.h"
#include "servicestore.h"
#include "signinthrottle.h"
#include "testcontrol.h"

// What every routes file gets: the store, the test facilities, and the helpers that give each
// endpoint the same envelope, the same bearer check and the same recording.
//
// A routes file defines   void registerXxxRoutes(httplib::Server &server, ServiceContext &ctx);
// and adds endpoints with ctx.post(server, "login", handler): the path is relative to
// "/api/v1/user/" and may be a regular expression (httplib matches the decoded path).
class ServiceContext
{
public:
    using json = nlohmann::ordered_json;
    using Handler = std::function<void(const httplib::Request &, httplib::Response &)>;

    ServiceContext(ServiceStore &store, TestControl *test)
        : store(store)
        , test(test)
    {
    }

    ServiceStore &store;
    TestControl *test; // none outside test mode
    // --demo-exams-for-all: every learner who signs up gets the demo exams (a class trying exams).
    bool demoExamsForAll = false;
    // Failed sign-ins per address and per peer.
    SignInThrottle throttle;
    // The first answers of requests that carried an Idempotency-Key.
    IdempotencyTable repeats;
    // Who a request's repeats belong to: its account, also when it comes with another token of
    // that account (a new sign-in) or with its token already revoked (a repeated sign-out);
    // without a token, its address.
    std::string repeatOwner(const httplib::Request &req);
    // The repeats' table keeps its answers in the store's database, so that they outlive a
    // restart for the table's whole age; reads back those kept before.
    void keepRepeatsInStore();
    // What a request carries, as the repeats' table compares it: a keyed hash (HMAC with
    // `secret`) of its content type and body, a multipart body by its parts (so that one sent
    // again with another boundary is the same content). Keyed, so that a kept hash of a form
    // with a password cannot be tried against guesses.
    std::string contentHash(const httplib::Request &req) const;
    // The service's own key for contentHash (see main.cpp).
    std::string secret;
    // The account the request being answered on this thread did work for: set by authorize()
    // and by the sign-in and sign-up; its repeats' answer is kept only with one.
    static void workedFor(std::int64_t account);
    // The refusal of a repeated sign-in whose session was closed or has expired since.
    static constexpr const char *kSignInAgainText =
        "Bu giriş isteğinin oturumu kapatılmış ya da süresi dolmuş. Lütfen yeniden giriş yapınız.";
    // The refusal of a known key with another content.
    static constexpr const char *kOtherContentText =
        "Bu istek anahtarı daha önce başka bir içerikle kullanıldı (aynı anahtar, başka içerik); istek "
        "yapılmadı. Lütfen yeniden gönderiniz.";
    // How long a repeat waits for the first answer of its key.
    int requestSeconds = 30;
    // The most bytes of box files with their activity logs one learner's account may hold.
    std::int64_t quotaBytes = 32ll * 1024 * 1024;
    // The most bytes of files one learner may send to teachers, counted apart from the box.
    std::int64_t sentQuotaBytes = 32ll * 1024 * 1024;

    static constexpr const char *kPrefix = "/api/v1/user/";

private:
    // The accounts of the tokens seen, by token hash, so that a token revoked since still names
    // its account; bounded, forgotten at a restart.
    std::mutex m_accountsMutex;
    std::map<std::string, std::int64_t> m_accountOfToken;

public:
    // The reply to a request that failed inside the service (its cause is logged).
    static constexpr const char *kInternalErrorText =
        "Sunucuda beklenmeyen bir hata oluştu. Lütfen biraz sonra yeniden deneyiniz.";

    // Registers a POST endpoint; every request is recorded and scripted replies win (test mode).
    void post(httplib::Server &server, const std::string &path, Handler handler);
    // The same for GET; the path is absolute here (e.g. a package index's "/pypi/(.+)/json").
    void get(httplib::Server &server, const std::string &absolutePath, Handler handler);
    // The reply to any other path under the prefix: a refusal with 404 (recorded as well).
    void registerFallback(httplib::Server &server);

    // Envelopes.
    static void ok(httplib::Response &res, json result = json::object());
    static void refuse(httplib::Response &res, const std::string &description, int status = 400);

    // The user of the request's "Authorization: Bearer <token>"; none when absent or unknown
    // (the reply then already holds the refusal).
    std::optional<ServiceStore::User> authorize(const httplib::Request &req, httplib::Response &res);
    // The token of "Authorization: Bearer <token>"; empty when there is none.
    static std::string bearer(const httplib::Request &req);

    // Form fields of an application/x-www-form-urlencoded body (httplib parses them).
    static std::string field(const httplib::Request &req, const std::string &name);

    // Parts of a multipart/form-data body (the raw body is kept for recording, so the parts are
    // read here): name -> part. False when the body is no valid multipart.
    struct Part {
        std::string name;
        std::string fileName;
        bool hasFileName = false;
        std::string contentType;
        std::string content;
    };
    static bool multipart(const httplib::Request &req, std::vector<Part> &parts);

private:
    void handle(const httplib::Request &req, httplib::Response &res, const Handler &handler);
    // Runs the handler; false (the reply a 500) when it failed.
    bool run(const httplib::Request &req, httplib::Response &res, const Handler &handler);
    // A kept sign-in answered again: a fresh token for its session, or a refusal.
    void replaySignIn(const std::string &identity, const IdempotencyTable::Answer &first, httplib::Response &res);
    // Caller holds the store's mutex.
    void storeRepeat(const IdempotencyTable::Row &row);
};

// The areas of the service; each lives in its own file.
void registerAccountRoutes(httplib::Server &server, ServiceContext &ctx);
void registerCloudRoutes(httplib::Server &server, ServiceContext &ctx);
void registerExamRoutes(httplib::Server &server, ServiceContext &ctx);

// The demo exams of a learner, laid out from now: one open, one later, one past, one started
// (kept once started). The demo learner's are laid out anew at every start of the service; with
// demoExamsForAll every learner who signs up gets them too.
void layOutDemoExams(ServiceStore &store, std::int64_t userId);
