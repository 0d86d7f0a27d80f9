// talvo-service: the program's own product web service on loopback.
//   talvo-service [--host 127.0.0.1] [--port 8765] [--db FILE] [--test] [--cert FILE --key FILE]
//                 [--demo-exams-for-all] [--token-days N] [--request-seconds N]
//                 [--connections-per-peer N] [--connections N] [--trusted-proxy ADRES[,ADRES...]]
//                 [--sign-in-failures-per-peer N] [--secret-file FILE]
// --port 0 takes a free port. The first line on standard output is "PORT <n>" once listening.
// --demo-exams-for-all gives every learner who signs up the demo exams.
// --token-days: how long a sign-in stays valid (default 30). --request-seconds: the time a whole
// request may take to arrive, and its reply to leave (default 30). --connections-per-peer: the
// connections one address may hold open at once (default 64); --connections: all addresses
// together (default 512). --trusted-proxy: reverse proxies whose X-Forwarded-For names the
// learner (repeatable). --sign-in-failures-per-peer: failed sign-ins from one address over any
// accounts before the address is locked (default 20; more for a class behind one address).
// --secret-file: the service's own key for the hashes it keeps of what keyed requests carry
// (default: the database's path with ".key"); made with rights 0600 at the first start.
// --test turns on the recording and scripting endpoints (testcontrol.h); never for real use.
#include <httplib.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <malloc.h>
#include <openssl/rand.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "guardedserver.h"
#include "servicecontext.h"
#include "servicestore.h"
#include "testcontrol.h"

