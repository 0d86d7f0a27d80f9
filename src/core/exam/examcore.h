#pragma once

#include <QDateTime>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include <nlohmann/json.hpp>

#include "diskstate.h"

#include <functional>
#include <optional>

// Window-free rules of a timed exam: its length, the clock text, the exam log file, the answer
// file's name, the question page's filling and the values that travel over the page bridge.
namespace examcore {

// --- length and clock ----------------------------------------------------------------------

// The exam length in seconds from the record's `exam_time` in minutes: a number, or the text of a
// whole number as Python's int() reads it or of a decimal fraction ("2.5"). A fraction of a minute
// is kept (2.5 is 150 s), to the nearest second. None for a length under one second, a text that
// is no number, null, a boolean, or a length that does not fit.
std::optional<int> durationSeconds(const nlohmann::ordered_json &examTime);

// Why an exam record cannot be started for its length (its exam_time gives no length, as
// durationSeconds reads it: 0, -5, "abc", none); none when it can. Turkish, for the learner.
std::optional<QString> lengthProblem(const nlohmann::ordered_json &record);
// The exams the list offers: open (examlist::isOpenExam) and of a length that can be run. Throws
// like examlist::countOpenExams.
int countOfferedExams(const nlohmann::ordered_json &list,
                      const std::function<QDateTime()> &now = [] { return QDateTime::currentDateTime(); });

// hours:minutes:seconds, each at least two digits, hours unbounded; below 0 reads as 0.
QString clockText(long long secs);

// Milliseconds on a clock that goes on while the machine sleeps and that no change of the
// system's date moves: the exam's time is measured on it.
qint64 uptimeMs();

// The seconds left after a countdown's tick: one less than before, or fewer when the clock says
// the deadline is nearer (ticks missed while the program was busy or the machine slept). A
// fraction of a second left counts as a whole one.
int nextTimeLeft(int timeLeft, qint64 deadlineMs, qint64 nowMs);

// --- names ---------------------------------------------------------------------------------

// Whether the exam name can stand as one file-name component: not empty, not "." or "..", and
// without "/", "\" or NUL.
bool isPlainNameComponent(const QString &name);

// The exam's name as it stands in the names of its exam log and answer file (one rule for both):
// every ":" becomes "-", and "/", "\", NUL and the other control characters become "_", so that
// the name is one component on every system the program runs on.
QString fileNamePart(const QString &lesson);

// The id as Python's str() writes it (text unchanged, numbers in decimal, 7.0 for a whole float).
QString idText(const nlohmann::ordered_json &id);

// --- exam log ------------------------------------------------------------------------------

struct LogFile {
    bool ok = false;
    QString path;
    QString error; // Turkish, when !ok
};

// Creates (when missing) the exam log <folder>/<fileNamePart(lesson)>-<yyyy_MM_dd-HH_mm_ss.zzz>.json
// holding "[", a line end and "]"; an existing file is left as it is. The folder is created when
// missing.
LogFile createExamLog(const QString &folder, const QString &lesson, const QDateTime &now);

// --- answer file ---------------------------------------------------------------------------

// <fileNamePart(lesson)>_<yyyy-MM-dd HH-mm-ss>.py, the whole name by the exam log's rule (its
// dots kept, "/" and "\" turned into "_"): one component, inside the box folder.
QString answerFileName(const QString &lesson, const QDateTime &now);

// Whether path is the answer file of an exam: a file directly in the box folder named as
// answerFileName() names answers (with the " (n)" that keeps two apart). Such a file is never
// the answer of a later exam.
bool isAnswerFile(const QString &path, const QString &boxFolder);

struct AnswerFile {
    bool ok = false;
    QString path;          // the file that holds the answer: what is sent is the editor's text
    bool madeNew = false;  // the editor had no file; path is new in the box folder
    bool instead = false;  // the editor's file could not or may not be written; path is a new file in the box folder
    bool changedOnDisk = false; // with instead: another writer changed the editor's file, which is left as it is
    QString writeWarning;  // why the editor's own file could not be written (with instead, or error)
    QString error;         // Turkish, when !ok: nothing is sent
    documentio::DiskState disk; // path's state after the write
};

// Saves the editor's text as the answer: over its own file when it has one, else as a new file
// in the box folder (boxFolder ends in "/") that replaces no file there: a name taken already
// gets " (2)", " (3)" ... before ".py". When the editor's own file cannot be written, the text
// goes into a new file in the box folder (instead); without a box folder nothing is the answer
// (!ok): the old content on disk is never sent for the learner's text. `known` is what the tab
// knows of its file: when another writer changed the file since, it is not written over either,
// and the answer goes into the box folder the same way (changedOnDisk).
AnswerFile saveAnswer(const QString &text, const QString &editorFile, const QString &boxFolder,
                      const QString &lesson, const QDateTime &now, const documentio::DiskState &known = {});

// --- finish request -----------------------------------------------------------------------

// What the whole submission may take beyond the configured timeout: the second sending of an
// answer whose first reply did not come fits in it.
constexpr int kSubmissionGraceMs = 5000;

// The wait of that second sending: the configured timeout, cut to what is left of the whole
// submission's budget (timeout + kSubmissionGraceMs) after spentMs, and at least one second.
int resendTimeoutMs(int timeoutMs, qint64 spentMs);

// A submission refused for load (the service's Retry-After) is sent again by the window itself,
// while the exam's time lasts, at most this many times in a row; each wait is the service's,
// held to 1..kMaxRetryAfterSeconds seconds.
constexpr int kMaxLoadRetries = 30;
constexpr int kMaxRetryAfterSeconds = 120;
// The wait before sending again after a refusal for load: the Retry-After, held to its bounds,
// and a random part of up to half of it more (from `random`), so that a class refused at once
// does not come back at once.
qint64 loadRetryDelayMs(int retryAfterSeconds, quint32 random);

// Whether a refusal's text says that the exam has been submitted already ("Bu sınav zaten teslim
// edildi.", "Bu sınav daha önce tamamlandı.", "already submitted"), in any letter case.
bool saysAlreadySubmitted(const QString &description);

// What the learner is told when "already submitted" came to an answer that differs from one sent
// earlier whose reply never came: the service holds that earlier answer, not the later changes.
QString changesDidNotArriveText();

// Whether a refusal's text says that the exam was started already ("Bu sınava daha önce
// başladınız.", "already started"), in any letter case.
bool saysAlreadyStarted(const QString &description);

// --- length against the due date ------------------------------------------------------------

// How long an exam started now runs: its length, or the whole seconds left until its due_date
// (the list's reading, local time) when that comes first. A due date that cannot be read leaves
// the length as it is.
struct ExamLength {
    int seconds = 0;
    bool endsAtDue = false;
    QDateTime due; // when endsAtDue
};
ExamLength examLength(int durationSeconds, const nlohmann::ordered_json &dueDate, const QDateTime &now);
// What the exam window says at the start of an exam that ends at its due date.
QString endsAtDueText(const ExamLength &length);

// --- question page -------------------------------------------------------------------------

// Whether a media reply is "data:image/png;base64," followed by base64 characters only.
bool isPngDataUrl(const QByteArray &body);

// The path segment of a media request, percent-encoded as a URL path segment (a blank is %20,
// "+" is %2B); none for a name that could leave the media folder (empty, ".", "..", "/", "\", "?", "#", control characters).
std::optional<QByteArray> mediaPathSegment(const QString &fileName);

// What the page is made of, read from the exam start's `data` as it came from the service.
struct Question {
    std::optional<QString> lesson; // exam.exam_name when it is text
    QString text;                  // question.question
    QString id;                    // idText of question.id
    // One entry per listed medium with a file_name that is not null: its request segment, or
    // none for a name that may not be asked for (its image then stays empty).
    QVector<std::optional<QByteArray>> media;
};
// Throws std::runtime_error (Turkish) when the data holds no question text.
Question readQuestion(const nlohmann::ordered_json &data);

// <img id="imgN" src="D" onclick='func_imgN()'/> for a checked data URL (escaped), or a plain
// notice in the image's place for a body that is no PNG data URL.
QString imageTag(int index, const QByteArray &body);

// The page: every "images" of the template becomes the joined tags and every "metin" the red
// "Soru: " label and the question, in one pass over the template's own text (neither the
// inserted tags nor the question are searched again).
QString fillTemplate(const QString &templateText, const QString &imageTags, const QString &question);

// A bridge value: the image index (all leading digits) and its picture's base64 text (the rest
// with every "data:image/png;base64," removed). None without a leading digit.
struct BridgeValue {
    QString index;
    QByteArray base64;
};
std::optional<BridgeValue> parseBridgeValue(const QString &value);

// --- the floating countdown ---------------------------------------------------------------

// Where the floating countdown of the given size goes: at home (where it was put) when there it
// lies inside the screen's free area and covers none of the keep-clear rectangles (the buttons of
// the exam window and of the main window, global); else at the free place nearest to home, found
// among the places beside the rectangles and the area's edges. With no free place at all, home
// moved into the area; with no area, home.
QPoint countdownPlace(const QSize &size, const QPoint &home, const QList<QRect> &keepClear, const QRect &area);

// --- the run of one exam window ------------------------------------------------------------

// The states of one exam and the one guard that lets exactly one submission through, whatever
// the order of the time-out, the close question and the learner's answers.
//
//   ExamRun run(2400);
//   run.start();                        // Opened -> Started
//   if (run.tick() == ExamRun::TimedOut && run.beginSubmit()) submit();
//   if (run.beginAsk()) { const auto a = run.answer(ask()); ... }
//   run.end();                          // the service refused the start: no submission
class ExamRun
{
public:
    enum State { Opened, Started, Asking, Submitting, Submitted, Ended };
    enum Tick { Counting, TimedOut, NotRunning };
    enum Answer { Submit, Resume, Ignored };

