#include "chatbot_engine.h"

#include "chatbotanswer.h"
#include "chatdatabase.h"
#include "chatreport.h"
#include "failure.h"
#include "langaware.h"
#include "outsidesubject.h"
#include "pyregex.h"
#include "pystr.h"
#include "replace_emoji.h"

#include <QRandomGenerator>

namespace chat {

QVector<PairEntry> pairs;
QHash<QString, QString> reflections;
const QString generalAnswer = QStringLiteral("Ne dediğinizi anlayamadım.");

int Search(const QString &sentence)
{
    for (int k = 0; k < pairs.size(); ++k) {
        if (pairs.at(k).pattern.contains(sentence))
            return k;
    }
    return -1;
}

void LoadPairs(SqliteDb &c)
{
    for (const SqliteDb::Row &row : c.query(chatsql::pairs)) {
        if (row.value(0).isNull() || row.value(1).isNull())
            continue;
        const QString question = row.value(0).toString();
        const QString answer = row.value(1).toString();
        const int k = Search(question);
        if (k < 0) {
            pairs.append(PairEntry{question, {answer}});
            checkPattern(question); // a bad pattern is reported now, once
        } else {
            pairs[k].answers.append(answer);
        }
    }
}

void LoadReflections(SqliteDb &c)
{
    for (const SqliteDb::Row &row : c.query(chatsql::reflections))
        reflections.insert(row.value(0).toString(), row.value(1).toString());
}

void LoadChatbotPairs_Reflection()
{
    try {
        const auto db = openChatDatabase();
        LoadPairs(*db);
        LoadReflections(*db);
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        report(QStringLiteral("Error: %1").arg(QString::fromUtf8(e.what())));
    }
}

namespace {

struct Compiled
{
    QRegularExpression re;
    bool ok = false;
    bool made = false; // re is compiled (checked only, until the pattern's first use)
};

QHash<QString, Compiled> &patternCache()
{
    static QHash<QString, Compiled> cache;
    return cache;
}

} // namespace

// Checked without being compiled: compiled patterns are machine code, megabytes for the chat
// tables, held from start-up whether the learner chats or not.
void checkPattern(const QString &pattern)
{
    QHash<QString, Compiled> &cache = patternCache();
    if (cache.contains(pattern))
        return;
    QString error;
    Compiled entry;
    entry.ok = pyre::check(pattern, true, &error);
    if (!entry.ok)
        report(QStringLiteral("Error: pattern %1 skipped: %2").arg(pattern, error));
    cache.insert(pattern, entry);
}

const QRegularExpression *compiledPattern(const QString &pattern)
{
    QHash<QString, Compiled> &cache = patternCache();
    auto it = cache.find(pattern);
    const bool known = it != cache.end();
    if (known && (it->made || !it->ok))
        return it->ok ? &it->re : nullptr;
    QString error;
    QRegularExpression re = pyre::compile(pattern, true, &error);
    const bool ok = re.isValid() && error.isEmpty();
    if (!ok && (!known || it->ok))
        report(QStringLiteral("Error: pattern %1 skipped: %2").arg(pattern, error));
    Compiled entry;
    entry.re = re;
    entry.ok = ok;
    entry.made = true;
    it = cache.insert(pattern, entry);
    return it->ok ? &it->re : nullptr;
}

bool answeredBeforeDialogs(const QString &message)
{
    for (const PairEntry &e : qAsConst(pairs)) {
        const QRegularExpression *re = compiledPattern(e.pattern);
        if (re && pyre::match(*re, message).hasMatch())
            return e.pattern.startsWith(QLatin1String("(?#before dialogs)"));
    }
    return false;
}

int outsideSubjectRow(const QString &message)
{
    if (!OutsideSubject::mayBeOutside(message))
        return -1;
    for (int k = 0; k < pairs.size(); ++k) {
        const PairEntry &e = pairs.at(k);
        if (!e.pattern.contains(QLatin1String("(?#outside)")))
            continue;
        const QRegularExpression *re = compiledPattern(e.pattern);
        if (re && pyre::match(*re, message).hasMatch())
            return k;
    }
    return -1;
}

Chat::Chat(const QVector<PairEntry> &entries, QRandomGenerator *random)
    : m_random(random ? random : QRandomGenerator::global())
{
    keys.reserve(entries.size());
    values.reserve(entries.size());
    for (const PairEntry &e : entries) {
        keys.append(compiledPattern(e.pattern));
        values.append(e.answers);
    }
}

QString Chat::translate(const QString &str, const QHash<QString, QString> &dict)
{
    QStringList words = pystr::split(defaultLower(str));
    for (QString &w : words) {
        const auto it = dict.constFind(w);
        if (it != dict.constEnd())
            w = it.value();
    }
    return words.join(QLatin1Char(' '));
}

int Chat::firstMatch(const QString &str) const
{
    for (int i = 0; i < keys.size(); ++i) {
        if (keys.at(i) && pyre::match(*keys.at(i), str).hasMatch())
            return i;
    }
    return -1;
}

std::optional<QString> Chat::respond(const QString &str)
{
    return respondWith(firstMatch(str), str);
}

std::optional<QString> Chat::respondWith(int i, const QString &str)
{
    if (i < 0 || i >= keys.size() || !keys.at(i))
        return std::nullopt;
    const QRegularExpressionMatch m = pyre::match(*keys.at(i), str);
    if (!m.hasMatch())
        return std::nullopt;
    const QStringList &answers = values.at(i);
    if (answers.isEmpty())
        return std::nullopt;
    const QString chosen = answers.at(int(m_random->bounded(quint32(answers.size()))));

    QString resp;
    for (int p = 0; p < chosen.size(); ++p) {
        const QChar c = chosen.at(p);
        const bool placeholder = c == QLatin1Char('%') && p + 1 < chosen.size() && chosen.at(p + 1).unicode() < 128
                                 && chosen.at(p + 1).isDigit();
        if (!placeholder) {
            resp += c; // a "%" without a digit stays as it is
            continue;
        }
        const int group = chosen.at(++p).digitValue();
        // A group the pattern lacks, or one that took no part, inserts nothing.
        if (group <= keys.at(i)->captureCount() && m.capturedStart(group) >= 0) {
            // The learner's words go back into HTML: with their "<" escaped they open no tag.
            resp += translate(m.captured(group), reflections).replace(QLatin1Char('<'), QStringLiteral("&lt;"));
        }
    }
    if (resp.endsWith(QStringLiteral("?.")))
        resp = resp.left(resp.size() - 2) + QLatin1Char('.');
    if (resp.endsWith(QStringLiteral("??")))
        resp = resp.left(resp.size() - 2) + QLatin1Char('?');
    return resp;
}

namespace {
// What a message that no row answers gets: the shipped way back to Python ("outsideMessage") when
// it has words, no Python marker and no word it shares with a Python topic (a question with
// "dosya" or "liste" in it may be one no row knows), since it is about something else; otherwise
// generalAnswer.
QString unanswered(const QString &message)
{
    const QString steer = usermessages.value(QStringLiteral("outsideMessage"));
    if (steer.isEmpty() || OutsideSubject::foldedWords(message).isEmpty()
        || OutsideSubject::sharedWordCount(message) > 0)
        return generalAnswer;
    bool letters = false;
    for (const QChar c : message)
        letters = letters || c.isLetter();
    if (!letters || OutsideSubject::hasPythonMarker(message))
        return generalAnswer;
    return steer;
}
} // namespace

QString ChatbotEngine::robotBalloonMessage(QRandomGenerator *random) const
{
    Chat chat(pairs, random);
    if (!user_message.isEmpty()) {
        // Another subject gets its own row, not a Python topic's (whose answers teach code). With
        // no shared word a greeting or a word about the assistant keeps its row ("ne haber").
        const int outside = outsideSubjectRow(user_message);
        if (outside >= 0) {
            const int first = chat.firstMatch(user_message);
            const bool topicFirst =
                first >= 0 && chat.values.at(first).join(QString()).contains(QLatin1String("<code>"));
            if (OutsideSubject::sharedWordCount(user_message) == 1 || topicFirst) {
                if (const auto answer = chat.respondWith(outside, user_message))
                    return *answer;
            }
        }
        if (const auto answer = chat.respond(user_message))
            return *answer;
    }
    const auto name = getEmojiText(user_message);
    if (!name)
        return unanswered(user_message);
    const auto answer = chat.respond(*name);
    if (!answer)
        return unanswered(user_message);
    return replaceToEmoji(*answer);
}

} // namespace chat
