// The cloud area: the learner's file box (upload, list, download, removal) and the assignments
// sent to a teacher. Files are kept per account, byte for byte; assignments per teacher.
#include "namerules.h"
#include "servicecontext.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

using json = ServiceContext::json;

void createSchema(ServiceStore &store)
{
    std::lock_guard<ServiceStore::Mutex> lock(store.mutex());
    store.exec("CREATE TABLE IF NOT EXISTS cloud_files (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL"
               " REFERENCES users(id), name TEXT NOT NULL, content BLOB NOT NULL, log_name TEXT, log BLOB,"
               " uploaded_at TEXT NOT NULL DEFAULT (datetime('now')), UNIQUE (user_id, name));"
               "CREATE TABLE IF NOT EXISTS assignments (id INTEGER PRIMARY KEY, teacher_id INTEGER NOT NULL"
               " REFERENCES teachers(id), student_id INTEGER NOT NULL REFERENCES users(id),"
               " file_name TEXT NOT NULL, content BLOB NOT NULL, sent_at TEXT NOT NULL DEFAULT (datetime('now')));");
    // Databases made before a download was sent in pieces: each replacement of a file counts up,
    // so that a download that meets one ends rather than mixing two files.
    if (!store.hasColumn("cloud_files", "version"))
        store.exec("ALTER TABLE cloud_files ADD COLUMN version INTEGER NOT NULL DEFAULT 0");
}

// A download leaves in pieces of this size, each read from the database when the connection
// takes it: a learner who reads nothing holds one piece, not copies of the whole file.
constexpr std::size_t kPieceBytes = 64u * 1024u;

// The byte length of a stored file, read without copying it. Caller holds the mutex.
bool storedSize(ServiceStore &store, std::int64_t rowId, std::size_t &size)
{
    sqlite3_blob *blob = nullptr;
    const bool ok = sqlite3_blob_open(store.db(), "main", "cloud_files", "content", rowId, 0, &blob) == SQLITE_OK;
    size = ok ? static_cast<std::size_t>(sqlite3_blob_bytes(blob)) : 0;
    sqlite3_blob_close(blob);
    return ok;
}

// A piece of a stored file; false when the file was removed or replaced since `version`.
bool readPiece(ServiceStore &store, std::int64_t rowId, std::int64_t version, std::size_t offset, std::size_t length,
               std::string &out)
{
    std::lock_guard<ServiceStore::Mutex> lock(store.mutex());
    auto now = store.prepare("SELECT version FROM cloud_files WHERE id = ?");
    now.bind(1, rowId);
    if (!now.step() || now.integer(0) != version)
        return false;
    sqlite3_blob *blob = nullptr;
    if (sqlite3_blob_open(store.db(), "main", "cloud_files", "content", rowId, 0, &blob) != SQLITE_OK) {
        sqlite3_blob_close(blob);
        return false;
    }
    const std::size_t size = static_cast<std::size_t>(sqlite3_blob_bytes(blob));
    bool ok = offset <= size;
    if (ok) {
        out.resize(std::min(length, size - offset));
        ok = out.empty()
            || sqlite3_blob_read(blob, &out[0], static_cast<int>(out.size()), static_cast<int>(offset)) == SQLITE_OK;
    }
    sqlite3_blob_close(blob);
    return ok;
}

