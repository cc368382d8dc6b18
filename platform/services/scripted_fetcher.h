#pragma once
// The headless fetcher: answers each address with a scripted result and never touches the network or disk.

#include <map>
#include <string>
#include <vector>

#include "platform/services/fetcher.h"
#include "platform/services/main_thread_queue.h"

namespace meadow {

class ScriptedFetcher : public Fetcher {
public:
    explicit ScriptedFetcher(MainThreadQueue& queue) : m_queue(queue) {}

    // Unscripted addresses fail; a scripted body still has to fit the caller's limit.
    void Fetch(std::string address, FetchLimits limits, FetchCallback done) override;

    // Every later fetch of `address` answers `result`.
    void Respond(std::string address, FetchResult result);
    const std::vector<std::string>& Requested() const { return m_requested; }

private:
    FetchResult Answer(const std::string& address, const FetchLimits& limits) const;

    MainThreadQueue& m_queue;
    std::map<std::string, FetchResult> m_responses;
    std::vector<std::string> m_requested;
};

}  // namespace meadow
