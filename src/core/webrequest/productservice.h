#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "webrequest.h"

class Configuration;

// The nine requests of the product web service, all POST under <base>/api/v1/user/, on the one
// request helper (webrequest.h): no redirects, TLS verified, plain http only to loopback.
//
// A request that changes something at the service (sign-in, sign-up, the uploads, the removal,
// the exam's start and finish) carries an action key (webrequest::Request::idempotencyKey) and is
// sent once by the transport. Its last argument is that key: empty makes a new one for the call;
// a caller that sends the same learner action again (its first reply never came) passes the
// key of the first sending, so that the service can answer it with its first answer.
//
//   const productservice::Client service = productservice::Client::fromSettings(Configuration());
//   const productservice::Result r = service.signIn(email, password);
//   switch (r.kind) {
//   case productservice::Result::Success: use(r.token, r.fullName); break;
//   case productservice::Result::Refused: critical(r.description); break;   // the service's text
//   case productservice::Result::Failed:  critical(r.error); break;         // our Turkish text
//   }
//
// Success means the envelope's `ok` equals true as Python's == sees it (true, 1, 1.0); the
// status code is ignored. A body that is no JSON object, an envelope without `ok`, or a success
// without the fields the request reads, is a failure. Service texts are plain text: escape them
// before showing them as rich text.
namespace productservice {

struct Result {
    enum Kind { Failed, Refused, Success };
    Kind kind = Failed;
    QString error;        // Failed: why, in Turkish; never holds the token or the password
    bool noReply = false; // Failed: no whole reply came (the service may still have done it)
    bool timedOut = false; // Failed: the wait ran out (with noReply)
    bool mayHaveArrived = false; // Failed with noReply: the service may have done it (see webrequest::Reply)
    bool signInRefused = false; // Refused: the service did not take the token (HTTP 401)
    // Failed: a 5xx reply that is not the service's own answer (no envelope): a gateway or proxy
    // between the program and the service answered, and the service may have done the work
    // (mayHaveArrived is set too).
    bool gatewayReply = false;
    // Refused for load (HTTP 503 or 429, Refused or Failed): the seconds the service asked to
    // wait before trying again (its Retry-After); none when it did not say.
    std::optional<int> retryAfterSeconds;
    QString description;  // Refused: the service's `description` (a non-text value as compact JSON)
    nlohmann::ordered_json result; // Success: the reply's `result` (null when absent)

    // Read on success, by request: sign-in token and fullName; user information fullName;
    // sign-up and file removal message; file list files; institution information data (an
    // object; its ids are left to the caller as they came); file download content.
    QString token;
    QString fullName;
    QString message;
    QStringList files;
    nlohmann::ordered_json data;
    QByteArray content;
    // Failed file download: whether trying again later may help (no reply, or the service or a
    // gateway failing or busy: HTTP 5xx, 408, 429). A missing file, a refused sign-in or a file
    // past the size cap stays as it is.
    bool laterMayHelp = false;

