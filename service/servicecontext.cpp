/*
 * Takes each request from its route to its handler and sees that work sent with an Idempotency-Key
 * is done once. handle() names the request by asker, route and key, asks `repeats` whether it is
 * new, and runs new work in a database savepoint that also stores the answer. Kept answers thus
 * live twice, in the table in memory and in repeated_answers, and the memory entry is finished
 * only after the savepoint has committed. `secret` must be set and keepRepeatsInStore() called
 * before requests are served. The reply, token and multipart helpers serve both this path and the
 * handlers.
 */
#include "servicecontext.h"

#include "guardedserver.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/params.h>

#include <cctype>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <iostream>

void ServiceContext::post(httplib::Server &server, const std::string &path, Handler handler)
{
    // The route holds `this` and its own copy of the handler, so the context must live as long as
    // the server answers requests.
    server.Post(std::string(kPrefix) + path, [this, handler](const httplib::Request &req, httplib::Response &res) {
        handle(req, res, handler);
    });
}

// Takes the whole path, while post() puts kPrefix before the one it is given.
void ServiceContext::get(httplib::Server &server, const std::string &absolutePath, Handler handler)
{
    server.Get(absolutePath, [this, handler](const httplib::Request &req, httplib::Response &res) {
        handle(req, res, handler);
    });
}

// Must be called after the other routes are registered: httplib takes the first pattern that
// matches, and these match everything under the prefix. Unknown requests still go through
// handle(), so test mode records them too.
void ServiceContext::registerFallback(httplib::Server &server)
{
    const Handler unknown = [](const httplib::Request &, httplib::Response &res) {
        refuse(res, "Bilinmeyen istek.", 404);
    };
    server.Post(std::string(kPrefix) + ".*",
                [this, unknown](const httplib::Request &req, httplib::Response &res) { handle(req, res, unknown); });
    server.Get(std::string(kPrefix) + ".*",
               [this, unknown](const httplib::Request &req, httplib::Response &res) { handle(req, res, unknown); });
}

// Gives "a " and the address without a token, "u " and the account's id for a known token, "t "
// and the token's hash for an unknown one. handle() reads the "a " again to tell requests without
// a token, so the prefixes must change together.
std::string ServiceContext::repeatOwner(const httplib::Request &req)
{
    const std::string token = bearer(req);
    if (token.empty())
        return "a " + req.remote_addr;
    const std::string hash = ServiceStore::hashToken(token);
    const std::optional<ServiceStore::User> user = store.userForToken(token);
    std::lock_guard<std::mutex> lock(m_accountsMutex);
    if (user) {
        // Bounds the memory by forgetting everything at once. The cost is that a token which has
        // stopped working is then named by its hash, and its repeats no longer meet answers kept
        // under the account.
        if (m_accountOfToken.size() >= 100000)
            m_accountOfToken.clear();
        m_accountOfToken[hash] = user->id;
        return "u " + std::to_string(user->id);
    }
    // A token that was valid earlier still leads to its account, so a repeat sent after the
    // session ended has the same identity as the first request.
    const auto known = m_accountOfToken.find(hash);
    return known != m_accountOfToken.end() ? "u " + std::to_string(known->second) : "t " + hash;
}

namespace {

// The account the current request did work for (see workedFor).
thread_local std::int64_t t_account = 0;

// Ends a savepoint that must not stay open, whatever state the failure left.
void rollBack(ServiceStore &store, const std::string &name)
{
    // ROLLBACK TO undoes the work but leaves the savepoint open, so RELEASE has to follow. Callers
    // hold the store's lock.
    try {
        store.exec("ROLLBACK TO " + name);
        store.exec("RELEASE " + name);
    } catch (const std::exception &) {
        // SQLite may already have rolled back the whole transaction after some failures, and then
        // the savepoint is gone and the statements above throw. Autocommit being off means a
        // transaction is still open and would swallow the next request's statements.
        if (!sqlite3_get_autocommit(store.db())) {
            try {
                store.exec("ROLLBACK");
            } catch (const std::exception &) {
            }
        }
    }
}

// A reply that hands out a token keeps the token's hash in its place: the table holds no
// token. False when the reply holds none.
bool withoutToken(IdempotencyTable::Answer &answer)
{
    // With `false` a body that is no JSON gives a discarded value instead of an exception, and
    // is_object() then refuses it.
    ServiceContext::json j = ServiceContext::json::parse(answer.body, nullptr, false);
    if (!j.is_object() || !j.contains("result") || !j["result"].is_object() || !j["result"].contains("token")
        || !j["result"]["token"].is_string())
        return false;
    answer.tokenHash = ServiceStore::hashToken(j["result"]["token"].get<std::string>());
    // The member stays, empty, so that the body keeps its shape and replaySignIn() can put a fresh
    // token in.
    j["result"]["token"] = "";
    answer.body = j.dump(-1, ' ', false, ServiceContext::json::error_handler_t::replace);
    return true;
}

} // namespace

