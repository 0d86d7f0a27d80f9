/*
 * Builds the Turkish sentences that explain a Python run-time error from the failing line, the
 * program and the values the run reported. The entry function packs these into a Case, and the
 * rule table is tried from the top until a row has something to say. When the run's facts are
 * there, code that a rule proposes must pass a check before the text may state it. If the rules
 * stay silent the reported values are listed, and for some kinds of error a sentence on where a
 * name got its value is added at the end.
 */
#include "runtimehint.h"

#include "configuration.h"
#include "fixcheck.h"
#include "hintrules.h"
#include "linesuffix.h"
#include "runfacts.h"
#include "syntaxhint.h"

#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <vector>

using namespace hint;

namespace {

// The rules in the order they are tried: the first whose error line fits says its sentence; one
// marked orNext that says nothing lets the rows below try. A rule of a new kind goes into its
// family's file and here, above the rows of its exception that are more general.
const RuleRow kRules[] = {
    {"^TypeError: unsupported operand type\\(s\\) for (.+): '([\\w.]+)' and '([\\w.]+)'$", operandTypesRule, true},
    {"^TypeError: unsupported operand type\\(s\\) for \\+: 'int' and 'str'$", sumOfTextsRule},
    {"^TypeError: can only concatenate (str|list|tuple) \\(not \"([\\w.]+)\"\\) to \\1$", concatenationRule},
    {"^TypeError: '(<|>|<=|>=)' not supported between instances of '([\\w.]+)' and '([\\w.]+)'$", comparisonRule},
    {"^TypeError: can't multiply sequence by non-int of type '([\\w.]+)'$", sequenceTimesRule},
    {"^TypeError: not all arguments converted during string formatting$", textModuloRule},
    {"^(?:ValueError: Unknown format code '([fFeEgG%d])' for object of type 'str'|TypeError: %([di]) format: a real "
     "number is required, not str|TypeError: must be real number, not str)$",
     formattedTextRule},
    {"^TypeError: (int|float|str)\\(\\) argument must be .*, not '(function|method|builtin_function_or_method)'$",
     convertedCallableRule},
    {"^TypeError: (?:object of type )?'(function|method|builtin_function_or_method)' (?:object )?(?:is not subscriptable"
     "|is not iterable|has no len\\(\\))",
     uncalledValueRule},
    {"^TypeError: 'NoneType' object (?:is not subscriptable|is not iterable|is not callable)$", noneValueRule},
    {"^TypeError: cannot unpack non-iterable NoneType object$", noneValueRule},
    {"^TypeError: object of type 'NoneType' has no len\\(\\)$", noneValueRule},
    {"^TypeError: argument of type 'NoneType' is not iterable$", noneValueRule},
    {"^TypeError: cannot unpack non-iterable (?!NoneType)\\w+ object$", notUnpackableRule},
    {"^NameError: name '(\\w+)' is not defined$", moduleNotImportedRule, true},
    {"^NameError: name '(\\w+)' is not defined$", moduleMemberRule, true},
    {"^NameError: name '(\\w+)' is not defined", undefinedNameRule, true},
    {"^TypeError: bad operand type for unary ([-+~]): '([\\w.]+)'$", unarySignRule},
    {"^TypeError: (?:bad operand type for (abs)\\(\\): 'str'|type str doesn't define __round__ method)$", numberOfTextRule},
    {"^AttributeError: '(str|int|float)' object has no attribute '(append)'$", appendRule, true},
    {"^AttributeError: 'tuple' object has no attribute '(append|extend|insert|remove|pop|sort|reverse|clear)'$", tupleMethodRule,
     true},
    {"^AttributeError: '(int|float)' object has no attribute '(\\w+)'$", textMethodOnNumberRule, true},
    {"^AttributeError: '(str|int|float)' object has no attribute '(\\w+)'", literalDotRule, true},
    {"^AttributeError: partially initialized module '([\\w.]+)' has no attribute '(\\w+)'", shadowedModuleRule},
    {"^AttributeError: module '([\\w.]+)' has no attribute '(\\w+)'", shadowedModuleRule, true},
    {"^ImportError: cannot import name '(\\w+)' from (?:partially initialized module )?'([\\w.]+)' (?:\\(most likely due to a "
     "circular import\\) )?\\((.+)\\)$",
     shadowedImportRule},
    {"^AttributeError: 'NoneType' object has no attribute '(\\w+)'", noneAttributeRule},
    {"^AttributeError: '([\\w.]+)' object has no attribute '(\\w+)'", missingAttributeRule},
    {"^AttributeError: module '(\\w+)' has no attribute '(\\w+)'", moduleAttributeRule},
    {"^IndexError: (list|string|tuple) index out of range$", indexRule},
    {"^KeyError: ('.*'|\".*\"|-?\\d+)$", keyRule},
    {"^TypeError: ([\\w.]+)\\(\\) missing \\d+ required positional arguments?: (.+)$", missingArgumentRule},
    {"^TypeError: ([\\w.]+|<lambda>)\\(\\) takes (?:from \\d+ to )?\\d+ positional arguments? but \\d+ (?:was|were) given$",
     argumentCountRule},
    {"^ValueError: invalid literal for int\\(\\) with base 10: (.*)$", intLiteralRule},
    {"^ValueError: could not convert string to float: (.*)$", floatLiteralRule},
    {"^ValueError: not enough values to unpack \\(expected (\\d+), got (\\d+)\\)$", tooFewValuesRule},
    {"^ValueError: too many values to unpack \\(expected (\\d+)", tooManyValuesRule},
    {"^IndexError: Replacement index (\\d+) out of range", formatIndexRule},
    {"^TypeError: '(\\w+)' object cannot be interpreted as an integer$", rangeArgumentRule},
    {"^RuntimeError: (dictionary|set) changed size during iteration$", changedInLoopRule},
    {"^TypeError: '(?!module')(\\w+)' object is not callable$", notCallableRule},
    {"^TypeError: 'module' object is not callable", moduleCalledRule},
    {"^NameError: name '(\\w+)' is not defined", selfLeftOutRule},
    {"^UnboundLocalError: (?:cannot access )?local variable '(\\w+)'", globalInFunctionRule},
    {"^ZeroDivisionError: ", zeroDivisionRule},
    {"^TypeError: (?:object of type '(int|float|bool)' has no len\\(\\)|'(int|float|bool)' object is not iterable)$",
     numberAsSequenceRule},
    {"^TypeError: '(str|tuple)' object does not support item assignment$", itemAssignmentRule},
    {"^TypeError: '(int|float|bool)' object is not subscriptable$", numberIndexedRule},
    {"^TypeError: (?:list|tuple|string) indices must be integers(?: or slices)?, not float$", floatIndexRule},
    {"^TypeError: (?:list|tuple|string) indices must be integers(?: or slices)?, not '?str'?$", textIndexRule},
    {"^TypeError: sequence item \\d+: expected str instance, (int|float|bool) found$", joinNumbersRule},
    {"^TypeError: '(map|filter|zip|reversed|enumerate|generator|dict_keys|dict_values|dict_items|set)' object is not "
     "subscriptable$",
     iteratorIndexedRule},
    {"^ValueError: (max|min)\\(\\) arg is an empty sequence$", emptySequenceRule},
    {"^IndexError: Cannot choose from an empty sequence$", emptyChoiceRule},
    {"^ValueError: (?:list\\.remove\\(x\\): x not in list|.+ is not in list|substring not found)$", missingItemRule},
    {"^ValueError: (max|min)\\(\\) iterable argument is empty$", emptySequenceRule},
    {"^ModuleNotFoundError: No module named '((\\w+)\\.[\\w.]+)'; '\\2' is not a package$", dottedImportRule},
    {"^TypeError: (\\w+)\\(\\) takes no arguments$", initMisspeltRule},
    {"^TypeError: ([\\w.]+)\\(\\) got an unexpected keyword argument '(\\w+)'$", unexpectedKeywordRule},
    {"^TypeError: '(\\w+)' is an invalid keyword argument for ([\\w.]+)\\(\\)$", invalidKeywordRule},
};

// The table's patterns, prepared once.
const std::vector<QRegularExpression> &rulePatterns()
{
    // Built at the first call and kept. Entry i belongs to kRules[i], and lineHint relies on the
    // two having the same order and length, so no row may be skipped here.
    static const std::vector<QRegularExpression> patterns = [] {
        std::vector<QRegularExpression> out;
        for (const RuleRow &row : kRules)
            out.push_back(re(QString::fromUtf8(row.message)));
        return out;
    }();
    return patterns;
}

// Of the names the failing line reads, the one that got its value last on another line, and
// that line: a value's type is often settled where it was given.
QString valueOrigin(const Case &c)
{
    // A name with at most one dotted part that is not being called. The \w in the lookahead keeps
    // the match from shrinking to "prin" before "print(". For "liste.append(x)" the dotted form is
    // refused because of the "(", so the names found are "liste" and "x".
    static const QRegularExpression name = re(QStringLiteral("(?<![\\w.])([^\\W\\d]\\w*(?:\\.[^\\W\\d]\\w*)?)(?!\\w|\\s*\\()"));
    const Program &p = c.program;
    // Lines are counted from 0 here; -1 means that no name has been found yet.
    int bestLine = -1;
    QString best, value;
    auto it = name.globalMatch(masked(c.source));
    while (it.hasNext()) {
        QString w = it.next().captured(1);
        if (isPythonBuiltin(w) || p.definition(w) >= 0 || p.importsModule(w.section(QLatin1Char('.'), 0, 0)))
            continue;
        Binding b = bindingOf(w, c);
        // A dotted name without a binding of its own falls back to its owner: for "p.x" the place
        // where "p" got its value is looked up. Names on "self." are not shortened, so the
        // sentence never offers "self" itself by this way.
        if (b.line < 0 && w.contains(QLatin1Char('.')) && !w.startsWith(QLatin1String("self."))) {
            w = w.section(QLatin1Char('.'), 0, 0);
            b = bindingOf(w, c);
        }
        if (b.line < 0 || b.value.isEmpty() || b.line == p.failed || (p.failed >= 0 && b.line > p.failed)
            || b.line <= bestLine)
            continue;
        bestLine = b.line;
        best = w;
        value = b.value;
    }
    if (bestLine < 0)
        return QString();
    // The four texts go in with a single arg call, so a "%1" inside the learner's value is not
    // taken for a placeholder. The 0-based line becomes the 1-based number the learner sees.
    return QStringLiteral("%1 değerini satır %2'de aldı: %3 = %4.").arg(quoted(best), QString::number(bestLine + 1), best, value);
}

// What the run saw of the line's names when no rule had more to say: their values, as facts.
QString seenValues(const Case &c)
{
    if (!c.facts)
        return QString();
    QStringList seen;
    for (const RunValue &v : c.facts->values) {
        if (seen.size() == 3)
            break;
        // Only short, readable values are worth showing: a repr over 30 characters or one starting
        // with "<" (an object's address form) is left out, and so are modules, types and
        // callables. The limit of three above counts the values kept, not those looked at.
        if (!isName(v.expr) || isPythonBuiltin(v.expr) || !v.repr || v.repr->size() > 30 || v.repr->startsWith(QLatin1Char('<'))
            || v.type == QLatin1String("module") || v.type == QLatin1String("type") || isCallableType(v.type))
            continue;
        seen << QStringLiteral("%1 = %2 (%3)").arg(quoted(v.expr), *v.repr, typeWord(v.type));
    }
    return seen.isEmpty() ? QString() : QStringLiteral("Hata anında bu satırda: %1.").arg(seen.join(QStringLiteral(", ")));
}

// Whether the fix check lets the text tell the learner to write the proposal: the check the
// assistant's button uses, so that the line the text states is the line the button offers.
bool proposalHolds(const CodeProposal &proposal, const Case &c)
{
    // The check judges one edit against a known failing line; a proposal with several edits, or a
    // program whose failing line is unknown, counts as not holding.
    if (proposal.edits.size() != 1 || c.program.failed < 0)
        return false;
    QString interpreter;
    try {
        // When the interpreter's setting cannot be read, the proposal counts as refused: the hint
        // then loses its code, and the exception does not reach the explainer.
        interpreter = Configuration().getPythonInterpreter();
    } catch (const std::exception &) {
        return false;
    }
    const CodeEdit &e = proposal.edits.front();
    // The Case holds only a plain pointer to the facts, while the check takes shared ownership, so
    // it is given a copy of its own.
    const auto facts = c.facts ? std::make_shared<const RunFacts>(*c.facts) : std::shared_ptr<const RunFacts>();
    return fixcheck::explainedEditHolds(c.program.lines, c.program.failed, fixcheck::Edit{e.line, e.text, e.insert}, facts,
                                        interpreter);
}

// The rule's sentences without a proposal the check refused: the sentence that states it (and any
// other that holds its code) taken out, the rest kept.
HintAdvice withoutProposal(HintAdvice hint)
{
    // The stated sentence goes first as a whole; only if the code still stands somewhere in the
    // text is the text cut into sentences.
    QString text = hint.text;
    if (!hint.statement.isEmpty())
        text.remove(hint.statement);
    const QString code = proposedText(hint.proposal);
    if (!code.isEmpty() && text.contains(code)) {
        // Splits at the blanks after ".", "!" or "?", and the lookbehind leaves the sign with its
        // sentence. With the code "x = 1", the text "A. Write x = 1. B." becomes "A. B.".
        static const QRegularExpression end = re(QStringLiteral("(?<=[.!?])\\s+(?=\\S)"));
        QStringList kept;
        for (const QString &sentence : text.split(end))
            if (!sentence.contains(code))
                kept << sentence;
        text = kept.join(QLatin1Char(' '));
    }
    // The text may be empty now; lineHint then treats the rule as one that said nothing.
    hint.text = text.trimmed();
    hint.proposal = CodeProposal();
    hint.statement.clear();
    return hint;
}

HintAdvice lineHint(const QString &errorLine, const Case &c)
{
    if (c.source.isEmpty())
        return HintAdvice();
    const std::vector<QRegularExpression> &patterns = rulePatterns();
    for (size_t i = 0; i < patterns.size(); ++i) {
        const QRegularExpressionMatch m = patterns[i].match(errorLine);
        if (!m.hasMatch())
            continue;
        // The rule reads its captures from the Case, so each row that fits gets a copy with its
        // own match, and a refusal noted for one row does not reach the next.
        Case matched = c;
        matched.message = m;
        HintAdvice hint = kRules[i].rule(matched);
        // The run's line (its facts say so) is stated only when it passes the check; asked again
        // without it, the rule says its general sentence (or another line, checked the same way).
        // The checker's findings, read before a run through the same rules, have no run to judge by.
        std::vector<CodeEdit> refused;
        // A rule is asked three times at most: once above and twice here with the refused edits in
        // view. If the third answer is refused too, its code is taken out. Without facts the loop
        // does not run and the proposal stays as the rule gave it.
        for (int asked = 0; c.facts && !hint.proposal.isEmpty() && !proposalHolds(hint.proposal, matched); ++asked) {
            // An edit that was refused before shows that the rule has no other line to offer, so
            // asking again would give nothing new.
            if (asked == 2 || std::find(refused.begin(), refused.end(), hint.proposal.edits.front()) != refused.end()) {
                hint = withoutProposal(hint);
                break;
            }
            refused.insert(refused.end(), hint.proposal.edits.begin(), hint.proposal.edits.end());
            matched.refused = &refused;
            hint = kRules[i].rule(matched);
        }
        // A silent rule ends the search unless its row is marked orNext. "unsupported operand
        // type(s) for +: 'int' and 'str'" fits the first two rows: the general one may stay
        // silent, and then the one for sums gets its turn.
        if (!hint.isEmpty() || !kRules[i].orNext)
            return hint;
    }
    return HintAdvice();
}

} // namespace

