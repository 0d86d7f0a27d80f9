#pragma once

#include "sqlitedb.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>
#include <optional>

// The chat text operations, the answer-button index, the dialog lookup and the message tree.
// Everything here runs on the GUI thread; the process-wide index is written only at start-up.
namespace chat {

// ---- Turkish-aware lower-casing -------------------------------------------------------------
// "İ"→"i", "I"→"ı", then the default lower-casing; plain text.
QString to_lower(const QString &word);
// A programming word of kwlist keeps its default lower-casing ("IF"→"if"); every other word,
// the empty word included, takes the Turkish mapping.
QString convertToLowercase(const QString &word);
// convertToLowercase of each part between single blanks; every blank stays where it was.
QString convertSentenceToLowercase(const QString &sentence);

// ---- Folding, tokens, stems ------------------------------------------------------------------
// Keeps ASCII and ÇÖÜçöüĞğİıŞş‰€₺; drops every other character without a gap.
QString unitoascii(const QString &string);
QString _decode(const QString &string);
// Folds, joins words hyphenated across line ends and returns the words in text order (case and
// duplicates kept). numbers: digits are word characters. sw: lower-case stop words to drop.
QStringList word_token(const QString &utext, bool numbers = true, const QStringList &sw = {});
QStringList cleanStopWords(const QString &text);
// One stem per word of cleanStopWords(sentence), each lower-cased with convertToLowercase first.
QStringList wordPreprocessing(const QString &sentence);
QString sentencePreprocessing(const QString &sentence);
// Number of leading characters equal to ch.
int getNumLeading(const QString &s, QChar ch);

// ---- Answer-button index ---------------------------------------------------------------------
struct DialogButtonEntry
{
    QVariant dialogId;   // as the database returns it
    int level = 0;       // leading dots of the script line
    QStringList options; // lower-cased with convertToLowercase
};
extern QVector<DialogButtonEntry> dialogButtons;

// Appends every script line with options to dialogButtons. Never throws; a line without ";" is
// skipped and reported, the rest of the script is still indexed.
void LoadDialogButtons();
// Appends the entries of one dialog script (used by LoadDialogButtons and by the data checks).
void indexDialogScript(const QVariant &dialogId, const QString &script, QVector<DialogButtonEntry> &into);
QStringList concatenateArray(const QVector<QStringList> &sameLevelButtons);

struct ButtonMatch
{
    QString buttonId; // "dialog id,level,position"
    int score = 0;    // 2 for the whole sentence inside a button text, else the number of word hits
};
// sentence: convertSentenceToLowercase of the blank-joined words; words: wordPreprocessing output.
std::optional<ButtonMatch> getButtonId(const QString &sentence, const QStringList &words);
// The answer to the button and the lines below it, as a script at depth 1; nothing when the dialog
// has no answer line below the button's level. Throws (ChatError/SqliteError) for a malformed id
// or a dialog that is not there.
std::optional<QString> getDialogWithButtonId(SqliteDb &conn_cur, const QString &buttonId);
// The same cut on a script already in hand.
std::optional<QString> cutDialogForButton(const QString &script, int level, int position);

// ---- Dialog lookup ---------------------------------------------------------------------------
// The dialog script for a learner's sentence, or nothing. Never throws: failures print
// "Load Dialog Error: {0}" and give nothing.
std::optional<QString> LoadDialog(const QString &sentenceORJ);
std::optional<QVariant> GetSentenceId(SqliteDb &conn_cur, const QStringList &words);
// Ids common to every non-empty list, in the order of the first one; nothing when all are empty.
std::optional<QVector<QVariant>> IntersecOfSets(const QVector<QVector<QVariant>> &arr);

// ---- Message tree ----------------------------------------------------------------------------
struct Message
{
    using Link = std::shared_ptr<Message>;
    Message(const QString &otherMessage, const QStringList &userOptions,
            std::optional<QVector<Link>> messageLinks = std::nullopt);

    QString otherMessage;
    QStringList userOptions;                   // [""] offers no button
    std::optional<QVector<Link>> messageLinks; // entry i answers option i; an entry may be null
    std::weak_ptr<Message> prevMessage;        // read only while the tree is built
};

// Builds the tree of a script and returns its first top-level message, or null when no line
// could be read. Malformed lines (no ";", a depth above the top level) are skipped and reported.
Message::Link buildMessageTree(const QString &script);
// Emoticon echo or the dialog found for the sentence; null when no dialog fits.
Message::Link LoadMessage(const QString &word);

} // namespace chat
