#pragma once

#include <QLabel>

// A label that emits clicked() on each release of the left mouse button; the release is not
// passed on to the parent.
class UserLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
