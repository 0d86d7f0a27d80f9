#pragma once

#include <functional>

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

// Root ignores file modes, so tests of a read-only file or folder run their step in a child
// process as "nobody" when the test itself runs as root. Returns fn's result (0..99 by
// convention), 100 when the child could not change user, 101 on an exception, -1/-2 when the
// child could not run or did not exit normally.
inline int runUnprivileged(const std::function<int()> &fn)
{
    if (::geteuid() != 0) {
        try {
            return fn();
        } catch (...) {
            return 101;
        }
    }
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        const struct passwd *pw = ::getpwnam("nobody");
        const uid_t uid = pw ? pw->pw_uid : 65534;
        const gid_t gid = pw ? pw->pw_gid : 65534;
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)
            ::_exit(100);
        int result = 101;
        try {
            result = fn();
        } catch (...) {
        }
        ::_exit(result);
    }
    int status = 0;
    if (::waitpid(pid, &status, 0) != pid)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}
