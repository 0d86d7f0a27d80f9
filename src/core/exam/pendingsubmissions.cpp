/*
 * Keeps a JSON array of exam answers that still wait to be sent. Nothing is cached between calls:
 * add and remove load the list through entries(), change it in memory and pass it to write(),
 * which rewrites the file. Reading is lenient: a file that cannot be opened, is nested too deep or
 * holds no array counts as an empty list, and items without their required fields are skipped and
 * so not carried into the next rewrite.
 */
#include "pendingsubmissions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "configuration.h"
#include "orderedjson.h"
#include "programfolder.h"
#include "savefile.h"

using json = nlohmann::ordered_json;

namespace {
// A missing key and a value that is not text both read as an empty string, so an optional field
// does not stop an entry from loading.
QString textOf(const json &item, const char *key)
{
    const auto it = item.find(key);
    return it != item.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}
} // namespace

bool PendingSubmissions::Entry::otherAnswerMayHaveArrived(const QByteArray &sentHash) const
{
    // With A and B kept, asking for A gives true because of B; with only A kept, or nothing, it
    // gives false.
    for (const QByteArray &h : mayHaveArrived)
        if (h != sentHash)
            return true;
    return false;
}

PendingSubmissions::PendingSubmissions(QString file)
    : m_file(std::move(file))
{
}

QString PendingSubmissions::defaultPath()
{
    return Configuration::checkPath(programfolder::path()) + QStringLiteral("/Config/pending_exams.json");
}

QList<PendingSubmissions::Entry> PendingSubmissions::entries() const
{
    QList<Entry> out;
    QFile f(m_file);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const QByteArray bytes = f.readAll();
    if (orderedjson::tooDeep(bytes))
        return out;
    // The last argument turns parse exceptions off: broken JSON comes back as a discarded value,
    // which is no array and so ends as the empty list.
    const json list = json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (!list.is_array())
        return out;
    for (const json &item : list) {
        // The null default lets one is_string() test cover both a missing field and one of another
        // type. The object test must come first, since value() throws on anything else.
        if (!item.is_object() || !item.contains("exam_id") || !item.value("answer", json()).is_string()
            || !item.value("log", json()).is_string())
            continue;
        Entry e;
        e.examId = item["exam_id"];
        e.examName = textOf(item, "exam_name");
        e.answerPath = QString::fromStdString(item["answer"].get<std::string>());
        e.logPath = QString::fromStdString(item["log"].get<std::string>());
        e.actionKey = textOf(item, "key").toLatin1();
        // Both texts must be present to count as a copy; the names and the hash may be missing and
        // are then empty.
        if (item.value("answer_text", json()).is_string() && item.value("log_text", json()).is_string()) {
            e.hasCopy = true;
            e.answerName = textOf(item, "answer_name");
            e.answer = QByteArray::fromStdString(item["answer_text"].get<std::string>());
            e.answerHash = textOf(item, "answer_hash").toLatin1();
            e.logName = textOf(item, "log_name");
            e.log = QByteArray::fromStdString(item["log_text"].get<std::string>());
        }
        const auto arrived = item.find("may_have_arrived");
        if (arrived != item.end() && arrived->is_array())
            for (const json &h : *arrived)
                if (h.is_string())
                    e.mayHaveArrived << QByteArray::fromStdString(h.get<std::string>());
        out << e;
    }
    return out;
}

bool PendingSubmissions::add(const Entry &e, QString &error)
{
    QList<Entry> list = entries();
    // Going backwards keeps the indices still to visit valid after removeAt. Ids compare as JSON
    // values, so 7 and "7" are different exams. A replaced entry moves to the end.
    for (int i = list.size() - 1; i >= 0; --i)
        if (list[i].examId == e.examId)
            list.removeAt(i);
    list << e;
    return write(list, error);
}

bool PendingSubmissions::remove(const json &examId, QString &error)
{
    QList<Entry> list = entries();
    const int before = list.size();
    for (int i = list.size() - 1; i >= 0; --i)
        if (list[i].examId == examId)
            list.removeAt(i);
    // When nothing matched, the file is not touched.
    return list.size() == before || write(list, error);
}

bool PendingSubmissions::write(const QList<Entry> &entries, QString &error)
{
    json list = json::array();
    for (const Entry &e : entries) {
        json item = {{"exam_id", e.examId},
                     {"exam_name", e.examName.toStdString()},
                     {"answer", e.answerPath.toStdString()},
                     {"log", e.logPath.toStdString()},
                     {"key", e.actionKey.toStdString()}};
        // An empty answer is still written as "", so hasCopy survives the round trip.
        if (e.hasCopy) {
            item["answer_name"] = e.answerName.toStdString();
            item["answer_text"] = e.answer.toStdString();
            item["answer_hash"] = e.answerHash.toStdString();
            item["log_name"] = e.logName.toStdString();
            item["log_text"] = e.log.toStdString();
        }
        if (!e.mayHaveArrived.isEmpty()) {
            json arrived = json::array();
            for (const QByteArray &h : e.mayHaveArrived)
                arrived.push_back(h.toStdString());
            item["may_have_arrived"] = std::move(arrived);
        }
        list.push_back(std::move(item));
    }
    if (!QDir().mkpath(QFileInfo(m_file).absolutePath())) {
        error = QStringLiteral("Klasör oluşturulamadı: %1").arg(QFileInfo(m_file).absolutePath());
        return false;
    }
    // With the replace handler, bytes that are not valid UTF-8 become replacement characters; the
    // default handler would throw and nothing would be saved.
    const std::string text = list.dump(1, '\t', false, json::error_handler_t::replace);
    return savefile::write(m_file, QByteArray::fromStdString(text), &error);
}
