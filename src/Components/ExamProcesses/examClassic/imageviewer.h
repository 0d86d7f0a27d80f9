#pragma once

#include <QDialog>
#include <QFrame>
#include <QList>
#include <QPixmap>
#include <QSizeGrip>
#include <QStringList>
#include <QToolButton>
#include <QWidget>

#include <memory>

// The viewer of one question image: a frameless, resizable window with a black title bar that
// names the exam, above the picture stretched over the content area.
class ScaledPixmapLabel : public QWidget
{
    Q_OBJECT
public:
    explicit ScaledPixmapLabel(QWidget *parent = nullptr);
    void setPixmap(const QPixmap &p);
    QPixmap pixmap() const { return p; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap p;
};

class ImageWidget : public QWidget
{
    Q_OBJECT
public:
    // img_base64: the picture's base64 text without a data-URL prefix; characters outside the
    // base64 alphabet are skipped.
    explicit ImageWidget(const QByteArray &img_base64 = QByteArray());
    ScaledPixmapLabel *label;
};

class Frame;

class TitleBar : public QDialog
{
    Q_OBJECT
public:
    explicit TitleBar(Frame *parent = nullptr, const QString &les = QString());
    Frame *parentFrame;
    QToolButton *btnMinimize;
    QToolButton *btnMaximize;
    QToolButton *btnClose;
    class QLabel *title;
    bool maxNormal = false;

public slots:
    void showSmall();
    void showMaxRestore();
    void close();
};

// The open image indices are shared with the exam window; the viewer may outlive that window.
using OpenImages = std::shared_ptr<QStringList>;

class Frame : public QFrame
{
    Q_OBJECT
public:
    Frame(QWidget *parent = nullptr, const QString &les = QString(), OpenImages imgs = nullptr,
          const QString &val = QString());
    QWidget *contentWidget() const { return m_content; }

    OpenImages imgs;
    QString val;
    TitleBar *m_titleBar;
    QWidget *m_content;
    int gripSize = 16;
    QList<QSizeGrip *> grips;

    // Frees this viewer's index in the shared list (its first occurrence).
    void releaseIndex();

protected:
    void resizeEvent(QResizeEvent *event) override;
    // Any close, also one by the window system, frees the index so the image can open again.
    void closeEvent(QCloseEvent *event) override;
};