HintAdvice runtimeErrorHint(const QString &errorLine, const QString &sourceLine, const QString &programText,
                            int failedLine, const RunFacts *facts)
{
    Program p;
    p.lines = programText.split(QLatin1Char('\n'));
    // The 1-based number becomes a 0-based index. It is -1 without a program, for a line past its
    // end and for a failedLine of 0; valueOrigin and proposalHolds test for that.
    p.failed = programText.isEmpty() || failedLine - 1 >= p.lines.size() ? -1 : failedLine - 1;
    const Case c{QRegularExpressionMatch(), errorLine, sourceLine.trimmed(), p, programText, failedLine, facts};
    HintAdvice hint = lineHint(errorLine, c);
    if (hint.isEmpty())
        hint = HintAdvice(seenValues(c));
    static const QRegularExpression typed = re(QStringLiteral("^(TypeError|AttributeError|IndexError|ValueError):"));
    // The origin is added only if the text names no line yet, does not replace the table's row,
    // and the error is one of these four kinds. The sentence of seenValues does not block it: it
    // says "satırda", which lacks the blank after "satır".
    if (!programText.isEmpty() && !hint.insteadOfRow && !hint.text.contains(QStringLiteral("satır "))
        && !hint.text.contains(QStringLiteral("Satır ")) && typed.match(errorLine).hasMatch()) {
        const QString origin = valueOrigin(c);
        if (!origin.isEmpty())
            hint.text = hint.text.isEmpty() ? origin : hint.text + QLatin1Char(' ') + origin;
    }
    // Runs last, so that it covers the sentence of valueOrigin as well as the rule's own text.
    hint.text = lineSuffixes(hint.text);
    return hint;
}
