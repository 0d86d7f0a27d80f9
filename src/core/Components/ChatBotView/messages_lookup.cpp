#include "Messages.h"

#include "chatbot_engine.h"
#include "chatdatabase.h"
#include "chatreport.h"
#include "failure.h"
#include "pystr.h"
#include "typederror.h"

namespace chat {

namespace {
QString withLf(const QVariant &dialog)
{
    if (dialog.isNull())
        throw ChatError(QStringLiteral("dialog without script"));
    QString s = dialog.toString();
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

bool nonEmpty(const std::optional<QString> &s)
{
    return s && !s->isEmpty();
}

// Stems worth a keyword search. A stem of one or two letters ("f" of "f-string", "s" of "ctrl+s",
// the greeting "sa") begins many keywords ("sa" begins "sayaç") and would pick a dialog that has
// nothing to do with the message, so it is left out.
QStringList keywordSearchStems(const QStringList &words)
{
    QStringList out;
    for (const QString &w : words) {
        if (pystr::length(w) > 2)
            out.append(w);
    }
    return out;
}
} // namespace

std::optional<QVector<QVariant>> IntersecOfSets(const QVector<QVector<QVariant>> &arr)
{
    QVector<QVector<QVariant>> lists;
    for (const auto &l : arr) {
        if (!l.isEmpty())
            lists.append(l);
    }
    if (lists.isEmpty())
        return std::nullopt;
    QVector<QVariant> result;
    for (const QVariant &id : lists.first()) {
        if (result.contains(id))
            continue;
        bool everywhere = true;
        for (int i = 1; i < lists.size() && everywhere; ++i)
            everywhere = lists.at(i).contains(id);
        if (everywhere)
            result.append(id);
    }
    return result;
}

std::optional<QVariant> GetSentenceId(SqliteDb &conn_cur, const QStringList &words)
{
    QVector<QVector<QVariant>> idLists;
    for (const QString &w : keywordSearchStems(words)) {
        QVector<QVariant> ids;
        for (const SqliteDb::Row &row : conn_cur.query(chatsql::idsByKeywordStart, {w}))
            ids.append(row.value(0));
        idLists.append(ids);
    }
    const auto common = IntersecOfSets(idLists);
    if (!common || common->isEmpty())
        return std::nullopt;
    return common->first();
}

std::optional<QString> LoadDialog(const QString &sentenceORJ)
{
    try {
        if (TypedError::answer(sentenceORJ) || answeredBeforeDialogs(sentenceORJ) || outsideSubjectRow(sentenceORJ) >= 0)
            return std::nullopt;
        const QString sentence = cleanStopWords(sentenceORJ).join(QLatin1Char(' '));
        if (pystr::length(sentence) == 1)
            return std::nullopt;
        const QStringList words = wordPreprocessing(sentence);
        if (words.isEmpty())
            return std::nullopt;
        // Opened once words are known: a sentence without words touches no file.
        const auto db = openChatDatabase();

        if (words.size() == 1) {
            const QString word = convertToLowercase(cleanStopWords(sentence).value(0));
            // Searched inside keyword and button texts, a word of one or two letters would be found
            // almost anywhere ("sa" in "Sayarak tekrarlamak"): such a word opens no dialog.
            if (pystr::length(word) < 3)
                return std::nullopt;
            const auto rows = db->query(chatsql::dialogByKeyword, {word});
            if (!rows.isEmpty())
                return withLf(rows.first().value(0));
            const auto match = getButtonId(convertSentenceToLowercase(sentence), words);
            if (!match)
                return std::nullopt;
            return getDialogWithButtonId(*db, match->buttonId);
        }

        std::optional<QString> buttonScript;
        std::optional<QString> keywordScript;
        const auto match = getButtonId(convertSentenceToLowercase(sentence), words);
        if (match) {
            buttonScript = getDialogWithButtonId(*db, match->buttonId);
            if (match->score > 1)
                return buttonScript;
        }
        const auto id = GetSentenceId(*db, words);
        if (id) {
            const auto rows = db->query(chatsql::dialogById, {id->toString()});
            if (rows.isEmpty())
                throw ChatError(QStringLiteral("no dialog with id %1").arg(id->toString()));
            keywordScript = withLf(rows.first().value(0));
        }
        if (nonEmpty(keywordScript))
            return keywordScript;
        if (nonEmpty(buttonScript))
            return buttonScript;
        return std::nullopt;
    } catch (const std::exception &e) {
        TALVO_REPORT(e);
        report(QStringLiteral("Load Dialog Error: %1").arg(QString::fromUtf8(e.what())));
        return std::nullopt;
    }
}

} // namespace chat
