#pragma once

// A private Xvfb server and a small X client, for running the real program as a learner's
// desktop would: which top-level windows are mapped, and closing one as a window manager does.

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QThread>
#include <QVector>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

class XTestServer
{
public:
    struct Window {
        xcb_window_t id = 0;
        QString title;
        int x = 0; // position on the root window (the frame's, under a window manager)
        int y = 0;
        int width = 0;
        int height = 0;
        bool viewable = false;
    };

    // Starts Xvfb on a free display; isValid() tells whether it runs. The server picks the display
    // itself and names it once it accepts connections: choosing one by its lock file raced with
    // other tests starting a server at the same moment, and the loser connected to the winner's.
    explicit XTestServer(const QString &screen = QStringLiteral("1920x1080x24"))
    {
        m_server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                               QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                                               QStringLiteral("-screen"), QStringLiteral("0"), screen});
        if (!m_server.waitForStarted(5000))
            return; // no Xvfb on this machine
        QByteArray out;
        QElapsedTimer t;
        t.start();
        while (!out.contains('\n') && m_server.state() == QProcess::Running && t.elapsed() < 30000) {
            m_server.waitForReadyRead(200);
            out += m_server.readAllStandardOutput();
        }
        bool ok = false;
        const int n = out.trimmed().toInt(&ok);
        if (!out.contains('\n') || !ok || m_server.state() != QProcess::Running)
            return;
        m_display = QStringLiteral(":%1").arg(n);
        for (int i = 0; i < 100 && !m_conn; ++i) {
            xcb_connection_t *c = xcb_connect(qPrintable(m_display), nullptr);
            if (!xcb_connection_has_error(c)) {
                m_conn = c;
                break;
            }
            xcb_disconnect(c);
            QThread::msleep(20);
        }
        if (m_conn) {
            m_root = xcb_setup_roots_iterator(xcb_get_setup(m_conn)).data->root;
            m_netWmName = atom("_NET_WM_NAME");
            m_utf8 = atom("UTF8_STRING");
            m_protocols = atom("WM_PROTOCOLS");
            m_delete = atom("WM_DELETE_WINDOW");
        }
    }

    ~XTestServer()
    {
        if (m_wm.state() != QProcess::NotRunning) {
            m_wm.terminate();
            if (!m_wm.waitForFinished(5000))
                m_wm.kill();
        }
        if (m_conn)
            xcb_disconnect(m_conn);
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(5000))
                m_server.kill();
            m_server.waitForFinished(2000);
        }
    }

    bool isValid() const { return m_conn != nullptr; }

    // Starts twm on the server, as a desktop's window manager: every window then gets a frame with
    // a title bar. Windows are placed where they ask, never by hand. False when twm cannot start.
    bool startWindowManager(const QString &rcFile)
    {
        QFile rc(rcFile);
        if (!rc.open(QIODevice::WriteOnly))
            return false;
        rc.write("UsePPosition \"on\"\nRandomPlacement\nNoGrabServer\n");
        for (const char *font : {"Title", "Resize", "Menu", "Icon", "IconManager"})
            rc.write(QByteArray(font) + "Font \"fixed\"\n");
        rc.close();
        return runWindowManager(QStringLiteral("twm"), {QStringLiteral("-f"), rcFile});
    }

    // Starts openbox, a window manager built on the libraries a desktop session has in memory
    // anyway (GLib, Pango with HarfBuzz, FreeType, fontconfig, Xlib). False when it cannot start.
    bool startDesktopWindowManager()
    {
        return runWindowManager(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
    }

    qint64 windowManagerPid() const { return m_wm.processId(); }
    qint64 serverPid() const { return m_server.processId(); }

    // The first viewable window with this title at any depth below the root (a client inside a
    // window manager's frame included), or a null window.
    Window viewableClientByTitle(const QString &title)
    {
        QVector<xcb_window_t> level{m_root};
        for (int depth = 0; depth < 4 && !level.isEmpty(); ++depth) {
            QVector<xcb_window_t> next;
            for (const xcb_window_t parent : qAsConst(level)) {
                xcb_query_tree_reply_t *tree = xcb_query_tree_reply(m_conn, xcb_query_tree(m_conn, parent), nullptr);
                if (!tree)
                    continue;
                const xcb_window_t *children = xcb_query_tree_children(tree);
                for (int i = 0; i < xcb_query_tree_children_length(tree); ++i)
                    next.push_back(children[i]);
                std::free(tree);
            }
            for (const xcb_window_t id : qAsConst(next)) {
                const Window w = describe(id);
                if (w.viewable && w.title == title)
                    return w;
            }
            level = next;
        }
        return {};
    }

    // The outermost window holding `client` below the root (the window manager's frame, or the
    // client itself without one), with its place on the root window.
    Window frameOf(xcb_window_t client)
    {
        Window w;
        xcb_window_t at = client;
        for (int depth = 0; depth < 16; ++depth) {
            xcb_query_tree_reply_t *tree = xcb_query_tree_reply(m_conn, xcb_query_tree(m_conn, at), nullptr);
            if (!tree)
                return w;
            const xcb_window_t parent = tree->parent;
            std::free(tree);
            if (parent == m_root || parent == XCB_WINDOW_NONE)
                break;
            at = parent;
        }
        w.id = at;
        if (auto *geo = xcb_get_geometry_reply(m_conn, xcb_get_geometry(m_conn, at), nullptr)) {
            w.x = geo->x;
            w.y = geo->y;
            w.width = geo->width + 2 * geo->border_width;
            w.height = geo->height + 2 * geo->border_width;
            std::free(geo);
        }
        w.viewable = true;
        return w;
    }
    QString display() const { return m_display; }

    // The top-level windows, in stacking order.
    QVector<Window> windows()
    {
        QVector<Window> result;
        xcb_query_tree_reply_t *tree = xcb_query_tree_reply(m_conn, xcb_query_tree(m_conn, m_root), nullptr);
        if (!tree)
            return result;
        const xcb_window_t *children = xcb_query_tree_children(tree);
        const int count = xcb_query_tree_children_length(tree);
        for (int i = 0; i < count; ++i)
            result.push_back(describe(children[i]));
        std::free(tree);
        return result;
    }

    // The first viewable window with this title, or a null window.
    Window viewableByTitle(const QString &title)
    {
        for (const Window &w : windows())
            if (w.viewable && w.title == title)
                return w;
        return {};
    }

    // The first viewable window of this size, or a null window.
    Window viewableBySize(int width, int height)
    {
        for (const Window &w : windows())
            if (w.viewable && w.width == width && w.height == height)
                return w;
        return {};
    }

    // The window that has the keyboard (XCB_NONE or the root's PointerRoot when none has it).
    xcb_window_t inputFocus()
    {
        xcb_window_t focus = XCB_NONE;
        if (auto *reply = xcb_get_input_focus_reply(m_conn, xcb_get_input_focus(m_conn), nullptr)) {
            focus = reply->focus;
            std::free(reply);
        }
        return focus;
    }

    // Asks the window's client to close it, as a window manager's close button does.
    void requestClose(xcb_window_t window)
    {
        xcb_client_message_event_t ev;
        std::memset(&ev, 0, sizeof ev);
        ev.response_type = XCB_CLIENT_MESSAGE;
        ev.format = 32;
        ev.window = window;
        ev.type = m_protocols;
        ev.data.data32[0] = m_delete;
        ev.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_conn, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&ev));
        xcb_flush(m_conn);
    }

