// The bundled web service (talvo-service) under a class: N learners at once, each in a loop for
// the given time: sign up a fresh account, sign in, list the cloud files, upload two files, list
// them again, list the exams, start the open demo exam, fetch one of its pictures, submit it.
// Every reply must be a success; afterwards every upload must be listed and every started exam
// must hold exactly one submission (read from the service's own database). Prints the number of
// calls, their throughput and the latency percentiles; exits 1 on any error or loss.
// Then a crowd: 10 addresses (127.0.0.2-127.0.0.11) hold 60 slow connections each, trickling
// their headers and reconnecting when dropped, while one learner from 127.0.0.1 signs in and
// lists the files over and over; prints what that learner met and exits 1 when it was refused.
//
//   bench_ServiceLoad [learners] [seconds]   (default 40 learners for 60 s, or the variables
//                                             TALVO_LOAD_LEARNERS and TALVO_LOAD_SECONDS)
#include <httplib.h>
#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using json = nlohmann::json;
using Clock = std::chrono::steady_clock;

// The child process and what it leaves behind. A pid of -1 means there is no child to stop and an
// empty folder means there is nothing to delete, so cleaning up also works after a start that
// failed halfway.
struct Service {
    pid_t pid = -1;
    int port = 0;
    std::string folder;
    std::string db;
};

// Starts the service on a free loopback port with a fresh database, every new learner with the
// demo exams; its first line names the port.
bool startService(Service &s)
{
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char folder[] = "/tmp/talvo-load-XXXXXX";
    if (!mkdtemp(folder))
        return false;
    // Kept before the steps that can still fail, so that removeFolder() finds the folder after a
    // failed start too.
    s.folder = folder;
    s.db = s.folder + "/load.sqlite";
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    // When fork fails the pid is -1: the parent closes the write end, reads end of file at once
    // and returns false through the "PORT " test.
    s.pid = fork();
    if (s.pid == 0) {
        // The child's standard output becomes the pipe, which is how its port line reaches the
        // parent.
        dup2(fds[1], 1);
        close(fds[0]);
        execl(TALVO_SERVICE_BIN, TALVO_SERVICE_BIN, "--host", "127.0.0.1", "--port", "0", "--db", s.db.c_str(),
              "--demo-exams-for-all", static_cast<char *>(nullptr));
        // Reached only when execl fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent, and the closed pipe tells the parent that no port is coming.
        _exit(127);
    }
    // The parent must drop its own write end: while it is open, the read below would wait for ever
    // if the child died without a word.
    close(fds[1]);
    std::string line;
    char c;
    // Reads byte by byte up to the first newline or the end of the pipe. This blocks until the
    // service has named its port.
    while (read(fds[0], &c, 1) == 1 && c != '\n')
        line += c;
    close(fds[0]);
    if (line.rfind("PORT ", 0) != 0)
        return false;
    // Skips the five characters of "PORT ": "PORT 40123" gives 40123. Text that is no number gives
    // 0, which counts as a failed start.
    s.port = std::atoi(line.c_str() + 5);
    return s.port > 0;
}

// Asks with SIGTERM first and polls for up to 50 x 100 ms, about five seconds, before SIGKILL. The
// pid goes back to -1, so a second call does nothing.
void stopService(Service &s)
{
    if (s.pid > 0) {
        kill(s.pid, SIGTERM);
        int status = 0;
        for (int i = 0; i < 50 && waitpid(s.pid, &status, WNOHANG) == 0; ++i)
            usleep(100000);
        kill(s.pid, SIGKILL);
        waitpid(s.pid, &status, 0);
        s.pid = -1;
    }
}

// The database lies in this folder, so this must come after checkDatabase().
void removeFolder(const Service &s)
{
    if (!s.folder.empty())
        std::system(("rm -rf '" + s.folder + "'").c_str());
}

