#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>

// The service's SQLite storage: accounts, institutions, teachers and issued tokens; the cloud and
// exam areas add their own tables through schema() of their routes. One connection, used under
// the store's mutex (the HTTP server answers on several threads). The mutex may be taken again
// by the thread that holds it: a request whose work and kept answer commit together holds it
// around the whole of its handler.
class ServiceStore
{
public:
    // Opens or creates the database; on first start writes the schema and the demo data.
    // Throws std::runtime_error when the file cannot be opened.
    explicit ServiceStore(const std::string &path);
    ~ServiceStore();
    ServiceStore(const ServiceStore &) = delete;
    ServiceStore &operator=(const ServiceStore &) = delete;

    using Mutex = std::recursive_mutex;
    Mutex &mutex() { return m_mutex; }
    sqlite3 *db() { return m_db; }

    // Runs SQL without parameters (schema); throws on error. Caller holds the mutex.
    void exec(const std::string &sql);
    // Whether the table has the column (databases made by older versions). Caller holds the mutex.
    bool hasColumn(const std::string &table, const std::string &column);

    // A prepared statement whose values are always bound; finalised on destruction.
    class Statement
    {
    public:
        Statement(sqlite3 *db, const std::string &sql); // throws on a bad statement
        ~Statement();
        Statement(const Statement &) = delete;
        Statement &operator=(const Statement &) = delete;
        Statement &bind(int index, const std::string &text);
        Statement &bind(int index, std::int64_t value);
        Statement &bindNull(int index);
        bool step();       // true while a row is there; throws on error
        std::string text(int column) const;
        std::int64_t integer(int column) const;
        bool isNull(int column) const;

    private:
        sqlite3_stmt *m_stmt = nullptr;
    };
    Statement prepare(const std::string &sql) { return Statement(m_db, sql); }
    std::int64_t lastInsertId() const { return sqlite3_last_insert_rowid(m_db); }

    struct User {
        std::int64_t id = 0;
        std::string email;
        std::string fullName;
        std::string group;
        std::optional<std::int64_t> institutionId;
        std::optional<std::int64_t> teacherId;
    };

    // The account calls; each takes the mutex itself.
    std::optional<User> userByEmail(const std::string &email);
    std::optional<User> userById(std::int64_t id);
    // The user of a bearer token the service issued and whose lifetime has not run out, none
    // for any other text (an expired token is refused as an unknown one).
    std::optional<User> userForToken(const std::string &token);
    // The account when the password matches. An unknown address costs the same hashing work as
    // a known one, so the answer's time does not tell whether the account exists.
    std::optional<User> checkPassword(const std::string &email, const std::string &password);
    // New account; none when the e-mail is taken.
    std::optional<std::int64_t> addUser(const std::string &email, const std::string &fullName,
                                        const std::string &password, const std::string &group,
                                        std::optional<std::int64_t> institutionId = std::nullopt,
                                        std::optional<std::int64_t> teacherId = std::nullopt);
    // A fresh random token for the user; only its hash is stored. Older tokens of the account
    // stay valid until they expire: the same learner may be signed in from a second instance of
    // the program or another computer. Expired tokens of every account are dropped here.
    std::string issueToken(std::int64_t userId);
    // The token no longer signs anyone in.
    void revokeToken(const std::string &token);
    // The session of the token with this hash, if still valid, gets a fresh token in its place
    // (the old one no longer signs in; the session's lifetime is unchanged); none when the
    // session was closed or has expired. Caller holds the mutex.
    std::optional<std::string> renewToken(const std::string &tokenHash);
    // How long an issued token is valid (default 30 days).
    void setTokenLifetimeDays(int days) { m_tokenSeconds = static_cast<std::int64_t>(days) * 86400; }
    std::optional<std::string> institutionName(std::int64_t id);
    std::optional<std::string> teacherName(std::int64_t id);

    static std::string hashToken(const std::string &token);
    // An e-mail address as accounts are stored and looked up by: surrounding blanks dropped,
    // normal form C, case folded (" Ali@Example.com " is "ali@example.com"; see NameRules).
    static std::string normalEmail(const std::string &email);

private:
    void createSchema();
    void seedDemo();
    std::optional<User> readUser(Statement &st);

    // The modifier of datetime('now', ?) that gives the oldest creation time still valid.
    std::string tokenAge() const { return "-" + std::to_string(m_tokenSeconds) + " seconds"; }

    sqlite3 *m_db = nullptr;
    Mutex m_mutex;
    std::int64_t m_tokenSeconds = 30 * 86400;
};

// The demo account that exists from the first start (also named in README.md).
namespace demo {
inline constexpr char kLearnerName[] = "Ali Veli";
inline constexpr char kLearnerEmail[] = "ali.veli@ornek.okul";
inline constexpr char kLearnerPassword[] = "talvo123";
inline constexpr char kInstitution[] = "Talvo Örnek Okulu";
inline constexpr char kTeacher[] = "Ayşe Yılmaz";
} // namespace demo
