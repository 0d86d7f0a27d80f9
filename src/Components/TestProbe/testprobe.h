#pragma once

#include <QObject>

class QApplication;
class QJsonObject;
class QWidget;

// Lets an acceptance driver see what the learner sees. Exists only when TALVO_PROBE_SOCKET
// names a local socket; it answers "dump" with JSON of the visible top-level windows and
// their widget trees, and accepts no other request (read-only). A password field's text is
// never sent, only its length.
class TestProbe : public QObject
{
    Q_OBJECT
public:
    static void installIfRequested(QApplication &app);

    explicit TestProbe(const QString &socketName, QObject *parent = nullptr);
    ~TestProbe() override;
    bool isListening() const;
    static QByteArray dump();

private:
    void onConnection();
    void answer(int fd, const QByteArray &request);
    static QJsonObject describe(const QWidget *w, int depth);

    int m_listener = -1;
};
