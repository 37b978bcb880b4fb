#pragma once
// A named pipe where the program expects a file, and a watch on whatever the
// test does with it: should the program wait on the pipe for a writer (which
// would hang the test for good), the watch lets it go after a few seconds by
// opening and closing the pipe's other end, and says so.
#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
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

} // namespace vel::test
