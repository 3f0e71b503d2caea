/*
 * Downloads a bundle, checks it and unpacks it into a folder named after the bundle and its hash.
 * `Fetch` takes an existing folder as the finished result, which holds because `Unpack` fills a
 * temporary folder and renames it as its last step. Only a body whose MD5 equals the expected hash
 * is unpacked.
 */
#include "liveops/Game.ExportedContent/BundleCache.h"

#include "engine/platform/Platform.h"
#include "foundation/Core.Cache/CacheEntry.h"
#include "foundation/Core.Common/Server/Request.h"
#include "foundation/Core.Json/Json.h"
#include "liveops/Game.ExportedContent/ContentCatalog.h"

namespace Game::ExportedContent {

namespace {

/// A campaign's pictures and levels are held whole while they are checked, so they have a bound of their own.
constexpr std::size_t LargestBundle = 64 << 20;

/// The folder appears only once it is whole.
void Unpack(std::string_view bytes, const Path& folder) {
    FileSystem& files = *Platform::Current().Files;
    const Path unfinished = folder.string() + ".part";
    // Leftovers of an interrupted attempt would otherwise mix with the new files.
    files.Remove(unfinished);
    files.CreateDirectories(unfinished);
    // Removes the partial folder if anything below throws; it is dismissed once the rename is
    // done.
    Finally discard([&] { files.Remove(unfinished); });

    const std::string_view index = bytes.substr(0, bytes.find('\n'));
    // Without a line break the index is the whole text, and one more would overrun it: for 10
    // bytes, the smaller of 11 and 10 leaves nothing.
    bytes.remove_prefix(std::min(index.size() + 1, bytes.size()));
    const auto sizes = Json::Deserialize<OrderedMap<std::string, std::size_t>>(index);
    for (const auto& [name, size] : Require(sizes)) {
        const std::optional<Path> file = ResolveInside(unfinished, name);
        // `bytes` shrinks with each file, so the size is compared with what is left. With
        // {"a":3,"b":2} and five bytes, "a" takes the first three and "b" the last two; the map
        // must therefore keep the order of the index.
        if (!file || size > bytes.size()) {
            throw FormatError("The file '{}' does not lie inside its bundle.", name);
        }
        files.CreateDirectories(file->parent_path());
        files.Write(*file, bytes.substr(0, size));
        bytes.remove_prefix(size);
    }
    files.Rename(unfinished, folder);
    discard.Dismiss();
}

} // namespace

Task<std::optional<Path>> BundleCache::Fetch(ResourceLocation bundle, std::function<void(float)> onProgress,
                                             CancellationToken token) {
    // Both names become folders in the path below, so they are checked before it is built.
    if (!IsPlainName(bundle.BundleName) || !IsPlainName(bundle.Hash)) {
        throw FormatError("The bundle '{}' ({}) does not lie inside the cache.", bundle.BundleName, bundle.Hash);
    }
    const Path folder = BundleEntry::CacheFolder() / bundle.BundleName / bundle.Hash;
    if (Platform::Current().Files->IsDirectory(folder)) {
        co_return folder;
    }
    const WebResponse answer = co_await Request(AssetCatalogToolkit::Transform(bundle))
                                   .OnProgress(std::move(onProgress))
                                   .MaxBytes(LargestBundle)
                                   .Execute(true, token);
    if (!answer.Succeeded() || Md5Hex(answer.Body) != bundle.Hash) {
        Log::Warning("The bundle '{}' did not arrive: {}", bundle.BundleName,
                     answer.Succeeded() ? "its hash differs" : answer.Error);
        co_return std::nullopt;
    }
    Unpack(answer.Body, folder);
    co_return folder;
}

} // namespace Game::ExportedContent
