/*
 * Opens libcurl at run time and fills a table of function pointers, looking up each symbol by its
 * name. Curl() builds that table once and hands out references to the same one. A library that
 * will not open, or a symbol that is not found, throws before the table exists, so its entries are
 * not null.
 */
#include "engine/net/CurlLibrary.h"

#include "engine/core/Errors.h"

#include <dlfcn.h>

namespace Engine {
namespace {

constexpr const char* LibraryName = "libcurl.so.4";

template <typename Function>
Function Find(void* library, const char* name) {
    void* found = dlsym(library, name);
    if (!found) {
        throw StateError("{} has no {}", LibraryName, name);
    }
    return reinterpret_cast<Function>(found);
}

CurlLibrary Open() {
    // Never closed: transfers and the library's own threads may outlive any one user of it.
    void* library = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        throw StateError("Cannot open {}: {}", LibraryName, dlerror());
    }
    // The function's name once, for both its type and its symbol.
#define FIND(function) Find<decltype(&function)>(library, #function)
    // FIND(curl_free) becomes Find<decltype(&curl_free)>(library, "curl_free"). Designated
    // initializers must follow the order of the struct's members, and a member left out here would
    // be null without any error.
    return {
        .EasyInit = FIND(curl_easy_init),
        .EasyCleanup = FIND(curl_easy_cleanup),
        .EasySetopt = FIND(curl_easy_setopt),
        .EasyGetinfo = FIND(curl_easy_getinfo),
        .EasyStrerror = FIND(curl_easy_strerror),
        .EasyEscape = FIND(curl_easy_escape),
        .Free = FIND(curl_free),
        .SlistAppend = FIND(curl_slist_append),
        .SlistFreeAll = FIND(curl_slist_free_all),
        .MimeInit = FIND(curl_mime_init),
        .MimeFree = FIND(curl_mime_free),
        .MimeAddpart = FIND(curl_mime_addpart),
        .MimeName = FIND(curl_mime_name),
        .MimeData = FIND(curl_mime_data),
        .MimeFilename = FIND(curl_mime_filename),
        .MimeType = FIND(curl_mime_type),
        .UrlInit = FIND(curl_url),
        .UrlCleanup = FIND(curl_url_cleanup),
        .UrlSet = FIND(curl_url_set),
        .UrlGet = FIND(curl_url_get),
        .UrlStrerror = FIND(curl_url_strerror),
        .MultiInit = FIND(curl_multi_init),
        .MultiCleanup = FIND(curl_multi_cleanup),
        .MultiAddHandle = FIND(curl_multi_add_handle),
        .MultiRemoveHandle = FIND(curl_multi_remove_handle),
        .MultiPerform = FIND(curl_multi_perform),
        .MultiInfoRead = FIND(curl_multi_info_read),
    };
#undef FIND
}

} // namespace

const CurlLibrary& Curl() {
    // The language runs this initialization once, even when several threads call at the same time.
    // If Open throws, the static stays uninitialized and the next call tries again.
    static const CurlLibrary library = Open();
    return library;
}

} // namespace Engine
