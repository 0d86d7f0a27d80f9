#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "checkercatalogue.h"
#include "checkerplain_program.h"
#include "diagnostic.h"

// One finding of the checker as its plain words read it: the message's lines and their catalogue
// templates, the learner's line and what the finding's range covers; and the words said of it,
// with the edits they propose.
namespace checkerplain {

struct Finding {
    const Diagnostic *d = nullptr;
    const DiagnosticVector *all = nullptr;
    const Program *program = nullptr;
    QStringList lines;                      // of the message
    std::optional<CatalogueMatch> main;     // its first line's template
    std::vector<std::optional<CatalogueMatch>> details; // the templates of the lines under it
    QString source;                         // the learner's line
    QString expr;                           // what the finding's range covers, on one line

    QString key() const { return main ? main->templ->key : QString(); }
    QString value(const char *mark) const { return main ? main->value(mark) : QString(); }
    int line() const { return d->start.line; }
    int column() const { return d->start.character; }
    // A detail line's match of `key`, or nullptr.
    const CatalogueMatch *detail(const char *key) const
    {
        for (const auto &m : details)
            if (m && m->templ->key == QLatin1String(key))
                return &*m;
        return nullptr;
    }
    // The other findings on the same stretch of the line, with their templates.
    std::vector<Finding> siblings() const;
};

Finding readFinding(const Diagnostic &d, const DiagnosticVector *all, const Program *program);

struct Words {
    QString text;
    nlohmann::ordered_json proposal; // null: none
};

// One edit of the learner's file: the whole `line` (0-based) as `text`, or put in before it.
nlohmann::ordered_json edit(int line, const QString &text, bool insert = false);
// Where an import goes: at the top, after what must stay first (future imports).
int importLine(const Program &p);
QString quoteName(const QString &s); // «s»
QString unquoted(const QString &s);  // "s" -> s

// The name of the call that starts at `column` of the line, or of the innermost call around it.
QString callAt(const QString &line, int column);
// How many values the call of `function` on the line is given.
int argumentsOfCall(const QString &line, const QString &function);
// The keyword arguments of the call of `function` on the line.
QStringList keywordArguments(const QString &line, const QString &function);
QString pythonClass(const QString &type); // plaintype::pythonClass
// The argument types a call's finding names (its detail line, or a sibling's argument type).
QStringList argumentTypes(const Finding &f);
// The learner's line with what the finding's range covers written as `text`; none when that
// stretch is not on the line from the finding's column.
std::optional<QString> lineWithExpr(const Finding &f, const QString &text);
// The operands either side of the operator `op` (blanks around it) in the finding's range, as
// written and trimmed; false when the range's code has no such operator.
// `text` said with the edit that writes `expr` over the finding's range on its line; none when
// that stretch is not on the line from the finding's column.
std::optional<Words> rewritingExpr(const Finding &f, const QString &expr, const QString &text);
bool operandsOf(const Finding &f, const QString &op, QString *left, QString *right);

} // namespace checkerplain