// The totals of all learners. Threads write here only in Learner::flush(), under its lock; main
// reads them without the lock once every thread is joined.
struct Stats {
    std::map<std::string, std::vector<double>> latencies; // call -> milliseconds
    std::vector<std::string> errors;
    long uploads = 0;
    long starts = 0;
};

// One simulated learner, used by one thread. round() makes the calls in order, each going through
// finish(), which times and judges it; results gather in the object's own members without locking
// until flush() adds them to the shared Stats.
class Learner
{
public:
    // One kept connection per learner, as the program's own network access keeps one: a new
    // connection for every call ran the loopback out of ports (about 28,000, each held a minute
    // after it closes) in under a minute at full speed.
    Learner(int port, int index, Stats &stats) : m_port(port), m_index(index), m_stats(stats), m_client("127.0.0.1", port)
    {
        m_client.set_keep_alive(true);
        // Both limits are in seconds. They turn a stalled service into a recorded error, so that
        // the joins in main do not wait for ever.
        m_client.set_connection_timeout(10);
        m_client.set_read_timeout(30);
    }

    // One round; false when a call failed (recorded in the stats).
    bool round(int n)
    {
        const std::string email = "ogrenci" + std::to_string(m_index) + "-" + std::to_string(n) + "@sinif.okul";
        const std::string password = "sifre-" + std::to_string(n);
        json r;
        if (!call("signup", form({{"group", "student"}, {"user_fullname", "Öğrenci " + std::to_string(m_index)},
                                  {"email", email}, {"password", password}}), r))
            return false;
        if (!call("login", form({{"email", email}, {"password", password}, {"mac_address", "0x1a2b3c"},
                                 {"network_name", "sinif"}, {"os_name", "Linux"}, {"os_version", "6"},
                                 {"group", "student"}}), r))
            return false;
        // From here on headers() sends this token. It stays set after the round, so the next
        // round's sign-up and sign-in still carry the old one until it is replaced here.
        m_token = r["result"].value("token", std::string());
        // Only the success of this first listing is checked, not what it holds.
        if (!call("file/uploadedFiles", form({{"mac_address", "0x1a2b3c"}}), r))
            return false;
        const std::vector<std::string> names = {"odev" + std::to_string(n) + ".py", "deneme" + std::to_string(n) + ".py"};
        for (const std::string &name : names) {
            httplib::MultipartFormDataItems parts = {
                {"mac_address", "0x1a2b3c", "", ""},
                {"file", "print('merhaba " + name + "')\n", name, "text/x-python"},
                {"logs", "[\n]", "etkinlik.json", "application/json"}};
            if (!callMultipart("file/upload", parts, r))
                return false;
            // Counted only after a successful reply, because checkDatabase() expects exactly this
            // many stored files.
            ++m_uploads;
        }
        if (!call("file/uploadedFiles", form({{"mac_address", "0x1a2b3c"}}), r))
            return false;
        // A reply without a file list becomes an empty array, so the first name is then reported
        // as lost.
        const json files = r["result"].value("files", json::array());
        for (const std::string &name : names)
            if (std::find(files.begin(), files.end(), name) == files.end())
                return lost("yüklenen " + name + " listede yok");
        // Listing and starting share this path. The empty body makes it a listing, and call() uses
        // the body to tell the two apart in the statistics.
        if (!call("student/exams", std::string(), r, ""))
            return false;
        // Takes an exam with the expected name that has not been started; if several match, the
        // last one wins. -1 means none was found.
        long long examId = -1;
        for (const json &e : r["result"]["data"])
            if (e.value("exam_name", std::string()) == "Python'a Giriş Sınavı" && e["started_at"].is_null())
                examId = e["exam_id"].get<long long>();
        if (examId < 0)
            return lost("açık deneme sınavı listede yok");
        if (!call("student/exams", form({{"start_exam_id", std::to_string(examId)}}), r))
            return false;
        // Counted as soon as the start succeeds. If the picture or the submission then fails, the
        // database shows one more started exam than submissions, and the check reports that as
        // well.
        ++m_starts;
        const json question = r["result"]["data"]["question"];
        // The last argument says that the reply is a picture and not JSON, so finish() leaves r
        // untouched.
        if (!call("student/media/cubuk_grafik.png",
                  form({{"exam_id", std::to_string(examId)}, {"question_id", std::to_string(question["id"].get<long long>())}}),
                  r, "application/x-www-form-urlencoded", false))
            return false;
        httplib::MultipartFormDataItems answer = {
            {"mac_address", "0x1a2b3c", "", ""},
            {"finish_exam_id", std::to_string(examId), "", ""},
            {"file", "print(max(range(4)))\n", "Python'a Giriş Sınavı_cevap.py", "text/x-python"},
            {"logs", "[\n]", "Python'a Giriş Sınavı.json", "application/json"}};
        return callMultipart("student/exams", answer, r);
    }

