#pragma once

#include <QWidget>

#include "itemrow.h"

// One row of the exam list: the exam icon, the exam's name in bold blue (cut to the row's width)
// above its three-line description (length, start, end), wrapped to 205 pixels; no date. It shows
// its texts as plain text and handles no input, so clicks reach the list. GUI thread only.
class UcSpExamItem : public ItemRow
{
    Q_OBJECT
public:
    // Throws ConfigError when the settings give no interface font family or a font size that is
    // not a whole number.
    explicit UcSpExamItem(QWidget *parent = nullptr);
};
