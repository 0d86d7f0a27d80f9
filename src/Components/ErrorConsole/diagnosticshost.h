#pragma once

#include <nlohmann/json.hpp>

#include <functional>

#include "SyntaxCheck.h"

class ErrorConsole;
class QSplitter;

// What the diagnostics controller needs of the main window, built from its error list panel
// and its vertical splitter. errorgridlog is the main window's activity-log hand-over;
// showCritical its critical message box (CustomizeMessageBox_Ok with QMessageBox::Critical).
// When showCritical is empty a plain critical QMessageBox with the rich text is shown.
// The editors reached through the hooks are QsciScintilla objects; a tab editor names its file
// in its property "filename". Which editor is the current tab only the window knows: it sets
// Host::isShown.
writeLog::Host errorConsoleHost(ErrorConsole *console, QSplitter *splitterV,
                                std::function<void(const nlohmann::ordered_json &result)> errorgridlog,
                                std::function<void(const QString &richText)> showCritical = {});
