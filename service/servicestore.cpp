/*
 * Keeps learners, their institutions and teachers, and their sign-in tokens in an SQLite database
 * reached over one connection. Opening the store prepares that connection, creates missing tables
 * and, when there are no users, adds the demo learner. SQL goes through Statement, which turns
 * SQLite errors into exceptions, and the queries run under the store's mutex. A sign-in goes from
 * the password check to a new token, and later requests are matched to a user by the hash of that
 * token. Passwords are kept as salted, slow hashes and tokens as plain digests, so neither can be
 * read back from the database.
 */
#include "servicestore.h"

#include "namerules.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>
#include <vector>

namespace {

// Two lowercase digits per byte, high half first and zero-padded: the bytes 0x0B 0xAF give "0baf".
// The result is therefore exactly 2 * n characters long.
std::string hex(const unsigned char *data, size_t n)
{
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (size_t i = 0; i < n; ++i) {
        out.push_back(digits[data[i] >> 4]);
        out.push_back(digits[data[i] & 0x0F]);
    }
    return out;
}

// The argument counts random bytes, not characters: 16 gives 32 hex digits. It throws when the
// generator fails, so a predictable salt or token is never handed out.
std::string randomHex(size_t bytes)
{
    std::vector<unsigned char> buf(bytes);
    if (RAND_bytes(buf.data(), static_cast<int>(bytes)) != 1)
        throw std::runtime_error("no random bytes");
    return hex(buf.data(), bytes);
}

// The count is not stored with the users, so changing it makes the existing password hashes stop
// matching.
constexpr int kIterations = 20000;

// PBKDF2 with HMAC-SHA-256, giving 32 bytes as 64 hex digits. The salt goes in as its hex text,
// not decoded to bytes; sign-up and sign-in must both keep to that to get the same hash.
std::string passwordHash(const std::string &password, const std::string &salt)
{
    unsigned char out[32];
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char *>(salt.data()), static_cast<int>(salt.size()),
                          kIterations, EVP_sha256(), sizeof out, out)
        != 1)
        throw std::runtime_error("password hash failed");
    return hex(out, sizeof out);
}

// The stored address as lookups compare it: in the form NameRules gives, so rows written before
// addresses were normalised (any case, either Unicode form) are still found.
const char kEmailMatches[] = "talvo_email(email) = ?";

// Lets SQL apply NameRules::emailKey to a column. NULL stays NULL and so matches no address.
void emailKeyFunction(sqlite3_context *context, int, sqlite3_value **values)
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_value_text(values[0]));
    if (!text) {
        sqlite3_result_null(context);
        return;
    }
    // The length is asked for after sqlite3_value_text, which may convert the value and change its
    // size.
    const std::string key = NameRules::emailKey(std::string(text, static_cast<size_t>(sqlite3_value_bytes(values[0]))));
    // SQLITE_TRANSIENT makes SQLite copy the key, which is gone when this function returns.
    sqlite3_result_text(context, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

} // namespace

std::string ServiceStore::normalEmail(const std::string &email)
{
    return NameRules::emailKey(email);
}

// Compiles only the first statement of the text; scripts with several go through exec(). On
// failure SQLite leaves m_stmt null, so nothing is lost although the destructor does not run.
ServiceStore::Statement::Statement(sqlite3 *db, const std::string &sql)
{
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &m_stmt, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("SQL: ") + sqlite3_errmsg(db));
}

ServiceStore::Statement::~Statement()
{
    sqlite3_finalize(m_stmt);
}

// Parameters count from 1, while the columns read back count from 0. The text is copied, so a
// temporary such as a fresh hash may be bound.
ServiceStore::Statement &ServiceStore::Statement::bind(int index, const std::string &text)
{
    sqlite3_bind_text(m_stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
}

ServiceStore::Statement &ServiceStore::Statement::bind(int index, std::int64_t value)
{
    sqlite3_bind_int64(m_stmt, index, value);
    return *this;
}

ServiceStore::Statement &ServiceStore::Statement::bindNull(int index)
{
    sqlite3_bind_null(m_stmt, index);
    return *this;
}

// True when a row is ready to read, false when the statement has finished. An INSERT, UPDATE or
// DELETE takes effect only through this call; binding alone changes nothing.
bool ServiceStore::Statement::step()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    throw std::runtime_error(std::string("SQL: ") + sqlite3_errmsg(sqlite3_db_handle(m_stmt)));
}

