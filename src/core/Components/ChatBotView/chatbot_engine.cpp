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
#include "typederror.h"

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
    pyre::Pattern re;
    bool ok = false;
    bool made = false; // re is compiled (checked only, until the pattern's first use)
};

QHash<QString, Compiled> &patternCache()
{
    static QHash<QString, Compiled> cache;
    return cache;
}

} // namespace

namespace {

// A row for another subject names it by words of its own, found where a word starts, never
// inside another word ("düğün" is no part of "olduğunu", said of a number); a word's last k, p, t
// or ç, softened before a suffix's vowel ("müzik" → "müziği", "kitap" → "kitabı"), or typed without
// Turkish letters ("muzigi"), is still that word, and a word of a row's phrase takes its suffixes
// before the next word ("dizi izle" in "dizileri izler misin").
QString compiledText(const QString &pattern)
{
    static const QString head = QStringLiteral("(?#outside)(.*)(");
    if (!pattern.startsWith(head))
        return pattern;
    QString body = pattern.mid(head.size());
    QString out;
    int depth = 0; // inside a character class when > 0
    for (int i = 0; i < body.size(); ++i) {
        const QChar ch = body.at(i);
        const bool escaped = i > 0 && body.at(i - 1) == QLatin1Char('\\');
        if (!escaped && ch == QLatin1Char('['))
            ++depth;
        else if (!escaped && ch == QLatin1Char(']') && depth > 0)
            --depth;
        const bool wordEnd = i + 1 < body.size()
                             && (body.at(i + 1) == QLatin1Char('|') || body.at(i + 1) == QLatin1Char(')')
                                 || body.at(i + 1) == QLatin1Char(' '));
        const bool afterLetter = i > 0 && body.at(i - 1).isLetter();
        if (depth == 0 && ch == QLatin1Char(' ') && i > 0 && body.at(i - 1).isLetter()) {
            out += QStringLiteral("\\w* ");
            continue;
        }
        if (depth == 0 && !escaped && wordEnd && afterLetter) {
            if (ch == QLatin1Char('k')) {
                out += QStringLiteral("[kğg]");
                continue;
            }
            if (ch == QLatin1Char('p')) {
                out += QStringLiteral("[pb]");
                continue;
            }
            if (ch == QLatin1Char('t')) {
                out += QStringLiteral("[td]");
                continue;
            }
            if (ch == QChar(0x00E7)) { // ç
                out += QStringLiteral("[çc]");
                continue;
            }
        }
        out += ch;
    }
    return QStringLiteral("(?#outside)(.*)(?<!\\w)(") + out;
}

} // namespace

// Checked without being kept: the compiled tables would be held from start-up whether the learner
// chats or not.
void checkPattern(const QString &pattern)
{
    QHash<QString, Compiled> &cache = patternCache();
    if (cache.contains(pattern))
        return;
    QString error;
    Compiled entry;
    entry.ok = pyre::check(compiledText(pattern), true, &error);
    if (!entry.ok)
        report(QStringLiteral("Error: pattern %1 skipped: %2").arg(pattern, error));
    cache.insert(pattern, entry);
}

const pyre::Pattern *compiledPattern(const QString &pattern)
{
    QHash<QString, Compiled> &cache = patternCache();
    auto it = cache.find(pattern);
    const bool known = it != cache.end();
    if (known && (it->made || !it->ok))
        return it->ok ? &it->re : nullptr;
    QString error;
    pyre::Pattern re = pyre::Pattern::compile(compiledText(pattern), true, &error);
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
    // A row for another subject never takes a message that speaks of Python.
    const bool outsideRows = OutsideSubject::mayBeOutside(message);
    for (const PairEntry &e : qAsConst(pairs)) {
        if (!outsideRows && e.pattern.contains(QLatin1String("(?#outside)")))
            continue;
        const pyre::Pattern *re = compiledPattern(e.pattern);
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
        const pyre::Pattern *re = compiledPattern(e.pattern);
        if (re && pyre::match(*re, message).hasMatch())
            return k;
    }
    return -1;
}

Chat::Chat(const QVector<PairEntry> &entries, QRandomGenerator *random)
    : m_random(random ? random : QRandomGenerator::global())
{
    m_patterns.reserve(entries.size());
    values.reserve(entries.size());
    for (const PairEntry &e : entries) {
        m_patterns.append(e.pattern);
        values.append(e.answers);
    }
    m_keys.fill(nullptr, int(entries.size()));
    m_made.fill(false, int(entries.size()));
}

const pyre::Pattern *Chat::key(int i) const
{
    if (i < 0 || i >= m_keys.size())
        return nullptr;
    if (!m_made.at(i)) {
        m_keys[i] = compiledPattern(m_patterns.at(i));
        m_made[i] = true;
    }
    return m_keys.at(i);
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

int Chat::firstMatch(const QString &str, bool outsideRows) const
{
    for (int i = 0; i < m_patterns.size(); ++i) {
        if (!outsideRows && m_patterns.at(i).contains(QLatin1String("(?#outside)")))
            continue;
        const pyre::Pattern *re = key(i);
        if (re && pyre::match(*re, str).hasMatch())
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
    const pyre::Pattern *re = key(i);
    if (!re)
        return std::nullopt;
    const pyre::Match m = re->match(str);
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
        if (group <= re->captureCount() && m.capturedStart(group) >= 0) {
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
// What a message that no row answers gets: the way to ask ("unknownMessage", with two questions
// the chat answers) when it has letters; generalAnswer otherwise, and when the data has no such
// text. Only a row for another subject steers a message back to Python: a question no row knows
// ("yığın nedir", "özyineleme") is no other subject.
QString unanswered(const QString &message)
{
    bool letters = false;
    for (const QChar c : message)
        letters = letters || c.isLetter();
    const QString unknown = usermessages.value(QStringLiteral("unknownMessage"));
    return letters && !unknown.isEmpty() ? unknown : generalAnswer;
}
} // namespace

QString ChatbotEngine::robotBalloonMessage(QRandomGenerator *random) const
{
    Chat chat(pairs, random);
    if (!user_message.isEmpty()) {
        // An error message typed or pasted in is explained as the error list explains it.
        if (const auto explained = TypedError::answer(user_message))
            return *explained;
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
        // A message with a Python word or sign is never answered by a row for another subject.
        const int first = chat.firstMatch(user_message, OutsideSubject::mayBeOutside(user_message));
        if (const auto answer = chat.respondWith(first, user_message))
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
