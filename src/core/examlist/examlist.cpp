/*
 * Decides which exam records are open and builds the texts shown for them. Dates go from dateField
 * through one of two readers into WallClock values: readExamWall, the looser one, serves the open
 * check, where key() is compared with the current wall-clock time, and readIsoWall, the stricter
 * one, serves the description. Missing or malformed fields raise ExamListError through to the
 * caller, so one bad record can end a whole count, while the find and key functions answer with
 * null or empty values instead.
 */
#include "examlist.h"

#include "longtext.h"

#include "failure.h"

#include <QStringList>
#include <QVector>

#include <limits>

namespace examlist {

namespace {

QString quoted(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

ExamListError missing(const char *field)
{
    return ExamListError(QStringLiteral("Sınav kaydında \"%1\" alanı yok.").arg(QString::fromLatin1(field)));
}

ExamListError unreadable(const QString &text)
{
    return ExamListError(QStringLiteral("Sınav tarihi okunamadı: %1").arg(quoted(text)));
}

// A decimal integer as Python's int() reads one here: digits only, leading zeros allowed.
bool digits(QStringView part, int &out)
{
    // Nine digits reach at most 999999999, which fits an int, so the loop cannot overflow. On
    // failure out keeps its old value.
    if (part.isEmpty() || part.size() > 9)
        return false;
    int value = 0;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        value = value * 10 + (c.unicode() - '0');
    }
    out = value;
    return true;
}

// The parts of a text between `separator`s, without copying it.
QVector<QStringView> parts(QStringView text, QChar separator)
{
    QVector<QStringView> out;
    int from = 0;
    // The loop runs one step past the end so that the last piece is added too: "10:" gives "10"
    // and "", and an empty text gives one empty part. The views point into the caller's text,
    // which must outlive them.
    for (int i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            out.append(text.mid(from, i - from));
            from = i + 1;
        }
    }
    return out;
}

// Exactly `width` ASCII digits.
bool fixedDigits(const QString &part, int width, int &out)
{
    return part.size() == width && digits(part, out);
}

// A local clock time as its fields: no zone, nothing converted. Building a local QDateTime asks
// the system's zone rules each time, which thousands of records felt.
struct WallClock {
    QDate date;
    QTime time;
    // Milliseconds on one scale for every wall-clock time, for comparing.
    qint64 key() const { return date.toJulianDay() * qint64(86400000) + time.msecsSinceStartOfDay(); }
};

WallClock wallClock(int year, int month, int day, int hour, int minute, int second, int msec, const QString &text)
{
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, msec);
    // Digits alone do not make a date: 31 February or hour 24 is refused here. The text is passed
    // along only for the error message.
    if (!date.isValid() || !time.isValid())
        throw unreadable(text);
    return {date, time};
}

qint64 wallKey(const QDateTime &t)
{
    return WallClock{t.date(), t.time()}.key();
}

// The system clock's wall-clock time now, read anew on every call; the zone's offset is asked
// once a minute (zones change their offset only on whole minutes).
qint64 systemWallKey()
{
    // No real minute equals this start value, so the first call on each thread computes the
    // offset. Being thread_local, the cache needs no lock.
    static thread_local qint64 cachedMinute = std::numeric_limits<qint64>::min();
    static thread_local qint64 offset = 0;
    const qint64 utc = QDateTime::currentMSecsSinceEpoch();
    // Division truncates towards zero, so times before 1970 are shifted first to round down: -1
    // gives -60000 / 60000 = -1, not 0.
    const qint64 minute = utc >= 0 ? utc / 60000 : (utc - 59999) / 60000;
    if (minute != cachedMinute) {
        // This holds more than the zone's offset: key() counts from Julian day 0, so the distance
        // from there to 1970 is included, and utc + offset compares directly with key().
        offset = wallKey(QDateTime::fromMSecsSinceEpoch(utc, Qt::LocalTime)) - utc;
        cachedMinute = minute;
    }
    return utc + offset;
}

qint64 nowKey(const Clock &now)
{
    // The cached path is taken only when the clock holds systemClock itself; a lambda or another
    // function, such as a fixed time, is called instead.
    if (const auto *f = now.target<QDateTime (*)()>())
        if (*f == &systemClock)
            return systemWallKey();
    return wallKey(now());
}

// A field that is present but null is returned, not reported as missing. The reference points into
// the record and is valid only as long as the record is.
const json &field(const json &record, const char *name)
{
    if (!record.is_object())
        throw ExamListError(QStringLiteral("Sınav kaydı bir JSON nesnesi değil."));
    const auto it = record.find(name);
    if (it == record.end())
        throw missing(name);
    return *it;
}

