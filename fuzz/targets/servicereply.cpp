// The product service's replies: the envelope and each request's fields (sign-in, file list,
// assignments, exam list, exam start, media), then what the program reads from each success.
#include "fuzztarget.h"

#include <QDir>

#include "cloudbox.h"
#include "cloudservice.h"
#include "examcore.h"
#include "examlist.h"
#include "productservice.h"

namespace {

using json = nlohmann::ordered_json;
using productservice::Result;

// A constant clock makes an input give the same open or closed exams on every replay.
QDateTime fixedNow()
{
    return QDateTime(QDate(2024, 3, 5), QTime(14, 5, 9));
}

// Only the Failed kind is constrained: it must carry an error text.
void check(const Result &r)
{
    FUZZ_CHECK(r.kind != Result::Failed || !r.error.isEmpty());
}

void examRecords(const json &list)
{
    try {
        examlist::countOpenExams(list, fixedNow);
    } catch (const examlist::ExamListError &) {
    }
    for (const json &record : list) {
        // Caught per record, so one malformed exam does not keep the following ones from being
        // read.
        try {
            if (record.is_object() && record.contains("exam_time"))
                examcore::durationSeconds(record["exam_time"]);
            if (!examlist::isOpenExam(record, fixedNow))
                continue;
            const QString name = examlist::examName(record);
            examlist::shownName(name);
            examlist::description(record);
            // The name came from this same list, so the lookup must find something, though with
            // duplicate names it may be another record.
            FUZZ_CHECK(examlist::findExam(list, name) != nullptr);
        } catch (const examlist::ExamListError &) {
        }
    }
}

} // namespace

TALVO_FUZZ_TARGET(servicereply)
{
    static const int statuses[] = {200, 201, 204, 301, 400, 401, 403, 404, 500, 502};
    if (size < 1)
        return;
    webrequest::Reply reply;
    reply.transportOk = true;
    // The first byte picks the status and the rest is the body: byte 13 gives index 3, status 301.
    // The divisor must stay equal to the table's length.
    reply.status = statuses[data[0] % 10];
    reply.body = fuzz::bytes(data + 1, size - 1);

    check(productservice::readEnvelope(reply));
    check(productservice::readMessage(reply));
    check(productservice::readUserInfo(reply));

    const Result signIn = productservice::readSignIn(reply);
    check(signIn);
    if (signIn.succeeded())
        FUZZ_CHECK(!signIn.token.isNull() && !signIn.fullName.isNull());

    // The trailing slash matters, because the path check below compares with box + name directly.
    static const QString box = [] {
        const QString folder = fuzz::home() + QStringLiteral("/TalvoKutu/");
        QDir().mkpath(folder);
        return folder;
    }();
    const Result files = productservice::readFileList(reply);
    check(files);
    for (const QString &name : files.files) {
        const QString path = cloudbox::boxFilePath(box, name);
        // An empty path means the name was refused. An accepted one must be a plain file name
        // placed directly in the box, so "a.py" may only become the box folder followed by "a.py".
        if (!path.isEmpty()) {
            FUZZ_CHECK(cloudbox::isPlainFileName(name));
            FUZZ_CHECK(path == box + name);
        }
    }

    // The institution information (the teacher of an assignment) and the exam start.
    const Result object = productservice::readDataObject(reply);
    check(object);
    if (object.succeeded()) {
        FUZZ_CHECK(object.data.is_object());
        if (object.data.contains("teacher_id"))
            cloudbox::pythonText(object.data["teacher_id"]);
        try {
            const examcore::Question q = examcore::readQuestion(object.data);
            // A segment may be absent, but one that is present must be non-empty and free of
            // slashes.
            for (const std::optional<QByteArray> &segment : q.media)
                if (segment)
                    FUZZ_CHECK(!segment->contains('/') && !segment->isEmpty());
        } catch (const std::runtime_error &) {
        }
    }

    const Result exams = productservice::readExamList(reply);
    check(exams);
    if (exams.succeeded()) {
        FUZZ_CHECK(exams.data.is_array());
        examRecords(exams.data);
    }

    const Result media = productservice::readMedia(reply);
    // Media succeeds whatever the status and hands over the body unchanged, so even a 500 reply
    // yields content. The download below succeeds only for 2xx, which here means 200, 201 and 204.
    FUZZ_CHECK(media.succeeded() && media.content == reply.body);
    examcore::imageTag(0, media.content);
    examcore::parseBridgeValue(QString::fromLatin1(media.content));
    const Result download = productservice::readDownload(reply);
    FUZZ_CHECK(download.succeeded() == (reply.status >= 200 && reply.status <= 299));
}
