#pragma once

#include <QToolButton>

// The circular run button of the header: its look is only its border image, and its mask is
// the ellipse inscribed in its rectangle, so a press in a corner misses it. Its shortcut clicks
// it at once: the run starts when F12 goes down, not after a button's 100 ms click animation.
class HoverButton : public QToolButton
{
    Q_OBJECT
public:
    explicit HoverButton(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
};
