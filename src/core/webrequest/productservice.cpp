/*
 * Turns calls to the web service into HTTP requests and its replies into Result values. A Client
 * method packs its fields into a body and a Call; prepare() checks that and fills the request,
 * then send() waits for the reply or sendAsync() delivers it later. A free read function judges
 * the reply: most build on readEnvelope(), which sorts it into Success, Refused or Failed, while
 * downloads, media and the exam list have their own rules. Client keeps the base address and the
 * timeout; the token and the action key come with each call.
 */
#include "productservice.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTextCodec>
#include <QTimer>

#include <climits>
#include <stdexcept>

#include "configuration.h"
#include "failure.h"
#include "machineid.h"
#include "orderedjson.h"

#ifdef Q_OS_UNIX
#include <sys/utsname.h>
#endif

using json = nlohmann::ordered_json;

namespace productservice {

namespace {

// Text is taken out as it is, because dump() would put quotes round it. Anything else becomes one
// compact line, so the number 42 gives "42". Bytes that are not valid UTF-8 are replaced, where
// the default of dump() would throw.
QString jsonText(const json &value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump(-1, ' ', false, json::error_handler_t::replace));
}

// Needed because prepare() turns the following of redirects off, so a 3xx comes back as the reply
// itself.
bool isRedirectStatus(int status)
{
    return status >= 300 && status <= 399;
}

// The charset parameter of a Content-Type value, lower-case; empty when there is none.
QByteArray charsetOf(const QByteArray &contentType)
{
    for (const QByteArray &param : contentType.split(';')) {
        const QByteArray p = param.trimmed();
        // The name is matched in any case and the first charset parameter wins. From text/html;
        // Charset="UTF-8" the cut after eight characters leaves "UTF-8" in quotes, which come off
        // before the value is lowered to utf-8.
        if (p.toLower().startsWith("charset=")) {
            QByteArray v = p.mid(8).trimmed();
            if (v.size() >= 2 && v.startsWith('"') && v.endsWith('"'))
                v = v.mid(1, v.size() - 2);
            return v.toLower();
        }
    }
    return QByteArray();
}

// Names are compared without regard to case and the first match wins. A missing header and an
// empty one look the same to the caller, so fromTheService() needs a header with a value.
QByteArray headerOf(const webrequest::Reply &reply, const QByteArray &name)
{
    for (const webrequest::Header &h : reply.headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return QByteArray();
}

// A 5xx reply that is no answer of the service's own: a gateway or proxy on the way answered.
QString gatewayText(int status)
{
    return QStringLiteral("Sunucu şu anda yanıt veremiyor: yoldaki bir ağ geçidi ya da vekil sunucu \"meşgul ya da "
                          "ulaşılamıyor\" yanıtı verdi (HTTP durumu %1). İsteğiniz sunucuya ulaşmış da olabilir. Lütfen "
                          "biraz sonra yeniden deneyiniz.")
        .arg(status);
}

// The bundled service names itself on every reply, its refusals for load included.
bool fromTheService(const webrequest::Reply &reply)
{
    return !headerOf(reply, "Talvo-Service").isEmpty();
}

// The reply's JSON, read in the charset its Content-Type declares (UTF-8 when it declares none).
bool parseBody(const webrequest::Reply &reply, json &out, QString &problem)
{
    QByteArray bytes = reply.body;
    const QByteArray charset = charsetOf(headerOf(reply, "Content-Type"));
    // UTF-8 bytes go to the parser as they came. Any other charset is converted first, because
    // json::parse reads UTF-8.
    if (!charset.isEmpty() && charset != "utf-8" && charset != "utf8") {
        QTextCodec *codec = QTextCodec::codecForName(charset);
        if (!codec) {
            problem = QStringLiteral("Sunucunun yanıtı tanınmayan bir karakter kümesinde (\"%1\"); yanıt okunamadı.")
                          .arg(QString::fromLatin1(charset.left(40)));
            return false;
        }
        // The state counts bytes that do not decode and a character cut off at the end. Without it
        // toUnicode() would put replacement characters in their place and the damage would go
        // unnoticed.
        QTextCodec::ConverterState state;
        const QString text = codec->toUnicode(bytes.constData(), bytes.size(), &state);
        if (state.invalidChars > 0 || state.remainingChars > 0) {
            problem = QStringLiteral("Sunucunun yanıtı bildirdiği karakter kümesine (\"%1\") uymuyor; yanıt okunamadı.")
                          .arg(QString::fromLatin1(charset.left(40)));
            return false;
        }
        bytes = text.toUtf8();
    }
    try {
        // Thrown rather than returned, so that too deep a nesting ends in the same report and
        // message as a syntax error, before the parser has built anything. An empty body ends
        // there too, since json::parse throws on it.
        if (orderedjson::tooDeep(bytes))
            throw std::runtime_error("nested too deep");
        out = json::parse(bytes.constData(), bytes.constData() + bytes.size());
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        // A 502 with an HTML page is worded as the answer of a gateway; a 200 with the same page
        // is reported as not being JSON.
        problem = reply.status >= 500 ? gatewayText(reply.status)
                                      : QStringLiteral("Sunucudan anlaşılamayan bir yanıt geldi (JSON değil; HTTP durumu %1).")
                                            .arg(reply.status);
        return false;
    }
    return true;
}

// Starts from a fresh Result, so a reader that returns it drops whatever it had already read, a
// token for example. Flags such as noReply have to be set on it afterwards.
Result failed(const QString &error)
{
    Result r;
    r.kind = Result::Failed;
    r.error = error;
    return r;
}

QString missingField(const QString &field)
{
    return QStringLiteral("Sunucunun yanıtı eksik: \"%1\" alanı yok ya da beklenen türde değil.").arg(field);
}

// The text field `name` of result; false when absent or not text.
bool textField(const json &result, const char *name, QString &out)
{
    if (!result.is_object())
        return false;
    const auto it = result.find(name);
    // An empty text passes: only absence or another type counts as missing.
    if (it == result.end() || !it->is_string())
        return false;
    out = QString::fromStdString(it->get<std::string>());
    return true;
}

} // namespace

// Accepts true, 1 and 1.0. The text "1", the number 2, null, lists and objects all count as not
// true, so the envelope is then read as a refusal.
bool okIsTrue(const json &value)
{
    if (value.is_boolean())
        return value.get<bool>();
    if (value.is_number_integer())
        return value.get<long long>() == 1;
    if (value.is_number_unsigned())
        return value.get<unsigned long long>() == 1;
    if (value.is_number_float())
        return value.get<double>() == 1.0;
    return false;
}

namespace {

// The order of the checks decides which message the user sees: a redirect comes first, since its
// body need not be JSON. Apart from that the HTTP status does not choose the kind, so a 400 with
// ok false and a description is Refused just as a 200 would be. A Success may lack "result"; a
// refusal without "description" becomes Failed, as it has no reason to show.
Result readEnvelopeBody(const webrequest::Reply &reply)
{
    if (isRedirectStatus(reply.status))
        return failed(redirectText(reply.status));
    json body;
    QString problem;
    if (!parseBody(reply, body, problem))
        return failed(problem);
    if (!body.is_object())
        return failed(QStringLiteral("Sunucudan anlaşılamayan bir yanıt geldi (JSON nesnesi değil)."));
    const auto ok = body.find("ok");
    if (ok == body.end())
        return failed(QStringLiteral("Sunucunun yanıtında \"ok\" alanı yok."));
    Result r;
    if (okIsTrue(*ok)) {
        r.kind = Result::Success;
        const auto result = body.find("result");
        if (result != body.end())
            r.result = *result;
        return r;
    }
    r.kind = Result::Refused;
    const auto description = body.find("description");
    if (description == body.end())
        return failed(QStringLiteral("Sunucu isteği reddetti, ancak yanıtında \"description\" alanı yok."));
    // A description that is not text is still shown, written as JSON.
    r.description = jsonText(*description);
    return r;
}

} // namespace

// Handles both forms of the header, a number of seconds and a date. "120" gives 120; a date two
// minutes after now also gives 120, and one already past gives 0. An empty or unreadable value
// gives no answer. Only the first Retry-After counts, because every path after the name check
// returns.
std::optional<int> retryAfterSeconds(const webrequest::Reply &reply, const QDateTime &now)
{
    if (!reply.transportOk || (reply.status != 503 && reply.status != 429))
        return std::nullopt;
    for (const webrequest::Header &h : reply.headers) {
        if (h.first.compare("Retry-After", Qt::CaseInsensitive) != 0)
            continue;
        const QByteArray value = h.second.trimmed();
        if (value.isEmpty())
            return std::nullopt;
        // The empty value had to be turned away before this, as it would pass the loop as all
        // digits. A sign fails the test, so "-5" is tried as a date.
        bool digits = true;
        for (const char c : value)
            digits = digits && c >= '0' && c <= '9';
        // The largest nine-digit number, 999999999, fits below INT_MAX (2147483647); a ten-digit
        // one may not, and toInt() would then return 0, which means "at once".
        if (digits) {
            // Nine digits at most: past that the value is as good as "much later".
            return value.size() > 9 ? INT_MAX : value.toInt();
        }
        const QDateTime at = QDateTime::fromString(QString::fromLatin1(value), Qt::RFC2822Date);
        if (!at.isValid())
            return std::nullopt;
        // The difference is a 64-bit number, so it is bounded before the cast; the other way round
        // a far date could wrap.
        return int(qBound<qint64>(0, now.secsTo(at), INT_MAX));
    }
    return std::nullopt;
}

// When no reply came, the transport's flags are copied so that the caller can tell a timeout or a
// request that may have arrived from other failures. Otherwise the body is judged first and the
// gateway rule applied after it. A 502 with an HTML page ends as Failed with gatewayReply set,
// while a 503 with the Talvo-Service header, ok false and a description stays Refused. A Success
// is left alone whatever its status.
Result readEnvelope(const webrequest::Reply &reply)
{
    if (!reply.transportOk) {
        Result r = failed(reply.error);
        r.noReply = true;
        r.timedOut = reply.timedOut;
        r.mayHaveArrived = reply.mayHaveArrived;
        return r;
    }
    Result r = readEnvelopeBody(reply);
    // Set after the body is read, because readEnvelopeBody() returns a new Result on each path.
    // The gateway branch changes r in place and so keeps the value.
    r.retryAfterSeconds = retryAfterSeconds(reply, QDateTime::currentDateTimeUtc());
    // A 5xx that is not the bundled service's own answer (which names itself in a header) came
    // from something on the way, a gateway or a proxy, and the service may have done the work.
    if (r.kind != Result::Success && reply.status >= 500 && reply.status <= 599 && !fromTheService(reply)) {
        r.gatewayReply = true;
        r.mayHaveArrived = true;
        // If something on the way sent a refusal in the envelope's form, its own sentence is kept;
        // anything else gets the general text. The test has to come before kind is changed to
        // Failed, or it could not match.
        if (r.kind == Result::Refused && !r.description.trimmed().isEmpty())
            r.error = r.description;
        else
            r.error = gatewayText(reply.status);
        r.kind = Result::Failed;
    }
    return r;
}

// Passes only 0x20 to 0x7e, so control characters are caught here too. That is why readSignIn()
// asks tokenHasControlCharacter() first: a line feed then gets the message about control
// characters, not the one about ASCII.
bool tokenHasNonAscii(const QString &token)
{
    for (const QChar c : token)
        if (c.unicode() < 0x20 || c.unicode() > 0x7e)
            return true;
    return false;
}

QString redirectText(int status)
{
    return QStringLiteral("Sunucu isteği başka bir adrese yönlendirdi (HTTP durumu %1); yönlendirmeler izlenmediği "
                          "için istek tamamlanmadı. Ayarlardaki web servisi adresini kontrol ediniz.")
        .arg(status);
}

// Goes by Unicode category, so it finds U+2028 and U+2029 as well as a line feed or a tab.
// prepare() relies on it too: a line break in the token would otherwise end the Authorization
// header early.
bool tokenHasControlCharacter(const QString &token)
{
    for (const QChar c : token) {
        const QChar::Category category = c.category();
        if (category == QChar::Other_Control || category == QChar::Separator_Line
            || category == QChar::Separator_Paragraph)
            return true;
    }
    return false;
}

// Refused and Failed go through unchanged; only a Success is held to its fields. The token must be
// present and pass both character checks, and the name must be there too. If one of these fails,
// the caller gets a new Failed Result without the token.
Result readSignIn(const webrequest::Reply &reply)
{
    Result r = readEnvelope(reply);
    if (r.kind != Result::Success)
        return r;
    if (!textField(r.result, "token", r.token))
        return failed(missingField(QStringLiteral("token")));
    if (tokenHasControlCharacter(r.token))
        return failed(QStringLiteral("Sunucudan geçersiz bir oturum anahtarı geldi (denetim karakteri içeriyor); "
                                     "oturum açılmadı. Lütfen okulunuzun sistem yöneticisine bildiriniz."));
    if (tokenHasNonAscii(r.token))
        return failed(QStringLiteral("Sunucudan geçersiz bir oturum anahtarı geldi (ASCII dışı karakter içeriyor); "
                                     "oturum açılmadı. Lütfen okulunuzun sistem yöneticisine bildiriniz."));
    if (!textField(r.result, "user_fullname", r.fullName))
        return failed(missingField(QStringLiteral("user_fullname")));
    return r;
}

Result readMessage(const webrequest::Reply &reply)
{
    Result r = readEnvelope(reply);
    // The field is looked for only on a Success, so a refusal keeps its own description instead of
    // being reported as a missing field.
    if (r.kind == Result::Success && !textField(r.result, "message", r.message))
        return failed(missingField(QStringLiteral("message")));
    return r;
}

Result readUserInfo(const webrequest::Reply &reply)
{
    Result r = readEnvelope(reply);
    if (r.kind == Result::Success && !textField(r.result, "user_fullname", r.fullName))
        return failed(missingField(QStringLiteral("user_fullname")));
    return r;
}

Result readDataObject(const webrequest::Reply &reply)
{
    Result r = readEnvelope(reply);
    if (r.kind != Result::Success)
        return r;
    // The order matters: contains() has to come before the brackets, because operator[] on an
    // object that can be changed would insert a null "data" when the key is absent.
    if (!r.result.is_object() || !r.result.contains("data") || !r.result["data"].is_object())
        return failed(missingField(QStringLiteral("data")));
    // A copy, so the object stays in result as well; readExamList() moves its data instead.
    r.data = r.result["data"];
    return r;
}

Result readFileList(const webrequest::Reply &reply)
{
    Result r = readEnvelope(reply);
    if (r.kind != Result::Success)
        return r;
    if (!r.result.is_object() || !r.result.contains("files") || !r.result["files"].is_array())
        return failed(missingField(QStringLiteral("files")));
    for (const json &name : r.result["files"]) {
        // One entry that is not text fails the whole list, so a caller does not get a shortened
        // one. An empty list is a Success with no files.
        if (!name.is_string())
            return failed(missingField(QStringLiteral("files")));
        r.files << QString::fromStdString(name.get<std::string>());
    }
    return r;
}

// A good reply is the file itself and not an envelope, so the HTTP status decides here: any 2xx
// hands the body over byte for byte. For failures laterMayHelp tells the caller whether trying
// again could end differently.
Result readDownload(const webrequest::Reply &reply)
{
    if (!reply.transportOk) {
        Result r = failed(reply.error);
        r.noReply = true;
        r.timedOut = reply.timedOut;
        r.mayHaveArrived = reply.mayHaveArrived;
        // The same file is as large tomorrow.
        r.laterMayHelp = reply.error != webrequest::tooLargeText(webrequest::kMaxReplyBytes);
        return r;
    }
    if (reply.status < 200 || reply.status > 299) {
        Result r = failed(QStringLiteral("Dosya indirilemedi (HTTP durumu %1).").arg(reply.status));
        // 408 and 429 are the 4xx codes that speak of time or load, so they count with the 5xx. A
        // 503 gives true and a 404 gives false.
        r.laterMayHelp = reply.status >= 500 || reply.status == 408 || reply.status == 429;
        // The service's own sentence rather than a number; a gateway's page is no such sentence.
        json body;
        QString problem;
        // The brace test keeps HTML pages away from the parser. The text in problem is not used:
        // when parsing fails, the sentence with the status simply stays.
        if (reply.body.trimmed().startsWith('{') && parseBody(reply, body, problem) && body.is_object()) {
            const auto description = body.find("description");
            if (description != body.end() && description->is_string()) {
                const QString text = jsonText(*description).trimmed();
                if (!text.isEmpty())
                    r.error = text;
            }
        }
        return r;
    }
    Result r;
    r.kind = Result::Success;
    r.content = reply.body;
    return r;
}

Result readMedia(const webrequest::Reply &reply)
{
    if (!reply.transportOk)
        return failed(reply.error);
    Result r;
    r.kind = Result::Success;
    r.content = reply.body;
    return r;
}

// The mask keeps the low 48 bits, the size of a hardware address. The digits are lower-case and
// not padded, so 0x00000000001a is written as 0x1a.
QString macAddressText(quint64 address)
{
    return QStringLiteral("0x") + QString::number(address & 0xFFFFFFFFFFFFULL, 16);
}

QString macAddress()
{
    return macAddressText(machineid::hardwareAddress());
}

// Takes what follows the last slash: "work/a.py" gives "a.py", a name without a slash comes back
// whole, and a path ending in a slash gives an empty name.
QString baseName(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? path : path.mid(slash + 1);
}

// Either fills out and returns true, or fills error and returns false with out untouched. The
// messages name the file without its folders.
bool readTextAsLf(const QString &path, QByteArray &out, QString &error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("\"%1\" dosyası okunamadı: %2").arg(baseName(path), f.errorString());
        return false;
    }
    const QByteArray bytes = f.readAll();
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    // The second count catches a file that ends in the middle of a character. Such a file is
    // turned down rather than sent with replacement characters in it.
    if (state.invalidChars > 0 || state.remainingChars > 0) {
        error = QStringLiteral("\"%1\" dosyası UTF-8 metin olarak okunamadı.").arg(baseName(path));
        return false;
    }
    QString lf = text;
    // Pairs have to go first. With the single carriage returns replaced first, "a\r\nb" would
    // become "a\n\nb" and gain an empty line; in this order "a\r\nb\rc" gives "a\nb\nc".
    lf.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lf.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    out = lf.toUtf8();
    return true;
}

