#pragma once

#include <QString>

#include <optional>

#include "configuration.h"

// The start-up step that records the platform's tag in the settings file. Runs once, on the main
// thread, before QApplication exists.
class detectos
{
public:
    detectos() = default;

    // Records the tag; writes only when the stored tag differs. A file that is missing or has no
    // tag keeps every key it holds and gains the default content's missing sections and keys and
    // the tag. Throws ConfigError when the file cannot be parsed or exists but cannot be read
    // (nothing written), or when the last write fails.
    void writeIni();
    // "windows", "mac", or on Linux the row of the desktop named in XDG_CURRENT_DESKTOP
    // ("mate", "pardus", "gnome", "kde"), otherwise "xterm".
    static QString osEnvironment();
    // Writes the default content with systemName as the tag. Needs c and systemName set.
    void standartWrite();
    // Writes the file's own content (c) with the default content's missing sections and keys
    // added and systemName as the tag. Needs c and systemName set.
    void completeWrite();

    // The tag for a value of XDG_CURRENT_DESKTOP (a colon-separated list of desktop names).
    static QString tagForDesktop(const QString &xdgCurrentDesktop);

    std::optional<Configuration> c;
    QString systemName;
};
