/*
 * Holds one flag for the whole process, so that a failing log is announced once, and words that
 * announcement.
 */
#include "logfailure.h"

#include <atomic>

namespace logfailure {

namespace {
std::atomic<bool> g_reported{false};
}

bool first()
{
    // exchange() sets the flag and returns its old value in one step, so only one of several
    // racing threads gets true.
    return !g_reported.exchange(true);
}

QString message(const QString &detail)
{
    QString text = QStringLiteral("Hata kaydı (Config/errors.db) yazılamadı; hatalar yine gösterilir ama kaydedilmez.");
    if (!detail.isEmpty())
        text += QStringLiteral(" (%1)").arg(detail);
    return text;
}

void resetForTesting()
{
    g_reported = false;
}

} // namespace logfailure