void ServiceContext::workedFor(std::int64_t account)
{
    // Kept per thread: handle() reads it after the handler returns, so a handler must call this on
    // the thread that runs it.
    t_account = account;
}

bool ServiceContext::run(const httplib::Request &req, httplib::Response &res, const Handler &handler)
{
    // A thread may serve many requests; without this an answer could be kept for the account of
    // the request before.
    t_account = 0;
    try {
        handler(req, res);
        return true;
    } catch (const std::exception &e) {
        // The cause is for whoever runs the service, not for the learner: it can name tables,
        // files and SQL.
        std::cerr << "talvo-service: " << req.method << " " << req.path << ": " << e.what() << std::endl;
        // Replaces whatever status and body the handler had set before it threw. The false result
        // makes handle() undo the work.
        refuse(res, kInternalErrorText, 500);
        return false;
    }
}

void ServiceContext::handle(const httplib::Request &req, httplib::Response &res, const Handler &handler)
{
    const GuardedServer::Answering answering;
    if (test) {
        test->record(req);
        if (test->applyScript(req, res))
            return;
    }
    // A request that carries a key is done once: a repeat gets the first answer.
    const std::string key = req.get_header_value("Idempotency-Key");
    if (!IdempotencyTable::usableKey(key)) {
        run(req, res, handler);
        return;
    }
    const std::string owner = repeatOwner(req);
    // For account 7 this is "u 7", the path and the key, each on a line of its own. The same key
    // from another asker or on another route is therefore another entry.
    const std::string identity = owner + "\n" + req.path + "\n" + key;
    std::string content;
    try {
        // Computed before begin(), so that a failure here leaves no entry behind to abandon.
        content = contentHash(req);
    } catch (const std::exception &e) {
        std::cerr << "talvo-service: " << req.method << " " << req.path << ": " << e.what() << std::endl;
        refuse(res, kInternalErrorText, 500);
        return;
    }
    IdempotencyTable::Answer first;
    // Waits up to requestSeconds for a first request still at work. After Fresh every way out has
    // to reach finish() or abandon(), or later repeats would find the entry unfinished and be told
    // Busy.
    switch (repeats.begin(identity, std::chrono::seconds(requestSeconds), first, content)) {
    case IdempotencyTable::Outcome::OtherContent:
        refuse(res, kOtherContentText, 422);
        return;
    case IdempotencyTable::Outcome::Repeat:
        // A token hash is there only when the first reply handed out a token; that reply cannot be
        // sent as kept, because its token is empty.
        if (!first.tokenHash.empty()) {
            replaySignIn(identity, first, res);
        } else {
            // Status, body and content type are all that is kept; other headers of the first reply
            // are not repeated.
            res.status = first.status;
            res.set_content(first.body, first.contentType.c_str());
        }
        return;
    case IdempotencyTable::Outcome::Busy:
        res.set_header("Retry-After", "1");
        refuse(res, "Aynı istek hâlâ yanıtlanıyor. Lütfen biraz sonra yeniden deneyiniz.", 503);
        return;
    case IdempotencyTable::Outcome::Fresh:
        break;
    }
    // The stored row gets the time of the table's entry, so that both copies reach their age limit
    // together, also after a restart.
    const std::int64_t startedAt = repeats.startedAt(identity);
    // The work and its kept answer commit in one transaction: a crash between the two would
    // leave the work done and its repeat doing it again. The store is held for the whole
    // request, so that no other request's statements fall into the transaction.
    IdempotencyTable::Answer answer;
    IdempotencyTable::Owner who;
    bool kept = false;
    {
        std::lock_guard<ServiceStore::Mutex> lock(store.mutex());
        try {
            // Opens a transaction when none is open. Handlers run inside it, so a plain BEGIN in
            // one of them would fail; they need savepoints of their own.
            store.exec("SAVEPOINT keyed");
        } catch (const std::exception &e) {
            std::cerr << "talvo-service: " << req.method << " " << req.path << ": " << e.what() << std::endl;
            refuse(res, kInternalErrorText, 500);
            repeats.abandon(identity);
            return;
        }
        // True also when the handler refused the request: what it wrote is then committed. Only an
        // exception undoes the work.
        const bool worked = run(req, res, handler);
        // A reply sent in pieces (a download) changes nothing and is not kept.
        if (worked && !res.content_provider_) {
            answer = {res.status, res.body, res.get_header_value("Content-Type"), std::string()};
            who.account = t_account;
            // Without a token the answer counts against the address too, as
            // IdempotencyTable::Owner asks.
            if (owner.rfind("a ", 0) == 0)
                who.address = req.remote_addr;
            kept = IdempotencyTable::keeps(answer, who);
        }
        try {
            if (!worked) {
                rollBack(store, "keyed");
            } else {
                if (test)
                    test->holdAfterWork(req);
                if (kept) {
                    // Changes the kept copy only; `res` still carries the real token to the
                    // client.
                    withoutToken(answer);
                    storeRepeat({identity, content, answer, startedAt, who});
                }
                // Commits the work and the row. It can fail, and so can storing the row; the reply
                // is then turned into a 500, because the work it reports has been undone.
                store.exec("RELEASE keyed");
            }
        } catch (const std::exception &e) {
            std::cerr << "talvo-service: " << req.method << " " << req.path << ": " << e.what() << std::endl;
            rollBack(store, "keyed");
            refuse(res, kInternalErrorText, 500);
            kept = false;
        }
    }
    // Comes after the commit and outside the store's lock: a waiting repeat must not get an answer
    // that could still be undone, and finish() may forget older answers, for which the keeper's
    // drop takes that lock again.
    if (kept)
        repeats.finish(identity, answer, who);
    else
        repeats.abandon(identity);
}

