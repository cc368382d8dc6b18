#pragma once
// The native fetcher: libcurl transfers on one worker thread, results handed to the main thread.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/services/fetcher.h"
#include "platform/services/main_thread_queue.h"

namespace meadow {

class CurlFetcher : public Fetcher {
public:
    // `queue` must outlive the fetcher.
    explicit CurlFetcher(MainThreadQueue& queue);
    // Stops the running transfer, fails the waiting ones and joins the worker.
    ~CurlFetcher() override;
    CurlFetcher(const CurlFetcher&) = delete;
    CurlFetcher& operator=(const CurlFetcher&) = delete;

    // Transfers run one after another in the order asked.
    void Fetch(std::string address, FetchLimits limits, FetchCallback done) override;

private:
    struct Job {
        std::string address;
        FetchLimits limits;
        FetchCallback done;
    };

    void Work();
    void Complete(FetchCallback done, FetchResult result);

    MainThreadQueue& m_queue;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    bool m_stopping = false;
    std::atomic<bool> m_cancel{false};
    std::thread m_worker;  // last, so it starts once everything above exists
};

}  // namespace meadow
