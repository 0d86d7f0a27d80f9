#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

// The chat log "Log/chat.log" of the program folder: one record per line,
// "DEBUG:root:" followed by the message, pure ASCII. Records are written whole under a lock, so
// any thread may write; the panel writes from the GUI thread.
namespace chatlog {

// The text as ASCII: characters below 128 as they are, then a transliteration, then
// "[UNICODE NAME]", and "[x]" for a character without a name. Works per code point.
QString deEmojify(const QString &inputString);
// The ASCII stand-in of a Turkish letter (ç→c, İ→I, …); empty for any other character.
QString transliterate(uint codePoint);
// The Unicode name of the character; empty when it has none.
QString unicodeName(uint codePoint);

// "yyyy-MM-dd HH:mm:ss:zzz", milliseconds cut, not rounded.
QString timestamp(const QDateTime &when);
QString userRecord(const QString &ts, const QString &text);  // " {ts} -> Kullanici: {text}."
QString robotRecord(const QString &ts, const QString &text); // " {ts} -> Ro-Bot   : {text}"

// Program folder + "/Log/chat.log".
QString logPath();
// The clock of the records; an empty function restores the system clock (for tests).
void setClock(std::function<QDateTime()> clock);

} // namespace chatlog

// One exchange: the learner's line (only when its filtered text is not empty), then always the
// assistant's line, both with the same timestamp. The Log folder is made when missing; when the
// file still cannot be opened, that is said once on standard error and the records are dropped.
void log_mesaj_ekle(const QString &mesaj, const QString &el_cevap);
