#pragma once
// libcurl, loaded with the first fetch rather than linked into the program: with it come some
// twenty libraries (TLS, Kerberos, LDAP and the rest) that every start would load and map, and the
// TLS library's start-up, megabytes of memory, though most runs fetch nothing.

#include <curl/curl.h>

namespace meadow {

struct CurlLibrary {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;

    // The library, loaded and started (curl_global_init) the first time; nullptr (logged) when it
    // cannot be. Not thread-safe: the fetcher's worker is the only caller.
    static const CurlLibrary* Get();
};

}  // namespace meadow
