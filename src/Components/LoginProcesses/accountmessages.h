#pragma once

#include <QMessageBox>
#include <QString>

namespace account {
// Shows text that may come from outside (a service's description, a failure text) in the
// program's message box as plain text: nothing in it becomes a tag or a link. A box that cannot
// be shown (missing style sheet or font setting) is reported on standard output instead. A long
// text shows its first part and its length (longtext::forBox).
void showPlain(const QString &text, QMessageBox::Icon icon);
// The same for our own rich text.
void showRich(const QString &html, QMessageBox::Icon icon);
} // namespace account