// The host name is asked for on every platform, the system's name and version only on Windows and
// Unix. If uname() fails, those two are left as they were constructed, and the sign-in form is
// still built with them.
Computer thisComputer()
{
    Computer c;
    c.networkName = QSysInfo::machineHostName();
#if defined(Q_OS_WIN)
    c.osName = QStringLiteral("Windows");
    c.osVersion = QSysInfo::kernelVersion();
#elif defined(Q_OS_UNIX)
    struct utsname u;
    if (uname(&u) == 0) {
        c.osName = QString::fromLocal8Bit(u.sysname);
        c.osVersion = QString::fromLocal8Bit(u.version);
    }
#endif
    return c;
}

Client::Client(const QString &baseUrl, int timeoutMs)
    : m_base(baseUrl)
    , m_timeoutMs(timeoutMs)
{
    // address() adds its own leading slash, so all the trailing ones are removed; a base ending in
    // "//" loses both.
    while (m_base.endsWith(QLatin1Char('/')))
        m_base.chop(1);
}

// A timeout that cannot be read is reported and replaced by 10 seconds, and so is zero or a
// negative one, so a bad setting does not block the calls. The web address is not checked here but
// in prepare(), at each call.
Client Client::fromSettings(const Configuration &c)
{
    int seconds = 10;
    try {
        seconds = c.getWebTimeout();
    } catch (const ConfigError &e) {
        TALVO_REPORT(e);
    }
    if (seconds <= 0)
        seconds = 10;
    return Client(c.getWebServiceUrl(), seconds * 1000);
}

