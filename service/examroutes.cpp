// The exam area: each account's timed exams (the list, the start with its question, the question's
// pictures) and the submissions, one per started exam, each with its code and its exam log.
// The demo learner's exams are laid out anew at every start of the service, relative to that
// moment, so that one of them is always open; exams once started stay as they were.
#include "namerules.h"
#include "servicecontext.h"

#include <httplib.h>

#include <cctype>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace {

using json = ServiceContext::json;

// Two small PNG pictures of the demo question (a bar chart and a path on a grid).
const char kBarChartPng[] = "iVBORw0KGgoAAAANSUhEUgAAAKAAAABkCAIAAACO1KzYAAABCElEQVR42u3SUQ2AMAxF0QrCAEECBhDBx4ShABsYwAl4WBPY4Nw8BT2NS58unACwAAuwWgSO8AGABViABViABRgwYMACLMACLMACDBgw4Dfbjik5wIABAwYMGDBgwIABAwYMGDBgwIABAwYMGDBgwIABAwYMGDBgwIABAwb8OPC5DskBBgwYMGDAgAEDBgwYMGDAgAEDBgwYMGDAgAEDBgwYMGDAgAEDBgwYcC1wlD05wIABAwYMGDBgwIABAwYMGDBgwIABNw08zktygAEDBgwYMGDAgAEDBgwYMGDAgAEDBgwYMGDAgAEDBgwYMGDAgAED7hNY7VcPrN4DDFiABViABViABfhP3Vwvr1p150sVAAAAAElFTkSuQmCC";
const char kGridPathPng[] = "iVBORw0KGgoAAAANSUhEUgAAAFsAAABbCAIAAACTVG7OAAAAq0lEQVR42u3asQ3AIAxFQdZCjJAFGDLbMFCSEqX/hdGhR+vi5NKtX1N77fv3Gomik5/MI0KECBEiRIgQIUKECBEiRIgQIUKECBEiRIgQIUKECBEiR4jofxuQ8666I0SIECFChAgRIkSIECFChAgRIkSIECFChAgRIkSIECFCpLaITrgNyE0mQoQIESJEiBAhQoQIESJEiBAhQoQIESJEiBAhQoQIESL1RbT3AoLqCMEm9ozKAAAAAElFTkSuQmCC";

// A started exam's answer that arrives this long after its time is still on time: the automatic
// submission at the end needs a moment to reach the service.
constexpr std::int64_t kFinishGraceSeconds = 120;

// Gives local wall-clock time without a zone, e.g. "2024-05-01T10:00:00". The same form is stored
// in started_at, and fromLocalText() reads it back to work out the deadline, so the two format
// strings must stay equal and the service must keep its time zone while an exam runs.
std::string localText(std::time_t t)
{
    std::tm tm {};
    // localtime_r fills the caller's own tm. Plain localtime shares one static buffer, which
    // requests on several threads would overwrite for each other.
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%S", &tm);
    return buf;
}

// The moment localText() wrote; none for any other text.
std::optional<std::time_t> fromLocalText(const std::string &text)
{
    // Zeroed first, because strptime sets only the fields its format names.
    std::tm tm {};
    const char *end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &tm);
    // A null end means the text did not match. A character left at end means something follows the
    // seconds, so "2024-05-01T10:00:00Z" is refused as well.
    if (!end || *end)
        return std::nullopt;
    // The text does not say whether summer time applied. With -1 mktime works that out from the
    // date, while the 0 left by the zeroing would shift summer times by the daylight saving
    // offset.
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    // mktime reports failure as -1, which is also the second before the epoch, so that one moment
    // counts as unreadable too.
    if (t == std::time_t(-1))
        return std::nullopt;
    return t;
}

