#pragma once

#include <QWidget>

#include "itemrow.h"

// The row of the start page's recent list; its sizes follow the interface font size.
class UcSpRecentItem : public ItemRow
{
    Q_OBJECT
public:
    // Throws ConfigError when the interface font settings are missing or not whole numbers.
    explicit UcSpRecentItem(QWidget *parent = nullptr);
};
