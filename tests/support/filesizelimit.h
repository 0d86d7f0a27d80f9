#pragma once

#include <csignal>

#include <sys/resource.h>

// A full disk for the test's own process: while one of these lives, a write that grows a file
// past `bytes` fails with EFBIG. Root is bound by it too (file modes are not), and the signal
// the kernel sends with the failure is ignored meanwhile.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes = 100)
    {
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        if (getrlimit(RLIMIT_FSIZE, &m_old) != 0)
            return;
        struct rlimit small = m_old;
        small.rlim_cur = bytes;
        m_active = setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FileSizeLimit() { lift(); }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    bool isActive() const { return m_active; }
    void lift()
    {
        if (m_active)
            setrlimit(RLIMIT_FSIZE, &m_old);
        m_active = false;
        if (m_handler != SIG_ERR) {
            std::signal(SIGXFSZ, m_handler);
            m_handler = SIG_ERR;
        }
    }

private:
    struct rlimit m_old {};
    void (*m_handler)(int) = SIG_ERR;
    bool m_active = false;
};
