/*
 * Lets a test driver read the visible widgets of the running program as JSON over a local socket.
 * installIfRequested creates the probe when an environment variable names a socket, and the
 * constructor starts listening on it. onConnection collects bytes until a newline, has answer send
 * one reply, and closes the connection. For a dump, describe walks down from the visible top-level
 * windows, and addRows lists the rows of item views. This runs from socket notifiers in the event
 * loop, so no widget code runs in between while the tree is being read.
 */
#include "testprobe.h"

#include <QAbstractButton>
#include <QAction>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSocketNotifier>
#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeView>
#include <QWidget>

#include <Qsci/qsciscintilla.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Enough rows to see a snippet tree or an error list; a runaway model must not stall the GUI.
constexpr int kMaxRows = 400;
// Bounds the recursion in describe: a top-level window has depth 0, and a widget at depth 40 is
// reported without its children.
constexpr int kMaxDepth = 40;

QJsonObject rectJson(const QRect &r)
{
    return QJsonObject{{QStringLiteral("x"), r.x()}, {QStringLiteral("y"), r.y()},
                       {QStringLiteral("w"), r.width()}, {QStringLiteral("h"), r.height()}};
}

QRect globalRect(const QWidget *w, const QRect &local)
{
    // Only the corner is mapped; moving to global coordinates does not change the size.
    return QRect(w->mapToGlobal(local.topLeft()), local.size());
}

void addRows(const QAbstractItemView *view, const QModelIndex &parent, int level, QJsonArray &rows)
{
    const QAbstractItemModel *model = view->model();
    const auto *tree = qobject_cast<const QTreeView *>(view);
    // The array is shared by all levels of the recursion, so the cap limits the whole listing and
    // not each branch.
    for (int r = 0; r < model->rowCount(parent) && rows.size() < kMaxRows; ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(parent); ++c)
            cells << model->index(r, c, parent).data(Qt::DisplayRole).toString();
        // Children and the expanded state hang on column 0, so this index stands for the whole
        // row.
        const QModelIndex first = model->index(r, 0, parent);
        QJsonObject row{{QStringLiteral("cells"), QJsonArray::fromStringList(cells)},
                        {QStringLiteral("level"), level}};
        // visualRect is relative to the viewport, not to the view, hence the mapping through the
        // viewport below. A row scrolled out of sight is still listed, but without a rect.
        const QRect vr = view->visualRect(first);
        if (vr.isValid() && view->viewport()->rect().intersects(vr))
            row.insert(QStringLiteral("rect"), rectJson(globalRect(view->viewport(), vr)));
        if (tree) {
            row.insert(QStringLiteral("expanded"), tree->isExpanded(first));
            // A leaf (a snippet's code, not a group of them) is what a drag can carry.
            row.insert(QStringLiteral("hasChildren"), model->hasChildren(first));
        }
        // Added before its children, so the listing reads top to bottom as on the screen: a parent
        // at level 0, its children at level 1, then the next parent. It also means that each
        // descent has used up a row, so the cap bounds the depth too.
        rows.append(row);
        // Collapsed branches of a tree are left out; a view that is not a tree has no such state,
        // so its children are followed.
        if (model->hasChildren(first) && (!tree || tree->isExpanded(first)))
            addRows(view, first, level + 1, rows);
    }
}

} // namespace

void TestProbe::installIfRequested(QApplication &app)
{
    const QString name = qEnvironmentVariable("TALVO_PROBE_SOCKET");
    // An unset variable and an empty one both mean no probe.
    if (name.isEmpty())
        return;
    // Owned by the application object, which deletes it at the end.
    new TestProbe(name, &app);
}

// A plain local socket rather than Qt's network module: the program would otherwise load that
// module and the Kerberos libraries under it at every start, for the tests alone.
TestProbe::TestProbe(const QString &socketName, QObject *parent)
    : QObject(parent)
{
    // Where Qt's local sockets look for a name that is not a path.
    const QString path = socketName.startsWith(QLatin1Char('/')) ? socketName : QDir::tempPath() + QLatin1Char('/') + socketName;
    // The limit below counts bytes, so the name is encoded before it is measured.
    const QByteArray encoded = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Equal is already too long, as a byte must remain for the ending zero: with the 108 bytes
    // Linux provides, 107 is the longest path.
    if (encoded.size() >= int(sizeof(address.sun_path)))
        return;
    // Copies no ending zero; the structure was zeroed above and supplies it. The unlink that
    // follows removes a socket file left by an earlier run, which would make bind fail.
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    ::unlink(encoded.constData());
    // Non-blocking, so the accept loop in onConnection ends instead of freezing the GUI;
    // close-on-exec keeps the socket out of programs started from here.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return;
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return;
    }
    // Set only once the socket is bound and listening, as isListening and the destructor rely on
    // it.
    m_listener = fd;
    auto *notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &TestProbe::onConnection);
}

