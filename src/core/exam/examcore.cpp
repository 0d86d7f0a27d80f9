#include "examcore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QUrl>

#include <chrono>
#include <climits>
#include <cmath>
#include <stdexcept>

#include <time.h>

#include "documentio.h"
#include "pystr.h"

using json = nlohmann::ordered_json;

namespace examcore {

namespace {

const QString kPngPrefix = QStringLiteral("data:image/png;base64,");

QByteArray lineEnd()
{
#if defined(Q_OS_WIN)
    return QByteArrayLiteral("\r\n");
#else
    return QByteArrayLiteral("\n");
#endif
}

bool isBase64Char(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/'
        || c == '=';
}

std::optional<int> secondsOf(long long minutes)
{
    if (minutes <= 0 || minutes > INT_MAX / 60)
        return std::nullopt;
    return static_cast<int>(minutes * 60);
}

// Whether path names a file directly inside folder.
bool insideFolder(const QString &path, const QString &folder)
{
    return QDir::cleanPath(QFileInfo(path).absolutePath()) == QDir::cleanPath(QDir(folder).absolutePath());
}

} // namespace

std::optional<int> durationSeconds(const json &examTime)
{
    if (examTime.is_number_unsigned()) {
        const unsigned long long v = examTime.get<unsigned long long>();
        return v > static_cast<unsigned long long>(INT_MAX) ? std::nullopt : secondsOf(static_cast<long long>(v));
    }
    if (examTime.is_number_integer())
        return secondsOf(examTime.get<long long>());
    if (examTime.is_number_float()) {
        const double v = examTime.get<double>();
        if (!std::isfinite(v) || std::fabs(v) > INT_MAX)
            return std::nullopt;
        return secondsOf(static_cast<long long>(std::trunc(v))); // int(40.5) is 40
    }
    if (examTime.is_string()) {
        bool ok = false;
        const int v = pystr::toInt(QString::fromStdString(examTime.get<std::string>()), &ok);
        if (!ok)
            return std::nullopt;
        return secondsOf(v);
    }
    return std::nullopt;
}

QString clockText(long long secs)
{
    if (secs < 0)
        secs = 0;
    const long long hours = secs / 3600;
    const long long minutes = (secs - hours * 3600) / 60;
    const long long seconds = secs - hours * 3600 - minutes * 60;
    return QStringLiteral("%1:%2:%3")
        .arg(hours, 2, 10, QLatin1Char('0'))
        .arg(minutes, 2, 10, QLatin1Char('0'))
        .arg(seconds, 2, 10, QLatin1Char('0'));
}

qint64 uptimeMs()
{
#if defined(Q_OS_LINUX)
    timespec ts {};
    if (clock_gettime(CLOCK_BOOTTIME, &ts) == 0)
        return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
#endif
    // Elsewhere the steady clock is the system's uptime clock (on Windows it counts sleep too).
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

int nextTimeLeft(int timeLeft, qint64 deadlineMs, qint64 nowMs)
{
    const qint64 remaining = deadlineMs - nowMs;
    const qint64 byClock = remaining > 0 ? (remaining + 999) / 1000 : remaining / 1000;
    const qint64 byTick = timeLeft > INT_MIN ? qint64(timeLeft) - 1 : qint64(INT_MIN);
    return int(qBound(qint64(INT_MIN), qMin(byTick, byClock), qint64(INT_MAX)));
}

bool isPlainNameComponent(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

QString idText(const json &id)
{
    if (id.is_string())
        return QString::fromStdString(id.get<std::string>());
    if (id.is_number_unsigned())
        return QString::number(id.get<quint64>());
    if (id.is_number_integer())
        return QString::number(id.get<qint64>());
    if (id.is_number_float()) {
        const double v = id.get<double>();
        if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e16)
            return QString::number(v, 'f', 0) + QStringLiteral(".0");
        return QString::number(v, 'g', QLocale::FloatingPointShortest);
    }
    if (id.is_boolean())
        return id.get<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    if (id.is_null())
        return QStringLiteral("None");
    return QString::fromStdString(id.dump());
}

LogFile createExamLog(const QString &folder, const QString &lesson, const QDateTime &now)
{
    LogFile out;
    if (!isPlainNameComponent(lesson)) {
        out.error = QStringLiteral("Sınavın adı bir dosya adı olarak kullanılamıyor (\"/\", \"\\\" ya da \"..\" "
                                   "içeriyor); sınav günlüğü oluşturulamadı.");
        return out;
    }
    if (!QDir().mkpath(folder)) {
        out.error = QStringLiteral("Sınav günlüğü klasörü oluşturulamadı: %1").arg(folder);
        return out;
    }
    const QString stamp = now.toString(QStringLiteral("yyyy_MM_dd-HH_mm_ss.zzz"));
    const QString path = QDir(folder).filePath(lesson + QLatin1Char('-') + stamp + QStringLiteral(".json"));
    if (!insideFolder(path, folder)) {
        out.error = QStringLiteral("Sınav günlüğü kendi klasörünün dışına yazılamaz.");
        return out;
    }
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        QFile f(path);
        const QByteArray bytes = QByteArrayLiteral("[") + lineEnd() + QByteArrayLiteral("]");
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly) || f.write(bytes) != bytes.size() || !f.flush()) {
            out.error = QStringLiteral("Sınav günlüğü oluşturulamadı: %1").arg(f.errorString());
            return out;
        }
    }
    out.ok = true;
    out.path = path;
    return out;
}