// Answers a repeated sign-in with a new token for the same session, since only the hash of the
// first one was kept. The reply is otherwise the first one.
void ServiceContext::replaySignIn(const std::string &identity, const IdempotencyTable::Answer &first,
                                  httplib::Response &res)
{
    json body = json::parse(first.body, nullptr, false);
    if (!body.is_object() || !body.contains("result") || !body["result"].is_object()) {
        refuse(res, kInternalErrorText, 500);
        return;
    }
    std::optional<std::string> token;
    std::string hash;
    {
        std::lock_guard<ServiceStore::Mutex> lock(store.mutex());
        try {
            // The new token and the row that names it change together. If only the token changed,
            // the next repeat would try to renew from a hash the session no longer has.
            store.exec("SAVEPOINT renew");
            // The stored row names the session's latest token (an earlier repeat may have renewed it).
            std::string current = first.tokenHash;
            {
                auto st = store.prepare("SELECT token_hash FROM repeated_answers WHERE identity = ?");
                st.bind(1, identity);
                if (st.step() && !st.text(0).empty())
                    current = st.text(0);
            }
            token = store.renewToken(current);
            if (token) {
                hash = ServiceStore::hashToken(*token);
                store.prepare("UPDATE repeated_answers SET token_hash = ? WHERE identity = ?").bind(1, hash).bind(2, identity).step();
            }
            store.exec("RELEASE renew");
        } catch (const std::exception &e) {
            std::cerr << "talvo-service: repeated sign-in: " << e.what() << std::endl;
            rollBack(store, "renew");
            refuse(res, kInternalErrorText, 500);
            return;
        }
    }
    // No session is left to renew, so the learner is sent to sign in again instead of getting a
    // reply with an empty token.
    if (!token) {
        refuse(res, kSignInAgainText, 401);
        return;
    }
    // Brings the table's copy in line with the row, once the renewal is committed.
    repeats.setTokenHash(identity, hash);
    body["result"]["token"] = *token;
    res.status = first.status;
    res.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace), first.contentType.c_str());
}

