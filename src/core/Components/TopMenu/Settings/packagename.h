#pragma once

#include <QString>

// Package names and versions before they reach an index address or the installer's command
// line. A name that fails isValidName is never looked up or handed to pip.
namespace packages {

// The packaging name rule: ASCII letters and digits, with ".", "_" and "-" only between them
// ("requests", "tiny_demo", "zope.interface"). Blanks, slashes, "..", URL characters and a
// leading "-" (an option to pip) all fail.
bool isValidName(const QString &name);

// The index's normal form of a name: lower case, every run of "-", "_" and "." one "-".
// Two names are the same package exactly when their normal forms are equal.
QString normalize(const QString &name);
bool sameName(const QString &a, const QString &b);

// A release version as the installer's requirement takes it: ASCII letters, digits and
// ".!+_-", not empty, not starting with "-".
bool isValidVersion(const QString &version);

// Index addresses built from the base address (scheme and host, no trailing "/").
// The JSON document: base + "/pypi/" + the name percent-encoded ("/" kept) + "/json".
QString jsonPageUrl(const QString &base, const QString &name);
// The project page: base + "/project/" + the name + "/".
QString projectPageUrl(const QString &base, const QString &name);
// The host of the base address ("pypi.org"), for the instruction text.
QString indexHost(const QString &base);

} // namespace packages