    bool succeeded() const { return kind == Success; }
};

// Python's `value == True`: the boolean true and the numbers equal to 1.
bool okIsTrue(const nlohmann::ordered_json &value);
// The Retry-After of a reply refused for load (HTTP 503 or 429): its seconds, or the seconds
// from `now` to its HTTP date (0 when that has passed); none for another status, no such header
// or a value that cannot be read.
std::optional<int> retryAfterSeconds(const webrequest::Reply &reply, const QDateTime &now);
// Turns a reply into Success/Refused/Failed by the envelope rule (no fields read but `ok`,
// `result` and `description`).
Result readEnvelope(const webrequest::Reply &reply);

// Whether a bearer token holds a character that has no place in a header line or a token-file
// line: a control character (C0, DEL, C1) or a Unicode line or paragraph separator. Such a token
// is never sent nor stored: a line break in it would start a header line of its own.
bool tokenHasControlCharacter(const QString &token);
// Whether a token holds a character outside printable ASCII (blank to "~"): such a token cannot
// travel in a header line as it was given, so the sign-in refuses it before it is stored.
bool tokenHasNonAscii(const QString &token);

// The Turkish text of a redirect reply (3xx) to a request that does not follow redirects.
QString redirectText(int status);

// The reading of each request's reply, as the requests below use it.
Result readSignIn(const webrequest::Reply &reply);     // token, fullName
Result readMessage(const webrequest::Reply &reply);    // message (sign-up, file removal)
Result readUserInfo(const webrequest::Reply &reply);   // fullName
Result readDataObject(const webrequest::Reply &reply); // data, an object (institution, exam start)
Result readFileList(const webrequest::Reply &reply);   // files
// data, a list (result then holds the reply's result without it), when `ok` is absent or true; Refused with the service's description when `ok` is
// false, and with signInNoLongerValid() when the token was refused (HTTP 401).
Result readExamList(const webrequest::Reply &reply);
QString signInNoLongerValid();
// content; a 2xx status only. Another status fails with the service's own `description` when the
// body is its envelope, with the status otherwise.
Result readDownload(const webrequest::Reply &reply);
Result readMedia(const webrequest::Reply &reply);      // content, whatever the status

// "0x" and the lower-case hex digits of the 48-bit address, without leading zeros.
QString macAddressText(quint64 address);
// The field `mac_address` of this run (the hardware address asked for once per run).
QString macAddress();

// Name of the file as its path's last "/"-component (the whole path without "/").
QString baseName(const QString &path);
// Reads a file as UTF-8 text with every CR LF and lone CR turned into LF, sent back as UTF-8.
// False with a Turkish reason when it cannot be read or is no UTF-8.
bool readTextAsLf(const QString &path, QByteArray &out, QString &error);

struct Computer {
    QString networkName; // the host name
    QString osName;      // "Linux", "Windows", "Darwin"
    QString osVersion;   // the kernel's version text on Unix, the system version on Windows
};
Computer thisComputer();

// The body of an exam finish, made once and kept, so that a sending again under the same key
// carries the same bytes (the exam log grows while the exam runs).
struct ExamFinishBody {
    bool ok = false;
    QString error;          // Turkish, when !ok: nothing can be sent
    QByteArray body;
    QByteArray contentType;
    QByteArray answer;      // the answer's bytes as sent (UTF-8, LF line ends)
    QByteArray answerHash;  // their SHA-256, hex
    QString answerName;     // the parts' file names
    QByteArray log;         // the exam log's bytes as sent
    QString logName;
};
// The answer's SHA-256 as ExamFinishBody keeps it.
QByteArray answerHash(const QByteArray &answer);
// Parts as examFinish sends them; the files are read as readTextAsLf reads them.
ExamFinishBody examFinishBody(const QString &examId, const QString &answerPath, const QString &logPath);
ExamFinishBody examFinishBody(const QString &examId, const QByteArray &answer, const QString &answerName,
                              const QByteArray &log, const QString &logName);

class Client
{
public:
    Client(const QString &baseUrl, int timeoutMs);
    // Base address and timeout from the settings ([WebService] base_url, timeout).
    static Client fromSettings(const Configuration &c);
    // The same service with the short timeout of the silent sign-in at start-up.
    static Client forStartup(const Configuration &c);

    QString baseUrl() const { return m_base; }
    int timeoutMs() const { return m_timeoutMs; }
    // <base>/api/v1/user/<encodedPath>; the path is taken as already percent-encoded.
    QUrl address(const QByteArray &encodedPath) const;