// Runs inside the caller's savepoint and lock. A row left under the same identity, for example
// because deleting it failed, is replaced and does not make the new work fail.
void ServiceContext::storeRepeat(const IdempotencyTable::Row &r)
{
    store.prepare("INSERT OR REPLACE INTO repeated_answers (identity, content, status, body, content_type, at, account,"
                  " address, token_hash) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
        .bind(1, r.identity)
        .bind(2, r.content)
        .bind(3, static_cast<std::int64_t>(r.answer.status))
        .bind(4, r.answer.body)
        .bind(5, r.answer.contentType)
        .bind(6, r.at)
        .bind(7, r.owner.account)
        .bind(8, r.owner.address)
        .bind(9, r.answer.tokenHash)
        .step();
}

namespace {

std::string hex(const unsigned char *digest, std::size_t size)
{
    std::string out;
    char two[3];
    for (std::size_t i = 0; i < size; ++i) {
        // Two digits for each byte, with a leading zero (10 gives "0a"), so digests of one size
        // give texts of one length.
        std::snprintf(two, sizeof two, "%02x", digest[i]);
        out += two;
    }
    return out;
}

// Each piece with its length before it, so that no two lists of pieces read the same.
void addPiece(EVP_MAC_CTX *ctx, const std::string &piece)
{
    // "ab" and "c" are hashed as "2:ab1:c", "a" and "bc" as "1:a2:bc"; without the lengths both
    // would be "abc".
    const std::string length = std::to_string(piece.size()) + ":";
    EVP_MAC_update(ctx, reinterpret_cast<const unsigned char *>(length.data()), length.size());
    EVP_MAC_update(ctx, reinterpret_cast<const unsigned char *>(piece.data()), piece.size());
}

} // namespace

// Keyed with `secret`, because requests can carry passwords and the hashes are stored. With
// another secret, rows from earlier runs no longer match and a true repeat is refused as other
// content. Failures throw, so that handle() refuses the request before any work is done.
std::string ServiceContext::contentHash(const httplib::Request &req) const
{
    if (secret.empty())
        throw std::runtime_error("no key for content hashes");
    std::unique_ptr<EVP_MAC, decltype(&EVP_MAC_free)> mac(EVP_MAC_fetch(nullptr, "HMAC", nullptr), &EVP_MAC_free);
    std::unique_ptr<EVP_MAC_CTX, decltype(&EVP_MAC_CTX_free)> owned(mac ? EVP_MAC_CTX_new(mac.get()) : nullptr,
                                                                   &EVP_MAC_CTX_free);
    EVP_MAC_CTX *ctx = owned.get();
    char digestName[] = "SHA256";
    const OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digestName, 0),
                                 OSSL_PARAM_construct_end()};
    if (!ctx
        || EVP_MAC_init(ctx, reinterpret_cast<const unsigned char *>(secret.data()), secret.size(), params) != 1)
        throw std::runtime_error("HMAC-SHA-256 unavailable");
    std::vector<Part> parts;
    // A form is hashed by its parts and not by its raw body, so that the same form sent again with
    // another boundary counts as the same content.
    if (multipart(req, parts)) {
        addPiece(ctx, "multipart");
        for (const Part &p : parts) {
            addPiece(ctx, p.name);
            // The "f" keeps an empty file name ("f") apart from none ("-"), and a file named "-"
            // becomes "f-".
            addPiece(ctx, p.hasFileName ? "f" + p.fileName : "-");
            addPiece(ctx, p.contentType);
            addPiece(ctx, p.content);
        }
    } else {
        // Also taken for a multipart body that could not be read into parts; it then counts byte
        // for byte, with its type and boundary.
        addPiece(ctx, TestControl::contentType(req));
        addPiece(ctx, req.body);
    }
    unsigned char digest[EVP_MAX_MD_SIZE];
    std::size_t size = 0;
    if (EVP_MAC_final(ctx, digest, &size, sizeof digest) != 1)
        throw std::runtime_error("HMAC-SHA-256 failed");
    return hex(digest, size);
}

