#pragma once

#include <QObject>
#include <QString>

#include <exception>

// One road for every failure that is caught: the developer reads where and why on standard
// error, and the learner is told what they must know through the window, which listens to
// `failure::Reporter`. Callers use the macros so that the place is their own file and line.
namespace failure {

// How the learner hears of it: not at all (the caller already told them, or it does not
// matter to them), in the status bar, or in a box.
enum class Tell { Nobody, StatusBar, Box };

class Reporter : public QObject
{
    Q_OBJECT
public:
    static Reporter *instance();

signals:
    // Emitted from whatever thread met the failure; a receiver in the window gets it queued.
    void tell(const QString &text, failure::Tell how);
};

// "file:line: why" on standard error; then, unless `how` is Nobody, `learnerText` (or, when that
// is empty, `why`) to the window.
void report(const char *file, int line, const QString &why, const QString &learnerText = QString(),
            Tell how = Tell::Nobody);
void report(const char *file, int line, const std::exception &e, const QString &learnerText = QString(),
            Tell how = Tell::Nobody);
// For `catch (...)`.
void reportUnknown(const char *file, int line, const QString &learnerText = QString(), Tell how = Tell::Nobody);
// Only the learner's part, for a catch whose place a helper of its own file writes already.
void tell(const QString &learnerText, Tell how);

// The line TALVO_CHECK writes; apart for tests.
QString checkLine(const char *condition, const char *file, int line);
void checkFailed(const char *condition, const char *file, int line);

} // namespace failure

Q_DECLARE_METATYPE(failure::Tell)

// A soft check: when `cond` is false it names the condition, file and line on standard error,
// then runs `action` (return, continue, break, a fallback) instead of crashing.
#define TALVO_CHECK(cond, action)                                                                  \
    if (Q_LIKELY(cond)) {                                                                          \
    } else {                                                                                       \
        ::failure::checkFailed(#cond, __FILE__, __LINE__);                                         \
        action;                                                                                    \
    }                                                                                              \
    do {                                                                                           \
    } while (0)

// Inside a catch block: TALVO_REPORT(e) logs; TALVO_REPORT_TELL(e, text, how) also tells the
// learner.
#define TALVO_REPORT(e) ::failure::report(__FILE__, __LINE__, (e))
#define TALVO_REPORT_TELL(e, text, how) ::failure::report(__FILE__, __LINE__, (e), (text), (how))
#define TALVO_REPORT_UNKNOWN() ::failure::reportUnknown(__FILE__, __LINE__)
