#pragma once
// A named pipe that nobody uses: opening it for reading waits for a writer
// for good, and opening it for writing for a reader. Should the code under
// test do either, a watchdog opens the other end after a few seconds, so the
// test goes on and fails on Froze() instead of hanging.
#include <QFile>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace support {

class NamedPipe {
public:
    explicit NamedPipe(const QString& path, std::chrono::seconds patience = std::chrono::seconds(5))
        : m_name(QFile::encodeName(path))
    {
        m_made = ::mkfifo(m_name.constData(), 0600) == 0;
        if (m_made)
            m_watchdog = std::thread([this, patience] { Watch(patience); });
    }
    ~NamedPipe()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        if (m_watchdog.joinable())
            m_watchdog.join();
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    bool Made() const { return m_made; }
    bool Froze() const { return m_froze; }

private:
    void Watch(std::chrono::seconds patience)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_wake.wait_for(lock, patience, [this] { return m_done; }))
            return;
        m_froze = true;
        // A reader waiting in open() counts as a reader, so this succeeds as
        // soon as one is there; closing at once gives it an empty file.
        // Opening for reading never waits and lets a waiting writer go on;
        // its writes then end in a broken pipe once this end is closed.
        while (!m_done) {
            const int fd = ::open(m_name.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::close(fd);
                return;
            }
            const int in = ::open(m_name.constData(), O_RDONLY | O_NONBLOCK);
            m_wake.wait_for(lock, std::chrono::milliseconds(20));
            if (in >= 0)
                ::close(in);
        }
    }

    QByteArray m_name;
    bool m_made = false;
    std::atomic<bool> m_froze{false};
    bool m_done = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_watchdog;
};

}  // namespace support
