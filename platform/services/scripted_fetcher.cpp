/*
 * Settles each fetch from a table of scripted results at the moment of the call, then delivers it
 * through the queue. A Respond made between Fetch and the drain therefore changes only later
 * fetches.
 */
#include "platform/services/scripted_fetcher.h"

namespace meadow {
namespace {

FetchResult Failure(std::string error, int status = 0) {
    FetchResult result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

}  // namespace

void ScriptedFetcher::Fetch(std::string address, FetchLimits limits, FetchCallback done) {
    FetchResult result = Answer(address, limits);
    // Recorded after the answer is worked out, because the move empties the address. Refused and
    // unscripted addresses are recorded too.
    m_requested.push_back(std::move(address));
    if (!done) return;
    m_queue.Post([done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
}

FetchResult ScriptedFetcher::Answer(const std::string& address, const FetchLimits& limits) const {
    if (!IsFetchableAddress(address)) return Failure("unsupported address " + address);
    const auto scripted = m_responses.find(address);
    if (scripted == m_responses.end()) return Failure("no response scripted for " + address);
    const FetchResult& result = scripted->second;
    // The status outranks the ok flag: a result scripted as ok with status 404 still fails, keeps
    // its 404 and loses its body.
    if (!result.ok || result.status >= 400) return Failure(result.error, result.status);
    // The limit is inclusive: with maxBytes 10, ten bytes pass and eleven fail. Default limits of
    // 0 accept only an empty body.
    if (result.body.size() > limits.maxBytes) return Failure("body over the size limit", result.status);
    return result;
}

void ScriptedFetcher::Respond(std::string address, FetchResult result) {
    // Scripting an address again replaces its earlier result.
    m_responses[std::move(address)] = std::move(result);
}

}  // namespace meadow
