#pragma once

#include <QString>

// The learner's avatar: the first letters of the first two words of the full name that hold a
// letter (words cut at blanks only; a word of digits or pictures counts as none), upper-cased
// without regard to locale (i and ı become I), on the colour of the first initial.
namespace avatar {

QString initials(const QString &fullName);
// The colour of the first initial's row; "#9400D3" when there is none (also for no initial).
QString color(const QString &initials);

} // namespace avatar
