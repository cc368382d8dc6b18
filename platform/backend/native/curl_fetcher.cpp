/*
 * Passes jobs to a single worker through a deque guarded by a mutex, and posts each outcome to the
 * main-thread queue instead of calling back directly. Fetch adds a job and wakes Work, which runs
 * the oldest one outside the lock, so callers can keep adding during a transfer.
 */
#include "platform/backend/native/curl_fetcher.h"

#include "platform/backend/native/curl_transfer.h"
#include "platform/io/log.h"

namespace meadow {
namespace {

FetchResult FetcherFailure(std::string error) {
    FetchResult result;
    result.error = std::move(error);
    return result;
}

}  // namespace

CurlFetcher::CurlFetcher(MainThreadQueue& queue) : m_queue(queue) {
    m_worker = std::thread([this] { Work(); });
}

CurlFetcher::~CurlFetcher() {
    std::deque<Job> abandoned;
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock, so the worker cannot miss it between testing its condition and
        // falling asleep.
        m_stopping = true;
        m_cancel = true;
        abandoned.swap(m_jobs);
    }
    m_wake.notify_all();
    m_worker.join();
    // Done after the join, so these failures are posted behind the last transfer's result.
    for (Job& job : abandoned) Complete(std::move(job.done), FetcherFailure("fetcher shut down"));
}

void CurlFetcher::Fetch(std::string address, FetchLimits limits, FetchCallback done) {
    if (!IsFetchableAddress(address)) {
        Complete(std::move(done), FetcherFailure("unsupported address " + address));
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(Job{std::move(address), limits, std::move(done)});
    }
    m_wake.notify_one();
}

void CurlFetcher::Work() {
    while (true) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
            // Tested before taking a job: waiting ones are left to the destructor.
            if (m_stopping) return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        // libcurl (curl_library.h) is loaded and started with the first fetch, on this thread, the
        // only one that calls it.
        Complete(std::move(job.done), RunCurlTransfer(job.address, job.limits, m_cancel));
    }
}

void CurlFetcher::Complete(FetchCallback done, FetchResult result) {
    if (!done) return;
    // `mutable` lets the result, perhaps with a large body, be moved into the callback.
    m_queue.Post([done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
}

}  // namespace meadow
