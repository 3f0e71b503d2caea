/*
 * Downloads content packs from a loopback server and checks what is loaded, what is kept on the
 * disk and what is refused. Bundle and Catalog build the two files that make up a pack, Serve
 * boots the game against a server that hands them out, and Load runs the loader to its end. The
 * tests then look at the saved catalogue, the folder of cached bundles and the number of requests.
 * Serve must come before Load, which takes the address from the server.
 */
#include "foundation/Core.Common/Persistence.h"
#include "foundation/Core.Json/Json.h"
#include "tests/kit/LoopbackServer.h"
#include "tests/liveops/Game.LoadableContent/FairPack.h"

namespace Game::LoadableContent {
namespace {

using Kit::LoopbackServer;

class ContentLoaderTest : public FairTest {
public:
    static constexpr std::string_view CatalogFile = "LoadableContent/Fair/summer/1/1/catalog.json";

    // A bundle is one line of JSON with the size of each file, then the bytes of all files with
    // nothing in between. The files "a" with "xy" and "b" with "z" give {"a":2,"b":1}, a line
    // break and xyz. The map keeps its order, because the sizes alone tell where a file begins.
    static std::string Bundle(const Files& files) {
        OrderedMap<std::string, std::size_t> sizes;
        std::string contents;
        for (const auto& [path, bytes] : files) {
            sizes.Set(path, bytes.size());
            contents += bytes;
        }
        return Json::Serialize(sizes) + "\n" + contents;
    }

    // The hash is that of the bytes passed in, so a test can serve other bytes to cause a
    // mismatch. The name is also the folder that the bundle is cached in.
    static std::string Catalog(const std::string& bundleBytes, std::string name = "fair") {
        const ResourceLocation bundle{"fair.bundle", "$CDN_LC$/fair.bundle", true, {}, name, Md5Hex(bundleBytes)};
        return Json::Serialize(ContentCatalog{{{"summer", {ResourceLocation{.Dependencies = {bundle}}}}}});
    }

    /// Boots, or boots again, with a server that has these two files.
    void Serve(std::string catalog, std::string bundle) {
        // The texts are captured by value because the server outlives this call. Any request other
        // than the catalogue gets the bundle.
        server.emplace([catalog, bundle](const auto& call) {
            return LoopbackServer::Answer{call.Target == "/catalog" ? catalog : bundle};
        });
        const auto urls = fmt::format(R"({{"_urls":[{{"_server":"CDN_LC","_production":"{}"}}]}})", server->Url());
        // The addresses are copied as well: Arrange runs again at a later reboot, when the local
        // string is gone.
        Arrange = [this, urls] {
            const JsonValue added = JsonValue::Parse(urls);
            Fields::Of(Get<ServerConfig>()).Read(JsonReader(added));
        };
        Reboot();
    }

    bool Load(Campaign campaign = Fair()) {
        campaign.URL = server->Url() + "/catalog";
        const auto loading = Get<LCLoader>().Load(campaign);
        LoopbackServer::Pump(loading);
        return loading.Result() != nullptr;
    }

    std::vector<Path> CachedBundles() { return FileSystem().List(BundleEntry::CacheFolder() / "fair"); }

