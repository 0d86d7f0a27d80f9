/*
 * Sends the cloud box's requests through productservice and reduces each result to a ServiceReply.
 * Each call builds its client from the current Configuration, and from() maps the outcome.
 * institutionInfo and uploadAssignment add fields of their own afterwards. The one state shared
 * between calls is the set of repeat keys in uploadAssignment, guarded by a mutex.
 */
#include "cloudservice.h"

#include <QMutex>

#include <QFile>
#include <QLocale>

#include <cmath>

#include "cloudbox.h"
#include "configuration.h"
#include "productservice.h"
#include "repeatkeys.h"

namespace cloudbox {

namespace {

using json = nlohmann::ordered_json;

// Fills just the fields that belong to the outcome; the others keep their defaults, so a reply is
// Failed until a case says otherwise.
ServiceReply from(const productservice::Result &r)
{
    ServiceReply out;
    switch (r.kind) {
    case productservice::Result::Success:
        out.kind = ServiceReply::Kind::Ok;
        out.text = r.message;
        out.files = r.files;
        out.body = r.content;
        break;
    case productservice::Result::Refused:
        out.kind = ServiceReply::Kind::Refused;
        out.text = r.description;
        break;
    case productservice::Result::Failed:
        out.kind = ServiceReply::Kind::Failed;
        out.text = r.error;
        out.laterMayHelp = r.laterMayHelp;
        break;
    }
    return out;
}

productservice::Client client()
{
    return productservice::Client::fromSettings(Configuration());
}

bool present(const json &data, const char *key)
{
    // The order matters: operator[] on a const JSON object needs an existing key, so contains()
    // comes before it.
    return data.is_object() && data.contains(key) && !data[key].is_null();
}

} // namespace

QString pythonText(const nlohmann::ordered_json &value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    if (value.is_boolean())
        return value.get<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    // is_number_integer() is also true for unsigned values, so this test comes first; otherwise a
    // number above the qint64 range would be read through the signed type.
    if (value.is_number_unsigned())
        return QString::number(value.get<quint64>());
    if (value.is_number_integer())
        return QString::number(value.get<qint64>());
    if (value.is_number_float()) {
        const double v = value.get<double>();
        // Python's repr: a whole number below 1e16 keeps one decimal ("7.0").
        if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e16)
            return QString::number(v, 'f', 0) + QStringLiteral(".0");
        // Takes fractions, values from 1e16 up and non-finite ones; the shortest form that reads
        // back as the same double is used, so 0.1 stays "0.1".
        return QString::number(v, 'g', QLocale::FloatingPointShortest);
    }
    return QString::fromStdString(value.dump());
}

ServiceReply uploadFile(const QString &token, const QString &filePath, const QString &logPath)
{
    return from(client().fileUpload(token, filePath, logPath));
}

ServiceReply institutionInfo(const QString &token)
{
    const productservice::Result r = client().institutionInfo(token);
    ServiceReply out = from(r);
    if (out.ok()) {
        // Both ids are required: with a teacher but no institution, teacherId stays empty.
        out.hasTeacher = present(r.data, "institution_id") && present(r.data, "teacher_id");
        if (out.hasTeacher)
            out.teacherId = pythonText(r.data["teacher_id"]);
    }
    return out;
}

ServiceReply uploadAssignment(const QString &token, const QString &teacherId, const QString &filePath)
{
    QFile f(filePath);
    if (!f.open(QIODevice::ReadOnly)) {
        // A default reply is already Failed, and with mayHaveBeenDone false, since nothing has
        // been sent.
        ServiceReply out;
        out.text = QStringLiteral("\"%1\" dosyası okunamadı: %2").arg(baseName(filePath), f.errorString());
        return out;
    }
    // Read once: the key names exactly the bytes that go.
    const QByteArray bytes = f.readAll();
    const QString name = baseName(filePath);
    // Sent from a thread of its own: the keys are held under a lock, never across the request.
    static QMutex lock;
    // Static, so that a later call for the same file can find the key an earlier one left open.
    static RepeatKeys keys;
    // Teacher, name and bytes together identify a sending, so the same file for another teacher
    // counts as a different one.
    const QByteArray content = RepeatKeys::pieces({teacherId.toUtf8(), name.toUtf8(), bytes});
    QByteArray key;
    {
        const QMutexLocker held(&lock);
        key = keys.keyFor(content);
    }
    // Runs between the two locked blocks, so a slow request does not hold up another upload that
    // needs its key.
    const productservice::Result r = client().assignmentUpload(token, teacherId, name, bytes, key);
    {
        const QMutexLocker held(&lock);
        // Hands the outcome back to the keys, under the same content and key that the request
        // carried.
        keys.settle(content, key, r);
    }
    ServiceReply out = from(r);
    // from() does not set this field, so it is derived here from the raw result.
    out.mayHaveBeenDone = RepeatKeys::mayHaveBeenDone(r);
    return out;
}

ServiceReply listFiles(const QString &token)
{
    return from(client().fileList(token));
}

ServiceReply downloadFile(const QString &token, const QString &name)
{
    return from(client().fileDownload(token, name));
}

ServiceReply removeFile(const QString &token, const QString &name)
{
    return from(client().fileRemove(token, name));
}

} // namespace cloudbox