    // Adds this learner's results to the shared totals. Call it once, after the last round:
    // nothing is emptied here, so a second call would count everything twice.
    void flush()
    {
        std::lock_guard<std::mutex> lock(m_mutex());
        for (auto &l : m_latencies)
            m_stats.latencies[l.first].insert(m_stats.latencies[l.first].end(), l.second.begin(), l.second.end());
        m_stats.errors.insert(m_stats.errors.end(), m_errors.begin(), m_errors.end());
        m_stats.uploads += m_uploads;
        m_stats.starts += m_starts;
    }

    // A static inside a function gives all learners the same mutex, and its first use is
    // thread-safe.
    static std::mutex &m_mutex()
    {
        static std::mutex m;
        return m;
    }

private:
    // Builds a URL-encoded body; names and values are escaped, so the pair email and x@y becomes
    // email=x%40y. An & goes before every field but the first.
    static std::string form(const std::vector<std::pair<std::string, std::string>> &fields)
    {
        std::string body;
        for (const auto &f : fields) {
            if (!body.empty())
                body += '&';
            body += httplib::detail::encode_query_param(f.first) + '=' + httplib::detail::encode_query_param(f.second);
        }
        return body;
    }

    // Before the first sign-in there is no token, and the request goes out without an
    // Authorization header.
    httplib::Headers headers() const
    {
        httplib::Headers h;
        if (!m_token.empty())
            h.emplace("Authorization", "Bearer " + m_token);
        return h;
    }

    // A fresh connection per call, as the program makes them.
    bool finish(const std::string &name, const httplib::Result &res, Clock::time_point start, json &out, bool isJson)
    {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        // Recorded before the reply is judged, so failed calls count in the latencies too, a
        // timeout with its full waiting time.
        m_latencies[name].push_back(ms);
        // No reply at all, such as a refused connection or a timeout; an HTTP error status is
        // handled next.
        if (!res)
            return lost(name + ": bağlantı hatası " + httplib::to_string(res.error()));
        if (res->status != 200)
            return lost(name + ": HTTP " + std::to_string(res->status) + " " + res->body.substr(0, 200));
        if (!isJson) {
            if (res->body.rfind("data:image/png;base64,", 0) != 0)
                return lost(name + ": resim değil");
            return true;
        }
        // With exceptions off, broken JSON gives a discarded value, which is no object and fails
        // the next test.
        out = json::parse(res->body, nullptr, false);
        // A missing "ok" reads as null and fails like false; only a JSON true passes.
        if (!out.is_object() || out.value("ok", json()) != json(true))
            return lost(name + ": " + res->body.substr(0, 200));
        return true;
    }