// Can run at every start: CREATE TABLE IF NOT EXISTS leaves an existing table as it is, which is
// why a column added later needs its own ALTER below. Deleting an exam takes its questions and
// pictures along through the cascades, which SQLite follows only while foreign key enforcement is
// on. Submissions have no cascade, and UNIQUE (user_id, exam_id) allows one per learner and exam.
void createSchema(ServiceStore &store)
{
    std::lock_guard<ServiceStore::Mutex> lock(store.mutex());
    store.exec("CREATE TABLE IF NOT EXISTS exams (id INTEGER PRIMARY KEY, user_id INTEGER NOT NULL REFERENCES users(id),"
               " name TEXT NOT NULL, exam_time INTEGER NOT NULL, start_date TEXT NOT NULL, due_date TEXT NOT NULL,"
               " start_epoch INTEGER NOT NULL, due_epoch INTEGER NOT NULL, started_at TEXT, demo INTEGER NOT NULL DEFAULT 0);"
               "CREATE TABLE IF NOT EXISTS exam_questions (id INTEGER PRIMARY KEY,"
               " exam_id INTEGER NOT NULL REFERENCES exams(id) ON DELETE CASCADE, question TEXT NOT NULL);"
               "CREATE TABLE IF NOT EXISTS exam_medias (id INTEGER PRIMARY KEY,"
               " question_id INTEGER NOT NULL REFERENCES exam_questions(id) ON DELETE CASCADE,"
               " position INTEGER NOT NULL, file_name TEXT, png_base64 TEXT);"
               "CREATE TABLE IF NOT EXISTS exam_submissions (id INTEGER PRIMARY KEY,"
               " user_id INTEGER NOT NULL REFERENCES users(id), exam_id INTEGER NOT NULL REFERENCES exams(id),"
               " mac_address TEXT, file_name TEXT NOT NULL, code BLOB NOT NULL, log_name TEXT NOT NULL, log BLOB NOT NULL,"
               " submitted_at TEXT NOT NULL DEFAULT (datetime('now')), late_seconds INTEGER NOT NULL DEFAULT 0,"
               " UNIQUE (user_id, exam_id));");
    // Databases made before answers after the exam's time were marked.
    if (!store.hasColumn("exam_submissions", "late_seconds"))
        store.exec("ALTER TABLE exam_submissions ADD COLUMN late_seconds INTEGER NOT NULL DEFAULT 0");
}

// One element of a question's media list. When fileName is set, png must be set too, since
// addExam() builds a std::string from both.
struct Media {
    const char *fileName; // none: an element without a picture
    const char *png;
};

// The template for one demo exam. Its text pointers are borrowed, and addExam() copies what they
// point to into the database.
struct DemoExam {
    const char *name;
    int minutes;
    long startOffset; // seconds from the service's start
    // Seconds from the same moment as startOffset; startExam() refuses a first start from this
    // moment on.
    long dueOffset;
    // True stores the exam as already started, with its time used up.
    bool started;
    const char *question;
    std::vector<Media> medias;
};

// Caller holds the store's mutex.
std::int64_t addExam(ServiceStore &store, std::int64_t userId, const DemoExam &e, std::time_t now)
{
    auto st = store.prepare("INSERT INTO exams (user_id, name, exam_time, start_date, due_date, start_epoch, due_epoch,"
                            " started_at, demo) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1)");
    // Both moments are stored twice: as text for the list the client gets, and as epoch seconds
    // for the check in startExam(), which then needs no date parsing.
    const std::time_t start = now + e.startOffset, due = now + e.dueOffset;
    st.bind(1, userId).bind(2, std::string(e.name)).bind(3, std::int64_t(e.minutes)).bind(4, localText(start));
    st.bind(5, localText(due)).bind(6, std::int64_t(start)).bind(7, std::int64_t(due));
    // Twice the exam's minutes back: a 15-minute exam is marked as started 30 minutes ago, so its
    // deadline passed 15 minutes ago and startExam() answers 409.
    if (e.started)
        st.bind(8, localText(now - 2 * 60 * e.minutes)); // its time is over
    else
        st.bindNull(8);
    st.step();
    // Must be read before the next insert, which replaces the last row id.
    const std::int64_t examId = store.lastInsertId();
    auto q = store.prepare("INSERT INTO exam_questions (exam_id, question) VALUES (?, ?)");
    q.bind(1, examId).bind(2, std::string(e.question)).step();
    const std::int64_t questionId = store.lastInsertId();
    std::int64_t position = 0;
    for (const Media &m : e.medias) {
        auto md = store.prepare("INSERT INTO exam_medias (question_id, position, file_name, png_base64) VALUES (?, ?, ?, ?)");
        // Positions count from 0 and include elements without a picture, so the open demo exam
        // gets 0, 1 and 2 with an empty name at 1. startExam() lists the medias in this order.
        md.bind(1, questionId).bind(2, position++);
        if (m.fileName)
            md.bind(3, std::string(m.fileName)).bind(4, std::string(m.png));
        else
            md.bindNull(3).bindNull(4);
        md.step();
    }
    return examId;
}

} // namespace