// Follows the same rules as fromSettings(), with its own setting and a fallback of 3 seconds.
Client Client::forStartup(const Configuration &c)
{
    int seconds = 3;
    try {
        seconds = c.getWebStartupTimeout();
    } catch (const ConfigError &e) {
        TALVO_REPORT(e);
    }
    if (seconds <= 0)
        seconds = 3;
    return Client(c.getWebServiceUrl(), seconds * 1000);
}

// The path must already be percent-encoded: it is joined as it stands, and callers pass file names
// through quotePlus() first. Strict mode makes malformed text an invalid QUrl instead of repairing
// it, which prepare() then notices.
QUrl Client::address(const QByteArray &encodedPath) const
{
    return QUrl::fromEncoded(m_base.toUtf8() + "/api/v1/user/" + encodedPath, QUrl::StrictMode);
}

// Returns an empty text when r is ready, otherwise the message for the user. After a problem r is
// only partly filled and must not be sent; send() and sendAsync() both check this first.
QString Client::prepare(const Call &call, webrequest::Request &r) const
{
    r.method = "POST";
    r.url = address(call.path);
    // The host is tested as well, because a QUrl can be valid without one, for instance when the
    // setting holds only a path.
    if (!r.url.isValid() || r.url.host().isEmpty())
        return QStringLiteral("Ayarlardaki web servisi adresi geçersiz: \"%1\".").arg(m_base);
    if (tokenHasControlCharacter(call.token))
        return QStringLiteral("Oturum anahtarı geçersiz karakterler içeriyor; istek gönderilmedi. Lütfen "
                              "yeniden oturum açınız.");
    // A null token means that the call needs no sign-in, so the header is left out. An empty token
    // that is not null still sends the header, so the two must not be mixed up.
    if (!call.token.isNull())
        r.headers.append({QByteArrayLiteral("Authorization"), "Bearer " + call.token.toUtf8()});
    r.contentType = call.contentType;
    r.body = call.body;
    r.redirects = webrequest::Redirects::None;
    r.timeoutMs = m_timeoutMs;
    // There are three cases: no key at all for calls that pass std::nullopt, a new key when the
    // caller's is empty, and otherwise the caller's own. To repeat an action under the same key,
    // the caller has to keep that key and pass it again.
    if (call.actionKey)
        r.idempotencyKey = call.actionKey->isEmpty() ? webrequest::newIdempotencyKey() : *call.actionKey;
    return QString();
}

