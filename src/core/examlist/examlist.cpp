#include "examlist.h"

#include <QRegExp>
#include <QStringList>
#include <QVector>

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
bool digits(const QString &part, int &out)
{
    if (part.isEmpty() || part.size() > 9)
        return false;
    for (const QChar c : part)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    out = part.toInt();
    return true;
}

// Exactly `width` ASCII digits.
bool fixedDigits(const QString &part, int width, int &out)
{
    return part.size() == width && digits(part, out);
}

QDateTime localDateTime(int year, int month, int day, int hour, int minute, int second, int msec,
                        const QString &text)
{
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, msec);
    if (!date.isValid() || !time.isValid())
        throw unreadable(text);
    return QDateTime(date, time, Qt::LocalTime);
}

const json &field(const json &record, const char *name)
{
    if (!record.is_object())
        throw ExamListError(QStringLiteral("Sınav kaydı bir JSON nesnesi değil."));
    const auto it = record.find(name);
    if (it == record.end())
        throw missing(name);
    return *it;
}

QDateTime dateField(const json &record, const char *name, QDateTime (*read)(const QString &))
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

QDateTime readExamDateTime(const QString &text)
{
    const QStringList date = text.left(10).split(QLatin1Char('-'));
    const QStringList time = text.mid(11).split(QLatin1Char(':'));
    if (text.size() < 12 || date.size() != 3 || time.size() > 3)
        throw unreadable(text);
    int ymd[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i)
        if (!digits(date[i], ymd[i]))
            throw unreadable(text);
    int hms[3] = {0, 0, 0};
    for (int i = 0; i < time.size(); ++i)
        if (!digits(time[i], hms[i]))
            throw unreadable(text);
    return localDateTime(ymd[0], ymd[1], ymd[2], hms[0], hms[1], hms[2], 0, text);
}

QDateTime readIsoDateTime(const QString &text)
{
    int year = 0, month = 0, day = 0;
    if (text.size() < 10 || text[4] != QLatin1Char('-') || text[7] != QLatin1Char('-')
        || !fixedDigits(text.mid(0, 4), 4, year) || !fixedDigits(text.mid(5, 2), 2, month)
        || !fixedDigits(text.mid(8, 2), 2, day))
        throw unreadable(text);
    if (text.size() == 10)
        return localDateTime(year, month, day, 0, 0, 0, 0, text);
    QString rest = text.mid(11);
    // A zone suffix is allowed and not converted: the row shows the clock time as written.
    const int zone = rest.indexOf(QRegExp(QStringLiteral("[+-]")));
    if (zone >= 0) {
        const QStringList z = rest.mid(zone + 1).split(QLatin1Char(':'));
        int v = 0;
        if (z.size() < 2 || z.size() > 3)
            throw unreadable(text);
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
        msec = fraction.left(3).toInt();
        rest = rest.left(dot);
    }
    const QStringList hms = rest.split(QLatin1Char(':'));
    if (hms.size() > 3 || (dot >= 0 && hms.size() != 3))
        throw unreadable(text);
    int t[3] = {0, 0, 0};
    for (int i = 0; i < hms.size(); ++i)
        if (!fixedDigits(hms[i], 2, t[i]))
            throw unreadable(text);
    return localDateTime(year, month, day, t[0], t[1], t[2], msec, text);
}

bool isOpenExam(const json &record, const Clock &now)
{
    if (!field(record, "started_at").is_null())
        return false;
    const QDateTime start = dateField(record, "start_date", &readExamDateTime);
    const QDateTime due = dateField(record, "due_date", &readExamDateTime);
    if (!(start < now()))
        return false;
    return due > now();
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

QString shownName(const QString &examName)
{
    const QVector<uint> points = examName.toUcs4();
    if (points.size() <= 28)
        return examName;
    return QString::fromUcs4(points.constData(), 25) + QStringLiteral("...");
}

QString examTimeText(const json &value)
{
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
    return text.size() > limit;
}

QString shortText(const QString &text, int limit)
{
    if (!isLongText(text, limit))
        return text;
    int cut = limit;
    // A surrogate pair stays whole.
    if (cut > 0 && text.at(cut - 1).isHighSurrogate())
        --cut;
    return text.left(cut) + QStringLiteral("… (%1 karakter)").arg(text.toUcs4().size());
}

QString description(const json &record)
{
    const QString minutes = shortText(examTimeText(field(record, "exam_time")));
    const QString pattern = QStringLiteral("dd-MM-yyyy, HH:mm:ss");
    const QString start = dateField(record, "start_date", &readIsoDateTime).toString(pattern);
    const QString due = dateField(record, "due_date", &readIsoDateTime).toString(pattern);
    return QStringLiteral("Sınav Süresi     :") + minutes + QStringLiteral(" dk\nBaşlangıç Tarihi:") + start
        + QStringLiteral("\nBitiş Tarih         :") + due;
}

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
    return QString::fromStdString(it->dump());
}

json examIdFromKey(const QString &key)
{
    if (key.isEmpty())
        return json();
    try {
        return json::parse(key.toStdString());
    } catch (const std::exception &) {
        return json();
    }
}

} // namespace examlist