// Throws when the database fails, and main() then ends the start.
void ServiceContext::keepRepeatsInStore()
{
    std::vector<IdempotencyTable::Row> rows;
    {
        // The lock covers only this block: keepWith() below drops rows that are too old, and the
        // keeper takes the lock again for that.
        std::lock_guard<ServiceStore::Mutex> lock(store.mutex());
        // Leaves an existing table as it is, also one with fewer columns, hence the column check
        // that follows.
        store.exec("CREATE TABLE IF NOT EXISTS repeated_answers (identity TEXT PRIMARY KEY, content TEXT NOT NULL,"
                   " status INTEGER NOT NULL, body BLOB NOT NULL, content_type TEXT NOT NULL, at INTEGER NOT NULL,"
                   " account INTEGER NOT NULL DEFAULT 0, address TEXT NOT NULL DEFAULT '',"
                   " token_hash TEXT NOT NULL DEFAULT '')");
        if (!store.hasColumn("repeated_answers", "token_hash")) {
            // Rows of older versions hold sign-in tokens in clear and unkeyed hashes of forms
            // with passwords: they go, overwritten, also from the write-ahead log.
            store.exec("PRAGMA secure_delete = ON");
            store.exec("DELETE FROM repeated_answers");
            store.exec("PRAGMA secure_delete = OFF");
            // SQLite adds a NOT NULL column only with a default that is not null.
            store.exec("ALTER TABLE repeated_answers ADD COLUMN account INTEGER NOT NULL DEFAULT 0;"
                       "ALTER TABLE repeated_answers ADD COLUMN address TEXT NOT NULL DEFAULT '';"
                       "ALTER TABLE repeated_answers ADD COLUMN token_hash TEXT NOT NULL DEFAULT ''");
            store.exec("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        auto st = store.prepare("SELECT identity, content, status, body, content_type, at, account, address, token_hash"
                                " FROM repeated_answers");
        while (st.step()) {
            IdempotencyTable::Row r;
            r.identity = st.text(0);
            r.content = st.text(1);
            r.answer.status = static_cast<int>(st.integer(2));
            r.answer.body = st.text(3);
            r.answer.contentType = st.text(4);
            r.at = st.integer(5);
            r.owner.account = st.integer(6);
            r.owner.address = st.text(7);
            r.answer.tokenHash = st.text(8);
            rows.push_back(std::move(r));
        }
    }
    // Each answer is written with its work (handle()); the table only forgets them here.
    IdempotencyTable::Keeper keeper;
    ServiceStore *s = &store;
    // May throw, which the table allows for. The lambdas hold a plain pointer, so the store must
    // outlive `repeats`.
    keeper.drop = [s](const std::string &identity) {
        std::lock_guard<ServiceStore::Mutex> lock(s->mutex());
        s->prepare("DELETE FROM repeated_answers WHERE identity = ?").bind(1, identity).step();
    };
    keeper.dropAll = [s] {
        std::lock_guard<ServiceStore::Mutex> lock(s->mutex());
        s->exec("DELETE FROM repeated_answers");
    };
    repeats.keepWith(std::move(keeper), rows);
}

void ServiceContext::ok(httplib::Response &res, json result)
{
    // withoutToken() and replaySignIn() look for a token under "result", so the names in this
    // reply have to change together with them.
    res.status = 200;
    // A stored text that is no UTF-8 (kept before names were checked) must not make every later
    // reply that holds it fail.
    res.set_content(json{{"ok", true}, {"result", std::move(result)}}.dump(-1, ' ', false,
                                                                         json::error_handler_t::replace),
                    "application/json");
}

void ServiceContext::refuse(httplib::Response &res, const std::string &description, int status)
{
    res.status = status;
    res.set_content(json{{"ok", false}, {"description", description}}.dump(-1, ' ', false,
                                                                          json::error_handler_t::replace),
                    "application/json");
}

// An Authorization header that does not start with exactly "Bearer " counts as no token, and
// repeatOwner() then names the request by its address.
std::string ServiceContext::bearer(const httplib::Request &req)
{
    const std::string header = req.get_header_value("Authorization");
    const std::string scheme = "Bearer ";
    return header.rfind(scheme, 0) == 0 ? header.substr(scheme.size()) : std::string();
}

// When it gives nothing the refusal is already in `res`, and the handler only has to return. On
// success it also names the account, without which a keyed answer would not be kept.
std::optional<ServiceStore::User> ServiceContext::authorize(const httplib::Request &req, httplib::Response &res)
{
    const std::string token = bearer(req);
    if (token.empty()) {
        refuse(res, "Oturum açmanız gerekiyor.", 401);
        return std::nullopt;
    }
    auto user = store.userForToken(token);
    if (!user)
        refuse(res, "Oturumunuzun süresi dolmuş ya da geçersiz. Lütfen yeniden oturum açınız.", 401);
    else
        workedFor(user->id);
    return user;
}

std::string ServiceContext::field(const httplib::Request &req, const std::string &name)
{
    // A missing parameter and an empty one look the same to the caller.
    return req.has_param(name.c_str()) ? req.get_param_value(name.c_str()) : std::string();
}

namespace {

std::string lower(std::string s)
{
    for (char &c : s)
        c = static_cast<char>(::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string trim(const std::string &s)
{
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t'))
        ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t'))
        --b;
    return s.substr(a, b - a);
}

// The value of a header parameter such as name="x" or boundary=x.
bool param(const std::string &header, const std::string &key, std::string &out, bool &found)
{
    // The return value is false only for a quoted value without its closing quote. A parameter
    // that is not there gives true with `found` false and leaves `out` alone.
    found = false;
    size_t pos = 0;
    // Starts after the first semicolon, so the leading value is never taken for a parameter. In
    // `form-data; name="a"` the semicolon is at 9 and the comparison starts at 11.
    while ((pos = header.find(';', pos)) != std::string::npos) {
        ++pos;
        while (pos < header.size() && header[pos] == ' ')
            ++pos;
        // Compared from the start of each parameter, so looking for "name" does not hit the end of
        // "filename=".
        if (lower(header.substr(pos, key.size() + 1)) != key + "=")
            continue;
        pos += key.size() + 1;
        if (pos < header.size() && header[pos] == '"') {
            const size_t end = header.find('"', pos + 1);
            if (end == std::string::npos)
                return false;
            out = header.substr(pos + 1, end - pos - 1);
        } else {
            const size_t end = header.find(';', pos);
            out = trim(header.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        }
        found = true;
        return true;
    }
    return true;
}

} // namespace

// False means no multipart form or one that breaks off. `parts` may then hold the parts read
// before the fault, so use it only after true.
bool ServiceContext::multipart(const httplib::Request &req, std::vector<Part> &parts)
{
    parts.clear();
    const std::string type = TestControl::contentType(req);
    // Lowered for the comparison only; the boundary is read from the original text because its
    // case counts.
    if (lower(type).rfind("multipart/form-data", 0) != 0)
        return false;
    std::string boundary;
    bool found = false;
    if (!param(type, "boundary", boundary, found) || !found || boundary.empty())
        return false;
    const std::string delimiter = "--" + boundary;
    const std::string &body = req.body;
    // Anything before the first delimiter is skipped.
    size_t pos = body.find(delimiter);
    if (pos == std::string::npos)
        return false;
    while (true) {
        pos += delimiter.size();
        // Two dashes right after a delimiter mark the end of the form; what follows is ignored.
        if (body.compare(pos, 2, "--") == 0)
            return true;
        if (body.compare(pos, 2, "\r\n") != 0)
            return false;
        pos += 2;
        const size_t headersEnd = body.find("\r\n\r\n", pos);
        if (headersEnd == std::string::npos)
            return false;
        Part part;
        size_t line = pos;
        while (line < headersEnd) {
            // The last header's line break is the first half of the blank line, so it ends at
            // headersEnd and the loop stops there.
            size_t eol = body.find("\r\n", line);
            if (eol == std::string::npos || eol > headersEnd)
                eol = headersEnd;
            const std::string h = body.substr(line, eol - line);
            const size_t colon = h.find(':');
            if (colon != std::string::npos) {
                const std::string name = lower(trim(h.substr(0, colon)));
                const std::string value = trim(h.substr(colon + 1));
                if (name == "content-disposition") {
                    bool has = false;
                    if (!param(value, "name", part.name, has))
                        return false;
                    if (!param(value, "filename", part.fileName, part.hasFileName))
                        return false;
                } else if (name == "content-type") {
                    part.contentType = value;
                }
            }
            line = eol + 2;
        }
        const size_t contentStart = headersEnd + 4;
        // The line break before a delimiter belongs to the delimiter, so it is searched for too
        // and stays out of the content.
        const size_t next = body.find("\r\n" + delimiter, contentStart);
        if (next == std::string::npos)
            return false;
        part.content = body.substr(contentStart, next - contentStart);
        parts.push_back(std::move(part));
        // Lands on the delimiter's dashes, where the top of the loop expects to be: with boundary
        // "b" and `next` at 40, `pos` is 42 here and 45, just past "--b", after the next step.
        pos = next + 2;
    }
}
