#pragma once

// Ends the test program when a step runs far longer than it ever should: a
// read that blocks (a FIFO, a device) then fails the suite at once instead of
// hanging it until the runner's own timeout.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace robusttest {

class HangGuard {
public:
    HangGuard(std::string what, std::chrono::seconds limit) : m_what(std::move(what)) {
        m_watch = std::thread([this, limit] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_done.wait_for(lock, limit, [this] { return m_finished; })) {
                std::fprintf(stderr, "HUNG: %s did not finish within %lld s\n", m_what.c_str(),
                             static_cast<long long>(limit.count()));
                std::abort();
            }
        });
    }
    ~HangGuard() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_all();
        m_watch.join();
    }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;

private:
    std::string m_what;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_watch;
};

} // namespace robusttest