// NULL reads as an empty string here and as 0 in integer(); where the difference matters, ask
// isNull() first.
std::string ServiceStore::Statement::text(int column) const
{
    const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return p ? std::string(p, static_cast<size_t>(sqlite3_column_bytes(m_stmt, column))) : std::string();
}

std::int64_t ServiceStore::Statement::integer(int column) const
{
    return sqlite3_column_int64(m_stmt, column);
}

bool ServiceStore::Statement::isNull(int column) const
{
    return sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

ServiceStore::ServiceStore(const std::string &path)
{
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr)
        != SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails: the message has to be read from
        // it before it is closed, and it must be closed here because the destructor does not run
        // after a throwing constructor.
        const std::string why = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
        throw std::runtime_error("cannot open " + path + ": " + why);
    }
    // Waits up to 5 seconds for a lock held by another connection before a statement fails as
    // busy.
    sqlite3_busy_timeout(m_db, 5000);
    // The address lookups name this function in their SQL, so it must be registered on the
    // connection before the first of them is compiled.
    sqlite3_create_function_v2(m_db, "talvo_email", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, emailKeyFunction,
                               nullptr, nullptr, nullptr);
    std::lock_guard<Mutex> lock(m_mutex);
    // SQLite leaves the REFERENCES clauses unchecked unless this is set, and the setting belongs
    // to the connection, so it is needed at every opening.
    exec("PRAGMA foreign_keys = ON");
    // A write-ahead log syncs one file per commit instead of the database and its rollback journal:
    // the kept first answers made every changing request a second commit.
    exec("PRAGMA journal_mode = WAL");
    createSchema();
    seedDemo();
}

ServiceStore::~ServiceStore()
{
    sqlite3_close(m_db);
}

// Runs one or more statements separated by semicolons and ignores rows they return. SQLite
// allocates the error text, so it is copied before being freed.
void ServiceStore::exec(const std::string &sql)
{
    char *error = nullptr;
    if (sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string why = error ? error : "unknown";
        sqlite3_free(error);
        throw std::runtime_error("SQL: " + why);
    }
}

bool ServiceStore::hasColumn(const std::string &table, const std::string &column)
{
    Statement st(m_db, "SELECT 1 FROM pragma_table_info(?) WHERE name = ?");
    st.bind(1, table).bind(2, column);
    return st.step();
}

// Runs at every opening. IF NOT EXISTS leaves an existing table as it is, so a column added to
// this text does not reach older databases. The default of tokens.created is UTC text such as
// "2024-05-01 10:00:00", whose alphabetical order is its order in time.
void ServiceStore::createSchema()
{
    exec("CREATE TABLE IF NOT EXISTS institutions (id INTEGER PRIMARY KEY, name TEXT NOT NULL);"
         "CREATE TABLE IF NOT EXISTS teachers (id INTEGER PRIMARY KEY, name TEXT NOT NULL,"
         " institution_id INTEGER REFERENCES institutions(id));"
         "CREATE TABLE IF NOT EXISTS users (id INTEGER PRIMARY KEY, email TEXT NOT NULL UNIQUE,"
         " fullname TEXT NOT NULL, grp TEXT NOT NULL, password_hash TEXT NOT NULL, salt TEXT NOT NULL,"
         " institution_id INTEGER REFERENCES institutions(id), teacher_id INTEGER REFERENCES teachers(id));"
         "CREATE TABLE IF NOT EXISTS tokens (token_hash TEXT PRIMARY KEY,"
         " user_id INTEGER NOT NULL REFERENCES users(id), created TEXT NOT NULL DEFAULT (datetime('now')));");
}