QString answerFileName(const QString &lesson, const QDateTime &now)
{
    QString piece = lesson.section(QLatin1Char('.'), 0, 0);
    piece.replace(QLatin1Char('/'), QLatin1Char('_'));
    piece.replace(QLatin1Char('\\'), QLatin1Char('_'));
    piece.replace(QChar(0), QLatin1Char('_'));
    QString name = piece + QLatin1Char('_') + now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(".py");
    name.replace(QLatin1Char(':'), QLatin1Char('-'));
    return name;
}

bool isAnswerFile(const QString &path, const QString &boxFolder)
{
    static const QRegularExpression name(
        QStringLiteral("_\\d{4}-\\d{2}-\\d{2} \\d{2}-\\d{2}-\\d{2}( \\(\\d+\\))?\\.py$"));
    if (path.isEmpty() || boxFolder.isEmpty() || !insideFolder(path, boxFolder))
        return false;
    return name.match(QFileInfo(path).fileName()).hasMatch();
}

AnswerFile saveAnswer(const QString &text, const QString &editorFile, const QString &boxFolder,
                      const QString &lesson, const QDateTime &now)
{
    AnswerFile out;
    if (!editorFile.isEmpty()) {
        QString error;
        if (!documentio::writeDocument(editorFile, text, &error))
            out.writeWarning = error;
        out.ok = true;
        out.path = editorFile;
        return out;
    }
    if (boxFolder.isEmpty()) {
        out.error = QStringLiteral("Bu sistemde cevabın kaydedileceği kutu klasörü yok.");
        return out;
    }
    const QString name = answerFileName(lesson, now);
    QString path = boxFolder + name;
    // Another exam's answer of the same name and second is never written over.
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n) {
        if (n > 999) {
            out.error = QStringLiteral("Cevap dosyası için boş bir ad bulunamadı: %1").arg(boxFolder + name);
            return out;
        }
        path = boxFolder + name.chopped(3) + QStringLiteral(" (%1).py").arg(n);
    }
    if (!insideFolder(path, boxFolder)) {
        out.error = QStringLiteral("Cevap dosyası kutu klasörünün dışına yazılamaz.");
        return out;
    }
    QString error;
    if (!documentio::writeDocument(path, text, &error)) {
        out.error = error;
        return out;
    }
    out.ok = true;
    out.path = path;
    out.madeNew = true;
    return out;
}

bool isPngDataUrl(const QByteArray &body)
{
    const QByteArray prefix = kPngPrefix.toLatin1();
    if (!body.startsWith(prefix) || body.size() == prefix.size())
        return false;
    for (int i = prefix.size(); i < body.size(); ++i)
        if (!isBase64Char(body.at(i)))
            return false;
    return true;
}

std::optional<QByteArray> mediaPathSegment(const QString &fileName)
{
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return std::nullopt;
    for (const QChar c : fileName) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('?') || c == QLatin1Char('#')
            || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return std::nullopt;
    }
    // A path segment: "+" is a plus sign there, so a blank is %20 (quote_plus is for forms).
    return QUrl::toPercentEncoding(fileName);
}

