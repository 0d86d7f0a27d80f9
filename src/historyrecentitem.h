#pragma once

#include "itemrow.h"

// The row of the main window's recent-files popup: sizes from the history-menu font size, the
// title in #0070ba, path and date in #394b58.
class UcHistoryRecentItem : public ItemRow
{
    Q_OBJECT
public:
    // Throws ConfigError when the font settings are missing or not whole numbers.
    explicit UcHistoryRecentItem(QWidget *parent = nullptr);
};
