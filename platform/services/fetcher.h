#pragma once
// Fetching a file or a web address, with limits, completed on the main thread.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace meadow {

struct FetchLimits {
    std::size_t maxBytes = 0;     // a longer body fails the fetch
    double timeoutSeconds = 0.0;  // for the whole transfer
};

struct FetchResult {
    bool ok = false;
    int status = 0;     // the HTTP status; 0 for file: addresses and when no answer came
    std::string body;   // the bytes fetched; empty unless ok
    std::string error;  // why it failed; empty when ok
};

using FetchCallback = std::function<void(FetchResult)>;

// Only file:, http: and https: addresses are fetched.
bool IsFetchableAddress(std::string_view address);

// A "file://" address for a local file, with every byte that is not plain in a URL path %-escaped.
std::string FileAddress(const std::filesystem::path& file);

class Fetcher {
public:
    virtual ~Fetcher() = default;
    // `done` runs exactly once, later, on the main thread through the main-thread queue. An HTTP status of
    // 400 or more, a body over the limit, a timeout or any transport error is a failure.
    virtual void Fetch(std::string address, FetchLimits limits, FetchCallback done) = 0;
};

}  // namespace meadow
