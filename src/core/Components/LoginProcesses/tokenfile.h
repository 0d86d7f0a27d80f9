#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

// The token file Config/token of the program folder: text lines of a key, a colon and a value.
// A token line has the key "token" exactly (the text before its first colon; a line without a
// colon is its own key, line end included). The sign-in writes "token: <token>", the silent
// sign-in reads the last token line and blanks refused tokens, the sign-out deletes the file.
// Every rewrite keeps the other lines as they are and in order, replaces the file atomically,
// and leaves it readable and writable by the owner alone (0600), whatever mode it had before.
namespace tokenfile {

struct Line {
    QString text;        // without its line end
    bool hasEnd = true;  // false only for a last line without a line end
};

QString path(); // checkPath(program folder) + "/Config/token"

// Lines split at LF, CR LF and lone CR.
QVector<Line> splitLines(const QString &text);
bool isTokenLine(const Line &line);
// The value of the last token line with white space removed at both ends (a further colon
// belongs to the value); empty for a token line without a colon; none without a token line.
std::optional<QString> tokenOf(const QVector<Line> &lines);
// The file text with every token line set to "token: <token>"; with no token line the line is
// added at the end.
QByteArray withToken(const QVector<Line> &lines, const QString &token);
// The file text with every token line emptied to "token: ".
QByteArray blanked(const QVector<Line> &lines);

struct Contents {
    bool exists = false;
    bool readable = false;  // false with error set: unreadable, or not UTF-8 text
    QString error;
    QVector<Line> lines;
};
Contents read(const QString &file = path());

// Replaces the file with bytes; the file then has mode 0600.
bool writeAtomically(const QString &file, const QByteArray &bytes, QString &error);

// The sign-in's write: the token into the file (created when missing). False with the reason; a
// token holding a line break is never written.
bool store(const QString &token, QString &error, const QString &file = path());
// The refused token's blanking: every token line emptied; a missing file stays missing.
bool blank(QString &error, const QString &file = path());
// The sign-out's deletion; a missing file is no failure.
bool remove(QString &error, const QString &file = path());

} // namespace tokenfile
