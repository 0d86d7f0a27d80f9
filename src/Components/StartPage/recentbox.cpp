/*
 * Hands the store a callback that captures nothing, so it depends on no page's lifetime.
 */
#include "recentbox.h"

#include "customizemessagebox.h"
#include "recentmanager.h"

void useRemoveFailureBox(RecentManager &rm)
{
    rm.removeFailed = [] {
        CustomizeMessageBox_Ok(QStringLiteral("Listeden çıkarma işlemi gerçekleştirilemedi!"), QMessageBox::Critical);
    };
}
