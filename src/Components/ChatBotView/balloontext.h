#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <stdexcept>

// Text work of the chat panel that needs no widget: balloon templates, escaping, the emoji list
// and the help-link check.
namespace balloontext {

class TemplateError : public std::runtime_error
{
public:
    explicit TemplateError(const QString &message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

// Python's str.format for the fields the templates use: "{0}", "{1}", "{}" (the next value),
// "{{" and "}}". Values go in as they are and are never read as fields. Throws TemplateError for
// anything else (an unpaired brace, a format option, a missing value, mixed numbering).
QString formatTemplate(const QString &tmpl, const QStringList &values);
// UTF-8 text with the bytes that do not decode dropped.
QString decodeDroppingBadBytes(const QByteArray &bytes);

// The five HTML special characters as entities, in one pass: & < > " '.
QString control(const QString &text);
// The chat escaping: "<" and "<=" between double quotes as text; with isUser every "<".
QString htmlCharacterControl(const QString &words, bool isUser = false);

// Texts sorted by their length in code points, shortest first; equal lengths keep their order.
QStringList sortByLength(const QStringList &texts);

// The emoji list file: one hexadecimal code point per line. ok false (error says why) when a line
// holds no code point; an empty first line gives the empty list.
struct EmojiList
{
    bool ok = false;
    QStringList emoji; // file order, each once
    QString error;
};
EmojiList parseEmojiList(const QByteArray &utf8);

// A link clicked in the transcript, checked against the help folder: the page is the decoded path
// before its first "#" (scripts write "page.html%23anchor"), the anchor what follows it, or the
// link's own fragment when the path has no "#". Only an existing ".html" page inside the folder
// is accepted.
struct HelpTarget
{
    bool ok = false;
    QUrl url;      // file URL of the page, with the anchor as fragment
    QString reference; // the page relative to the help folder, "#" and the anchor (none: the page)
    QString error; // Turkish, for the learner
};
HelpTarget resolveHelpLink(const QUrl &link, const QString &helpFolder);

} // namespace balloontext
