#pragma once

#include <QByteArray>
#include <QTemporaryFile>

#include <unistd.h>

#include <cstdio>

// What the process writes to one of its standard streams (stdout, stderr) while it lives: the
// stream goes to a file from the construction until take(), which gives back what came.
class StreamCapture
{
public:
    explicit StreamCapture(std::FILE *stream)
        : m_stream(stream)
        , m_fd(::fileno(stream))
    {
        std::fflush(m_stream);
        if (m_file.open()) {
            m_saved = ::dup(m_fd);
            ::dup2(m_file.handle(), m_fd);
        }
    }
    ~StreamCapture() { take(); }
    StreamCapture(const StreamCapture &) = delete;
    StreamCapture &operator=(const StreamCapture &) = delete;

    QByteArray take()
    {
        if (m_saved < 0)
            return m_text;
        std::fflush(m_stream);
        ::dup2(m_saved, m_fd);
        ::close(m_saved);
        m_saved = -1;
        m_file.seek(0);
        m_text = m_file.readAll();
        return m_text;
    }

private:
    std::FILE *m_stream;
    int m_fd;
    QTemporaryFile m_file;
    int m_saved = -1;
    QByteArray m_text;
};