// Replaces the account's demo exams that were not started and keeps the started ones. A learner
// who has started the open exam therefore has, after the next start of the service, both that one
// and a fresh open copy.
void layOutDemoExams(ServiceStore &store, std::int64_t userId)
{
    // One reading of the clock serves all four exams, so their windows stay consistent with each
    // other.
    const std::time_t now = std::time(nullptr);
    const long day = 24L * 3600;
    // Opened two minutes ago and due in 30 days, so it can be started at once. The second media
    // has no picture, which gives the client a list with a gap in it.
    const DemoExam open {"Python'a Giriş Sınavı", 5, -120, 30 * day, false,
                         "Resimdeki çubuk grafikte dört çubuk var. Çubukların yüksekliklerini (30, 70, 50, 20) "
                         "bir listede tutan ve en yüksek çubuğun kaçıncı sırada olduğunu yazdıran bir program yazınız.",
                         {{"cubuk_grafik.png", kBarChartPng}, {nullptr, nullptr}, {"ızgara yol.png", kGridPathPng}}};
    // Opens in two days and closes in three, so a start is refused with 403 until then.
    const DemoExam later {"Döngüler Sınavı", 30, 2 * day, 3 * day, false,
                          "1'den 100'e kadar olan çift sayıların toplamını bulan bir program yazınız.", {}};
    // Closed two days ago, so a start is refused with 403 from the other end of the window.
    const DemoExam past {"Değişkenler Sınavı", 20, -3 * day, -2 * day, false,
                         "İki değişkenin değerlerini yer değiştiren bir program yazınız.", {}};
    // Its window opened an hour ago, so the start time addExam() writes, 30 minutes ago, falls
    // inside it.
    const DemoExam started {"Koşullar Sınavı", 15, -3600, 30 * day, true,
                            "Girilen bir sayının tek mi çift mi olduğunu yazdıran bir program yazınız.", {}};
    std::lock_guard<ServiceStore::Mutex> lock(store.mutex());
    // A savepoint, not BEGIN: a sign-up lays them out inside the transaction of its request.
    store.exec("SAVEPOINT demo_exams");
    try {
        // The started_at condition protects more than the exam itself: finishExam() accepts
        // answers only for started exams, so no row deleted here has a submission pointing to it.
        auto clear = store.prepare("DELETE FROM exams WHERE user_id = ? AND demo = 1 AND started_at IS NULL");
        clear.bind(1, userId).step();
        addExam(store, userId, open, now);
        addExam(store, userId, later, now);
        addExam(store, userId, past, now);
        // The three exams just added have no start time and do not count here. The finished
        // example is added only when the account has no started demo exam, otherwise each start of
        // the service would add one more.
        auto any = store.prepare("SELECT 1 FROM exams WHERE user_id = ? AND demo = 1 AND started_at IS NOT NULL");
        any.bind(1, userId);
        if (!any.step())
            addExam(store, userId, started, now);
        store.exec("RELEASE demo_exams");
    } catch (...) {
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so the RELEASE after it is
        // needed to close it. An enclosing transaction stays open, and the rethrow lets its owner
        // decide what happens to it.
        store.exec("ROLLBACK TO demo_exams");
        store.exec("RELEASE demo_exams");
        throw;
    }
}

