#pragma once
// A named pipe where the program expects a file, and a watch on whatever the
// test does with it: should the program wait on the pipe for a writer (which
// would hang the test for good), the watch lets it go after a few seconds by
// opening and closing the pipe's other end, and says so. And a socket where
// the program expects a file, which no open reaches.
#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace vel::test {

class NamedPipe {
public:
    explicit NamedPipe(const QString &path) : path_(QFile::encodeName(path))
    {
        made_ = ::mkfifo(path_.constData(), 0644) == 0;
    }
    ~NamedPipe() { ::unlink(path_.constData()); }
    NamedPipe(const NamedPipe &) = delete;
    NamedPipe &operator=(const NamedPipe &) = delete;

    bool made() const { return made_; }

    // Runs step; answers whether it was held waiting on the pipe.
    bool heldBy(const std::function<void()> &step)
    {
        std::atomic<bool> done{false};
        std::atomic<bool> held{false};
        std::thread watch([&] {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
            while (!done) {
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (std::chrono::steady_clock::now() < deadline)
                    continue;
                // Opens only while a reader waits; closing it gives the reader
                // the end of the pipe.
                const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    held = true;
                    ::close(fd);
                }
            }
        });
        step();
        done = true;
        watch.join();
        return held;
    }

private:
    QByteArray path_;
    bool made_ = false;
};

// A Unix socket bound at a path, as long as this lives.
class Socket {
public:
    explicit Socket(const QString &path) : path_(QFile::encodeName(path))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        made_ = fd_ >= 0 && size_t(path_.size()) < sizeof address.sun_path;
        if (made_) {
            std::memcpy(address.sun_path, path_.constData(), size_t(path_.size()));
            made_ = ::bind(fd_, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
        }
    }
    ~Socket()
    {
        if (fd_ >= 0)
            ::close(fd_);
        if (made_)
            ::unlink(path_.constData());
    }
    Socket(const Socket &) = delete;
    Socket &operator=(const Socket &) = delete;

    bool made() const { return made_; }

private:
    QByteArray path_;
    int fd_ = -1;
    bool made_ = false;
};

} // namespace vel::test
