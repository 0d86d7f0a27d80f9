/*
 * Holds the rules of an exam taken in the editor, from the server's record to the saved answer,
 * with no window or network code. A record's length goes through durationSeconds and examLength to
 * a number of seconds, which ExamRun counts down against a fixed deadline. createExamLog and
 * saveAnswer write files whose names come from the lesson, after fileNamePart and a folder check.
 * Other functions judge server messages, build the question page and place the countdown. Callers
 * pass the time in, and the nowMs values given to one ExamRun must come from the same clock.
 */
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
#include "examlist.h"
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
    // Keeps the product within int: 35791394 minutes pass, one more is refused.
    if (minutes <= 0 || minutes > INT_MAX / 60)
        return std::nullopt;
    return static_cast<int>(minutes * 60);
}

// A length in minutes that need not be whole, to the nearest second.
std::optional<int> secondsOfFraction(double minutes)
{
    if (!std::isfinite(minutes) || minutes <= 0 || minutes > double(INT_MAX / 60))
        return std::nullopt;
    // 2.5 minutes give 150 seconds; 0.005 minutes round to 0 and are refused by the next test.
    const long long seconds = std::llround(minutes * 60.0);
    if (seconds < 1)
        return std::nullopt;
    return static_cast<int>(seconds);
}

// A decimal fraction as text: optional blanks, digits with one ".", optional blanks.
std::optional<double> decimalText(const QString &text)
{
    // The point is required, so "5" does not match while "2.", ".5" and " 2.50 " do; a sign, an
    // exponent or a decimal comma does not match.
    static const QRegularExpression decimal(QStringLiteral("^\\s*(\\d+\\.\\d*|\\.\\d+)\\s*$"));
    const QRegularExpressionMatch m = decimal.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    bool ok = false;
    // The C locale reads the point as the decimal mark whatever the system's language is.
    const double v = QLocale::c().toDouble(m.captured(1), &ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// Whether path names a file directly inside folder.
bool insideFolder(const QString &path, const QString &folder)
{
    // Compares the parent folders as cleaned absolute paths, so both "folder/sub/x" and
    // "folder/../x" fail for "folder".
    return QDir::cleanPath(QFileInfo(path).absolutePath()) == QDir::cleanPath(QDir(folder).absolutePath());
}

} // namespace

std::optional<int> durationSeconds(const json &examTime)
{
    // Asked before is_number_integer, which is true for unsigned values as well; a value above the
    // signed range would be changed by get<long long>().
    if (examTime.is_number_unsigned()) {
        const unsigned long long v = examTime.get<unsigned long long>();
        return v > static_cast<unsigned long long>(INT_MAX) ? std::nullopt : secondsOf(static_cast<long long>(v));
    }
    if (examTime.is_number_integer())
        return secondsOf(examTime.get<long long>());
    // A fraction is run as long as it says: int(2.5) made a 2.5-minute exam a 2-minute one.
    if (examTime.is_number_float())
        return secondsOfFraction(examTime.get<double>());
    if (examTime.is_string()) {
        const QString text = QString::fromStdString(examTime.get<std::string>());
        bool ok = false;
        // A whole number is tried first: "45" gives 2700 seconds here, while "2.5" fails and
        // reaches decimalText, which leads to 150.
        const int v = pystr::toInt(text, &ok);
        if (ok)
            return secondsOf(v);
        if (const std::optional<double> fraction = decimalText(text))
            return secondsOfFraction(*fraction);
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<QString> lengthProblem(const json &record)
{
    // A record that is no object or has no "exam_time" gives a null value. durationSeconds refuses
    // it, so a missing length is reported as a problem and does not throw.
    const json time = record.is_object() ? record.value("exam_time", json()) : json();
    if (durationSeconds(time))
        return std::nullopt;
    const QString shown = time.is_null() ? QStringLiteral("belirtilmemiş")
                                         : QStringLiteral("\"%1\"").arg(examlist::shortText(examlist::examTimeText(time)));
    return QStringLiteral("Bu sınavın süresi geçersiz (%1); sınav başlatılamaz. Öğretmeniniz ile iletişime geçiniz.")
        .arg(shown);
}

int countOfferedExams(const json &list, const std::function<QDateTime()> &now)
{
    if (!list.is_array())
        throw examlist::ExamListError(QStringLiteral("Sınav listesi bir JSON dizisi değil."));
    int count = 0;
    // An open exam with an unusable length is left out of the count, since it could not be
    // started.
    for (const json &record : list)
        if (examlist::isOpenExam(record, now) && !lengthProblem(record))
            ++count;
    return count;
}

QString clockText(long long secs)
{
    if (secs < 0)
        secs = 0;
    // 3725 seconds give 01:02:05. Hours do not wrap at a day: 100 hours show as 100:00:00.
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
    // CLOCK_BOOTTIME goes on during suspend and ignores changes to the wall clock, so neither
    // stretches a deadline measured with it. If the call fails, the steady clock below answers.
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
    // Rounded up while time remains, so 1 ms left still counts as 1 second and 0 is reached at the
    // deadline itself.
    const qint64 byClock = remaining > 0 ? (remaining + 999) / 1000 : remaining / 1000;
    const qint64 byTick = timeLeft > INT_MIN ? qint64(timeLeft) - 1 : qint64(INT_MIN);
    // The lower of the two wins. With 60 shown and 59500 ms left, the tick gives 59 and the clock
    // 60, so 59 is taken; after a stall with 50000 ms left it drops to 50. The value never rises
    // from one call to the next.
    return int(qBound(qint64(INT_MIN), qMin(byTick, byClock), qint64(INT_MAX)));
}

bool isPlainNameComponent(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // Both kinds of separator are refused on every platform, so a name accepted on one system is
    // not a path on another.
    return !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}

QString fileNamePart(const QString &lesson)
{
    QString out = lesson;
    for (QChar &c : out) {
        // "Ders 1: A/B" becomes "Ders 1- A_B". Different lessons can end up with the same text, as
        // "a/b" and "a\b" do, so a caller that needs a unique file must check for one.
        if (c == QLatin1Char(':'))
            c = QLatin1Char('-');
        else if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20 || c.unicode() == 0x7f)
            c = QLatin1Char('_');
    }
    return out;
}

QString idText(const json &id)
{
    if (id.is_string())
        return QString::fromStdString(id.get<std::string>());
    // Unsigned comes first so that an id above the signed range keeps its value.
    if (id.is_number_unsigned())
        return QString::number(id.get<quint64>());
    if (id.is_number_integer())
        return QString::number(id.get<qint64>());
    if (id.is_number_float()) {
        const double v = id.get<double>();
        // Written as Python writes a float: 5.0 gives "5.0" and so stays distinct from the integer
        // 5. From 1e16 on, the shortest form below is used.
        if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e16)
            return QString::number(v, 'f', 0) + QStringLiteral(".0");
        return QString::number(v, 'g', QLocale::FloatingPointShortest);
    }
    if (id.is_boolean())
        return id.get<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    if (id.is_null())
        return QStringLiteral("None");
    // What remains, such as an array or an object, is given as its JSON text.
    return QString::fromStdString(id.dump());
}

LogFile createExamLog(const QString &folder, const QString &lesson, const QDateTime &now)
{
    LogFile out;
    if (!QDir().mkpath(folder)) {
        out.error = QStringLiteral("Sınav günlüğü klasörü oluşturulamadı: %1").arg(folder);
        return out;
    }
    const QString stamp = now.toString(QStringLiteral("yyyy_MM_dd-HH_mm_ss.zzz"));
    const QString path = QDir(folder).filePath(fileNamePart(lesson) + QLatin1Char('-') + stamp + QStringLiteral(".json"));
    if (!insideFolder(path, folder)) {
        out.error = QStringLiteral("Sınav günlüğü kendi klasörünün dışına yazılamaz.");
        return out;
    }
    const QFileInfo info(path);
    // exists() follows links, so a link with no target is caught by isSymLink() alone. A file or
    // link already there is left untouched, and its path is still returned as ok.
    if (!info.exists() && !info.isSymLink()) {
        QFile f(path);
        // An empty JSON array with its brackets on separate lines.
        const QByteArray bytes = QByteArrayLiteral("[") + lineEnd() + QByteArrayLiteral("]");
        // NewOnly makes the open fail if the file appeared after the check above, so its content
        // is not overwritten.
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
    // The whole name, as the exam log has it: a name's dots are part of it.
    return fileNamePart(lesson) + QLatin1Char('_')
        + now.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")) + QStringLiteral(".py");
}

bool isAnswerFile(const QString &path, const QString &boxFolder)
{
    // Matches the ending answerFileName writes, with the optional " (2)" that saveAnswer adds to a
    // taken name. A change to either must be made here too.
    static const QRegularExpression name(
        QStringLiteral("_\\d{4}-\\d{2}-\\d{2} \\d{2}-\\d{2}-\\d{2}( \\(\\d+\\))?\\.py$"));
    if (path.isEmpty() || boxFolder.isEmpty() || !insideFolder(path, boxFolder))
        return false;
    return name.match(QFileInfo(path).fileName()).hasMatch();
}

// Tries the editor's own file first. If another writer changed that file, or writing it fails, the
// answer goes into a new file in the box folder; with no box folder the result has an error and ok
// is not set. writeWarning stays filled even when the new file succeeds, so the caller can say why
// the answer is elsewhere.
AnswerFile saveAnswer(const QString &text, const QString &editorFile, const QString &boxFolder,
                      const QString &lesson, const QDateTime &now, const documentio::DiskState &known)
{
    AnswerFile out;
    if (!editorFile.isEmpty() && documentio::diskChange(known, editorFile) == documentio::DiskChange::Changed) {
        // Another writer's content is not the exam's to replace: the file stays as it is.
        out.changedOnDisk = true;
        out.writeWarning = QStringLiteral("Cevap dosyanız (%1) sınav sırasında başka bir yazan tarafından değiştirilmiş; "
                                          "dosyaya dokunulmadı.")
                               .arg(editorFile);
        if (boxFolder.isEmpty()) {
            out.error = out.writeWarning + QStringLiteral(" Cevabınızı kaydedecek bir kutu klasörü de yok; cevabınız "
                                                          "gönderilmedi.");
            return out;
        }
    } else if (!editorFile.isEmpty()) {
        QString error;
        documentio::DiskState written;
        if (documentio::writeDocumentBytes(editorFile, text.toUtf8(), &error, &written)) {
            out.ok = true;
            out.path = editorFile;
            out.disk = written;
            return out;
        }
        // The old content on disk is not the learner's answer: the editor's text goes into a
        // fresh file in the box folder instead, or nothing is sent.
        out.writeWarning = QStringLiteral("Cevap dosyanız (%1) yazılamadı: %2").arg(editorFile, error);
        if (boxFolder.isEmpty()) {
            out.error = out.writeWarning
                + QStringLiteral(" Cevabınızı kaydedecek bir kutu klasörü de yok; diskteki eski hâli gönderilmedi.");
            return out;
        }
    } else if (boxFolder.isEmpty()) {
        out.error = QStringLiteral("Bu sistemde cevabın kaydedileceği kutu klasörü yok.");
        return out;
    }
    const QString name = answerFileName(lesson, now);
    // The two are joined as they stand, so boxFolder must end in a separator; without one the file
    // would land beside the folder, and the insideFolder check below refuses it.
    QString path = boxFolder + name;
    // Another exam's answer of the same name and second is never written over.
    for (int n = 2; QFileInfo::exists(path) || QFileInfo(path).isSymLink(); ++n) {
        if (n > 999) {
            out.error = QStringLiteral("Cevap dosyası için boş bir ad bulunamadı: %1").arg(boxFolder + name);
            return out;
        }
        // chopped(3) takes off ".py": "x.py" is followed by "x (2).py", then "x (3).py", up to
        // 999.
        path = boxFolder + name.chopped(3) + QStringLiteral(" (%1).py").arg(n);
    }
    if (!insideFolder(path, boxFolder)) {
        out.error = QStringLiteral("Cevap dosyası kutu klasörünün dışına yazılamaz.");
        return out;
    }
    QString error;
    if (!documentio::writeDocument(path, text, &error)) {
        out.error = out.writeWarning.isEmpty()
            ? error
            : out.writeWarning + QStringLiteral(" Kutu klasörüne de yazılamadı: ") + error
                + QStringLiteral(" Diskteki eski hâli gönderilmedi.");
        return out;
    }
    out.ok = true;
    out.path = path;
    // A successful box file sets exactly one of these two: madeNew when the editor had no file,
    // instead when it had one that was not written.
    out.madeNew = editorFile.isEmpty();
    out.instead = !editorFile.isEmpty();
    out.disk = documentio::diskStateOf(path, text.toUtf8());
    return out;
}

int resendTimeoutMs(int timeoutMs, qint64 spentMs)
{
    // What is left of the timeout plus the grace period; a negative time spent counts as 0.
    const qint64 left = qint64(timeoutMs) + kSubmissionGraceMs - qMax<qint64>(0, spentMs);
    // At least one second and at most the timeout. The upper bound is raised to 1000 so that it
    // does not fall below the lower one when timeoutMs is under a second.
    return int(qBound<qint64>(1000, qMin<qint64>(timeoutMs, left), qMax(1000, timeoutMs)));
}

qint64 loadRetryDelayMs(int retryAfterSeconds, quint32 random)
{
    const qint64 base = qint64(qBound(1, retryAfterSeconds, kMaxRetryAfterSeconds)) * 1000;
    // Adds between nothing and half the base, so clients told to wait equally long do not all
    // return together. A base of 10000 ms gives 10000 to 15000 ms; the + 1 makes the upper end
    // reachable.
    return base + qint64(random % quint32(base / 2 + 1));
}

QString changesDidNotArriveText()
{
    return QStringLiteral("Sınavınız, yanıtı alınamayan daha önceki bir gönderiminizle teslim edilmiş: sunucuda o "
                          "gönderimdeki cevabınız var. Sonraki değişiklikleriniz sunucuya ulaşmadı; kod editörünüzde ve "
                          "aşağıdaki dosyada duruyor. Durumu öğretmeninize bildiriniz.");
}

bool saysAlreadySubmitted(const QString &description)
{
    // Lower case without the dot that toLower() leaves over a capital dotted I.
    QString text = description.toLower();
    text.remove(QChar(0x0307));
    // Joins runs of blanks and line breaks into one blank, so "daha önce" is found even when it is
    // broken across lines.
    text = text.simplified();
    const bool already = text.contains(QStringLiteral("zaten")) || text.contains(QStringLiteral("daha önce"))
        || text.contains(QStringLiteral("already"));
    if (!already)
        return false;
    // Stems, so that endings still match. Both an "already" word and one of these are needed:
    // "zaten tamamlandı" is true, while "zaten başladı" is false here and true in
    // saysAlreadyStarted.
    static const QStringList done {QStringLiteral("teslim"), QStringLiteral("tamamlan"), QStringLiteral("gönderil"),
                                   QStringLiteral("alınmış"), QStringLiteral("submit"), QStringLiteral("finish"),
                                   QStringLiteral("complete")};
    for (const QString &word : done)
        if (text.contains(word))
            return true;
    return false;
}

bool saysAlreadyStarted(const QString &description)
{
    QString text = description.toLower();
    text.remove(QChar(0x0307));
    text = text.simplified();
    const bool already = text.contains(QStringLiteral("zaten")) || text.contains(QStringLiteral("daha önce"))
        || text.contains(QStringLiteral("already"));
    return already && (text.contains(QStringLiteral("başla")) || text.contains(QStringLiteral("start")));
}

ExamLength examLength(int durationSeconds, const json &dueDate, const QDateTime &now)
{
    ExamLength out;
    out.seconds = durationSeconds;
    // Without a readable due date the full duration stands and endsAtDue keeps its default.
    if (!dueDate.is_string())
        return out;
    QDateTime due;
    try {
        due = examlist::readExamDateTime(QString::fromStdString(dueDate.get<std::string>()));
    } catch (const std::exception &) {
        return out; // the list could not have opened it; its length alone counts
    }
    if (!due.isValid())
        return out;
    // Negative once the due date has passed, which gives an exam of 0 seconds that ends at its due
    // date.
    const qint64 untilDue = now.msecsTo(due);
    // A part of a second before the due date is not given: the answer is in by then.
    const qint64 seconds = untilDue > 0 ? untilDue / 1000 : 0;
    // A 3600-second exam due in 1500900 ms gets 1500 seconds and the flag. If both ends fall on
    // the same second, it counts as a full-length exam.
    if (seconds < durationSeconds) {
        out.seconds = int(seconds);
        out.endsAtDue = true;
        out.due = due;
    }
    return out;
}

QString endsAtDueText(const ExamLength &length)
{
    return QStringLiteral("Bu sınavın bitiş zamanı (%1) sınav süresinden önce geliyor: sınavınız bitiş zamanında "
                          "sona erecek ve cevabınız o anda kendiliğinden gönderilecek. Kalan süreniz: %2.")
        .arg(length.due.toString(QStringLiteral("dd-MM-yyyy, HH:mm:ss")), clockText(length.seconds));
}

bool isPngDataUrl(const QByteArray &body)
{
    const QByteArray prefix = kPngPrefix.toLatin1();
    // The prefix with no data after it is refused. Past it, only the characters are checked; the
    // data are not decoded.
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
        // Any of these would end the segment or start a query or a fragment, so the name is
        // refused as a whole and not repaired.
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
    // Gives null for a missing key or a value that is no object, so nested lookups can be chained
    // without throwing.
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
    // The question's text is the one field that must be there; a missing id, for example, becomes
    // "None" through idText.
    if (!questionText)
        throw std::runtime_error("Sunucunun yanıtında soru metni yok.");
    q.text = *questionText;
    q.id = idText(member(question, "id"));
    const json medias = member(question, "medias");
    if (medias.is_array()) {
        for (const json &media : medias) {
            if (member(media, "file_name").is_null())
                continue;
            // A name that is no text, or that mediaPathSegment refuses, is appended as an empty
            // optional, so the list shows that an image was meant there. A media with no name at
            // all is skipped above.
            q.media.append(mediaPathSegment(text(media, "file_name").value_or(QString())));
        }
    }
    return q;
}

QString imageTag(int index, const QByteArray &body)
{
    const QString n = QString::number(index);
    // The placeholder carries the same id as the image would, so the element for this index exists
    // either way.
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
    // One pass over the template, and inserted text is not scanned again: a question that contains
    // the word "images" keeps it, which two replace calls in a row would not ensure. Each
    // occurrence in the template is filled, even inside a longer word.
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
    // The index needs 1 to 6 digits; anything else makes the whole value unusable.
    if (digits == 0 || digits > 6)
        return std::nullopt;
    BridgeValue out;
    out.index = value.left(digits);
    QString rest = value.mid(digits);
    // "12data:image/png;base64,AAAA" gives index "12" and base64 "AAAA".
    rest.remove(kPngPrefix);
    out.base64 = rest.toLatin1();
    return out;
}

// Finds the free place nearest to home. It tries the positions where the window touches the area's
// edge, lies just beside a rectangle to keep clear, or shares home's x or y, in every pairing of x
// and y. If none is free, it stays inside the area and may cover something.
QPoint countdownPlace(const QSize &size, const QPoint &home, const QList<QRect> &keepClear, const QRect &area)
{
    if (area.isEmpty() || size.isEmpty())
        return home;
    const auto isFree = [&](const QPoint &at) {
        const QRect r(at, size);
        if (!area.contains(r))
            return false;
        for (const QRect &k : keepClear)
            if (r.intersects(k))
                return false;
        return true;
    };
    if (isFree(home))
        return home;
    // Beside each rectangle (a small gap apart), at the area's edges, and home's own lines.
    constexpr int gap = 4;
    // QRect's right() is the last column inside, hence the + 1: an area from 0 with width 1000 has
    // right() 999, and a window 200 wide goes to x 800.
    QVector<int> xs {home.x(), area.left(), area.right() + 1 - size.width()};
    QVector<int> ys {home.y(), area.top(), area.bottom() + 1 - size.height()};
    for (const QRect &k : keepClear) {
        xs << k.left() - gap - size.width() << k.right() + 1 + gap;
        ys << k.top() - gap - size.height() << k.bottom() + 1 + gap;
    }
    const int maxX = area.right() + 1 - size.width();
    const int maxY = area.bottom() + 1 - size.height();
    std::optional<QPoint> best;
    qint64 bestDistance = 0;
    for (const int x0 : xs) {
        for (const int y0 : ys) {
            // Candidates are pulled into the area. The qMax keeps the bounds in order when the
            // window is larger than the area, which pins it to the left or top edge.
            const QPoint at(qBound(area.left(), x0, qMax(area.left(), maxX)), qBound(area.top(), y0, qMax(area.top(), maxY)));
            if (!isFree(at))
                continue;
            const qint64 dx = at.x() - home.x();
            const qint64 dy = at.y() - home.y();
            const qint64 distance = dx * dx + dy * dy;
            // Squared distances are enough for comparing. On a tie the earlier candidate stays,
            // and home's own x and y come first in the lists.
            if (!best || distance < bestDistance) {
                best = at;
                bestDistance = distance;
            }
        }
    }
    if (best)
        return *best;
    return QPoint(qBound(area.left(), home.x(), qMax(area.left(), maxX)), qBound(area.top(), home.y(), qMax(area.top(), maxY)));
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
    // Set once here; later ticks are measured against it, so late or lost ticks do not lengthen
    // the exam.
    m_deadlineMs = nowMs + qint64(m_duration) * 1000;
    return true;
}

ExamRun::Tick ExamRun::tick(qint64 nowMs)
{
    // Time runs on while the learner is being asked whether to submit.
    if (m_state != Started && m_state != Asking)
        return NotRunning;
    m_timeLeft = nextTimeLeft(m_timeLeft, m_deadlineMs, nowMs);
    // The state is left alone, so TimedOut is reported on each tick until the caller moves on with
    // beginSubmit or end.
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
    // If a time-out began the submission while the question was still open, the late answer
    // changes nothing and no second sending starts.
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
    // A second call during a sending returns false, so the caller that got true is the one that
    // sends.
    if (m_state != Started && m_state != Asking)
        return false;
    m_state = Submitting;
    return true;
}

bool ExamRun::sendFailed(qint64 nowMs)
{
    if (m_state != Submitting)
        return false;
    if (nowMs < m_deadlineMs) {
        m_state = Started;
        // The + 1 offsets the second that nextTimeLeft takes off for a tick: with 100 shown and
        // 97200 ms left the result is 98.
        m_timeLeft = nextTimeLeft(m_timeLeft + 1, m_deadlineMs, nowMs);
        if (m_timeLeft > 0)
            return true;
    }
    // Once the deadline has passed there is no way back to editing: the run is closed although the
    // sending failed, and false tells the caller so.
    m_state = Submitted;
    return false;
}

void ExamRun::finish()
{
    if (m_state == Submitting)
        m_state = Submitted;
}

bool ExamRun::end()
{
    // A run that is being sent cannot be ended here; it leaves that state through finish or
    // sendFailed.
    if (m_state != Started && m_state != Asking)
        return false;
    m_state = Ended;
    return true;
}

} // namespace examcore