// Blocks until the reply is there. A problem found by prepare() is put into the error of a Reply,
// so callers can give the outcome to their read function in every case.
webrequest::Reply Client::send(const Call &call) const
{
    webrequest::Request r;
    const QString problem = prepare(call, r);
    if (!problem.isEmpty()) {
        webrequest::Reply bad;
        bad.error = problem;
        return bad;
    }
    return webrequest::send(r);
}

// The reply goes through read and the Result to done. Without a context nothing is sent and done
// is not called. An empty done is allowed: the request still goes out and its reply is not read.
void Client::sendAsync(const Call &call, QObject *context, Result (*read)(const webrequest::Reply &),
                       std::function<void(const Result &)> done) const
{
    if (!context)
        return;
    webrequest::Request r;
    const QString problem = prepare(call, r);
    if (!problem.isEmpty()) {
        // Told as a reply is: later, never from inside the call.
        if (done)
            QTimer::singleShot(0, context, [problem, done] { done(failed(problem)); });
        return;
    }
    webrequest::sendAsync(r, context, [read, done](const webrequest::Reply &reply) {
        if (done)
            done(read(reply));
    });
}

namespace {
const QByteArray kForm = QByteArrayLiteral("application/x-www-form-urlencoded");
}

// The token is a null QString, so prepare() adds no Authorization header; signUp() does the same.
// An empty actionKey still counts as given and makes prepare() create one.
Result Client::signIn(const QString &email, const QString &password, const Computer &computer,
                      const QByteArray &actionKey) const
{
    const QByteArray body = webrequest::formEncode({{QStringLiteral("email"), email},
                                                    {QStringLiteral("password"), password},
                                                    {QStringLiteral("mac_address"), macAddress()},
                                                    {QStringLiteral("network_name"), computer.networkName},
                                                    {QStringLiteral("os_name"), computer.osName},
                                                    {QStringLiteral("os_version"), computer.osVersion},
                                                    {QStringLiteral("group"), QStringLiteral("student")}});
    return readSignIn(send({"login", QString(), kForm, body, actionKey}));
}