// The reader is a parameter because the same fields are read in two ways: start_date by
// readExamWall in isOpenExam, by readIsoWall in description.
WallClock dateField(const json &record, const char *name, WallClock (*read)(const QString &))
{
    const json &value = field(record, name);
    if (!value.is_string())
        throw ExamListError(QStringLiteral("Sınav kaydının \"%1\" alanı bir tarih metni değil.")
                                .arg(QString::fromLatin1(name)));
    return read(QString::fromStdString(value.get<std::string>()));
}

} // namespace

QDateTime systemClock()
{
    return QDateTime::currentDateTime();
}

ExamListError::ExamListError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

namespace {

// Takes ten characters of date, skips the eleventh whatever it is, and reads the rest as time.
// Minutes and seconds may be left out and single digits are allowed: "2024-05-01 9:5" is 09:05:00.
// A fraction or a zone suffix fails the digit or part checks.
WallClock readExamWall(const QString &text)
{
    if (text.size() < 12)
        throw unreadable(text);
    const QVector<QStringView> date = parts(QStringView(text).left(10), QLatin1Char('-'));
    const QVector<QStringView> time = parts(QStringView(text).mid(11), QLatin1Char(':'));
    if (date.size() != 3 || time.size() > 3)
        throw unreadable(text);
    int ymd[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i)
        if (!digits(date[i], ymd[i]))
            throw unreadable(text);
    int hms[3] = {0, 0, 0};
    for (int i = 0; i < time.size(); ++i)
        if (!digits(time[i], hms[i]))
            throw unreadable(text);
    return wallClock(ymd[0], ymd[1], ymd[2], hms[0], hms[1], hms[2], 0, text);
}

WallClock readIsoWall(const QString &text)
{
    int year = 0, month = 0, day = 0;
    // The length test must stay first, because the tests after it index into the text.
    if (text.size() < 10 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-')
        || !fixedDigits(text.mid(0, 4), 4, year) || !fixedDigits(text.mid(5, 2), 2, month)
        || !fixedDigits(text.mid(8, 2), 2, day))
        throw unreadable(text);
    if (text.size() == 10)
        return wallClock(year, month, day, 0, 0, 0, 0, text);
    QString rest = text.mid(11);
    // A zone suffix is allowed and not converted: the row shows the clock time as written.
    int zone = -1;
    // A clock time holds no sign of its own, so the first "+" or "-" starts the zone. A "Z" is not
    // split off and fails the two-digit check below.
    for (int i = 0; i < rest.size() && zone < 0; ++i)
        if (rest[i] == QLatin1Char('+') || rest[i] == QLatin1Char('-'))
            zone = i;
    if (zone >= 0) {
        const QStringList z = rest.mid(zone + 1).split(QLatin1Char(':'));
        int v = 0;
        if (z.size() < 2 || z.size() > 3)
            throw unreadable(text);
        // The zone's parts are checked for their form only; v is not used afterwards.
        for (const QString &p : z)
            if (!fixedDigits(p, 2, v))
                throw unreadable(text);
        rest = rest.left(zone);
    }
    int msec = 0;
    const int dot = rest.indexOf(QLatin1Char('.'));
    if (dot >= 0) {
        const QString fraction = rest.mid(dot + 1);
        int f = 0;
        if ((fraction.size() != 3 && fraction.size() != 6) || !digits(fraction, f))
            throw unreadable(text);
        // Microseconds are cut, not rounded: ".999999" gives 999 ms.
        msec = fraction.left(3).toInt();
        rest = rest.left(dot);
    }
    const QStringList hms = rest.split(QLatin1Char(':'));
    // A fraction needs the seconds it belongs to, so "10:30.500" is refused while "10:30" is read.
    if (hms.size() > 3 || (dot >= 0 && hms.size() != 3))
        throw unreadable(text);
    int t[3] = {0, 0, 0};
    for (int i = 0; i < hms.size(); ++i)
        if (!fixedDigits(hms[i], 2, t[i]))
            throw unreadable(text);
    return wallClock(year, month, day, t[0], t[1], t[2], msec, text);
}

} // namespace

QDateTime readExamDateTime(const QString &text)
{
    const WallClock w = readExamWall(text);
    return QDateTime(w.date, w.time, Qt::LocalTime);
}

QDateTime readIsoDateTime(const QString &text)
{
    const WallClock w = readIsoWall(text);
    return QDateTime(w.date, w.time, Qt::LocalTime);
}

bool isOpenExam(const json &record, const Clock &now)
{
    // A missing started_at throws; only an explicit null means not started. For a started exam the
    // dates are not read, so bad ones raise nothing.
    if (!field(record, "started_at").is_null())
        return false;
    // Both dates are read before either is compared, so an unreadable due_date throws even for an
    // exam that has not begun.
    const qint64 start = dateField(record, "start_date", &readExamWall).key();
    const qint64 due = dateField(record, "due_date", &readExamWall).key();
    // Both bounds are exclusive: an exam from 10:00 to 11:00 is not yet open at exactly
    // 10:00:00.000 and no longer open at 11:00:00.000.
    if (!(start < nowKey(now)))
        return false;
    return due > nowKey(now);
}

