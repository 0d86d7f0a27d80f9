#pragma once

#include <QString>
#include <QStringList>

// The dead-code scan: vulture over a source text held in memory, its findings handed back with
// every ":" removed. vulture sees the text alone, under the empty file name (shown as "."), with
// no whitelist and no configuration file: it runs in Debian's isolated Python from a fresh empty
// folder, fed the text on standard input. GUI thread; the scan is synchronous.
class DeadCodeChecker
{
public:
    // Scans text once. A text that does not parse gives no findings (vulture's own notice is
    // not shown). Throws checkertool::CheckerError when vulture is missing or fails.
    explicit DeadCodeChecker(const QString &text);

    // The finding lines, each ended by "\n"; "" without findings. Lines read
    // ".<line> <message> (<confidence>% confidence)".
    QString getString() const;
    // The finding lines without their "\n", then one empty string (the piece after the last "\n").
    QStringList getList() const;

    // The finding lines of a vulture report: every ":" removed, line ends made "\n".
    static QString findingLines(const QString &report);

private:
    QString m_report; // vulture's report as it wrote it
};
