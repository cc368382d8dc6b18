#pragma once
// One libcurl transfer, run to its end on the calling thread.

#include <atomic>
#include <string>

#include "platform/services/fetcher.h"

namespace meadow {

// Fetches a file:, http: or https: address within `limits`; redirects may lead to http(s) only.
// The transfer stops early once `cancelled` becomes true.
FetchResult RunCurlTransfer(const std::string& address, const FetchLimits& limits, const std::atomic<bool>& cancelled);

}  // namespace meadow