// The file name at the end of the raw request target, decoded as the client encodes it
// (percent escapes; "+" is a blank).
std::string nameFromTarget(const std::string &target, const std::string &prefix)
{
    std::string raw = target.substr(std::string(ServiceContext::kPrefix).size() + prefix.size());
    const size_t query = raw.find('?');
    if (query != std::string::npos)
        raw.erase(query);
    std::string out;
    for (size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < raw.size() && std::isxdigit(static_cast<unsigned char>(raw[i + 1]))
                   && std::isxdigit(static_cast<unsigned char>(raw[i + 2]))) {
            out += static_cast<char>(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

const ServiceContext::Part *findFilePart(const std::vector<ServiceContext::Part> &parts, const std::string &name)
{
    for (const auto &p : parts)
        if (p.name == name && p.hasFileName)
            return &p;
    return nullptr;
}

std::string plainField(const std::vector<ServiceContext::Part> &parts, const std::string &name)
{
    for (const auto &p : parts)
        if (p.name == name && !p.hasFileName)
            return p.content;
    return std::string();
}

// The bytes an account's box holds: its files with their logs, less the file of the given name
// (which an upload of that name replaces). Files sent to the teacher are counted apart: the
// learner cannot remove them, so they must not fill the box. Caller holds the mutex.
std::int64_t heldBytes(ServiceStore &store, std::int64_t userId, const std::string &replacedName)
{
    auto files = store.prepare("SELECT COALESCE(SUM(LENGTH(CAST(content AS BLOB)) + COALESCE(LENGTH(CAST(log AS BLOB)), 0)"
                               " + LENGTH(CAST(name AS BLOB))), 0) FROM cloud_files WHERE user_id = ? AND name <> ?");
    files.bind(1, userId).bind(2, replacedName);
    files.step();
    return files.integer(0);
}

// The bytes of the files an account sent to teachers. Caller holds the mutex.
std::int64_t sentBytes(ServiceStore &store, std::int64_t userId)
{
    auto sent = store.prepare("SELECT COALESCE(SUM(LENGTH(CAST(content AS BLOB)) + LENGTH(CAST(file_name AS BLOB))), 0)"
                              " FROM assignments WHERE student_id = ?");
    sent.bind(1, userId);
    sent.step();
    return sent.integer(0);
}

std::string megabytes(std::int64_t bytes)
{
    return std::to_string(bytes / (1024 * 1024)) + " MB";
}

std::string quotaText(std::int64_t quotaBytes)
{
    return "Bulut kutunuz dolu: hesabınız en çok " + megabytes(quotaBytes)
        + " dosya tutabilir. Yer açmak için kutunuzdan dosya siliniz.";
}

std::string sentQuotaText(std::int64_t quotaBytes)
{
    return "Öğretmeninize en çok " + megabytes(quotaBytes)
        + " dosya gönderebilirsiniz ve bu sınıra ulaştınız. Gönderilen dosyalar bulut kutunuzdan ayrı tutulur; "
          "yeni bir dosya göndermek için öğretmeninizle görüşünüz.";
}

} // namespace

void registerCloudRoutes(httplib::Server &server, ServiceContext &ctx)
{
    createSchema(ctx.store);

    ctx.post(server, "file/upload", [&ctx](const httplib::Request &req, httplib::Response &res) {
        const auto user = ctx.authorize(req, res);
        if (!user)
            return;
        std::vector<ServiceContext::Part> parts;
        if (!ServiceContext::multipart(req, parts)) {
            ServiceContext::refuse(res, "Gönderilen veri okunamadı.");
            return;
        }
        const ServiceContext::Part *file = findFilePart(parts, "file");
        if (!file) {
            ServiceContext::refuse(res, "Yüklenecek dosya bulunamadı.");
            return;
        }
        std::string name, why;
        if (!NameRules::fileName(file->fileName, name, why)) {
            ServiceContext::refuse(res, why);
            return;
        }
        const ServiceContext::Part *logs = findFilePart(parts, "logs");
        std::string logName;
        if (logs && !NameRules::fileName(logs->fileName, logName, why)) {
            ServiceContext::refuse(res, why);
            return;
        }
        std::lock_guard<ServiceStore::Mutex> lock(ctx.store.mutex());
        const std::int64_t adding = static_cast<std::int64_t>(file->content.size() + name.size()
                                                              + (logs ? logs->content.size() : 0));
        if (heldBytes(ctx.store, user->id, name) + adding > ctx.quotaBytes) {
            ServiceContext::refuse(res, quotaText(ctx.quotaBytes), 413);
            return;
        }
        // A file of the same name is replaced: the box holds the latest upload.
        auto st = ctx.store.prepare("INSERT INTO cloud_files (user_id, name, content, log_name, log) VALUES (?, ?, ?, ?, ?)"
                                    " ON CONFLICT (user_id, name) DO UPDATE SET content = excluded.content,"
                                    " log_name = excluded.log_name, log = excluded.log, uploaded_at = datetime('now'),"
                                    " version = cloud_files.version + 1");
        st.bind(1, user->id).bind(2, name).bind(3, file->content);
        if (logs)
            st.bind(4, logName).bind(5, logs->content);
        else
            st.bindNull(4).bindNull(5);
        st.step();
        ServiceContext::ok(res, {{"message", name + " adlı dosya yüklendi."}});
    });

    ctx.post(server, "file/uploadedFiles", [&ctx](const httplib::Request &req, httplib::Response &res) {
        const auto user = ctx.authorize(req, res);
        if (!user)
            return;
        json files = json::array();
        std::lock_guard<ServiceStore::Mutex> lock(ctx.store.mutex());
        auto st = ctx.store.prepare("SELECT name FROM cloud_files WHERE user_id = ? ORDER BY id");
        st.bind(1, user->id);
        while (st.step())
            files.push_back(st.text(0));
        ServiceContext::ok(res, {{"files", files}});
    });

    ctx.post(server, "file/download/.+", [&ctx](const httplib::Request &req, httplib::Response &res) {
        const auto user = ctx.authorize(req, res);
        if (!user)
            return;
        const std::string name = nameFromTarget(req.target, "file/download/");
        std::lock_guard<ServiceStore::Mutex> lock(ctx.store.mutex());
        // Stored names are in normal form C; a row kept before that is found by its own bytes.
        auto st = ctx.store.prepare("SELECT id, version FROM cloud_files"
                                    " WHERE user_id = ? AND name IN (?, ?) ORDER BY name = ? DESC LIMIT 1");
        st.bind(1, user->id).bind(2, NameRules::lookupForm(name)).bind(3, name).bind(4, name);
        std::size_t size = 0;
        if (!st.step() || !storedSize(ctx.store, st.integer(0), size)) {
            ServiceContext::refuse(res, "Dosya bulunamadı.", 404);
            return;
        }
        const std::int64_t rowId = st.integer(0), version = st.integer(1);
        res.status = 200;
        if (size == 0) {
            res.set_content(std::string(), "application/octet-stream");
            return;
        }
        ServiceStore &store = ctx.store;
        res.set_content_provider(size, "application/octet-stream",
                                 [&store, rowId, version](size_t offset, size_t length, httplib::DataSink &sink) {
                                     std::string piece;
                                     // The store's lock is not held while the piece waits for the connection.
                                     if (!readPiece(store, rowId, version, offset, std::min(length, kPieceBytes), piece)
                                         || piece.empty())
                                         return false;
                                     return sink.write(piece.data(), piece.size());
                                 });
    });

    ctx.post(server, "file/remove/.+", [&ctx](const httplib::Request &req, httplib::Response &res) {
        const auto user = ctx.authorize(req, res);
        if (!user)
            return;
        const std::string name = nameFromTarget(req.target, "file/remove/");
        std::lock_guard<ServiceStore::Mutex> lock(ctx.store.mutex());
        auto st = ctx.store.prepare("DELETE FROM cloud_files WHERE user_id = ? AND name IN (?, ?)");
        st.bind(1, user->id).bind(2, NameRules::lookupForm(name)).bind(3, name);
        st.step();
        if (sqlite3_changes(ctx.store.db()) == 0) {
            ServiceContext::refuse(res, "Dosya bulunamadı.", 404);
            return;
        }
        ServiceContext::ok(res, {{"message", name + " adlı dosya silindi."}});
    });

    ctx.post(server, "student/assignments", [&ctx](const httplib::Request &req, httplib::Response &res) {
        const auto user = ctx.authorize(req, res);
        if (!user)
            return;
        std::vector<ServiceContext::Part> parts;
        if (!ServiceContext::multipart(req, parts)) {
            ServiceContext::refuse(res, "Gönderilen veri okunamadı.");
            return;
        }
        const ServiceContext::Part *file = findFilePart(parts, "file");
        if (!file || file->fileName.empty()) {
            ServiceContext::refuse(res, "Gönderilecek dosya bulunamadı.");
            return;
        }
        std::string name, why;
        if (!NameRules::fileName(file->fileName, name, why)) {
            ServiceContext::refuse(res, why);
            return;
        }
        // Only to the learner's own teacher.
        const std::string teacher = plainField(parts, "teacher_id");
        if (!user->teacherId || teacher != std::to_string(*user->teacherId)) {
            ServiceContext::refuse(res, "Öğretmen bulunamadı.", 404);
            return;
        }
        std::lock_guard<ServiceStore::Mutex> lock(ctx.store.mutex());
        if (sentBytes(ctx.store, user->id) + static_cast<std::int64_t>(file->content.size() + name.size())
            > ctx.sentQuotaBytes) {
            ServiceContext::refuse(res, sentQuotaText(ctx.sentQuotaBytes), 413);
            return;
        }
        auto st = ctx.store.prepare("INSERT INTO assignments (teacher_id, student_id, file_name, content) VALUES (?, ?, ?, ?)");
        st.bind(1, *user->teacherId).bind(2, user->id).bind(3, name).bind(4, file->content);
        st.step();
        ServiceContext::ok(res, {{"message", "Ödev öğretmene gönderildi."}});
    });
}