    std::optional<LoopbackServer> server;
};

TEST_F(ContentLoaderTest, ADownloadedPackRunsAlsoOfflineAndIsSweptAwayWhenItIsComplete) {
    Files files = PackFiles("Downloaded Fair");
    files[Folder + "stalls.atlas.json"] = R"({"pages": [], "sprites": {}})";
    const std::string bundle = Bundle(files);
    Serve(Catalog(bundle), bundle);
    ASSERT_TRUE(Load());
    EXPECT_TRUE(Logged().Has("[LC] june (v1) - Bundles loading success. From cache: False"));
    Step();

    // Offline, the same version loads from the disk and the count stays at the two requests of the
    // first download, catalogue and bundle. Version 2 was not downloaded, so it cannot load.
    IsOnline = false;
    Reboot();
    ASSERT_TRUE(Load());
    EXPECT_TRUE(Logged().Has("Bundles reading success. From cache: True"));
    EXPECT_EQ(server->Calls().size(), 2);
    EXPECT_FALSE(Load(Fair("june", 2)));

    Announce({Fair()});
    const auto model = WaitForModel();
    EXPECT_EQ(Title(), "Downloaded Fair");
    EXPECT_TRUE(Logged().Has("[Sprite Atlas Provider] Provider registered: june"));
    EXPECT_EQ(Get<LCManager>().GetLoadingProgress([](const Campaign& each) { return each.ID == "june"; }), 100);
    WaitFor("Left/FairWidget");

    model->Complete(ContentStatus::Success);
    // Completing the pack takes its assets out of reach at once, but its files stay on the disk
    // until the sweep.
    EXPECT_FALSE(Assets::Locate(Folder + "en"));
    EXPECT_EQ(CachedBundles().size(), 1);
    // At this scale the 360 seconds pass in 3.6, just inside the limit of the wait below.
    Time::SetScale(100); // The cache is first swept after six minutes.
    WaitUntil([&] { return !Persistence::Exists(CatalogFile) && CachedBundles().empty(); }, 4);
}

TEST_F(ContentLoaderTest, ACatalogueThatCannotBeReadIsFetchedThreeTimesAndNotKept) {
    Serve(R"({"Locations": {"summer": 7}})", "");
    ExpectError("summer");
    EXPECT_FALSE(Load());
    // Three requests are three attempts at the catalogue; the bundle is not asked for.
    EXPECT_EQ(server->Calls().size(), 3);
    EXPECT_FALSE(Persistence::Exists(CatalogFile));
}

TEST_F(ContentLoaderTest, ACampaignWhoseNamesLeadElsewhereIsNeitherFetchedNorPurged) {
    Serve("{}", "");
    ExpectError("cannot name a folder");
    for (const auto name : {"", ".", "..", "../x", "/tmp", "a\\b"}) {
        // Type and content both become folder names, so each is tried with every name. Purge and
        // Erase get the same campaigns, since a name that leads elsewhere would be worst where
        // files are deleted.
        for (const auto member : {&Campaign::Type, &Campaign::Content}) {
            Campaign campaign = Fair();
            campaign.*member = name;
            EXPECT_FALSE(Load(campaign)) << name;
            Get<LCLoader>().Purge(campaign);
            Get<LCLoader>().Erase(campaign);
        }
    }
    EXPECT_TRUE(server->Calls().empty());
}

TEST_F(ContentLoaderTest, AForgedOrEscapingBundleLeavesNothingOnTheDisk) {
    const std::string good = Bundle(PackFiles());
    const std::string escaping = Bundle({{"../../x", "text"}});
    // The header promises 9,000,000,000,000 bytes and four follow.
    const std::string cut = "{\"a.txt\":9000000000000}\ntext";
    ExpectError("does not lie inside");
    // The first pair fails on its hash, since a byte was added after hashing. In the other three
    // the hash is right, so the name of the bundle, the path inside it or the size must be what
    // stops them.
    for (const auto& [catalog, bundle] : {std::pair{Catalog(good), good + "!"},
                                          {Catalog(good, "../x"), good},
                                          {Catalog(escaping), escaping},
                                          {Catalog(cut), cut}}) {
        Serve(catalog, bundle);
        EXPECT_FALSE(Load()) << catalog;
        EXPECT_TRUE(CachedBundles().empty());
        EXPECT_FALSE(std::filesystem::exists(DataFolder() / "x") ||
                     std::filesystem::exists(BundleEntry::CacheFolder() / "x"));
        // A catalogue kept from this round would otherwise be found by the next one, which has to
        // fetch its own.
        Persistence::Delete(CatalogFile);
    }
}

} // namespace
} // namespace Game::LoadableContent