    Result signIn(const QString &email, const QString &password, const Computer &computer = thisComputer(),
                  const QByteArray &actionKey = QByteArray()) const;
    Result signUp(const QString &fullName, const QString &email, const QString &password,
                  const QByteArray &actionKey = QByteArray()) const;
    Result userInfo(const QString &token) const;
    // Sign-out: the service revokes the token at once (a message on success).
    Result signOut(const QString &token) const;
    // The same without waiting (the learner's "Çıkış Yap"): the token is forgotten here at once
    // whatever the service answers; its reply is not awaited.
    void signOutAsync(const QString &token, QObject *context) const;
    // The same request without waiting (the silent sign-in at start): `done` runs later on
    // context's thread, never from inside this call.
    void userInfoAsync(const QString &token, QObject *context, std::function<void(const Result &)> done) const;
    Result institutionInfo(const QString &token) const;
    // teacherId as text exactly as it goes on the wire; the part is named by the file's base name.
    Result assignmentUpload(const QString &token, const QString &teacherId, const QString &filePath,
                            const QByteArray &actionKey = QByteArray()) const;
    // The same with the file's bytes read before. Under a given key the body is the same bytes
    // for the same content (its multipart boundary is made from the key), so that a repeat is the
    // same request to the service.
    Result assignmentUpload(const QString &token, const QString &teacherId, const QString &fileName,
                            const QByteArray &bytes, const QByteArray &actionKey) const;
    // logPath: the run's activity log, sent as part "logs" only when the file exists.
    Result fileUpload(const QString &token, const QString &filePath, const QString &logPath,
                      const QByteArray &actionKey = QByteArray()) const;
    Result fileList(const QString &token) const;
    // Success carries the body bytes; an error status (or no reply) is a failure.
    Result fileDownload(const QString &token, const QString &fileName) const;
    Result fileRemove(const QString &token, const QString &fileName, const QByteArray &actionKey = QByteArray()) const;

    // The learner's exam records: result.data of the reply (a list) in data; a refusal as
    // readExamList says; the request has no body. Anything else (no reply, no JSON object, no
    // such list) fails.
    Result examList(const QString &token) const;
    // The same request without waiting: `done` runs later on context's thread (see
    // webrequest::sendAsync), never from inside this call.
    void examListAsync(const QString &token, QObject *context, std::function<void(const Result &)> done) const;

    // Timed exams. The start and the finish share the path student/exams with the exam list and
    // are told apart by their bodies.
    // Start: form start_exam_id. Success (ok true) carries result.data, an object, in `data`.
    Result examStart(const QString &token, const QString &examId, const QByteArray &actionKey = QByteArray()) const;
    // One image of the question: student/media/<mediaSegment> (already percent-encoded), form
    // exam_id then question_id. Success carries the body as it came, whatever the status.
    Result examMedia(const QString &token, const QByteArray &mediaSegment, const QString &examId,
                     const QString &questionId) const;
    // Finish: multipart mac_address, finish_exam_id, file (text/x-python) and logs
    // (application/json), both files read as UTF-8 with LF line ends, named by their base names.
    // A file that cannot be read is a failure and nothing is sent.
    Result examFinish(const QString &token, const QString &examId, const QString &answerPath,
                      const QString &logPath, const QByteArray &actionKey = QByteArray()) const;
    // The same with a body made before (a sending again carries it unchanged).
    Result examFinish(const QString &token, const ExamFinishBody &body, const QByteArray &actionKey) const;
    // The same without waiting: `done` runs later on context's thread (see webrequest::sendAsync),
    // never from inside this call.
    void examFinishAsync(const QString &token, const ExamFinishBody &body, const QByteArray &actionKey,
                         QObject *context, std::function<void(const Result &)> done) const;

private:
    // The shape every call shares: a POST to <base>/api/v1/user/<path>, as the learner of `token`
    // (none: a null token), with its body. A call that changes something has an action key and
    // is sent once under it (an empty key: a new one).
    struct Call {
        QByteArray path;
        QString token;
        QByteArray contentType;
        QByteArray body;
        std::optional<QByteArray> actionKey;
    };
    // Fills the request; the Turkish reason when it may not be sent.
    QString prepare(const Call &call, webrequest::Request &r) const;
    // Sent, waiting for the reply; a call that may not be sent is a reply without transport
    // that carries the reason.
    webrequest::Reply send(const Call &call) const;
    // Sent without waiting: `done` gets what `read` makes of the reply later on context's
    // thread (a call that may not be sent fails later too, never from inside this call).
    void sendAsync(const Call &call, QObject *context, Result (*read)(const webrequest::Reply &),
                   std::function<void(const Result &)> done) const;
    QString m_base;
    int m_timeoutMs;
};

} // namespace productservice
