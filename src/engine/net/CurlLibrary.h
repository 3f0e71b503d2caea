#pragma once

#include <curl/curl.h>

namespace Engine {

/// libcurl's functions, from the library as it is opened on first use. The loader does not open it at the start: it
/// brings some thirty libraries of its own, which kept the window from opening for as long as they took to load, and
/// most runs make no request at all. Each function has the library's own name without its prefix.
struct CurlLibrary {
    // clang-format off
    decltype(&curl_easy_init) EasyInit;
    decltype(&curl_easy_cleanup) EasyCleanup;
    decltype(&curl_easy_setopt) EasySetopt;
    decltype(&curl_easy_getinfo) EasyGetinfo;
    decltype(&curl_easy_strerror) EasyStrerror;
    decltype(&curl_easy_escape) EasyEscape;
    decltype(&curl_free) Free;
    decltype(&curl_slist_append) SlistAppend;
    decltype(&curl_slist_free_all) SlistFreeAll;
    decltype(&curl_mime_init) MimeInit;
    decltype(&curl_mime_free) MimeFree;
    decltype(&curl_mime_addpart) MimeAddpart;
    decltype(&curl_mime_name) MimeName;
    decltype(&curl_mime_data) MimeData;
    decltype(&curl_mime_filename) MimeFilename;
    decltype(&curl_mime_type) MimeType;
    decltype(&curl_url) UrlInit;
    decltype(&curl_url_cleanup) UrlCleanup;
    decltype(&curl_url_set) UrlSet;
    decltype(&curl_url_get) UrlGet;
    decltype(&curl_url_strerror) UrlStrerror;
    decltype(&curl_multi_init) MultiInit;
    decltype(&curl_multi_cleanup) MultiCleanup;
    decltype(&curl_multi_add_handle) MultiAddHandle;
    decltype(&curl_multi_remove_handle) MultiRemoveHandle;
    decltype(&curl_multi_perform) MultiPerform;
    decltype(&curl_multi_info_read) MultiInfoRead;
    // clang-format on
};

/// Opens the library on the first call, and keeps it open. Throws when it cannot be opened, or lacks a function.
const CurlLibrary& Curl();

} // namespace Engine