TestProbe::~TestProbe()
{
    if (m_listener >= 0)
        ::close(m_listener);
}

bool TestProbe::isListening() const
{
    return m_listener >= 0;
}

void TestProbe::onConnection()
{
    int fd;
    // Several clients may be waiting behind one activation; the loop takes them until accept4
    // reports none left.
    while ((fd = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0) {
        auto *notifier = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        // Keeps the partial request between activations; the handler deletes it when the
        // connection is done.
        auto *line = new QByteArray;
        connect(notifier, &QSocketNotifier::activated, this, [this, notifier, line, fd] {
            char chunk[4096];
            ssize_t got;
            while ((got = ::read(fd, chunk, sizeof chunk)) > 0)
                line->append(chunk, int(got));
            // Zero means the client closed its side, while EAGAIN only means nothing more for now.
            // If "du" arrives first and "mp" with a newline later, the first activation returns
            // and waits, and the second answers "dump".
            const bool ended = got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR);
            // Text after the first newline is ignored, and a client that closes without sending
            // one gets no answer, just the cleanup.
            if (line->contains('\n'))
                answer(fd, line->left(line->indexOf('\n')).trimmed());
            else if (!ended)
                return;
            // Disabled before the close, since the descriptor number may be reused at once, and
            // deleted later because its own signal is still being delivered.
            notifier->setEnabled(false);
            notifier->deleteLater();
            delete line;
            ::close(fd);
        });
    }
}

void TestProbe::answer(int fd, const QByteArray &request)
{
    QByteArray reply = request == "dump" ? dump() : QByteArray("{\"error\":\"unknown request\"}");
    // Compact JSON contains no raw line break, so the client can read up to the first newline.
    reply += '\n';
    // The driver reads at once; one that stops reading is given up on after a while.
    qint64 sent = 0;
    while (sent < reply.size()) {
        // MSG_NOSIGNAL turns a client that has gone away into an error return; otherwise SIGPIPE
        // would end the program.
        const ssize_t n = ::send(fd, reply.constData() + sent, size_t(reply.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        pollfd p{fd, POLLOUT, 0};
        // A full send buffer is waited on for up to 5 seconds at a time, during which the GUI
        // stands still. A timeout or another error abandons the reply.
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK) || ::poll(&p, 1, 5000) <= 0)
            return;
    }
}