    explicit ExamRun(int durationSeconds);

    State state() const { return m_state; }
    int timeLeft() const { return m_timeLeft; }
    bool started() const { return m_state != Opened; }

    // Opened -> Started with the full length, which ends at nowMs + length (uptimeMs()); false
    // in any other state.
    bool start(qint64 nowMs);
    bool start() { return start(uptimeMs()); }
    // One second off while the exam runs (Started or Asking), or more when the clock has gone
    // further (nextTimeLeft); TimedOut once the count is 0 or less, as often as ticks come until
    // a submission begins.
    Tick tick(qint64 nowMs);
    Tick tick() { return tick(uptimeMs()); }
    // When the exam's time ends, on the clock given to start().
    qint64 deadlineMs() const { return m_deadlineMs; }
    // Started -> Asking; false while a question is open or a submission has begun.
    bool beginAsk();
    // The answer to the open question: "Evet" begins the submission, "Hayır" resumes; a late
    // answer (a submission began meanwhile) is ignored.
    Answer answer(bool yes);
    // Started or Asking -> Submitting; false when a submission has already begun.
    bool beginSubmit();
    // Submitting -> Submitted.
    void finish();
    // The submission failed: Submitting -> Started while the exam's time lasts (true: it may be
    // sent again, and the clock goes on), else Submitting -> Submitted (false).
    bool sendFailed(qint64 nowMs);
    // Started or Asking -> Ended: the exam stops without a submission (the service refused its
    // start); nothing counts or asks afterwards.
    bool end();
    // Submitted or Ended: the window has nothing left to do and may close.
    bool over() const { return m_state == Submitted || m_state == Ended; }

private:
    State m_state = Opened;
    int m_duration;
    int m_timeLeft;
    qint64 m_deadlineMs = 0;
};

} // namespace examcore
