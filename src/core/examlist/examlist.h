#pragma once

#include <QDateTime>
#include <QString>

#include <functional>
#include <stdexcept>

#include <nlohmann/json.hpp>

// The exam list's window-free rules: the date-time texts of an exam record, the open-exam test
// and count, and the texts of a list row. Records are the service's JSON objects, as they came.
namespace examlist {

using json = nlohmann::ordered_json;
// The local clock; tests give their own. Read anew for every comparison.
using Clock = std::function<QDateTime()>;
QDateTime systemClock();

// A record that the rules cannot read; the text says why (Turkish, for the learner).
class ExamListError : public std::runtime_error
{
public:
    explicit ExamListError(const QString &message);
    QString message() const { return QString::fromUtf8(what()); }
};

// The count's reading: characters 1-10 the date ("-" between year, month, day), character 11 not
// read, the rest hours[:minutes[:seconds]] as decimal integers (leading zeros optional), local
// time without a zone. Throws ExamListError for any other text (a fraction, a zone, no time).
QDateTime readExamDateTime(const QString &text);
// The row's reading, ISO 8601 as the row writes it: YYYY-MM-DD, one separator, then HH, HH:MM or
// HH:MM:SS with two-digit fields, an optional fraction of 3 or 6 digits and an optional zone
// (Z or +HH:MM), which is not converted. Throws ExamListError otherwise.
QDateTime readIsoDateTime(const QString &text);

// The open-exam test: started_at null, start_date < now < due_date (both dates read before the
// test; the clock read once per comparison). Throws ExamListError for a record without
// started_at, or one not started whose dates are missing or unreadable.
bool isOpenExam(const json &record, const Clock &now = systemClock);
// How many records of the list are open exams. Throws like isOpenExam (and for a non-list).
int countOpenExams(const json &list, const Clock &now = systemClock);

// The badge's text for a count of open exams: the number up to 99, "99+" above.
QString badgeText(int count);

// The name of a row: the whole name up to 28 characters, else its first 25 and "...".
QString shownName(const QString &examName);
// "Sınav Süresi     :<t> dk\nBaşlangıç Tarihi:<start>\nBitiş Tarihi        :<due>", the dates
// as "dd-MM-yyyy, HH:mm:ss", a long <t> as shortText() gives it; "belirtilmemiş" in place of
// "<t> dk" for an exam_time that is null or missing. Throws ExamListError when a date is missing
// or unreadable.
QString description(const json &record);
// exam_time as Python's str() writes it: 40 for the number 40 and for the text "40".
QString examTimeText(const json &value);

// A text of at most `limit` characters as it is, a longer one as its first `limit` characters,
// "…" and its length ("… (100000 karakter)"): a row or a tooltip never lays out a whole book.
constexpr int kShownTextLimit = 60;
QString shortText(const QString &text, int limit = kShownTextLimit);
// Whether shortText(text, limit) cuts the text.
bool isLongText(const QString &text, int limit = kShownTextLimit);
// The exam_name of a record as text; throws ExamListError when missing or not text.
QString examName(const json &record);

// The first record of the list whose exam_name equals name exactly; none when no record does.
const json *findExam(const json &list, const QString &name);
// The record a row was made from: the first whose exam_id equals examId (the name is not looked
// at: two exams may share one), or by name as above when the row's record had no exam_id (null).
const json *findExam(const json &list, const QString &name, const json &examId);

// A row keeps its record's exam_id as this text (compact JSON; empty for a record without one)
// and reads it back (null for an empty or unreadable text).
QString examIdKey(const json &record);
json examIdFromKey(const QString &key);

} // namespace examlist
