#pragma once

#include <QDateTime>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include <nlohmann/json.hpp>

#include <optional>

// Window-free rules of a timed exam: its length, the clock text, the exam log file, the answer
// file's name, the question page's filling and the values that travel over the page bridge.
namespace examcore {

// --- length and clock ----------------------------------------------------------------------

// The exam length in seconds from the record's `exam_time` (whole minutes, a number or the text
// of a whole number as Python's int() reads it). None for a length of 0 or less, a fraction, a
// text that is no whole number, or a length that does not fit.
std::optional<int> durationSeconds(const nlohmann::ordered_json &examTime);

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

// The id as Python's str() writes it (text unchanged, numbers in decimal, 7.0 for a whole float).
QString idText(const nlohmann::ordered_json &id);

// --- exam log ------------------------------------------------------------------------------

struct LogFile {
    bool ok = false;
    QString path;
    QString error; // Turkish, when !ok
};

// Creates (when missing) the exam log <folder>/<lesson>-<yyyy_MM_dd-HH_mm_ss.zzz>.json holding
// "[", a line end and "]"; an existing file is left as it is. The folder is created when missing.
// A name that is not one plain component is refused before anything is made.
LogFile createExamLog(const QString &folder, const QString &lesson, const QDateTime &now);

// --- answer file ---------------------------------------------------------------------------

// <first "."-piece of lesson>_<yyyy-MM-dd HH:mm:ss>.py with every ":" turned into "-"; "/", "\"
// and NUL in the name become "_" so that the file stays inside the box folder.
QString answerFileName(const QString &lesson, const QDateTime &now);

// Whether path is the answer file of an exam: a file directly in the box folder named as
// answerFileName() names answers (with the " (n)" that keeps two apart). Such a file is never
// the answer of a later exam.
bool isAnswerFile(const QString &path, const QString &boxFolder);

struct AnswerFile {
    bool ok = false;
    QString path;          // the file that holds the answer
    bool madeNew = false;  // the editor had no file; path is new in the box folder
    QString writeWarning;  // a named file could not be overwritten; the file on disk is sent
    QString error;         // Turkish, when !ok
};

// Saves the editor's text as the answer: over its own file when it has one (failure: a warning,
// the file on disk stays the answer), else as a new file in the box folder (boxFolder ends in "/")
// that replaces no file there: a name taken already gets " (2)", " (3)" ... before ".py".
AnswerFile saveAnswer(const QString &text, const QString &editorFile, const QString &boxFolder,
                      const QString &lesson, const QDateTime &now);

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

// Where the floating countdown goes so that it covers none of the exam window's title-bar
// buttons (global rectangles): where it is when it covers none; else just below the title bar,
// or, when that leaves the screen's free area, just left of the buttons.
QPoint countdownPlace(const QRect &countdown, const QList<QRect> &buttons, const QRect &titleBar,
                      const QRect &area);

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