Question readQuestion(const nlohmann::ordered_json &data)
{
    using json = nlohmann::ordered_json;
    const auto text = [](const json &object, const char *key) -> std::optional<QString> {
        if (!object.is_object()) return std::nullopt;
        const auto it = object.find(key);
        if (it == object.end() || !it->is_string())
            return std::nullopt;
        return QString::fromStdString(it->get<std::string>());
    };
    const auto member = [](const json &object, const char *key) {
        if (!object.is_object())
            return json();
        const auto it = object.find(key);
        return it == object.end() ? json() : *it;
    };
    Question q;
    q.lesson = text(member(data, "exam"), "exam_name");
    const json question = member(data, "question");
    const std::optional<QString> questionText = text(question, "question");
    if (!questionText)
        throw std::runtime_error("Sunucunun yanıtında soru metni yok.");
    q.text = *questionText;
    q.id = idText(member(question, "id"));
    const json medias = member(question, "medias");
    if (medias.is_array()) {
        for (const json &media : medias) {
            if (member(media, "file_name").is_null())
                continue;
            q.media.append(mediaPathSegment(text(media, "file_name").value_or(QString())));
        }
    }
    return q;
}

QString imageTag(int index, const QByteArray &body)
{
    const QString n = QString::number(index);
    if (!isPngDataUrl(body))
        return QStringLiteral("<span id=\"img%1\" class=\"noimage\">Görüntü yüklenemedi.</span>").arg(n);
    return QStringLiteral("<img id=\"img") + n + QStringLiteral("\" src=\"") + QString::fromLatin1(body).toHtmlEscaped()
        + QStringLiteral("\" onclick='func_img") + n + QStringLiteral("()'/>");
}

QString fillTemplate(const QString &templateText, const QString &imageTags, const QString &question)
{
    static const QString images = QStringLiteral("images");
    static const QString metin = QStringLiteral("metin");
    const QString soru = QStringLiteral("<b style=\"color:red\">Soru: </b>") + question;
    QString out;
    out.reserve(templateText.size() + imageTags.size() + soru.size());
    int i = 0;
    while (i < templateText.size()) {
        if (templateText.midRef(i, images.size()) == images) {
            out += imageTags;
            i += images.size();
        } else if (templateText.midRef(i, metin.size()) == metin) {
            out += soru;
            i += metin.size();
        } else {
            out += templateText.at(i);
            ++i;
        }
    }
    return out;
}

std::optional<BridgeValue> parseBridgeValue(const QString &value)
{
    int digits = 0;
    while (digits < value.size() && value.at(digits) >= QLatin1Char('0') && value.at(digits) <= QLatin1Char('9'))
        ++digits;
    if (digits == 0 || digits > 6)
        return std::nullopt;
    BridgeValue out;
    out.index = value.left(digits);
    QString rest = value.mid(digits);
    rest.remove(kPngPrefix);
    out.base64 = rest.toLatin1();
    return out;
}

QPoint countdownPlace(const QRect &countdown, const QList<QRect> &buttons, const QRect &titleBar, const QRect &area)
{
    auto coversAButton = [&buttons](const QRect &r) {
        for (const QRect &b : buttons)
            if (r.intersects(b))
                return true;
        return false;
    };
    if (!coversAButton(countdown))
        return countdown.topLeft();
    const QRect below(QPoint(countdown.x(), titleBar.bottom() + 1), countdown.size());
    if (area.isEmpty() || area.contains(below))
        return below.topLeft();
    int left = buttons.first().left();
    for (const QRect &b : buttons)
        left = qMin(left, b.left());
    return QPoint(left - countdown.width() - 4, countdown.y());
}

ExamRun::ExamRun(int durationSeconds)
    : m_duration(durationSeconds)
    , m_timeLeft(durationSeconds)
{
}

bool ExamRun::start(qint64 nowMs)
{
    if (m_state != Opened)
        return false;
    m_state = Started;
    m_timeLeft = m_duration;
    m_deadlineMs = nowMs + qint64(m_duration) * 1000;
    return true;
}

ExamRun::Tick ExamRun::tick(qint64 nowMs)
{
    if (m_state != Started && m_state != Asking)
        return NotRunning;
    m_timeLeft = nextTimeLeft(m_timeLeft, m_deadlineMs, nowMs);
    return m_timeLeft <= 0 ? TimedOut : Counting;
}

bool ExamRun::beginAsk()
{
    if (m_state != Started)
        return false;
    m_state = Asking;
    return true;
}

ExamRun::Answer ExamRun::answer(bool yes)
{
    if (m_state != Asking)
        return Ignored;
    if (yes) {
        m_state = Submitting;
        return Submit;
    }
    m_state = Started;
    return Resume;
}

bool ExamRun::beginSubmit()
{
    if (m_state != Started && m_state != Asking)
        return false;
    m_state = Submitting;
    return true;
}

void ExamRun::finish()
{
    if (m_state == Submitting)
        m_state = Submitted;
}

bool ExamRun::end()
{
    if (m_state != Started && m_state != Asking)
        return false;
    m_state = Ended;
    return true;
}

} // namespace examcore
