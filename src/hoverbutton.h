#pragma once

#include <QToolButton>

// The circular run button of the header: its look is only its border image, and its mask is
// the ellipse inscribed in its rectangle, so a press in a corner misses it.
class HoverButton : public QToolButton
{
    Q_OBJECT
public:
    explicit HoverButton(QWidget *parent = nullptr);

protected:
    void resizeEvent(QResizeEvent *event) override;
};