Result Client::signUp(const QString &fullName, const QString &email, const QString &password,
                      const QByteArray &actionKey) const
{
    const QByteArray body = webrequest::formEncode({{QStringLiteral("group"), QStringLiteral("student")},
                                                    {QStringLiteral("user_fullname"), fullName},
                                                    {QStringLiteral("email"), email},
                                                    {QStringLiteral("password"), password}});
    return readMessage(send({"signup", QString(), kForm, body, actionKey}));
}

// Passes std::nullopt instead of a key: the request changes nothing by its fields, which hold just
// the hardware address, and is sent without an idempotency key.
Result Client::userInfo(const QString &token) const
{
    const QByteArray body = webrequest::formEncode({{QStringLiteral("mac_address"), macAddress()}});
    return readUserInfo(send({"info", token, kForm, body, std::nullopt}));
}

Result Client::signOut(const QString &token) const
{
    return readMessage(send({"logout", token, kForm, QByteArray(), std::nullopt}));
}

// An empty token sends nothing. With nullptr for done, readMessage only fills the parameter and is
// not run.
void Client::signOutAsync(const QString &token, QObject *context) const
{
    // Its reply is not awaited: nobody reads it.
    if (!token.isEmpty())
        sendAsync({"logout", token, kForm, QByteArray(), std::nullopt}, context, readMessage, nullptr);
}