void ServiceStore::seedDemo()
{
    Statement count(m_db, "SELECT COUNT(*) FROM users");
    count.step();
    // One existing user is enough to skip the seeding, so a restart adds no second demo learner.
    if (count.integer(0) > 0)
        return;
    Statement inst(m_db, "INSERT INTO institutions (name) VALUES (?)");
    inst.bind(1, std::string(demo::kInstitution)).step();
    // Must be read before the next INSERT, which replaces the connection's last id.
    const std::int64_t institutionId = lastInsertId();
    Statement teacher(m_db, "INSERT INTO teachers (name, institution_id) VALUES (?, ?)");
    teacher.bind(1, std::string(demo::kTeacher)).bind(2, institutionId).step();
    const std::int64_t teacherId = lastInsertId();
    const std::string salt = randomHex(16);
    Statement user(m_db, "INSERT INTO users (email, fullname, grp, password_hash, salt, institution_id, teacher_id)"
                         " VALUES (?, ?, 'student', ?, ?, ?, ?)");
    user.bind(1, std::string(demo::kLearnerEmail))
        .bind(2, std::string(demo::kLearnerName))
        .bind(3, passwordHash(demo::kLearnerPassword, salt))
        .bind(4, salt)
        .bind(5, institutionId)
        .bind(6, teacherId)
        .step();
}

// Expects a statement that is bound but not yet stepped, with its columns in the order of
// kUserColumns. A NULL institution or teacher leaves that field unset.
std::optional<ServiceStore::User> ServiceStore::readUser(Statement &st)
{
    if (!st.step())
        return std::nullopt;
    User u;
    u.id = st.integer(0);
    u.email = st.text(1);
    u.fullName = st.text(2);
    u.group = st.text(3);
    if (!st.isNull(4))
        u.institutionId = st.integer(4);
    if (!st.isNull(5))
        u.teacherId = st.integer(5);
    return u;
}

namespace {
// The column order is what readUser() reads by number, and the trailing space separates the WHERE
// added by the callers.
const char kUserColumns[] = "SELECT id, email, fullname, grp, institution_id, teacher_id FROM users ";
}

std::optional<ServiceStore::User> ServiceStore::userByEmail(const std::string &email)
{
    std::lock_guard<Mutex> lock(m_mutex);
    Statement st(m_db, std::string(kUserColumns) + "WHERE " + kEmailMatches);
    st.bind(1, normalEmail(email));
    return readUser(st);
}

std::optional<ServiceStore::User> ServiceStore::userById(std::int64_t id)
{
    std::lock_guard<Mutex> lock(m_mutex);
    Statement st(m_db, std::string(kUserColumns) + "WHERE id = ?");
    st.bind(1, id);
    return readUser(st);
}

std::optional<ServiceStore::User> ServiceStore::userForToken(const std::string &token)
{
    if (token.empty())
        return std::nullopt;
    std::lock_guard<Mutex> lock(m_mutex);
    // A token counts only while its creation is later than now shifted by tokenAge(): with a shift
    // of one day back, one made 23 hours ago is found and one made 25 hours ago is not.
    Statement st(m_db, std::string(kUserColumns)
                           + "WHERE id = (SELECT user_id FROM tokens WHERE token_hash = ? AND created > datetime('now', ?))");
    st.bind(1, hashToken(token)).bind(2, tokenAge());
    return readUser(st);
}

// Holds the mutex only while reading the row, so the slow hashing does not hold up other requests.
// An unknown address and a wrong password give the same empty result.
std::optional<ServiceStore::User> ServiceStore::checkPassword(const std::string &email, const std::string &password)
{
    std::string hash, salt;
    std::int64_t id = 0;
    bool found = false;
    {
        std::lock_guard<Mutex> lock(m_mutex);
        Statement st(m_db, std::string("SELECT id, password_hash, salt FROM users WHERE ") + kEmailMatches);
        st.bind(1, normalEmail(email));
        if (st.step()) {
            found = true;
            id = st.integer(0);
            hash = st.text(1);
            salt = st.text(2);
        }
    }
    if (!found) {
        // The same work as for an account, with a salt no account has.
        static const std::string unknownSalt = randomHex(16);
        (void)passwordHash(password, unknownSalt);
        return std::nullopt;
    }
    const std::string given = passwordHash(password, salt);
    // CRYPTO_memcmp takes the same time wherever the first difference lies. It reads hash.size()
    // bytes from both sides, so the lengths are compared first.
    if (given.size() != hash.size() || CRYPTO_memcmp(given.data(), hash.data(), hash.size()) != 0)
        return std::nullopt;
    return userById(id);
}

