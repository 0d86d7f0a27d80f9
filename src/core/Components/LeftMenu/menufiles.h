#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <nlohmann/json.hpp>

#include <optional>

#include "helpreference.h"

// The snippet menu files of the left menu: the category list "menus.json" and one category tree
// file per category, both JSON objects whose member order is the order shown. Shipped data, read
// strictly: a file that breaks a rule is refused whole, so the menu can keep what it showed. A
// name repeated within one object is no fault: it counts once, at the place of its first
// occurrence, with the value of its last.
namespace menufiles {

using Json = nlohmann::ordered_json;

// Parses the bytes of a menu file. Refused, with a Turkish reason in *error: empty text, a
// leading byte-order mark, bytes that are not UTF-8, text that is not one JSON document, a top
// level that is not an object.
std::optional<Json> parseStrict(const QByteArray &bytes, QString *error = nullptr);
// Reads and parses a file as parseStrict does; a missing or unreadable file is refused too.
std::optional<Json> readStrict(const QString &path, QString *error = nullptr);

// One entry of "menus.json": the member name is the caption.
struct Category {
    QString caption;      // the button text; may hold line breaks
    QString jsonfile;     // the tree file, relative to the tree-menu folder
    QString icon;         // handed to the image loader as it is
    bool forceNewPage = false; // the member's presence alone sets it, whatever its value
};

// The categories of a parsed "menus.json" in file order; refused when an entry is not an object
// or lacks a string "jsonfile" or "icon".
std::optional<QVector<Category>> categories(const Json &document, QString *error = nullptr);
std::optional<QVector<Category>> readCategories(const QString &path, QString *error = nullptr);

// Checks a parsed category tree: every content value, at every level, is an object, a string or
// null (arrays, numbers and booleans are not part of the format).
bool checkTree(const Json &document, QString *error = nullptr);
std::optional<Json> readTree(const QString &path, QString *error = nullptr);

// A topic's member name: help reference, one blank, title. Split at the first blank; a name
// without one is both its own reference and its own title.
struct TopicName {
    QString reference;
    QString title;
};
TopicName splitTopicName(const QString &name);

// Adds the reference and title of every topic (member of the top level) of a parsed tree file,
// in file order; the topics' content is not looked at.
void addTopics(const Json &document, helpref::Descriptions &into);

} // namespace menufiles
