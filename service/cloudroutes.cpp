// The cloud area: the learner's file box (upload, list, download, removal) and the assignments
// sent to a teacher. Files are kept per account, byte for byte; assignments per teacher.
#include "namerules.h"
#include "servicecontext.h"

#include <httplib.h>

#include <cctype>
#include <string>
#include <vector>

namespace {

using json = ServiceContext::json;

void createSchema(ServiceStore &store)
{
    std::lock_guard<std::mutex> lock(store.mutex());
    store.exec("CREATE TABLE IF NOT EXISTS cloud_files (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL"
               " REFERENCES users(id), name TEXT NOT NULL, content BLOB NOT NULL, log_name TEXT, log BLOB,"
               " uploaded_at TEXT NOT NULL DEFAULT (datetime('now')), UNIQUE (user_id, name));"
               "CREATE TABLE IF NOT EXISTS assignments (id INTEGER PRIMARY KEY, teacher_id INTEGER NOT NULL"
               " REFERENCES teachers(id), student_id INTEGER NOT NULL REFERENCES users(id),"
               " file_name TEXT NOT NULL, content BLOB NOT NULL, sent_at TEXT NOT NULL DEFAULT (datetime('now')));");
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

// A name the box keeps: one plain file name.
bool plainName(const std::string &name)
{
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos
        && name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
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

// The bytes an account holds: its box files with their logs and the assignments it sent, less
// the box file of the given name (which an upload of that name replaces). Caller holds the mutex.
std::int64_t heldBytes(ServiceStore &store, std::int64_t userId, const std::string &replacedName)
{
    auto files = store.prepare("SELECT COALESCE(SUM(LENGTH(CAST(content AS BLOB)) + COALESCE(LENGTH(CAST(log AS BLOB)), 0)"
                               " + LENGTH(CAST(name AS BLOB))), 0) FROM cloud_files WHERE user_id = ? AND name <> ?");
    files.bind(1, userId).bind(2, replacedName);
    files.step();
    auto sent = store.prepare("SELECT COALESCE(SUM(LENGTH(CAST(content AS BLOB))), 0) FROM assignments WHERE student_id = ?");
    sent.bind(1, userId);
    sent.step();
    return files.integer(0) + sent.integer(0);
}

std::string quotaText(std::int64_t quotaBytes)
{
    return "Bulut kutunuz dolu: hesabınız en çok " + std::to_string(quotaBytes / (1024 * 1024))
        + " MB dosya tutabilir. Yer açmak için kutunuzdan dosya siliniz.";
}

std::string blob(const ServiceStore::Statement &st, int column)
{
    return st.isNull(column) ? std::string() : st.text(column);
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
        if (!plainName(name)) {
            ServiceContext::refuse(res, "Dosya adı geçersiz.");
            return;
        }
        const ServiceContext::Part *logs = findFilePart(parts, "logs");
        std::string logName;
        if (logs && !NameRules::fileName(logs->fileName, logName, why)) {
            ServiceContext::refuse(res, why);
            return;
        }
        std::lock_guard<std::mutex> lock(ctx.store.mutex());
        const std::int64_t adding = static_cast<std::int64_t>(file->content.size() + name.size()
                                                              + (logs ? logs->content.size() : 0));
        if (heldBytes(ctx.store, user->id, name) + adding > ctx.quotaBytes) {
            ServiceContext::refuse(res, quotaText(ctx.quotaBytes), 413);
            return;
        }
        // A file of the same name is replaced: the box holds the latest upload.
        auto st = ctx.store.prepare("INSERT INTO cloud_files (user_id, name, content, log_name, log) VALUES (?, ?, ?, ?, ?)"
                                    " ON CONFLICT (user_id, name) DO UPDATE SET content = excluded.content,"
                                    " log_name = excluded.log_name, log = excluded.log, uploaded_at = datetime('now')");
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
        std::lock_guard<std::mutex> lock(ctx.store.mutex());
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
        std::lock_guard<std::mutex> lock(ctx.store.mutex());
        // Stored names are in normal form C; a row kept before that is found by its own bytes.
        auto st = ctx.store.prepare("SELECT content FROM cloud_files WHERE user_id = ? AND name IN (?, ?)"
                                    " ORDER BY name = ? DESC LIMIT 1");
        st.bind(1, user->id).bind(2, NameRules::lookupForm(name)).bind(3, name).bind(4, name);
        if (!st.step()) {
            ServiceContext::refuse(res, "Dosya bulunamadı.", 404);
            return;
        }
        res.status = 200;
        res.set_content(blob(st, 0), "application/octet-stream");
    });

    ctx.post(server, "file/remove/.+", [&ctx](const httplib::Request &req, httplib::Response &res) {
        const auto user = ctx.authorize(req, res);
        if (!user)
            return;
        const std::string name = nameFromTarget(req.target, "file/remove/");
        std::lock_guard<std::mutex> lock(ctx.store.mutex());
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
        std::lock_guard<std::mutex> lock(ctx.store.mutex());
        if (heldBytes(ctx.store, user->id, std::string()) + static_cast<std::int64_t>(file->content.size())
            > ctx.quotaBytes) {
            ServiceContext::refuse(res, quotaText(ctx.quotaBytes), 413);
            return;
        }
        auto st = ctx.store.prepare("INSERT INTO assignments (teacher_id, student_id, file_name, content) VALUES (?, ?, ?, ?)");
        st.bind(1, *user->teacherId).bind(2, user->id).bind(3, name).bind(4, file->content);
        st.step();
        ServiceContext::ok(res, {{"message", "Ödev öğretmene gönderildi."}});
    });
}
