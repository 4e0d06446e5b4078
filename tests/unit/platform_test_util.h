// Small helpers for the platform tests: file contents and a second process that holds a file.
#pragma once

#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <functional>
#include <vector>

namespace platform_test {

inline QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) file.write(bytes);
}

// A forked child that runs `hold` (which says whether it got what it wanted), reports that
// through a pipe, then waits: release() lets it run `onRelease` and exit normally, killNow()
// ends it with SIGKILL.
class Holder {
  public:
    explicit Holder(
        const std::function<bool()>& hold, const std::function<void()>& onRelease = [] {}) {
        int report[2];
        int go[2];
        if (::pipe(report) != 0) return;
        if (::pipe(go) != 0) {
            ::close(report[0]);
            ::close(report[1]);
            return;
        }
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(report[0]);
            ::close(go[1]);
            const char answer = hold() ? 'y' : 'n';
            (void)!::write(report[1], &answer, 1);
            char ignored;
            (void)!::read(go[0], &ignored, 1);  // returns once the parent closes its end
            onRelease();
            ::_exit(0);
        }
        ::close(report[1]);
        ::close(go[0]);
        goFd_ = go[1];
        char answer = 'n';
        if (pid_ > 0 && ::read(report[0], &answer, 1) == 1) held_ = answer == 'y';
        ::close(report[0]);
    }
    ~Holder() { killNow(); }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    bool held() const { return held_; }

    void release() {
        closeGo();
        reap();
    }
    void killNow() {
        if (pid_ > 0) ::kill(pid_, SIGKILL);
        closeGo();
        reap();
    }

  private:
    void closeGo() {
        if (goFd_ >= 0) ::close(goFd_);
        goFd_ = -1;
    }
    void reap() {
        if (pid_ <= 0) return;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }

    pid_t pid_ = -1;
    int goFd_ = -1;
    bool held_ = false;
};

// Another user id for a child process (needs the superuser): its group and the further groups
// it belongs to.
struct Account {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups;
};

// Runs `work` in a child process under `account` with the usual umask 022; true when the child
// became that account and `work` succeeded.
inline bool runAs(const Account& account, const std::function<bool()>& work) {
    Holder child([&] {
        ::umask(022);
        return ::setgroups(account.groups.size(), account.groups.data()) == 0 &&
               ::setgid(account.gid) == 0 && ::setuid(account.uid) == 0 && work();
    });
    return child.held();
}

// In a child process: files may grow to at most `bytes` bytes; a write beyond fails (EFBIG)
// as on a full disk, after writing what fits.
inline void limitFileSize(rlim_t bytes) {
    ::signal(SIGXFSZ, SIG_IGN);
    const struct rlimit limit = {bytes, bytes};
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

}  // namespace platform_test