QByteArray TestProbe::dump()
{
    QJsonArray windows;
    const auto tops = QApplication::topLevelWidgets();
    // Qt also lists hidden top-level widgets here, such as closed menus, so visibility is checked.
    for (const QWidget *w : tops) {
        if (w->isVisible())
            windows.append(describe(w, 0));
    }
    QJsonObject root{{QStringLiteral("windows"), windows}};
    // Null while another program has the focus; the keys are then absent rather than empty.
    if (QWidget *active = QApplication::activeWindow()) {
        root.insert(QStringLiteral("activeWindow"), active->objectName());
        root.insert(QStringLiteral("activeWindowClass"), QString::fromLatin1(active->metaObject()->className()));
    }
    if (QWidget *focus = QApplication::focusWidget())
        root.insert(QStringLiteral("focus"), QString::fromLatin1(focus->metaObject()->className()));
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

QJsonObject TestProbe::describe(const QWidget *w, int depth)
{
    QJsonObject o{{QStringLiteral("class"), QString::fromLatin1(w->metaObject()->className())},
                  {QStringLiteral("objectName"), w->objectName()},
                  {QStringLiteral("visible"), w->isVisible()},
                  {QStringLiteral("enabled"), w->isEnabled()},
                  {QStringLiteral("rect"), rectJson(globalRect(w, w->rect()))}};
    if (w->hasFocus())
        o.insert(QStringLiteral("hasFocus"), true);
    if (w->isWindow()) {
        o.insert(QStringLiteral("windowTitle"), w->windowTitle());
        // The X window id, so the driver can ask the window to close as a window manager would.
        o.insert(QStringLiteral("winId"), QString::number(w->winId()));
        // With the window manager's title bar and borders, as far as the window system told.
        o.insert(QStringLiteral("frame"), rectJson(w->frameGeometry()));
    }

    // At most one branch applies, and a subclass matches through its base, so a push button is
    // reported as a QAbstractButton. Other widgets get no text key.
    if (const auto *l = qobject_cast<const QLabel *>(w))
        o.insert(QStringLiteral("text"), l->text());
    else if (const auto *b = qobject_cast<const QAbstractButton *>(w))
        o.insert(QStringLiteral("text"), b->text());
    else if (const auto *e = qobject_cast<const QLineEdit *>(w)) {
        // A password field shows dots to the learner: only its length is reported.
        if (e->echoMode() == QLineEdit::Normal)
            o.insert(QStringLiteral("text"), e->text());
        else
            o.insert(QStringLiteral("maskedLength"), e->text().size());
    }
    else if (const auto *t = qobject_cast<const QTextEdit *>(w))
        o.insert(QStringLiteral("text"), t->toPlainText());
    else if (const auto *p = qobject_cast<const QPlainTextEdit *>(w))
        o.insert(QStringLiteral("text"), p->toPlainText());
    else if (const auto *s = qobject_cast<const QsciScintilla *>(w)) {
        o.insert(QStringLiteral("text"), s->text());
        o.insert(QStringLiteral("modified"), s->isModified());
        // The size the editor draws its text in (style 0), not what a setting says it should be.
        o.insert(QStringLiteral("fontPointSize"),
                 int(s->SendScintilla(QsciScintillaBase::SCI_STYLEGETSIZE, 0UL, 0L)));
        // All four stay at -1 when nothing is selected.
        int lineFrom = -1, indexFrom = -1, lineTo = -1, indexTo = -1;
        s->getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
        o.insert(QStringLiteral("selection"), QJsonArray{lineFrom, indexFrom, lineTo, indexTo});
    } else if (const auto *c = qobject_cast<const QComboBox *>(w))
        o.insert(QStringLiteral("text"), c->currentText());
    else if (const auto *sb = qobject_cast<const QStatusBar *>(w))
        o.insert(QStringLiteral("text"), sb->currentMessage());

    if (const auto *tabs = qobject_cast<const QTabBar *>(w)) {
        QJsonArray names;
        for (int i = 0; i < tabs->count(); ++i)
            names.append(QJsonObject{{QStringLiteral("text"), tabs->tabText(i)},
                                     {QStringLiteral("rect"), rectJson(globalRect(w, tabs->tabRect(i)))}});
        o.insert(QStringLiteral("tabs"), names);
        o.insert(QStringLiteral("currentIndex"), tabs->currentIndex());
    }
    if (const auto *menu = qobject_cast<const QMenu *>(w)) {
        // A popup menu's entries are actions, not widgets: their texts and places.
        QJsonArray actions;
        // Separators and hidden actions are skipped, so a position in this array may differ from
        // the one in the menu.
        for (QAction *a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            actions.append(QJsonObject{{QStringLiteral("text"), a->text()},
                                       {QStringLiteral("enabled"), a->isEnabled()},
                                       {QStringLiteral("rect"), rectJson(globalRect(w, menu->actionGeometry(a)))}});
        }
        o.insert(QStringLiteral("actions"), actions);
    }
    // Gives the index only; the names and places of the tabs come from its QTabBar, which is
    // visited as a child.
    if (const auto *tw = qobject_cast<const QTabWidget *>(w))
        o.insert(QStringLiteral("currentIndex"), tw->currentIndex());
    if (const auto *view = qobject_cast<const QAbstractItemView *>(w)) {
        // A view may have no model yet, and addRows uses it unchecked.
        if (view->model()) {
            QJsonArray rows;
            // Starts at the view's own root, so a view showing part of a model reports just that
            // part.
            addRows(view, view->rootIndex(), 0, rows);
            o.insert(QStringLiteral("rows"), rows);
        }
    }

    if (depth < kMaxDepth) {
        QJsonArray children;
        // Direct children only, because the recursion reaches the deeper ones; a full search would
        // report them repeatedly.
        const auto kids = w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        // A child that is a window of its own, such as a dialog, is skipped because dump already
        // lists it among the top-level widgets.
        for (const QWidget *child : kids) {
            // Hidden children are left out: the driver checks what is on the screen.
            if (child->isVisible() && !child->isWindow())
                children.append(describe(child, depth + 1));
        }
        if (!children.isEmpty())
            o.insert(QStringLiteral("children"), children);
    }
    return o;
}
