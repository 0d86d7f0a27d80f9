#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

// A suggested correction of one faulty line: the nearest correctly written dataset lines (at most
// five, nearest first, stripped, each shown once) and the line rebuilt from the best-aligned of them.
struct FixSuggestion
{
    QStringList examples;
    QString suggestion;
    // The lines worth offering, best first: the line at the depth its block needs and a word
    // that names nothing put right (these need the whole program: run, not kNN), then the
    // smallest repairs of the faulty line (a bracket, quote, comparison, colon or comma put
    // right, every character of the learner kept), the nearest to the examples first, then
    // `suggestion`. A candidate with its own leading white space moves the line to that depth
    // (fixedLine). The chat panel offers the first that passes its check.
    QStringList candidates;
};

// The fix-suggestion engine. It lists "Data/CodeDataset" and "Data/Python_Words" of the program
// folder when made, and reads the files afresh at every request; nothing is kept between requests.
// Runs on the caller's thread (the GUI thread); one request reads the whole dataset.
//
// Failures are thrown as std::exception subclasses with a Turkish what() (UTF-8):
// std::out_of_range for a line index outside the text, pytokenize::TokenError when the faulty
// line cannot be tokenised, checkError::Failure when a data file cannot be read.
class checkError
{
public:
    class Failure : public std::runtime_error
    {
    public:
        using std::runtime_error::runtime_error;
    };

    // Lists both data folders of Configuration::getHomeDir(); a missing folder counts as empty.
    checkError();
    // The same for an explicit program folder (without a trailing "/").
    explicit checkError(const QString &programFolder);

    // The suggestion for line `line` (0-based, negative counts from the end) of `text`, the
    // editor text split at "\n".
    FixSuggestion run(const QStringList &text, int line) const;
    FixSuggestion parse(const QStringList &text, int line) const;
    FixSuggestion kNN(const QString &errorLine) const;

    // The nearest-example search: the indices of the `wanted` lines nearest to `masked` by the
    // Ratcliff-Obershelp distance, nearest first, a tie going to the line that sorts first by
    // code points. `lines` are the dataset's lines with their line breaks.
    static std::vector<std::size_t> nearestLines(const std::vector<std::u32string> &lines, const QString &masked,
                                                 std::size_t wanted);

    // Language words from the example (`alg`), everything else from the faulty line (`err`).
    QStringList is_user_defined(const QStringList &alg, const QStringList &err) const;
    // Contents of the learner's double-quoted strings (and non-words beside a quote) as "_STR_".
    QStringList is_user_string(const QStringList &dataList) const;
    // The text with all six bracket characters blanked when its brackets do not pair up.
    static QString checkBalance(const QString &expression);
    // The token texts of one line by Python 3.10's lexical rules; throws pytokenize::TokenError.
    static QStringList token(const QString &data);
    // Joins tokens into a line: single blanks between words, brackets and quotes close up,
    // alignment gaps dropped.
    static QString strTrueData(const QStringList &errorData);

    // The line to write into the editor for the fix: the old line's leading white space, then the
    // suggestion without its own leading white space and without the blank the join leaves at
    // its end, so that the indentation is never doubled. A suggestion that is the old line at
    // another depth (suggestioncheck::movesLine) is written as it stands.
    static QString fixedLine(const QString &oldLine, const QString &suggestion);

    const QString &parentDir() const { return m_parentDir; }
    const QStringList &dataSetFile() const { return m_dataSetFile; }
    const QStringList &keywordFile() const { return m_keywordFile; }

    // The language words of the word files, in file order.
    QStringList wordList() const;

private:
    QString m_parentDir;
    QStringList m_dataSetFile;
    QStringList m_keywordFile;
};