private:
    bool runWindowManager(const QString &program, const QStringList &arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), m_display);
        m_wm.setProcessEnvironment(env);
        m_wm.start(program, arguments);
        if (!m_wm.waitForStarted(5000))
            return false;
        // Running once it has selected the root window's redirect events.
        QElapsedTimer t;
        t.start();
        while (m_wm.state() == QProcess::Running && t.elapsed() < 10000) {
            if (auto *attr = xcb_get_window_attributes_reply(m_conn, xcb_get_window_attributes(m_conn, m_root), nullptr)) {
                const bool managed = attr->all_event_masks & XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
                std::free(attr);
                if (managed)
                    return true;
            }
            QThread::msleep(20);
        }
        return false;
    }

    // Map state, geometry (relative to its parent) and _NET_WM_NAME of one window.
    Window describe(xcb_window_t id)
    {
        Window w;
        w.id = id;
        if (auto *attr = xcb_get_window_attributes_reply(m_conn, xcb_get_window_attributes(m_conn, w.id), nullptr)) {
            w.viewable = attr->map_state == XCB_MAP_STATE_VIEWABLE;
            std::free(attr);
        }
        if (auto *geo = xcb_get_geometry_reply(m_conn, xcb_get_geometry(m_conn, w.id), nullptr)) {
            w.x = geo->x;
            w.y = geo->y;
            w.width = geo->width;
            w.height = geo->height;
            std::free(geo);
        }
        auto cookie = xcb_get_property(m_conn, 0, w.id, m_netWmName, m_utf8, 0, 1024);
        if (auto *prop = xcb_get_property_reply(m_conn, cookie, nullptr)) {
            w.title = QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(prop)),
                                        xcb_get_property_value_length(prop));
            std::free(prop);
        }
        return w;
    }

    xcb_atom_t atom(const char *name)
    {
        auto *reply = xcb_intern_atom_reply(m_conn, xcb_intern_atom(m_conn, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return a;
    }

    QProcess m_server;
    QProcess m_wm;
    QString m_display;
    xcb_connection_t *m_conn = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_netWmName = 0, m_utf8 = 0, m_protocols = 0, m_delete = 0;
};
