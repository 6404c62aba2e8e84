/*
 * Loads libcurl at run time and turns it into a table of typed function pointers. The first Get
 * runs Open, which fills the table through Find and initialises curl only once every symbol is
 * there. The outcome is kept either way, so after a failed load later calls get null without
 * another try.
 */
#include "sdk/http/CurlLibrary.hpp"

#include <dlfcn.h>

#include <optional>

namespace sdk {

namespace {

// The runtime name of libcurl 7 and 8 (package libcurl4).
constexpr const char* LIBRARY = "libcurl.so.4";

// F is deduced from the field passed in, so the untyped address from dlsym takes the signature
// curl.h declares.
template <class F>
bool Find(void* handle, const char* name, F& out) {
    out = reinterpret_cast<F>(dlsym(handle, name));
    return out != nullptr;
}

std::optional<CurlLibrary> Open() {
    // RTLD_NOW makes an unresolved symbol fail here, where it can be reported, and not at some
    // later call.
    void* handle = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!handle) return std::nullopt;
    CurlLibrary c;
    // The chain stops at the first missing symbol and leaves the later fields null; the table is
    // then dropped whole.
    const bool all =
        Find(handle, "curl_global_init", c.global_init) && Find(handle, "curl_easy_init", c.easy_init) &&
        Find(handle, "curl_easy_cleanup", c.easy_cleanup) && Find(handle, "curl_easy_reset", c.easy_reset) &&
        Find(handle, "curl_easy_setopt", c.easy_setopt) &&
        Find(handle, "curl_easy_getinfo", c.easy_getinfo) &&
        Find(handle, "curl_easy_strerror", c.easy_strerror) && Find(handle, "curl_free", c.free) &&
        Find(handle, "curl_slist_append", c.slist_append) &&
        Find(handle, "curl_slist_free_all", c.slist_free_all) &&
        Find(handle, "curl_multi_init", c.multi_init) &&
        Find(handle, "curl_multi_cleanup", c.multi_cleanup) &&
        Find(handle, "curl_multi_add_handle", c.multi_add_handle) &&
        Find(handle, "curl_multi_remove_handle", c.multi_remove_handle) &&
        Find(handle, "curl_multi_perform", c.multi_perform) &&
        Find(handle, "curl_multi_poll", c.multi_poll) && Find(handle, "curl_multi_wakeup", c.multi_wakeup) &&
        Find(handle, "curl_multi_info_read", c.multi_info_read) && Find(handle, "curl_url", c.url) &&
        Find(handle, "curl_url_cleanup", c.url_cleanup) && Find(handle, "curl_url_get", c.url_get) &&
        Find(handle, "curl_url_set", c.url_set);
    // curl_global_init is not safe to race with other curl calls: it runs here, once, before any.
    if (!all || c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        dlclose(handle);
        return std::nullopt;
    }
    // The handle stays open on this path, because the table's pointers lead into the library.
    return c;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    // A static local is initialised once even when several threads arrive together; the others
    // wait for Open to finish.
    static const std::optional<CurlLibrary> library = Open();
    return library ? &*library : nullptr;
}

}  // namespace sdk
