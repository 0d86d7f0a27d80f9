#include "loggingqsciapis.h"

#include <Qsci/qscilexer.h>

#include "codeeditor.h"

LoggingQsciAPIs::LoggingQsciAPIs(QsciLexer *lexer)
    : QsciAPIs(lexer)
{
    // Only editors of our own class have a `messenger`; a lexer on another editor logs nothing.
    if (auto *editor = qobject_cast<CodeEditor *>(lexer ? lexer->editor() : nullptr))
        connect(this, &LoggingQsciAPIs::autocompletelogsignal, editor, &CodeEditor::messenger);
}

void LoggingQsciAPIs::autoCompletionSelected(const QString &sel)
{
    QsciAPIs::autoCompletionSelected(sel);
    emit autocompletelogsignal(QStringLiteral("Autocomplete: ") + sel);
}
