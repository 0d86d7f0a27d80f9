#pragma once

#include <QByteArrayList>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

// The exam answers whose submission failed when their time had ended, kept so that the learner
// can send them from the exam list once the service is back: one JSON file, a list of objects
// {exam_id, exam_name, answer, log, key, answer_name, answer_text, answer_hash, log_name,
// log_text, may_have_arrived}, rewritten whole (atomically) on every change. An entry keeps a copy of the bytes it
// sends (what the learner's file holds later is not the answer of that exam); answer and log are
// the paths of the local copies, for the learner to find.
//
//   PendingSubmissions pending;                  // Config/pending_exams.json of the program folder
//   pending.add(entry, error);
//   for (const auto &e : pending.entries()) ...; pending.remove(e.examId, error);
class PendingSubmissions
{
public:
    struct Entry {
        nlohmann::ordered_json examId; // as the record had it
        QString examName;
        QString answerPath;
        QString logPath;
        QByteArray actionKey; // the last sending's key while its reply never came; else empty
        // The bytes sent (UTF-8, LF line ends) and their names; an entry kept before copies were
        // kept has none (hasCopy false) and is read from its paths.
        bool hasCopy = false;
        QString answerName;
        QByteArray answer;
        QByteArray answerHash;
        QString logName;
        QByteArray log;
        // The hashes (as answerHash) of this exam's answers whose sendings may have reached the
        // service without its reply coming, the kept one's among them when its key is open. One
        // that differs from the kept answer means the service may hold that other answer. An
        // entry kept before this was known has none.
        QByteArrayList mayHaveArrived;
        // Whether an answer other than the one of that hash (the kept one's) may have arrived.
        bool otherAnswerMayHaveArrived(const QByteArray &sentHash) const;
    };

    explicit PendingSubmissions(QString file = defaultPath());
    static QString defaultPath();
    QString file() const { return m_file; }

    // The kept answers in the order they were kept; none for a missing or unreadable file.
    QList<Entry> entries() const;
    // Keeps e, in place of an entry of the same exam_id. False with the reason.
    bool add(const Entry &e, QString &error);
    // Drops the entry of that exam_id (none is no failure). False with the reason.
    bool remove(const nlohmann::ordered_json &examId, QString &error);

private:
    bool write(const QList<Entry> &entries, QString &error);
    QString m_file;
};
