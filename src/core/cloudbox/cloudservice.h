#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

// The cloud box's requests to the product web service, each reduced to what its sender needs.
// Blocking; any thread (the windows call the list and the download off their own).
namespace cloudbox {

struct ServiceReply {
    enum class Kind { Failed, Refused, Ok };
    Kind kind = Kind::Failed;
    QString text;          // Failed: the failure's own text; Refused: `description`;
                           // Ok of the removal: `result.message`
    QStringList files;     // Ok of the file list: `result.files`
    QByteArray body;       // Ok of the download: the file's bytes
    bool hasTeacher = false; // Ok of the institution information: both ids present and not null
    QString teacherId;     // ... and `teacher_id` in its text form
    // Failed assignment upload: the service may have stored it (its reply was lost, or was a
    // gateway's page); sending the same file again is the same sending to the service.
    bool mayHaveBeenDone = false;
    // Failed download: trying again later may help (see productservice::Result::laterMayHelp).
    bool laterMayHelp = false;

    bool ok() const { return kind == Kind::Ok; }
    bool refused() const { return kind == Kind::Refused; }
    bool failed() const { return kind == Kind::Failed; }
};

// The file upload: the editor's file as the part "file" (UTF-8 text, line breaks made LF, named
// by its base name), then the activity log as "logs" only when that file exists now.
ServiceReply uploadFile(const QString &token, const QString &filePath, const QString &logPath);
ServiceReply institutionInfo(const QString &token);
// The assignment upload: the file's bytes as stored, named by its base name only. While the
// outcome of a sending is open (see RepeatKeys), sending the same bytes under the same name to the
// same teacher again carries its key, so that the service stores the assignment once; changed
// bytes are a new assignment. The keys are this run's.
ServiceReply uploadAssignment(const QString &token, const QString &teacherId, const QString &filePath);
ServiceReply listFiles(const QString &token);
ServiceReply downloadFile(const QString &token, const QString &name);
ServiceReply removeFile(const QString &token, const QString &name);

// A JSON value as Python's str() prints it (7 -> "7", 7.0 -> "7.0", "a" -> "a"): the text form
// in which the teacher's id goes back to the service.
QString pythonText(const nlohmann::ordered_json &value);

} // namespace cloudbox
