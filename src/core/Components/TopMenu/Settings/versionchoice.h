#pragma once

#include <QString>
#include <QStringList>

// Which release the version box offers first. The box keeps the natural order, in which a
// pre-release sorts above its final release (2.0rc1 above 2.0); the choice made for the learner
// is the index's current version, else the newest final release. Every version stays choosable.
namespace versionchoice {

// Whether the version is a final release by the packaging version rule: no pre-release part
// (a, b, c, rc, alpha, beta, pre, preview) and no development part. Post-releases, epochs and
// local parts count as final; a version outside the rule counts as no final release.
bool isFinalRelease(const QString &version);

// The index in versions (newest first) to preselect: current when it is listed; else the first
// final release; else 0; -1 for an empty list.
int preselected(const QStringList &versions, const QString &current);

} // namespace versionchoice
