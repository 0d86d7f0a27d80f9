#include "accountmessages.h"

#include <QTextDocument>

#include <cstdio>

#include "customizemessagebox.h"

namespace account {

void showRich(const QString &html, QMessageBox::Icon icon)
{
    try {
        CustomizeMessageBox_Ok(html, icon);
    } catch (const std::exception &e) {
        std::fprintf(stdout, "error: %s\n", e.what());
        std::fflush(stdout);
    }
}

void showPlain(const QString &text, QMessageBox::Icon icon)
{
    showRich(Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal), icon);
}

} // namespace account
