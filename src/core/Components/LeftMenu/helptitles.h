#pragma once

#include <QString>

#include <optional>

#include "helpreference.h"

// The process-wide table of help reference → title, filled once at start-up by the left menu
// and read by the help-page dialog and the chat panel's help links. GUI thread only. It lives
// outside the web windows, so that looking a title up does not load the web engine.
namespace treehelp {
helpref::Descriptions &descriptions();
// The first reference whose title equals val exactly; none when no entry has it.
std::optional<QString> getKey(const QString &val);
} // namespace treehelp

// Merges des into the process-wide table: new references are appended, known ones take the new
// title and keep their place.
void TreeViewItemFill(const helpref::Descriptions &des);
