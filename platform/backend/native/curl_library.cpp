/*
 * Opens libcurl at run time and fills a table of function pointers to call it through. Get keeps
 * the outcome of the first try, so a failed load is not repeated.
 */
#include "platform/backend/native/curl_library.h"

#include <dlfcn.h>

#include <string>

#include "platform/io/log.h"

namespace meadow {
namespace {

template <class Function>
bool Find(void* library, const char* name, Function& into) {
    // dlsym checks the name alone; the signature comes from the field's type.
    into = reinterpret_cast<Function>(dlsym(library, name));
    return into != nullptr;
}

const CurlLibrary* Load() {
    static CurlLibrary curl;
    // RTLD_NOW makes unresolved functions fail here, not in the middle of a transfer.
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        log::Error(std::string("libcurl cannot be loaded: ") + dlerror());
        return nullptr;
    }
    const bool all = Find(library, "curl_global_init", curl.global_init) &&
                     Find(library, "curl_easy_init", curl.easy_init) &&
                     Find(library, "curl_easy_setopt", curl.easy_setopt) &&
                     Find(library, "curl_easy_perform", curl.easy_perform) &&
                     Find(library, "curl_easy_getinfo", curl.easy_getinfo) &&
                     Find(library, "curl_easy_cleanup", curl.easy_cleanup) &&
                     Find(library, "curl_easy_strerror", curl.easy_strerror);
    // global_init is called only when every function was found.
    if (!all || curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        log::Error("cannot initialise libcurl");
        dlclose(library);
        return nullptr;
    }
    // The library stays open from here on, which keeps the pointers valid.
    return &curl;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    static const CurlLibrary* loaded = Load();
    return loaded;
}

}  // namespace meadow