void Client::userInfoAsync(const QString &token, QObject *context, std::function<void(const Result &)> done) const
{
    const QByteArray body = webrequest::formEncode({{QStringLiteral("mac_address"), macAddress()}});
    sendAsync({"info", token, kForm, body, std::nullopt}, context, readUserInfo, std::move(done));
}

Result Client::institutionInfo(const QString &token) const
{
    return readDataObject(send({"institution/student/info", token, QByteArray(), QByteArray(), std::nullopt}));
}

// The bytes go out exactly as they are on disk. fileUpload() differs: it insists on UTF-8 and
// rewrites line ends.
Result Client::assignmentUpload(const QString &token, const QString &teacherId, const QString &filePath,
                                const QByteArray &actionKey) const
{
    QFile f(filePath);
    if (!f.open(QIODevice::ReadOnly))
        return failed(QStringLiteral("\"%1\" dosyası okunamadı: %2").arg(baseName(filePath), f.errorString()));
    // The base name only: the whole path would hand the service the learner's user name and folders.
    return assignmentUpload(token, teacherId, baseName(filePath), f.readAll(), actionKey);
}

Result Client::assignmentUpload(const QString &token, const QString &teacherId, const QString &fileName,
                                const QByteArray &bytes, const QByteArray &actionKey) const
{
    // The key is settled here and not left to prepare(), because the boundary is made from it. The
    // same key is then passed to send(); with an empty one, prepare() would create another that
    // does not belong to this boundary.
    const QByteArray key = actionKey.isEmpty() ? webrequest::newIdempotencyKey() : actionKey;
    // A boundary that only the key decides: the repeat carries the very bytes of the first sending.
    webrequest::Multipart m(QCryptographicHash::hash("assignment boundary " + key, QCryptographicHash::Sha256)
                                .toHex()
                                .left(32));
    m.addField(QStringLiteral("mac_address"), macAddress());
    m.addField(QStringLiteral("teacher_id"), teacherId);
    m.addFile(QStringLiteral("file"), fileName, "text/x-python", bytes);
    return readEnvelope(send({"student/assignments", token, m.contentType(), m.body(), key}));
}

