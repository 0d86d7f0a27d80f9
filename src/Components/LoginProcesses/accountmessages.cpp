#include "accountmessages.h"

#include <QTextDocument>
#include <QTextDocumentFragment>

#include <cstdio>

#include "customizemessagebox.h"
#include "failure.h"
#include "longtext.h"

namespace account {

void showRich(const QString &html, QMessageBox::Icon icon)
{
    try {
        CustomizeMessageBox_Ok(html, icon);
    } catch (const std::exception &e) {
        std::fprintf(stdout, "error: %s\n", e.what());
        std::fflush(stdout);
        // The box was the learner's only word of it.
        TALVO_REPORT_TELL(e, QTextDocumentFragment::fromHtml(html).toPlainText(), failure::Tell::StatusBar);
    }
}

void showPlain(const QString &text, QMessageBox::Icon icon)
{
    // A service's text of any length: the box lays out its first part only.
    showRich(Qt::convertFromPlainText(longtext::forBox(text), Qt::WhiteSpaceNormal), icon);
}

} // namespace account