    bool call(const std::string &path, const std::string &body, json &out,
              const std::string &type = "application/x-www-form-urlencoded", bool isJson = true)
    {
        const auto start = Clock::now();
        const auto res = m_client.Post(("/api/v1/user/" + path).c_str(), headers(), body, type.c_str());
        // The name is the row in the printed table. All pictures share "exam media", and a start
        // is known by its form field; other calls keep their path.
        const std::string name = path.rfind("student/exams", 0) == 0 && body.find("start_exam_id") != std::string::npos
                                     ? "exam start"
                                     : path.rfind("student/media/", 0) == 0 ? "exam media" : path == "student/exams" ? "exam list" : path;
        return finish(name, res, start, out, isJson);
    }

    bool callMultipart(const std::string &path, const httplib::MultipartFormDataItems &parts, json &out)
    {
        const auto start = Clock::now();
        const auto res = m_client.Post(("/api/v1/user/" + path).c_str(), headers(), parts);
        // Of the multipart calls, only the submission goes to student/exams, so the path is enough
        // to name it.
        return finish(path == "student/exams" ? "exam submit" : path, res, start, out, true);
    }

    // Records the problem and returns false, so that a caller can report and leave in one
    // statement.
    bool lost(const std::string &what)
    {
        m_errors.push_back("öğrenci " + std::to_string(m_index) + ": " + what);
        return false;
    }

    int m_port;
    int m_index;
    Stats &m_stats;
    httplib::Client m_client;
    std::string m_token;
    std::map<std::string, std::vector<double>> m_latencies;
    std::vector<std::string> m_errors;
    long m_uploads = 0;
    long m_starts = 0;
};

// Nearest value by rank, without interpolation. Taken by value, so the sorting leaves the caller's
// order alone. For 100 values and p = 99 the index is 0.99 x 99 + 0.5 = 98.51, cut to 98; p = 100
// gives the largest. An empty list gives 0.
double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, size_t(p / 100.0 * double(v.size() - 1) + 0.5));
    return v[i];
}

// Checks the service's database after the run: each account that started the demo exam holds
// exactly one submission, and the uploads are all stored.
bool checkDatabase(const std::string &path, long uploads, long starts, std::vector<std::string> &errors)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        errors.push_back("veritabanı açılamadı");
        return false;
    }
    // Returns the first column of the first row, or -1 when the query fails. No expected count is
    // ever -1, so a broken query shows up as a mismatch.
    const auto scalar = [db](const char *sql) {
        sqlite3_stmt *st = nullptr;
        long long v = -1;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            v = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
        return v;
    };
    // The join limits the count to this run's learners and leaves out other accounts.
    const long long stored = scalar("SELECT COUNT(*) FROM cloud_files f JOIN users u ON u.id = f.user_id"
                                    " WHERE u.email LIKE 'ogrenci%@sinif.okul'");
    // The doubled quote is SQL's escape for the apostrophe in the exam's name.
    const long long started = scalar("SELECT COUNT(*) FROM exams e JOIN users u ON u.id = e.user_id"
                                     " WHERE u.email LIKE 'ogrenci%@sinif.okul' AND e.started_at IS NOT NULL AND e.demo = 1"
                                     " AND e.name = 'Python''a Giriş Sınavı'");
    const long long submitted = scalar("SELECT COUNT(*) FROM exam_submissions s JOIN users u ON u.id = s.user_id"
                                       " WHERE u.email LIKE 'ogrenci%@sinif.okul'");
    // Equal totals could hide a fault: with 10 exams started, one submitted twice and one not at
    // all still make 10 submissions. Grouping by learner and exam finds the double.
    const long long doubled = scalar("SELECT COUNT(*) FROM (SELECT exam_id FROM exam_submissions GROUP BY user_id, exam_id"
                                     " HAVING COUNT(*) > 1)");
    sqlite3_close(db);
    bool ok = true;
    if (stored != uploads) {
        errors.push_back("yüklenen " + std::to_string(uploads) + " dosyadan " + std::to_string(stored) + " tanesi kayıtlı");
        ok = false;
    }
    // All three must hold: the service and the clients agree on the starts, there is one
    // submission per start, and no exam was submitted twice.
    if (started != starts || submitted != started || doubled != 0) {
        errors.push_back("başlatılan " + std::to_string(started) + " sınav, " + std::to_string(submitted) + " teslim, "
                         + std::to_string(doubled) + " çift teslim (istemci " + std::to_string(starts) + " başlattı)");
        ok = false;
    }
    return ok;
}

} // namespace