// Both files are read before the request is built, so nothing is sent if one of them cannot be
// used.
Result Client::fileUpload(const QString &token, const QString &filePath, const QString &logPath,
                          const QByteArray &actionKey) const
{
    QByteArray code;
    QString error;
    if (!readTextAsLf(filePath, code, error))
        return failed(error);
    QByteArray logs;
    // The log is optional: an empty path, a missing file or a folder just leaves it out. A log
    // that exists but cannot be read as UTF-8 still fails the whole upload.
    const bool withLog = !logPath.isEmpty() && QFileInfo(logPath).isFile();
    if (withLog && !readTextAsLf(logPath, logs, error))
        return failed(error);
    webrequest::Multipart m;
    m.addField(QStringLiteral("mac_address"), macAddress());
    m.addFile(QStringLiteral("file"), baseName(filePath), "text/x-python", code);
    if (withLog)
        m.addFile(QStringLiteral("logs"), baseName(logPath), "application/json", logs);
    return readEnvelope(send({"file/upload", token, m.contentType(), m.body(), actionKey}));
}

Result Client::fileList(const QString &token) const
{
    const QByteArray body = webrequest::formEncode({{QStringLiteral("mac_address"), macAddress()}});
    return readFileList(send({"file/uploadedFiles", token, kForm, body, std::nullopt}));
}

// The name becomes part of the path and is encoded before it is joined, since address() takes
// encoded text. The reply is judged by readDownload(), because it holds the file and not an
// envelope.
Result Client::fileDownload(const QString &token, const QString &fileName) const
{
    const QByteArray body = webrequest::formEncode({{QStringLiteral("mac_address"), macAddress()}});
    return readDownload(send({"file/download/" + webrequest::quotePlus(fileName), token, kForm, body, std::nullopt}));
}

// Unlike the download this passes an action key, and its reply is an ordinary envelope with a
// message.
Result Client::fileRemove(const QString &token, const QString &fileName, const QByteArray &actionKey) const
{
    const QByteArray body = webrequest::formEncode({{QStringLiteral("mac_address"), macAddress()}});
    return readMessage(send({"file/remove/" + webrequest::quotePlus(fileName), token, kForm, body, actionKey}));
}

Result Client::examList(const QString &token) const
{
    return readExamList(send({"student/exams", token, QByteArray(), QByteArray(), std::nullopt}));
}

// Sends the same request as examList() and uses the same reader, so both give equal Results for
// equal replies; a change to one belongs in the other too.
void Client::examListAsync(const QString &token, QObject *context, std::function<void(const Result &)> done) const
{
    sendAsync({"student/exams", token, QByteArray(), QByteArray(), std::nullopt}, context, readExamList, std::move(done));
}

QString signInNoLongerValid()
{
    return QStringLiteral("Oturumunuz artık geçerli değil: sunucu oturum anahtarınızı kabul etmedi. Lütfen yeniden "
                          "oturum açınız.");
}

// Reads the reply without readEnvelope(), and its rules differ: a 401 is recognised before the
// body is parsed, and a reply without "ok" is accepted as long as result.data is a list. The retry
// time and the gateway flags are not filled in here.
Result readExamList(const webrequest::Reply &reply)
{
    if (!reply.transportOk)
        return failed(reply.error);
    if (isRedirectStatus(reply.status))
        return failed(redirectText(reply.status));
    if (reply.status == 401) {
        // The token itself was refused, whatever the body holds.
        Result r;
        r.kind = Result::Refused;
        // Lets the caller tell a token that was turned down from other refusals, which have the
        // same kind.
        r.signInRefused = true;
        r.description = signInNoLongerValid();
        return r;
    }
    json body;
    QString problem;
    if (!parseBody(reply, body, problem))
        return failed(problem);
    // A refusal is the service's word, not a list: whatever data it carries is not taken.
    const auto ok = body.is_object() ? body.find("ok") : body.end();
    // Only an "ok" that is present and not true is a refusal. When it is absent, or the body is
    // not an object, the checks further down decide.
    if (ok != body.end() && !okIsTrue(*ok)) {
        Result r;
        r.kind = Result::Refused;
        const auto description = body.find("description");
        // A missing and a null description both get the standard sentence; without the null test
        // jsonText() would show the word "null". Blank text is replaced just after, so a refusal
        // always has something to show.
        r.description = description != body.end() && !description->is_null()
            ? jsonText(*description)
            : QStringLiteral("Sunucu sınav listesini vermedi (açıklama yok).");
        if (r.description.trimmed().isEmpty())
            r.description = QStringLiteral("Sunucu sınav listesini vermedi (açıklama yok).");
        return r;
    }
    const auto result = body.is_object() ? body.find("result") : body.end();
    // The tests run from the outside in, and each protects the next: the iterator is compared with
    // end() before it is followed, and "data" is known to exist before the brackets are used.
    if (!body.is_object() || result == body.end() || !result->is_object() || !result->contains("data")
        || !(*result)["data"].is_array())
        return failed(missingField(QStringLiteral("result.data")));
    Result r;
    r.kind = Result::Success;
    // Moved, not copied: a list of thousands of exams is held once (in data; result keeps the
    // other fields of the reply's result).
    r.data = std::move((*result)["data"]);
    // The move leaves an emptied "data" entry behind. It is removed so that result does not seem
    // to hold a list.
    result->erase("data");
    r.result = std::move(*result);
    return r;
}