namespace {

// A whole number as the client writes one (decimal digits); false for anything else.
bool idFrom(const std::string &text, std::int64_t &out)
{
    // At most 18 digits, so the largest value is 999999999999999999, which fits in 64 bits, and
    // stoll below cannot throw for range. Signs and spaces fail the digit test, so the result is
    // never negative.
    if (text.empty() || text.size() > 18)
        return false;
    for (const char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    out = std::stoll(text);
    return true;
}

// A copy of the exam's row at the moment ownExam() read it. started and startedEpoch are kept
// apart because a start time that cannot be read still means the exam was started.
struct Exam {
    std::int64_t id = 0;
    std::string name;
    std::int64_t minutes = 0;
    std::int64_t startEpoch = 0, dueEpoch = 0;
    bool started = false;
    std::optional<std::time_t> startedEpoch; // when the learner started it, when readable

    // The end of a started exam's time; none when its start time cannot be read.
    std::optional<std::time_t> deadline() const
    {
        if (!startedEpoch)
            return std::nullopt;
        // Counted from the learner's own start and not cut at the due date: a 5-minute exam
        // started at 10:00:00 ends at 10:05:00 even if it falls due at 10:02:00.
        return *startedEpoch + minutes * 60;
    }
};

// The learner's own exam; none for another account's or an unknown one. Caller holds the mutex.
std::optional<Exam> ownExam(ServiceStore &store, std::int64_t userId, std::int64_t examId)
{
    // The account is part of the condition, so another learner's exam and an unknown number look
    // the same to the caller, and both end as 404.
    auto st = store.prepare("SELECT id, name, exam_time, start_epoch, due_epoch, started_at FROM exams"
                            " WHERE id = ? AND user_id = ?");
    st.bind(1, examId).bind(2, userId);
    if (!st.step())
        return std::nullopt;
    Exam e;
    e.id = st.integer(0);
    e.name = st.text(1);
    e.minutes = st.integer(2);
    e.startEpoch = st.integer(3);
    e.dueEpoch = st.integer(4);
    e.started = !st.isNull(5);
    if (e.started)
        e.startedEpoch = fromLocalText(st.text(5));
    return e;
}

void listExams(ServiceContext &ctx, const ServiceStore::User &user, httplib::Response &res)
{
    // Made an array from the beginning, so an account without exams gets an empty list and not
    // null.
    json data = json::array();
    std::lock_guard<ServiceStore::Mutex> lock(ctx.store.mutex());
    auto st = ctx.store.prepare("SELECT id, name, exam_time, start_date, due_date, started_at FROM exams"
                                " WHERE user_id = ? ORDER BY id");
    st.bind(1, user.id);
    while (st.step()) {
        json record = json::object();
        record["exam_id"] = st.integer(0);
        record["exam_name"] = st.text(1);
        record["exam_time"] = st.integer(2);
        record["start_date"] = st.text(3);
        record["due_date"] = st.text(4);
        // null tells the client that the exam has not been started.
        record["started_at"] = st.isNull(5) ? json(nullptr) : json(st.text(5));
        data.push_back(std::move(record));
    }
    ServiceContext::ok(res, {{"data", data}});
}

// Checks everything first and marks the exam as started last, so a refused request does not use up
// the learner's start. The mutex is held throughout, so two starts at once cannot both find the
// exam unstarted.
void startExam(ServiceContext &ctx, const ServiceStore::User &user, const std::string &idText, httplib::Response &res)
{
    std::int64_t examId = 0;
    if (!idFrom(idText, examId)) {
        ServiceContext::refuse(res, "Sınav numarası geçersiz.");
        return;
    }
    std::lock_guard<ServiceStore::Mutex> lock(ctx.store.mutex());
    const auto exam = ownExam(ctx.store, user.id, examId);
    if (!exam) {
        ServiceContext::refuse(res, "Sınav bulunamadı.", 404);
        return;
    }
    const std::time_t now = std::time(nullptr);
    // A first start gets the full time, e.g. 5 minutes give 300 seconds; a repeated one gets what
    // remains, set below.
    std::int64_t timeLeft = exam->minutes * 60;
    if (exam->started) {
        // The same start again (its first reply never reached the learner): the exam goes on
        // with the time it has left; only one whose time is over or that was sent is refused.
        auto done = ctx.store.prepare("SELECT 1 FROM exam_submissions WHERE user_id = ? AND exam_id = ?");
        done.bind(1, user.id).bind(2, exam->id);
        const auto deadline = exam->deadline();
        // The bare deadline applies here, without the grace finishExam() allows. A start time that
        // cannot be read is refused as well, since no remaining time can be worked out from it.
        if (done.step() || !deadline || now >= *deadline) {
            ServiceContext::refuse(res, "Bu sınava daha önce başladınız.", 409);
            return;
        }
        // Above zero here, because the test before it refused now >= deadline. A 300-second exam
        // started 100 seconds ago has 200 left.
        timeLeft = *deadline - now;
    } else if (now <= exam->startEpoch || now >= exam->dueEpoch) {
        ServiceContext::refuse(res, "Bu sınav şu an açık değil.", 403);
        return;
    }
    // Only the question with the lowest id is used. The statement must stay on its row, because
    // its text is read again when the reply is built.
    auto q = ctx.store.prepare("SELECT id, question FROM exam_questions WHERE exam_id = ? ORDER BY id LIMIT 1");
    q.bind(1, exam->id);
    if (!q.step()) {
        ServiceContext::refuse(res, "Sınavın sorusu bulunamadı.", 404);
        return;
    }
    const std::int64_t questionId = q.integer(0);
    json medias = json::array();
    auto m = ctx.store.prepare("SELECT id, file_name FROM exam_medias WHERE question_id = ? ORDER BY position");
    m.bind(1, questionId);
    while (m.step())
        medias.push_back({{"id", m.integer(0)}, {"file_name", m.isNull(1) ? json(nullptr) : json(m.text(1))}});
    // Only the first start writes the time. Writing it again on a repeated start would move the
    // deadline and give the learner extra time.
    if (!exam->started) {
        auto mark = ctx.store.prepare("UPDATE exams SET started_at = ? WHERE id = ?");
        mark.bind(1, localText(now)).bind(2, exam->id).step();
    }
    json data = {{"exam", {{"exam_id", exam->id}, {"exam_name", exam->name}, {"exam_time", exam->minutes}}},
                 {"question", {{"id", questionId}, {"question", q.text(1)}, {"medias", medias}}},
                 {"time_left", timeLeft}};
    ServiceContext::ok(res, {{"data", data}});
}

// Returns the first part with the name that also matches the file flag, so a plain field called
// "file" is not taken for an upload. The pointer refers into parts, which must stay alive and
// unchanged while it is used.
const ServiceContext::Part *findPart(const std::vector<ServiceContext::Part> &parts, const std::string &name, bool file)
{
    for (const auto &p : parts)
        if (p.name == name && p.hasFileName == file)
            return &p;
    return nullptr;
}

// Checks the form before taking the mutex, then holds it from the exam's lookup to the insert, so
// two submissions at once cannot both find none stored. The exam must be the learner's own and
// started, and the first answer stored is final.
void finishExam(ServiceContext &ctx, const ServiceStore::User &user, const httplib::Request &req, httplib::Response &res)
{
    std::vector<ServiceContext::Part> parts;
    if (!ServiceContext::multipart(req, parts)) {
        ServiceContext::refuse(res, "Gönderilen veri okunamadı.");
        return;
    }
    const ServiceContext::Part *idPart = findPart(parts, "finish_exam_id", false);
    std::int64_t examId = 0;
    if (!idPart || !idFrom(idPart->content, examId)) {
        ServiceContext::refuse(res, "Sınav numarası geçersiz.");
        return;
    }
    const ServiceContext::Part *file = findPart(parts, "file", true);
    const ServiceContext::Part *logs = findPart(parts, "logs", true);
    // Only a missing part or an empty file name is refused here; an empty file passes this check.
    if (!file || file->fileName.empty()) {
        ServiceContext::refuse(res, "Cevap dosyası bulunamadı.");
        return;
    }
    if (!logs || logs->fileName.empty()) {
        ServiceContext::refuse(res, "Sınav kaydı bulunamadı.");
        return;
    }
    // fileName and logName receive the names that are stored, and the comparison with an earlier
    // submission uses these same values, not the names as sent.
    std::string fileName, logName, why;
    if (!NameRules::fileName(file->fileName, fileName, why) || !NameRules::fileName(logs->fileName, logName, why)) {
        ServiceContext::refuse(res, why);
        return;
    }
    // Optional: without it the column stays NULL. It is not part of the comparison with an earlier
    // submission either.
    const ServiceContext::Part *mac = findPart(parts, "mac_address", false);
    std::lock_guard<ServiceStore::Mutex> lock(ctx.store.mutex());
    const auto exam = ownExam(ctx.store, user.id, examId);
    if (!exam) {
        ServiceContext::refuse(res, "Sınav bulunamadı.", 404);
        return;
    }
    if (!exam->started) {
        ServiceContext::refuse(res, "Başlatılmamış bir sınav tamamlanamaz.", 409);
        return;
    }
    // Looked up before any lateness is worked out, so an answer sent again after the deadline is
    // still confirmed when it matches the stored one.
    auto done = ctx.store.prepare("SELECT file_name, code, log_name, log FROM exam_submissions"
                                  " WHERE user_id = ? AND exam_id = ?");
    done.bind(1, user.id).bind(2, exam->id);
    if (done.step()) {
        // The same answer sent again (its first reply never reached the learner) is the one kept.
        if (done.text(0) == fileName && done.text(1) == file->content && done.text(2) == logName
            && done.text(3) == logs->content) {
            ServiceContext::ok(res, {{"message", "Sınavınız alındı."}});
            return;
        }
        ServiceContext::refuse(res, "Bu sınav daha önce tamamlandı.", 409);
        return;
    }
    // An answer after the exam's time (and its grace) is kept for the teacher, marked late.
    const auto deadline = exam->deadline();
    // Negative while time remains. When the start time cannot be read it is 0, so the answer is
    // not marked late.
    const std::int64_t over = deadline ? std::int64_t(std::time(nullptr) - *deadline) : 0;
    // The grace decides whether an answer is late but is not subtracted: 90 seconds over gives 0,
    // 120 still gives 0, and 180 over is stored as 180.
    const std::int64_t lateSeconds = over > kFinishGraceSeconds ? over : 0;
    auto st = ctx.store.prepare("INSERT INTO exam_submissions (user_id, exam_id, mac_address, file_name, code, log_name, log,"
                                " late_seconds) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    st.bind(1, user.id).bind(2, exam->id);
    if (mac)
        st.bind(3, mac->content);
    else
        st.bindNull(3);
    st.bind(4, fileName).bind(5, file->content).bind(6, logName).bind(7, logs->content);
    st.bind(8, lateSeconds);
    st.step();
    if (lateSeconds > 0)
        ServiceContext::ok(res, {{"message", "Sınavınız süresi dolduktan sonra alındı; geç gönderildi olarak işaretlendi."},
                                 {"late_seconds", lateSeconds}});
    else
        ServiceContext::ok(res, {{"message", "Sınavınız alındı."}});
}

// The media name at the end of the raw request target, percent escapes decoded.
std::string mediaName(const std::string &target)
{
    // Cuts by length alone, so the target must begin with the prefix and "student/media/", as in
    // the route's pattern.
    std::string raw = target.substr(std::string(ServiceContext::kPrefix).size() + std::string("student/media/").size());
    // The query is cut off before decoding, so an escaped question mark (%3F) inside a name stays
    // part of the name.
    const size_t query = raw.find('?');
    if (query != std::string::npos)
        raw.erase(query);
    std::string out;
    for (size_t i = 0; i < raw.size(); ++i) {
        // Needs two hex digits after the percent sign; anything else is copied as it stands, so
        // "50%" stays "50%". "%C4%B1zgara%20yol.png" becomes "ızgara yol.png", the two escaped
        // bytes forming one UTF-8 letter.
        if (raw[i] == '%' && i + 2 < raw.size() && std::isxdigit(static_cast<unsigned char>(raw[i + 1]))
            && std::isxdigit(static_cast<unsigned char>(raw[i + 2]))) {
            out += static_cast<char>(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += raw[i];
        }
    }
    return out;
}

} // namespace

// Creates the tables before anything uses them, then lays out the demo exams if the demo learner
// exists. The handlers keep a reference to ctx, so it must outlive the server.
void registerExamRoutes(httplib::Server &server, ServiceContext &ctx)
{
    createSchema(ctx.store);
    if (const auto learner = ctx.store.userByEmail(demo::kLearnerEmail))
        layOutDemoExams(ctx.store, learner->id);

    // One address, three calls told apart by their bodies: a multipart body finishes, the field
    // start_exam_id starts, anything else lists.
    ctx.post(server, "student/exams", [&ctx](const httplib::Request &req, httplib::Response &res) {
        // Without a user the handler returns and leaves res alone, so the refusal has to come from
        // authorize().
        const auto user = ctx.authorize(req, res);
        if (!user)
            return;
        // Compares only the beginning, because the header goes on with the boundary parameter.
        if (TestControl::contentType(req).rfind("multipart/form-data", 0) == 0) {
            finishExam(ctx, *user, req, res);
            return;
        }
        if (req.has_param("start_exam_id")) {
            startExam(ctx, *user, ServiceContext::field(req, "start_exam_id"), res);
            return;
        }
        listExams(ctx, *user, res);
    });

    // A picture of a started exam's question, as the data URL text the question page shows.
    ctx.post(server, "student/media/.+", [&ctx](const httplib::Request &req, httplib::Response &res) {
        const auto user = ctx.authorize(req, res);
        if (!user)
            return;
        const std::string name = mediaName(req.target);
        std::int64_t examId = 0, questionId = 0;
        if (!idFrom(ServiceContext::field(req, "exam_id"), examId)
            || !idFrom(ServiceContext::field(req, "question_id"), questionId)) {
            ServiceContext::refuse(res, "Sınav ya da soru numarası geçersiz.");
            return;
        }
        std::lock_guard<ServiceStore::Mutex> lock(ctx.store.mutex());
        const auto exam = ownExam(ctx.store, user->id, examId);
        // An exam not yet started gets the same 404 as an unknown one, so its pictures cannot be
        // fetched ahead of the start.
        if (!exam || !exam->started) {
            ServiceContext::refuse(res, "Sınav bulunamadı.", 404);
            return;
        }
        auto st = ctx.store.prepare("SELECT m.png_base64 FROM exam_medias m JOIN exam_questions q ON q.id = m.question_id"
                                    " WHERE q.exam_id = ? AND q.id = ? AND m.file_name = ?");
        // The question must belong to this very exam, so a started exam's number does not open
        // another exam's pictures. Elements without a picture have a NULL file name, which no name
        // equals in SQL.
        st.bind(1, exam->id).bind(2, questionId).bind(3, name);
        if (!st.step() || st.isNull(0)) {
            ServiceContext::refuse(res, "Resim bulunamadı.", 404);
            return;
        }
        res.status = 200;
        // The picture is stored as base64 already, so the data URL needs only its prefix and no
        // decoding.
        res.set_content("data:image/png;base64," + st.text(0), "text/plain; charset=utf-8");
    });
}
