#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

#include "diagnostic.h"
#include "runtimeerrortable.h"

// The checker's findings about mistakes the learner's run would also hit, said as the explainer
// says the run's error: the error line the interpreter would print is made from the finding's
// values and explained with the learner's line and program, so the first text reads in beginner
// words and the learner's names, without the checker's type notation (Literal[...], list[int]).
//
// Findings are matched only by the templates of the pinned checker's own Turkish catalogue (the
// messages the checker gives under its Turkish texts); a test holds the templates to the pinned
// catalogue.

// One catalogue template in use: its key, the English and the shipped Turkish text with {marks}.
struct CheckerTemplate {
    QString key;
    QString english;
    QString turkish;
};
const std::vector<CheckerTemplate> &plainCheckerTemplates();

// The values of the template that the first line of `message` fills, by mark; nullopt when no
// template fits. `key` gets the template's key.
std::optional<std::vector<std::pair<QString, QString>>> matchCheckerTemplate(const QString &message, QString *key);

// The error line the interpreter would print for the finding ("TypeError: ..."), made from its
// values and the learner's line; empty when the finding is none the run would hit this way.
QString interpreterLineFor(const QString &message, const QString &sourceLine, int column,
                           const QString &programText = QString());

// The explainer's text for a checker finding on `line` (0-based) at `column` of `programText`;
// empty when the finding is not one of the templates or cannot be explained.
QString plainCheckerText(const QString &message, int line, int column, const QString &programText,
                         const RuntimeErrorList &rows, const std::function<QString(const QVariant &key)> &lookupTemplate,
                         const QString &file);
