/*
 * Runs one blocking libcurl transfer and turns its outcome into a FetchResult, with the body held
 * in memory. A Transfer on the stack is shared with two callbacks: OnData fills the body and
 * enforces the size limit, and OnProgress passes on the caller's cancel flag. Either can abort the
 * transfer, which libcurl reports only as a general error, so the specific causes are tested first
 * afterwards.
 */
#include "platform/backend/native/curl_transfer.h"

#include "platform/backend/native/curl_library.h"

#include <algorithm>
#include <memory>

namespace meadow {
namespace {

constexpr long kMaxRedirects = 5;

struct Transfer {
    std::size_t maxBytes;
    const std::atomic<bool>* cancelled;
    std::string body;
    bool overLimit = false;
};

std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Compares with the room left, which cannot go below zero because the body never outgrows the
    // limit. With a limit of 100 and 90 stored, 10 bytes fit and 11 abort. A limit of 0 refuses
    // any byte.
    if (bytes > transfer.maxBytes - transfer.body.size()) {
        transfer.overLimit = true;
        return 0;  // anything but `bytes` aborts the transfer
    }
    transfer.body.append(data, bytes);
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero return makes libcurl abort.
    return static_cast<Transfer*>(user)->cancelled->load() ? 1 : 0;
}

FetchResult TransferFailure(std::string error, int status = 0) {
    FetchResult result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;


}  // namespace

FetchResult RunCurlTransfer(const std::string& address, const FetchLimits& limits,
                            const std::atomic<bool>& cancelled) {
    if (!IsFetchableAddress(address)) return TransferFailure("unsupported address " + address);
    // Negated so that NaN is refused along with zero and negative limits.
    if (!(limits.timeoutSeconds > 0)) return TransferFailure("no time limit given");

    const CurlLibrary* lib = CurlLibrary::Get();
    if (!lib) return TransferFailure("libcurl is not there");
    EasyHandle curl(lib->easy_init(), lib->easy_cleanup);
    if (!curl) return TransferFailure("cannot start a transfer");

    Transfer transfer{limits.maxBytes, &cancelled, {}};
    char errorText[CURL_ERROR_SIZE] = {};
    // Capped at one day before the cast, so a huge or infinite limit still fits a long.
    const long timeoutMs = static_cast<long>(std::min(limits.timeoutSeconds * 1000.0, 86'400'000.0));
    CURL* handle = curl.get();
    lib->easy_setopt(handle, CURLOPT_URL, address.c_str());
    lib->easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "file,http,https");
    // A file address may be asked for directly, but a redirect may not lead to one.
    lib->easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib->easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    lib->easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps libcurl from using signals, which would act on the whole process while this runs on a
    // worker thread.
    lib->easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // 0.0004 s would be cut to 0 ms, which libcurl takes as no limit at all.
    lib->easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max(timeoutMs, 1L));
    if (limits.maxBytes > 0) {
        // Refuses early when the server announces a larger body; OnData still counts every byte.
        lib->easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBytes));
    }
    lib->easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnData);
    lib->easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    // Progress calls are off by default; without this line OnProgress would not run and cancelling
    // could not stop a transfer.
    lib->easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
    lib->easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, OnProgress);
    lib->easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    lib->easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);
    lib->easy_setopt(handle, CURLOPT_USERAGENT, "CrayonMeadow/1");

    const CURLcode code = lib->easy_perform(handle);
    // Stays 0 when there is no HTTP response, as with a file address.
    long status = 0;
    lib->easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    const int httpStatus = static_cast<int>(status);

    if (transfer.overLimit || code == CURLE_FILESIZE_EXCEEDED) {
        return TransferFailure("body over the size limit of " + std::to_string(limits.maxBytes) + " bytes", httpStatus);
    }
    if (cancelled.load()) return TransferFailure("cancelled", httpStatus);
    // The error buffer has the more detailed text but may be empty.
    if (code != CURLE_OK) return TransferFailure(errorText[0] ? errorText : lib->easy_strerror(code), httpStatus);
    // To libcurl a 404 page is a completed transfer, so HTTP errors are sorted out here.
    if (httpStatus >= 400) return TransferFailure("HTTP status " + std::to_string(httpStatus), httpStatus);

    FetchResult result;
    result.ok = true;
    result.status = httpStatus;
    result.body = std::move(transfer.body);
    return result;
}

}  // namespace meadow