int countOpenExams(const json &list, const Clock &now)
{
    if (!list.is_array())
        throw ExamListError(QStringLiteral("Sınav listesi bir JSON dizisi değil."));
    int count = 0;
    for (const json &record : list)
        if (isOpenExam(record, now))
            ++count;
    return count;
}

QString badgeText(int count)
{
    return count > 99 ? QStringLiteral("99+") : QString::number(count);
}

QString shownName(const QString &examName)
{
    // Counting code points rather than QChars keeps the cut from splitting a surrogate pair. 28
    // points stay whole; 29 become 25 plus "...", again 28.
    const QVector<uint> points = examName.toUcs4();
    if (points.size() <= 28)
        return examName;
    return QString::fromUcs4(points.constData(), 25) + QStringLiteral("...");
}

QString examTimeText(const json &value)
{
    // Text leaves first because dump() would put quotes around it. Booleans and null get Python's
    // spelling, and a number such as 40 falls through to dump().
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_boolean())
        return value.get<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    if (value.is_null())
        return QStringLiteral("None");
    return QString::fromStdString(value.dump(-1, ' ', false, json::error_handler_t::replace));
}

QString examName(const json &record)
{
    const json &value = field(record, "exam_name");
    if (!value.is_string())
        throw ExamListError(QStringLiteral("Sınav kaydının \"exam_name\" alanı bir metin değil."));
    return QString::fromStdString(value.get<std::string>());
}

bool isLongText(const QString &text, int limit)
{
    return longtext::isLongText(text, limit);
}

QString shortText(const QString &text, int limit)
{
    return longtext::shortText(text, limit);
}

QString description(const json &record)
{
    // A record without a length shows none, not "None dk" (the exam window refuses to start it).
    const json &time = record.is_object() && record.contains("exam_time") ? field(record, "exam_time") : json();
    const QString minutes =
        time.is_null() ? QStringLiteral("belirtilmemiş") : shortText(examTimeText(time)) + QStringLiteral(" dk");
    const auto text = [](const WallClock &w) {
        return w.date.toString(QStringLiteral("dd-MM-yyyy")) + QStringLiteral(", ")
            + w.time.toString(QStringLiteral("HH:mm:ss"));
    };
    // The fields are shown as written, whatever the zone: "2024-05-01T09:00:00+03:00" becomes
    // "01-05-2024, 09:00:00". An unreadable date throws, so there is no partial description.
    const QString start = text(dateField(record, "start_date", &readIsoWall));
    const QString due = text(dateField(record, "due_date", &readIsoWall));
    return QStringLiteral("Sınav Süresi     :") + minutes + QStringLiteral("\nBaşlangıç Tarihi:") + start
        + QStringLiteral("\nBitiş Tarihi        :") + due;
}

// Among records of the same name the first wins. The pointer leads into list, so changing or
// destroying the list can leave it dangling.
const json *findExam(const json &list, const QString &name)
{
    if (!list.is_array())
        return nullptr;
    const std::string wanted = name.toStdString();
    for (const json &record : list) {
        if (!record.is_object())
            continue;
        const auto it = record.find("exam_name");
        if (it != record.end() && it->is_string() && it->get<std::string>() == wanted)
            return &record;
    }
    return nullptr;
}

const json *findExam(const json &list, const QString &name, const json &examId)
{
    // Only a null id falls back to the name; an id that matches no record gives nullptr, even if
    // the name would match.
    if (examId.is_null())
        return findExam(list, name);
    if (!list.is_array())
        return nullptr;
    for (const json &record : list) {
        if (!record.is_object())
            continue;
        const auto it = record.find("exam_id");
        if (it != record.end() && *it == examId)
            return &record;
    }
    return nullptr;
}

QString examIdKey(const json &record)
{
    if (!record.is_object())
        return QString();
    const auto it = record.find("exam_id");
    if (it == record.end() || it->is_null())
        return QString();
    // dump() keeps the type in the key: 7 gives 7, while the text "7" keeps its quotes, so
    // examIdFromKey returns an equal value. An empty key can only mean no id, since even an empty
    // text dumps as two quotes.
    return QString::fromStdString(it->dump());
}

json examIdFromKey(const QString &key)
{
    if (key.isEmpty())
        return json();
    // A key that does not parse is reported and becomes null, the same as no id, which makes
    // findExam search by name.
    try {
        return json::parse(key.toStdString());
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        return json();
    }
}

} // namespace examlist