// A TCP connection to the service from a loopback source address, not blocking; -1 on failure.
int connectFrom(const std::string &source, int port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return -1;
    sockaddr_in local{};
    // The port stays 0, so the system picks a free one; only the source address is fixed.
    local.sin_family = AF_INET;
    inet_pton(AF_INET, source.c_str(), &local.sin_addr);
    sockaddr_in remote{};
    remote.sin_family = AF_INET;
    remote.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
    // The bind must come first, since connect would otherwise choose the source address itself.
    // EINPROGRESS is the normal answer of a non-blocking connect.
    if (::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0
        || (::connect(fd, reinterpret_cast<sockaddr *>(&remote), sizeof remote) != 0 && errno != EINPROGRESS)) {
        ::close(fd);
        return -1;
    }
    // The connection may still be under way. The caller waits for it and owns the descriptor.
    return fd;
}

// One crowding address: `count` connections that send a request's start and then one header byte
// every two seconds, each opened again (after a short pause) when the service drops or refuses it.
class SlowAddress
{
public:
    // The thread starts at once and keeps a reference to stop, which must outlive this object; the
    // source text is copied.
    SlowAddress(int port, std::string source, int count, const std::atomic<bool> &stop)
        : m_thread([this, port, source, count, &stop] { run(port, source, count, stop); })
    {
    }
    // Only waits. The owner must set stop first, or this join never returns.
    ~SlowAddress() { m_thread.join(); }
    long opened() const { return m_opened; }
    long ended() const { return m_ended; }

private:
    void run(int port, const std::string &source, int count, const std::atomic<bool> &stop)
    {
        // One connection of the crowd: fd is -1 while closed, and next is the earliest time for
        // its next step. A fresh slot holds the clock's zero point, so it opens on the first pass.
        struct Slot {
            int fd = -1;
            Clock::time_point next;
        };
        std::vector<Slot> slots(static_cast<size_t>(count));
        while (!stop) {
            const auto now = Clock::now();
            for (Slot &slot : slots) {
                if (slot.fd < 0) {
                    if (now < slot.next)
                        continue;
                    slot.fd = connectFrom(source, port);
                    if (slot.fd < 0) {
                        // The socket could not even be set up. Try again in half a second, counted
                        // neither as opened nor as ended.
                        slot.next = now + std::chrono::milliseconds(500);
                        continue;
                    }
                    ++m_opened;
                    // Waits up to a second for the connection. The result is not looked at: a
                    // refused one is counted as opened here and as ended on a later pass.
                    pollfd p{slot.fd, POLLOUT, 0};
                    ::poll(&p, 1, 1000);
                    // The text stops inside a header value, so the service keeps waiting for the
                    // rest of the headers. The size minus one leaves out the terminating zero.
                    const char start[] = "POST /api/v1/user/login HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Yavas: ";
                    (void)::send(slot.fd, start, sizeof start - 1, MSG_NOSIGNAL);
                    slot.next = now + std::chrono::seconds(2);
                    continue;
                }
                char sink[4096];
                const ssize_t got = ::recv(slot.fd, sink, sizeof sink, MSG_DONTWAIT);
                // Only "nothing to read yet" keeps the connection. Zero means the service closed
                // it, other errors mean it broke, and any data is an answer to an unfinished
                // request, so a refusal.
                const bool gone = got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK) || got > 0;
                if (!gone && now >= slot.next) {
                    // A sent byte puts the next one two seconds off. A full send buffer leaves
                    // next as it is, so the following pass tries again; any other error marks the
                    // slot with the smallest time, which the test below takes as closed.
                    if (::send(slot.fd, "y", 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1)
                        slot.next = now + std::chrono::seconds(2);
                    else if (errno != EAGAIN && errno != EWOULDBLOCK)
                        slot.next = Clock::time_point::min();
                }
                if (gone || slot.next == Clock::time_point::min()) {
                    ::close(slot.fd);
                    slot.fd = -1;
                    ++m_ended;
                    slot.next = now + std::chrono::milliseconds(200);
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        // Connections still open at the end are closed without counting as dropped.
        for (Slot &slot : slots)
            if (slot.fd >= 0)
                ::close(slot.fd);
    }

    std::atomic<long> m_opened{0};
    std::atomic<long> m_ended{0};
    // Must stay the last member: members are built in order of declaration, and the thread uses
    // the counters as soon as it starts.
    std::thread m_thread;
};

// The crowd phase; true when the one-connection learner was served every time.
bool crowdPhase(int port, int seconds)
{
    // Declared before the crowd, so it is still there when the threads that refer to it are
    // joined.
    std::atomic<bool> stop{false};
    std::vector<std::unique_ptr<SlowAddress>> crowd;
    for (int a = 2; a <= 11; ++a)
        crowd.push_back(std::make_unique<SlowAddress>(port, "127.0.0." + std::to_string(a), 60, stop));
    // The crowd takes its places first.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    long calls = 0, refused = 0, failed = 0;
    std::vector<double> ms;
    std::string firstProblem;
    const auto end = Clock::now() + std::chrono::seconds(seconds);
    while (Clock::now() < end) {
        // One connection at a time, as one learner's program holds.
        httplib::Client client("127.0.0.1", port);
        client.set_connection_timeout(10);
        client.set_read_timeout(30);
        const auto start = Clock::now();
        auto res = client.Post("/api/v1/user/login", "email=ali.veli%40ornek.okul&password=talvo123",
                               "application/x-www-form-urlencoded");
        std::string token;
        if (res && res->status == 200) {
            const json j = json::parse(res->body, nullptr, false);
            token = j.is_object() ? j["result"].value("token", std::string()) : std::string();
            // Replaces the sign-in's result, so the verdict below is about the listing when the
            // sign-in worked and about the sign-in when it did not.
            res = client.Post("/api/v1/user/file/uploadedFiles", {{"Authorization", "Bearer " + token}}, "",
                              "application/x-www-form-urlencoded");
        }
        // One sample covers the whole round, sign-in and listing together.
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        ++calls;
        if (!res) {
            ++failed;
            if (firstProblem.empty())
                firstProblem = "bağlantı hatası " + httplib::to_string(res.error());
        } else if (res->status != 200) {
            ++refused;
            if (firstProblem.empty())
                firstProblem = "HTTP " + std::to_string(res->status) + " " + res->body.substr(0, 160);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    }
    // Must be set before crowd.clear(), whose destructors wait for the threads to see it.
    stop = true;
    long opened = 0, ended = 0;
    for (const auto &c : crowd) {
        opened += c->opened();
        ended += c->ended();
    }
    crowd.clear();
    std::printf("crowd: 10 addresses x 60 slow connections for %d s (%ld opened, %ld dropped or refused); "
                "one learner from 127.0.0.1: %ld sign-in + file list rounds, %ld refused, %ld failed; "
                "p50 %.1f ms, p99 %.1f ms, max %.1f ms\n",
                seconds, opened, ended, calls, refused, failed, percentile(ms, 50), percentile(ms, 99),
                percentile(ms, 100));
    if (!firstProblem.empty())
        std::printf("  learner's first problem: %s\n", firstProblem.c_str());
    // At least one round is needed, so a phase without calls does not pass.
    return calls > 0 && refused == 0 && failed == 0;
}

// Runs the class, then the crowd, then stops the service and checks its database. The order
// matters: the crowd needs the running service, and the folder goes last.
int main(int argc, char **argv)
{
    const char *envLearners = std::getenv("TALVO_LOAD_LEARNERS");
    const char *envSeconds = std::getenv("TALVO_LOAD_SECONDS");
    // An argument wins over the variable, and the variable over the default. Text that is no
    // number counts as 0, which gives no rounds and so exit code 1.
    const int learners = argc > 1 ? std::atoi(argv[1]) : envLearners ? std::atoi(envLearners) : 40;
    const int seconds = argc > 2 ? std::atoi(argv[2]) : envSeconds ? std::atoi(envSeconds) : 60;
    // A write to a closed connection then returns an error instead of ending the program. The
    // setting passes through exec, so the service starts with it too.
    signal(SIGPIPE, SIG_IGN);

    Service service;
    if (!startService(service)) {
        std::fprintf(stderr, "bench_ServiceLoad: the service did not start\n");
        stopService(service);
        removeFolder(service);
        return 1;
    }

    // Each learner runs whole rounds until the time is up; a failed call ends that learner.
    Stats stats;
    std::atomic<long> rounds {0};
    const auto begin = Clock::now();
    const auto deadline = begin + std::chrono::seconds(seconds);
    std::vector<std::thread> threads;
    for (int i = 0; i < learners; ++i) {
        // The index is captured by value because the loop goes on changing it; the rest is shared
        // by reference and outlives the threads, which are joined below.
        threads.emplace_back([&, i] {
            Learner learner(service.port, i, stats);
            // The time is checked only between rounds: a round that has begun is finished, so that
            // no exam is left unsubmitted just because time ran out.
            for (int n = 0; Clock::now() < deadline; ++n) {
                if (!learner.round(n))
                    break;
                ++rounds;
            }
            // Reached after a failed round too, so its errors and counts are not lost.
            learner.flush();
        });
    }
    for (std::thread &t : threads)
        t.join();
    // Measured after the last learner has finished, so the throughput uses the real duration and
    // not the requested one.
    const double elapsed = std::chrono::duration<double>(Clock::now() - begin).count();
    // A third of the load time, held between 5 and 20 seconds: 60 gives 20, 30 gives 10 and 6
    // gives 5.
    const int crowdSeconds = std::max(5, std::min(20, seconds / 3));
    const bool learnerServed = crowdPhase(service.port, crowdSeconds);
    stopService(service);
    std::vector<std::string> errors = stats.errors;
    // The result is not needed here: each mismatch is added to errors, which decides the exit
    // code.
    checkDatabase(service.db, stats.uploads, stats.starts, errors);
    removeFolder(service);

    std::vector<double> all;
    for (const auto &l : stats.latencies)
        all.insert(all.end(), l.second.begin(), l.second.end());
    std::printf("%d learners for %.0f s: %ld rounds, %zu calls (%.0f calls/s), %ld uploads, %ld exams started "
                "and submitted, %zu errors\n",
                learners, elapsed, rounds.load(), all.size(), double(all.size()) / elapsed, stats.uploads, stats.starts,
                errors.size());
    std::printf("  %-20s %8s %9s %9s %9s\n", "call", "count", "p50 ms", "p99 ms", "max ms");
    for (const auto &l : stats.latencies)
        std::printf("  %-20s %8zu %9.1f %9.1f %9.1f\n", l.first.c_str(), l.second.size(), percentile(l.second, 50),
                    percentile(l.second, 99), percentile(l.second, 100));
    std::printf("  %-20s %8zu %9.1f %9.1f %9.1f\n", "all", all.size(), percentile(all, 50), percentile(all, 99),
                percentile(all, 100));
    // Prints the first 20 at most; the summary line above has the full number.
    for (size_t i = 0; i < errors.size() && i < 20; ++i)
        std::printf("  error: %s\n", errors[i].c_str());
    return errors.empty() && rounds > 0 && learnerServed ? 0 : 1;
}