namespace {

std::string executableDir()
{
    char buf[PATH_MAX];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        return ".";
    std::string path(buf, static_cast<size_t>(n));
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : path.substr(0, slash);
}

int usage()
{
    std::cerr << "kullanım: talvo-service [--host ADRES] [--port N] [--db DOSYA] [--test] "
                 "[--cert DOSYA --key DOSYA] [--demo-exams-for-all] [--token-days N] "
                 "[--request-seconds N] [--connections-per-peer N] [--connections N] "
                 "[--trusted-proxy ADRES[,ADRES...]] [--sign-in-failures-per-peer N] [--secret-file DOSYA]\n";
    return 2;
}

// Adds the comma-separated addresses in the form the server compares; false for one that is
// no IPv4 or IPv6 address.
bool addProxies(const std::string &list, std::vector<std::string> &out)
{
    size_t start = 0;
    while (true) {
        const size_t comma = list.find(',', start);
        const std::string one = list.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        unsigned char bytes[sizeof(in6_addr)];
        char text[INET6_ADDRSTRLEN] = {};
        if (inet_pton(AF_INET, one.c_str(), bytes) == 1)
            inet_ntop(AF_INET, bytes, text, sizeof text);
        else if (inet_pton(AF_INET6, one.c_str(), bytes) == 1)
            inet_ntop(AF_INET6, bytes, text, sizeof text);
        else
            return false;
        out.push_back(text);
        if (comma == std::string::npos)
            return true;
        start = comma + 1;
    }
}

// The service's own key, read from its file, or made there once (random, rights 0600) when the
// file does not exist. False with the reason when it cannot be had.
bool loadSecret(const std::string &path, std::string &secret, std::string &why)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int in = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (in >= 0) {
            char buf[512];
            const ssize_t n = ::read(in, buf, sizeof buf);
            ::close(in);
            secret.assign(buf, n > 0 ? static_cast<size_t>(n) : 0);
            while (!secret.empty() && (secret.back() == '\n' || secret.back() == '\r'))
                secret.pop_back();
            if (secret.size() < 32) {
                why = path + ": anahtar en az 32 karakter olmalıdır";
                return false;
            }
            return true;
        }
        if (errno != ENOENT) {
            why = path + ": " + std::strerror(errno);
            return false;
        }
        unsigned char bytes[32];
        if (RAND_bytes(bytes, sizeof bytes) != 1) {
            why = "rastgele bayt alınamadı";
            return false;
        }
        static const char digits[] = "0123456789abcdef";
        std::string made;
        for (unsigned char b : bytes) {
            made.push_back(digits[b >> 4]);
            made.push_back(digits[b & 15]);
        }
        const int out = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (out < 0) {
            if (errno == EEXIST)
                continue; // another start made it first
            why = path + ": " + std::strerror(errno);
            return false;
        }
        const std::string line = made + "\n";
        const bool written = ::write(out, line.data(), line.size()) == static_cast<ssize_t>(line.size()) && ::fsync(out) == 0;
        ::close(out);
        if (!written) {
            ::unlink(path.c_str());
            why = path + ": yazılamadı";
            return false;
        }
        secret = made;
        return true;
    }
    why = path + ": okunamadı";
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    std::string host = "127.0.0.1";
    int port = 8765;
    std::string db;
    std::string cert, key;
    std::string secretFile;
    bool testMode = false;
    bool demoExamsForAll = false;
    // One thread per connection: without a bound each would get an allocator pool of its own,
    // which the C library keeps after the thread ends. Large blocks (request bodies, replies)
    // are mapped apart and given back when freed: by default the threshold rises with every
    // such block freed, and 8 MB bodies then stay in the pools for good.
    mallopt(M_ARENA_MAX, 4);
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    GuardedServer::Limits limits;
    int tokenDays = 30;
    int failuresPerPeer = SignInThrottle::kFreePerPeer;
    // A whole number of at least 1, or the usage.
    auto positive = [](const std::string &text, int &out) {
        char *end = nullptr;
        const long n = std::strtol(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0' || n < 1 || n > 1000000)
            return false;
        out = static_cast<int>(n);
        return true;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&](std::string &out) {
            if (i + 1 >= argc)
                return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--host" && next(host)) {
        } else if (a == "--port" && next(v)) {
            port = std::atoi(v.c_str());
        } else if (a == "--db" && next(db)) {
        } else if (a == "--cert" && next(cert)) {
        } else if (a == "--key" && next(key)) {
        } else if (a == "--token-days" && next(v) && positive(v, tokenDays)) {
        } else if (a == "--request-seconds" && next(v) && positive(v, limits.requestSeconds)) {
        } else if (a == "--connections-per-peer" && next(v)) {
            int n = 0;
            if (!positive(v, n))
                return usage();
            limits.connectionsPerPeer = static_cast<std::size_t>(n);
        } else if (a == "--connections" && next(v)) {
            int n = 0;
            if (!positive(v, n))
                return usage();
            limits.connections = static_cast<std::size_t>(n);
        } else if (a == "--trusted-proxy" && next(v)) {
            if (!addProxies(v, limits.trustedProxies))
                return usage();
        } else if (a == "--sign-in-failures-per-peer" && next(v)) {
            if (!positive(v, failuresPerPeer))
                return usage();
        } else if (a == "--secret-file" && next(secretFile)) {
        } else if (a == "--test") {
            testMode = true;
        } else if (a == "--demo-exams-for-all") {
            demoExamsForAll = true;
        } else {
            return usage();
        }
    }
    if (db.empty()) {
        const std::string dir = executableDir() + "/service-data";
        mkdir(dir.c_str(), 0700);
        db = dir + "/talvo-service.sqlite";
    }

    std::unique_ptr<ServiceStore> store;
    try {
        store = std::make_unique<ServiceStore>(db);
    } catch (const std::exception &e) {
        std::cerr << "talvo-service: " << e.what() << "\n";
        return 1;
    }

    store->setTokenLifetimeDays(tokenDays);

    auto server = std::make_unique<GuardedServer>(limits);
    if ((!cert.empty() || !key.empty()) && !server->useTls(cert, key)) {
        std::cerr << "talvo-service: sertifika ya da anahtar okunamadı\n";
        return 1;
    }

    // The raw multipart body is kept for the recording: httplib would otherwise take it apart
    // and drop it, so its type is set aside before the body is read and restored for readers.
    // A body over the cap is refused here, before httplib reads any of it.
    // Every reply names the service, so that the program tells its answers from a gateway's or
    // a proxy's (after which the service may have done the work).
    server->set_default_headers({{"Talvo-Service", "1"}});
    GuardedServer *guarded = server.get();
    server->set_pre_routing_handler([guarded](const httplib::Request &req, httplib::Response &res) {
        if (guarded->screen(req, res) == httplib::Server::HandlerResponse::Handled)
            return httplib::Server::HandlerResponse::Handled;
        auto &r = const_cast<httplib::Request &>(req);
        // Behind a trusted proxy the learner's own address stands for the request.
        r.remote_addr = guarded->clientAddress(req);
        if (guarded->vouch(r.remote_addr, res) == httplib::Server::HandlerResponse::Handled)
            return httplib::Server::HandlerResponse::Handled;
        const std::string type = r.get_header_value("Content-Type");
        if (type.find("multipart/form-data") != std::string::npos) {
            r.headers.erase("Content-Type");
            r.headers.emplace("Content-Type", "application/octet-stream");
            r.headers.emplace(TestControl::kRawTypeHeader, type);
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });

    std::unique_ptr<TestControl> test;
    if (testMode) {
        test = std::make_unique<TestControl>();
        test->registerRoutes(*server);
    }
    ServiceContext ctx(*store, test.get());
    ctx.demoExamsForAll = demoExamsForAll;
    ctx.requestSeconds = limits.requestSeconds;
    std::string why;
    if (!loadSecret(secretFile.empty() ? db + ".key" : secretFile, ctx.secret, why)) {
        std::cerr << "talvo-service: " << why << "\n";
        return 1;
    }
    try {
        ctx.keepRepeatsInStore();
    } catch (const std::exception &e) {
        std::cerr << "talvo-service: " << e.what() << "\n";
        return 1;
    }
    ctx.throttle.setFreePerPeer(failuresPerPeer);
    if (test)
        test->onReset = [&ctx] {
            ctx.throttle.clear();
            ctx.repeats.clear();
        };
    registerAccountRoutes(*server, ctx);
    registerCloudRoutes(*server, ctx);
    registerExamRoutes(*server, ctx);
    ctx.registerFallback(*server);

    int bound = port;
    if (port == 0) {
        bound = server->bind_to_any_port(host);
    } else if (!server->bind_to_port(host, port)) {
        bound = -1;
    }
    if (bound <= 0) {
        std::cerr << "talvo-service: " << host << ":" << port << " dinlenemiyor\n";
        return 1;
    }
    if (!server->widenAcceptQueue())
        std::cerr << "talvo-service: bekleyen bağlantı kuyruğu büyütülemedi\n";
    std::printf("PORT %d\n", bound);
    std::fflush(stdout);
    return server->listen_after_bind() ? 0 : 1;
}