// Posts to the same path as the exam list and the finish. What differs is the body: start_exam_id
// here, finish_exam_id there, and none for the list.
Result Client::examStart(const QString &token, const QString &examId, const QByteArray &actionKey) const
{
    const QByteArray body = webrequest::formEncode({{QStringLiteral("start_exam_id"), examId}});
    return readDataObject(send({"student/exams", token, kForm, body, actionKey}));
}

// mediaSegment is joined to the path as given, so the caller has to pass it already encoded.
Result Client::examMedia(const QString &token, const QByteArray &mediaSegment, const QString &examId,
                         const QString &questionId) const
{
    const QByteArray body = webrequest::formEncode(
        {{QStringLiteral("exam_id"), examId}, {QStringLiteral("question_id"), questionId}});
    return readMedia(send({"student/media/" + mediaSegment, token, kForm, body, std::nullopt}));
}

// Gives 64 lower-case hexadecimal digits. The bytes are hashed as passed, so an answer from a file
// has to be hashed after its line ends were changed, as examFinishBody() does.
QByteArray answerHash(const QByteArray &answer)
{
    return QCryptographicHash::hash(answer, QCryptographicHash::Sha256).toHex();
}

// Builds the whole body once and keeps it with the parts it was made from. Sending the same object
// again therefore sends the same bytes, where a second build would make a new Multipart. The hash
// covers the answer only, not the log.
ExamFinishBody examFinishBody(const QString &examId, const QByteArray &answer, const QString &answerName,
                              const QByteArray &log, const QString &logName)
{
    ExamFinishBody out;
    webrequest::Multipart m;
    m.addField(QStringLiteral("mac_address"), macAddress());
    m.addField(QStringLiteral("finish_exam_id"), examId);
    m.addFile(QStringLiteral("file"), answerName, "text/x-python", answer);
    m.addFile(QStringLiteral("logs"), logName, "application/json", log);
    out.ok = true;
    out.body = m.body();
    out.contentType = m.contentType();
    out.answer = answer;
    out.answerHash = answerHash(answer);
    out.answerName = answerName;
    out.log = log;
    out.logName = logName;
    return out;
}

// Both files are required here, while fileUpload() can do without the log. Line ends become LF
// before the body is built, so the stored answer and its hash match what is sent.
ExamFinishBody examFinishBody(const QString &examId, const QString &answerPath, const QString &logPath)
{
    QByteArray code;
    QByteArray logs;
    QString error;
    // The log is read only if the answer was, so error speaks of the first file that failed.
    if (!readTextAsLf(answerPath, code, error) || !readTextAsLf(logPath, logs, error)) {
        ExamFinishBody out;
        out.error = error;
        return out;
    }
    return examFinishBody(examId, code, baseName(answerPath), logs, baseName(logPath));
}

Result Client::examFinish(const QString &token, const QString &examId, const QString &answerPath,
                          const QString &logPath, const QByteArray &actionKey) const
{
    return examFinish(token, examFinishBody(examId, answerPath, logPath), actionKey);
}

// A body that could not be built is answered with its own error, and no request is made.
Result Client::examFinish(const QString &token, const ExamFinishBody &body, const QByteArray &actionKey) const
{
    if (!body.ok)
        return failed(body.error);
    return readEnvelope(send({"student/exams", token, body.contentType, body.body, actionKey}));
}

// done is called later on both paths, so a caller need not expect it inside this call. Without a
// context the first test is skipped, and sendAsync() returns without sending or calling done.
void Client::examFinishAsync(const QString &token, const ExamFinishBody &body, const QByteArray &actionKey,
                             QObject *context, std::function<void(const Result &)> done) const
{
    if (context && !body.ok) {
        // Only the error text is captured, not the body, which may hold the whole answer and log.
        QTimer::singleShot(0, context, [problem = body.error, done] {
            if (done)
                done(failed(problem));
        });
        return;
    }
    sendAsync({"student/exams", token, body.contentType, body.body, actionKey}, context, readEnvelope, std::move(done));
}

} // namespace productservice