// Gives the new id, or none when the address is taken. The hash is computed before locking; the
// check, the insert and the reading of the id share one lock, so no other thread using this store
// can come between them.
std::optional<std::int64_t> ServiceStore::addUser(const std::string &email, const std::string &fullName,
                                                  const std::string &password, const std::string &group,
                                                  std::optional<std::int64_t> institutionId,
                                                  std::optional<std::int64_t> teacherId)
{
    const std::string salt = randomHex(16);
    const std::string hash = passwordHash(password, salt);
    std::lock_guard<Mutex> lock(m_mutex);
    const std::string stored = normalEmail(email);
    Statement exists(m_db, std::string("SELECT 1 FROM users WHERE ") + kEmailMatches);
    exists.bind(1, stored);
    if (exists.step())
        return std::nullopt;
    Statement st(m_db, "INSERT INTO users (email, fullname, grp, password_hash, salt, institution_id, teacher_id)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?)");
    st.bind(1, stored).bind(2, fullName).bind(3, group).bind(4, hash).bind(5, salt);
    if (institutionId)
        st.bind(6, *institutionId);
    else
        st.bindNull(6);
    if (teacherId)
        st.bind(7, *teacherId);
    else
        st.bindNull(7);
    st.step();
    return lastInsertId();
}

// The caller gets the only copy of the token, 64 hex digits; the table keeps its hash. Expired
// rows of all users are removed on the way, with the exact opposite of the test in userForToken().
std::string ServiceStore::issueToken(std::int64_t userId)
{
    const std::string token = randomHex(32);
    std::lock_guard<Mutex> lock(m_mutex);
    Statement expired(m_db, "DELETE FROM tokens WHERE created <= datetime('now', ?)");
    expired.bind(1, tokenAge()).step();
    Statement st(m_db, "INSERT INTO tokens (token_hash, user_id) VALUES (?, ?)");
    st.bind(1, hashToken(token)).bind(2, userId).step();
    return token;
}

void ServiceStore::revokeToken(const std::string &token)
{
    std::lock_guard<Mutex> lock(m_mutex);
    Statement st(m_db, "DELETE FROM tokens WHERE token_hash = ?");
    st.bind(1, hashToken(token)).step();
}

// Swaps the hash in the existing row, so the earlier token stops working at once. The creation
// time stays, so renewing does not lengthen the session. It takes the hash because the token
// itself is not kept.
std::optional<std::string> ServiceStore::renewToken(const std::string &tokenHash)
{
    std::lock_guard<Mutex> lock(m_mutex);
    const std::string token = randomHex(32);
    Statement st(m_db, "UPDATE tokens SET token_hash = ? WHERE token_hash = ? AND created > datetime('now', ?)");
    st.bind(1, hashToken(token)).bind(2, tokenHash).bind(3, tokenAge()).step();
    // No row changes when the session was revoked or has expired; the new token then belongs to
    // nothing and is dropped. The count is that of the connection's latest change, so it is read
    // under the same lock.
    if (sqlite3_changes(m_db) != 1)
        return std::nullopt;
    return token;
}

std::optional<std::string> ServiceStore::institutionName(std::int64_t id)
{
    std::lock_guard<Mutex> lock(m_mutex);
    Statement st(m_db, "SELECT name FROM institutions WHERE id = ?");
    st.bind(1, id);
    if (!st.step())
        return std::nullopt;
    return st.text(0);
}

std::optional<std::string> ServiceStore::teacherName(std::int64_t id)
{
    std::lock_guard<Mutex> lock(m_mutex);
    Statement st(m_db, "SELECT name FROM teachers WHERE id = ?");
    st.bind(1, id);
    if (!st.step())
        return std::nullopt;
    return st.text(0);
}

// Unsalted, so the same token always gives the same hash and can be looked up by the table's
// primary key. A fast digest is enough for 32 random bytes, which cannot be guessed as a password
// can.
std::string ServiceStore::hashToken(const std::string &token)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char *>(token.data()), token.size(), digest);
    return hex(digest, sizeof digest);
}
