#pragma once

#include <Qsci/qsciapis.h>

class QsciLexer;

// The editor's autocompletion word list. Every entry the learner accepts from the list is
// reported as "Autocomplete: <entry>" to the `messenger` of the editor the lexer is set on.
// Made for a lexer that is already installed in an editor; the lexer owns it.
class LoggingQsciAPIs : public QsciAPIs
{
    Q_OBJECT
public:
    explicit LoggingQsciAPIs(QsciLexer *lexer);

    void autoCompletionSelected(const QString &sel) override;

signals:
    void autocompletelogsignal(const QString &text);
};
