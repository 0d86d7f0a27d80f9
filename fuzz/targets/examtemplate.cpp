// The exam question page: the shipped template filled with the images and the question that the
// service sent, and the values that come back over the page bridge.
#include "fuzztarget.h"

#include "documentio.h"
#include "examcore.h"

TALVO_FUZZ_TARGET(examtemplate)
{
    static const QString shipped = [] {
        const documentio::ReadResult r =
            documentio::readDocument(fuzz::home() + QStringLiteral("/Data/HtmlExam/classicTemplate.html"));
        FUZZ_CHECK(r.ok);
        return r.text;
    }();
    const QList<QByteArray> parts = fuzz::split(fuzz::bytes(data, size), 3);
    const QString question = fuzz::text(parts.at(0));
    const QByteArray image = parts.at(1);
    QString tags;
    for (int i = 0; i < 3; ++i)
        tags += examcore::imageTag(i, image);
    const QString page = examcore::fillTemplate(shipped, tags, question);
    FUZZ_CHECK(page.contains(question));
    // A template of the fuzzer's own.
    examcore::fillTemplate(fuzz::text(parts.at(2)), tags, question);
    examcore::parseBridgeValue(fuzz::text(parts.at(2)));
}
