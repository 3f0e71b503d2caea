#include "app/Core.Profile/ProfileLoader.h"
#include "engine/core/Sealed.h"
#include "engine/platform/BuildPaths.h"
#include "engine/platform/Platform.h"
#include "foundation/Core.Common/Persistence.h"
#include "interfaces/Core.Interface.Profile/StorageProfile.h"
#include "interfaces/Game.Interface.Gateway/IGameStateGateway.h"
#include "tests/kit/FailingDisk.h"
#include "tests/kit/game/GameTest.h"

using namespace Core;

namespace {

class ProfileTest : public Kit::GameTest {
protected:
    void Configure(Platform& platform) override {
        platform.Files = _disk = std::make_shared<Kit::FailingDisk>();
        platform.IsReachable = !_offline;
    }

    int Mark() { return Record<StorageProfile>().GetInt("mark"); }
    void SetMark(int mark) { Record<StorageProfile>().Set("mark", mark); }
    Path FileNamed(std::string_view name) const { return Platform::Current().PersistentDataFolder() / name; }

    /// Leaves the cloud out of it, which would bring its own copy back.
    void StartUntilLoaded() {
        Start();
        WaitUntil([&] { return Get<IProfileManager>().GetProfile() != nullptr; });
    }

    static constexpr std::string_view ItemsType = R"("__type":"ItemProfile")";
    /// Saves the profile with a mark and quits, then names the record of the items by `type` in the file, which then
    /// carries no digest, as one of an earlier release. Gives what the file then holds; nothing when it held no such
    /// record.
    std::string QuitAndRetypeTheItems(std::string_view type) {
        SetMark(1);
        Get<ProfileManager>().Flush();
        const Path file = FileNamed(Profile::FILE_NAME);
        Quit();
        std::string text(Unseal(WithoutByteOrderMark(_disk->Read(file))).Text);
        const auto at = text.find(ItemsType);
        if (at == std::string::npos) {
            return {};
        }
        text.replace(at, ItemsType.size(), fmt::format(R"("__type":"{}")", type));
        _disk->Write(file, text);
        return text;
    }

    std::shared_ptr<Kit::FailingDisk> _disk;
    bool _offline = false;
};

TEST_F(ProfileTest, SurvivesAFailureAtEachStepOfASave) {
    Logged().AllowError("");
    int mark = 0;
    for (const int failures : {1, Kit::FailingDisk::Always}) {
        int step = 0;
        for (bool hasFailed = true; hasFailed; ++step) {
            SetMark(++mark);
            Get<ProfileManager>().Flush();

            SetMark(++mark);
            _disk->Arm(step, failures);
            Get<ProfileManager>().Flush();
            hasFailed = _disk->HasFailed();
            Kill();

            StartUntilLoaded();
            EXPECT_THAT(Mark(), testing::AnyOf(mark, hasFailed ? mark - 1 : mark)) << "step " << step;
        }
        EXPECT_GT(step, 3);
    }
}

TEST_F(ProfileTest, AFailedWriteIsTriedAgain) {
    Logged().AllowError("");
    Get<ProfileManager>().Flush();
    Record<StorageProfile>().Set("mark", "second try");
    _disk->Arm(0, 1);
    Get<ProfileManager>().Flush();
    ASSERT_TRUE(_disk->HasFailed());

    Get<ProfileManager>().LateTick();
    Get<ProfileManager>().Deactivate();
    EXPECT_THAT(_disk->Read(FileNamed(Profile::FILE_NAME)), testing::HasSubstr("second try"));
}

TEST_F(ProfileTest, QuittingKeepsWhatChangedWhileAWriterRan) {
    SetMark(1);
    Get<IProfileManager>().Save();
    SetMark(2);
    Quit();

    StartUntilLoaded();
    EXPECT_EQ(Mark(), 2);
}

TEST_F(ProfileTest, EachDamagedFileIsKeptAsideUnderANameOfItsOwnAndANewGameStarts) {
    Logged().AllowError("");
    SetMark(1);
    Get<ProfileManager>().Flush();
    const Path file = FileNamed(Profile::FILE_NAME);
    const std::string sound = _disk->Read(file);

    const std::vector<std::string> damages = {sound.substr(0, sound.size() / 2), "[1, 2]", "null", "PK\x03\x04",
                                              std::string(100'000, '['),         "{}"};
    for (std::size_t damage = 0; damage < damages.size(); ++damage) {
        SCOPED_TRACE(damages[damage].substr(0, 20));
        Quit();
        _disk->Write(file, damages[damage]);

        StartUntilLoaded();
        EXPECT_EQ(Mark(), 0);
    }
    // Only so many are kept, and the first of them, which hold what was there before the damage began.
    for (std::size_t damage = 0; damage < std::size_t(FileSystem::DamagedCopies); ++damage) {
        const std::string name = damage == 0 ? "Profile.json.bad" : fmt::format("Profile.json.bad-{}", damage + 1);
        EXPECT_EQ(_disk->Read(FileNamed(name)), damages[damage]) << name;
    }
    EXPECT_FALSE(_disk->IsFile(FileNamed(fmt::format("Profile.json.bad-{}", damages.size()))));
    EXPECT_EQ(Logged().Count("[Persistent] Profile.json cannot be read, and is kept as Profile.json.bad"), 5);
    EXPECT_EQ(Logged().Count("[Persistent] Profile.json cannot be read, and is removed"), 1);
}

TEST_F(ProfileTest, DamagedPreferencesKeepWhatCanBeReadOfThemAndTheDeviceItsID) {
    Logged().AllowError("");
    const std::string id = Get<IProfileManager>().UserID();
    Quit();
    const Path preferences = DataFolder() / "Preferences.json";
    const std::string sound = _disk->Read(preferences);
    ASSERT_THAT(sound, testing::HasSubstr(id));
    // Cut short, or garbled, somewhere after the id.
    const std::string before = sound.substr(0, sound.find(id) + id.size() + 1);
    const std::vector<std::string> damages = {before + ",\n  \"Game.Other\": \"cut sh",
                                              before + ",\n  \x01\"Game.Other\": 1\n}"};
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(damaged);
        _disk->Write(preferences, damaged);
        // A new game takes the device's id as the player's.
        _disk->Remove(FileNamed(Profile::FILE_NAME));

        StartUntilLoaded();
        // The cloud's copy of the profile brings the player's id back whatever happens, so the device's own is
        // what shows that it survived.
        EXPECT_EQ(Platform::Current().DeviceId(), id);
        EXPECT_EQ(Get<IProfileManager>().UserID(), id);
        Quit();
    }
    EXPECT_EQ(_disk->Read(DataFolder() / "Preferences.json.bad-2"), damages[1]);
    EXPECT_EQ(Logged().Count("[Preferences] They cannot be read, and are kept as Preferences.json.bad"), 2);
}

TEST_F(ProfileTest, FilesThatAnEarlierVersionWroteAreReadWhole) {
    Quit();
    const Path saves = Path(BuildPaths::Tests) / "data" / "saves-1.0.0";
    for (const Path& file : _disk->List(saves)) {
        const bool isGames = file.filename() != "Preferences.json";
        _disk->Write((isGames ? DataFolder() / "game" : DataFolder()) / file.filename(), _disk->Read(file));
    }

    StartUntilLoaded();
    WaitForInput();
    EXPECT_EQ(Get<IProfileManager>().UserID(), "70b76fc11d6491fdab2ed05cc2b9107a");
    EXPECT_EQ(Get<IProfileManager>().UserSeed(), "7498654716478686151");
    Quit();
    // The session that it left open is closed now, and kept with the rest.
    EXPECT_THAT(_disk->Read(DataFolder() / "game" / "Sessions.json"),
                testing::HasSubstr(R"({"ID":1,"From":1798525966,)"));
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder())) {
        EXPECT_FALSE(entry.path().string().ends_with(".bad")) << entry.path();
    }
    // Each of them is sealed once this release has read it, whether or not a value in it changed.
    for (const Path& file : _disk->List(saves)) {
        const bool isGames = file.filename() != "Preferences.json";
        const Path kept = (isGames ? DataFolder() / "game" : DataFolder()) / file.filename();
        EXPECT_EQ(Unseal(WithoutByteOrderMark(_disk->Read(kept))).Seal, Seal::Whole) << file.filename();
    }
    EXPECT_THAT(_disk->Read(DataFolder() / "Preferences.json"),
                testing::HasSubstr(R"("Engine.DeviceId": "70b76fc11d6491fdab2ed05cc2b9107a")"));
    for (const std::string_view part : {"[Inventory]", "[Purchase]"}) {
        EXPECT_FALSE(Logged().Has(part, LogLevel::Warning)) << part;
    }
}

TEST_F(ProfileTest, AFolderInThePlaceOfAStoredFileIsKeptAsideAndTheFileIsSavedAgain) {
    Logged().AllowError("");
    // Without the cloud, whose copy would bring the profile back.
    _offline = true;
    const auto stored = [&](std::string_view name) { return DataFolder() / "game" / name; };
    const auto putFolder = [&](const Path& file) {
        _disk->Remove(file);
        _disk->CreateDirectories(file);
        _disk->Write(file / "inside", "kept");
    };
    const auto expectKeptAside = [&](const Path& file) {
        EXPECT_FALSE(_disk->IsDirectory(file));
        EXPECT_EQ(_disk->Read(file.string() + ".bad/inside"), "kept");
    };

    Quit();
    putFolder(stored(Profile::FILE_NAME));
    StartUntilLoaded();
    WaitForInput();
    SetMark(7);
    EXPECT_TRUE(Get<ProfileManager>().Flush());
    Reboot();
    EXPECT_EQ(Mark(), 7);
    expectKeptAside(stored(Profile::FILE_NAME));
    EXPECT_TRUE(Logged().Has("[Persistent] Profile.json cannot be read, and is kept as Profile.json.bad; a file takes "
                             "its place. It is a folder.",
                             LogLevel::Error));

    // The device's id is among the preferences: it must stay from one start to the next.
    Quit();
    const Path preferences = DataFolder() / "Preferences.json";
    putFolder(preferences);
    Boot();
    const std::string id = Platform::Current().DeviceId();
    Reboot();
    EXPECT_EQ(Platform::Current().DeviceId(), id);
    expectKeptAside(preferences);
    EXPECT_TRUE(
        Logged().Has("[Preferences] They cannot be read, and are kept as Preferences.json.bad", LogLevel::Error));

    for (const std::string_view name :
         {"Inventory.json", "Adverts.json", "Sessions.json", "Manifest.json", "Caching.json", "Sync.json"}) {
        SCOPED_TRACE(name);
        Quit();
        putFolder(stored(name));
        Boot();
        WaitForInput();
        Quit();
        expectKeptAside(stored(name));
        EXPECT_TRUE(Logged().Has(fmt::format("[Persistent] {} cannot be read, and is kept as {}.bad", name, name),
                                 LogLevel::Error));
        Boot();
    }
}

// A byte that changed in a member's name leaves a file that still reads, without that member: the file knows all the
// same that it did not come back as it was written, and is kept aside as it is, with one error that names it.
TEST_F(ProfileTest, EachStoredFileThatChangedOnTheDiskIsKeptAsideWithOneError) {
    Logged().AllowError("");
    // Offline, so that the cloud's copy of the profile stays out of it.
    _offline = true;
    Reboot();
    WaitForInput();
    // Each file as this release writes it: those that a short run leaves out come from the saves of a longer one.
    const Path saves = Path(BuildPaths::Tests) / "data" / "saves-1.0.0";
    for (const std::string_view name :
         {"Profile.json", "Inventory.json", "Adverts.json", "Sessions.json", "Manifest.json", "Preferences.json"}) {
        SCOPED_TRACE(name);
        const bool isPreferences = name == "Preferences.json";
        const Path file = isPreferences ? DataFolder() / name : FileNamed(name);
        const std::string named =
            isPreferences ? "[Preferences] They cannot be read, and are kept as Preferences.json.bad"
                          : fmt::format("[Persistent] {} cannot be read, and is kept as {}.bad", name, name);
        const std::string id = Platform::Current().DeviceId();
        Quit();
        const Path source = !isPreferences && _disk->IsFile(saves / name) ? saves / name : file;
        ASSERT_TRUE(_disk->IsFile(source));
        std::string damaged = Sealed(Unseal(WithoutByteOrderMark(_disk->Read(source))).Text);
        // The last letter of the first member's name.
        const std::size_t end = damaged.find("\":");
        ASSERT_NE(end, std::string::npos);
        damaged[end - 1] = char(damaged[end - 1] ^ 1);
        _disk->Write(file, damaged);
        const int errors = Logged().Count("", LogLevel::Error);

        Boot();
        WaitForInput();
        EXPECT_EQ(_disk->Read(file.string() + ".bad"), damaged);
        EXPECT_EQ(Logged().Count(named, LogLevel::Error), 1);
        EXPECT_EQ(Logged().Count("", LogLevel::Error), errors + 1);
        // Whose id is the name of its first member.
        if (!isPreferences) {
            EXPECT_EQ(Platform::Current().DeviceId(), id);
        }
        // What is written again is whole.
        Reboot();
        WaitForInput();
        EXPECT_EQ(Logged().Count("", LogLevel::Error), errors + 1);
        _disk->Remove(file.string() + ".bad");
    }
}

// What it held is lost to the game as a record of no known kind is: it is named, and the file that held it kept aside.
TEST_F(ProfileTest, ARecordFiledUnderAnotherRecordsNameMakesWayForANewOne) {
    Logged().AllowError("");
    _offline = true;
    const Path file = FileNamed(Profile::FILE_NAME);
    const std::string damaged = QuitAndRetypeTheItems("StorageProfile");
    ASSERT_FALSE(damaged.empty());

    Boot();
    WaitForInput();
    EXPECT_TRUE(Logged().Has(R"(The game does not take what it holds at "ItemProfile".)", LogLevel::Error));
    EXPECT_EQ(_disk->Read(FileNamed("Profile.json.bad")), damaged);
    EXPECT_TRUE(Get<ProfileManager>().IsPartial());
    EXPECT_EQ(Mark(), 1);
    Quit();
    EXPECT_THAT(_disk->Read(file), testing::HasSubstr(ItemsType));
}

TEST_F(ProfileTest, ARecordOfNoKnownKindIsNamedAndTheFileThatHeldItKeptAside) {
    Logged().AllowError("");
    // Offline, so that the cloud's copy, which would take the place of such a profile, stays out of it.
    _offline = true;
    const std::string damaged = QuitAndRetypeTheItems("ItemProfilf");
    ASSERT_FALSE(damaged.empty());

    Boot();
    EXPECT_TRUE(
        Logged().Has(R"([Persistent] Profile.json cannot be read, and is kept as Profile.json.bad; the rest of )"
                     R"(it is played. Its records "ItemProfile" are of no kind that the game knows.)",
                     LogLevel::Error));
    EXPECT_EQ(_disk->Read(FileNamed("Profile.json.bad")), damaged);
    EXPECT_EQ(Mark(), 1);
    EXPECT_TRUE(Get<ProfileManager>().IsPartial());
    Quit();

    Boot();
    EXPECT_EQ(Mark(), 1);
    EXPECT_FALSE(Get<ProfileManager>().IsPartial());
    EXPECT_FALSE(_disk->IsFile(FileNamed("Profile.json.bad-2")));
}

// One error, which names the file and the place in it, and quotes none of the player's profile but a few bytes.
TEST_F(ProfileTest, ADamagedProfileIsNamedInOneLineWithThePlaceOfTheDamage) {
    Logged().AllowError("");
    // Offline, so that the cloud's copy of the profile stays out of it.
    _offline = true;
    Reboot();
    std::string noise = "{\"CurrentVersion\": \"";
    noise.resize(4 << 20);
    std::uint32_t seed = 1;
    for (std::size_t i = 20; i < noise.size(); ++i) {
        seed = seed * 1664525 + 1013904223;
        noise[i] = static_cast<char>(seed >> 24);
    }
    SetMark(1);
    Get<ProfileManager>().Flush();
    const Path file = FileNamed(Profile::FILE_NAME);
    const std::string sound(Unseal(WithoutByteOrderMark(_disk->Read(file))).Text);
    const std::string typed = R"("UserSeed":)";
    struct Case {
        std::string damaged;
        std::string place;
    };
    const Case cases[] = {
        {sound.substr(0, sound.size() / 2), fmt::format("line 1, position {}", sound.size() / 2 + 1)},
        {noise, "line 1, position "},
        {std::string(sound).replace(sound.find(typed), typed.size(), typed + "[1],\"Was\":"), "'UserSeed'"},
        // As the game writes it, digest and all, with a byte that breaks its text.
        {Sealed(std::string(sound).replace(0, 1, "[")), "line 1, position "},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.place);
        Quit();
        _disk->Write(file, test.damaged);
        const int errors = Logged().Count("", LogLevel::Error) + Logged().Count("", LogLevel::Exception);
        const int named = Logged().Count("[Persistent] Profile.json cannot be read, and is kept as Profile.json.bad");
        const int placed = Logged().Count(test.place);
        StartUntilLoaded();
        EXPECT_EQ(Mark(), 0);
        EXPECT_EQ(Logged().Count("", LogLevel::Error) + Logged().Count("", LogLevel::Exception), errors + 1);
        EXPECT_EQ(Logged().Count("[Persistent] Profile.json cannot be read, and is kept as Profile.json.bad"),
                  named + 1);
        EXPECT_EQ(Logged().Count(test.place), placed + 1);
        EXPECT_LE(Logged().LongestLine(), 1024u);
        EXPECT_EQ(_disk->Read(FileNamed("Profile.json.bad")), test.damaged);
        _disk->Remove(FileNamed("Profile.json.bad"));
    }
}

TEST_F(ProfileTest, AnEmptyFileIsNamedInTheLogAndOneThatHoldsNoneOfItsKeysIsKeptAside) {
    Logged().AllowError("");
    const Path preferences = Platform::Current().DataFolder / "Preferences.json";
    const auto boot = [&](const Path& file, const std::string& text) {
        Quit();
        _disk->Write(file, text);
        Boot();
        WaitForInput();
    };
    for (const std::string_view name :
         {"Profile.json", "Inventory.json", "Adverts.json", "Manifest.json", "Sessions.json", "Caching.json"}) {
        SCOPED_TRACE(name);
        const Path file = FileNamed(name);
        boot(file, "");
        EXPECT_EQ(Logged().Count(fmt::format("[Persistent] {} is there but empty", name), LogLevel::Warning), 1);
        EXPECT_FALSE(_disk->IsFile(file.string() + ".bad")) << "nothing to keep";
        if (name != "Sessions.json") { // A list, with no keys.
            const std::string keyless = R"({"Damaged": true})";
            boot(file, keyless);
            EXPECT_EQ(_disk->IsFile(file.string() + ".bad") ? _disk->Read(file.string() + ".bad") : "", keyless);
            EXPECT_TRUE(Logged().Has(fmt::format("[Persistent] {} cannot be read, and is kept as {}.bad", name, name),
                                     LogLevel::Error));
        }
    }
    boot(preferences, "\n");
    EXPECT_TRUE(Logged().Has("[Preferences] Preferences.json is there but blank", LogLevel::Warning));
}

TEST_F(ProfileTest, TheGameStartsAndTakesInputWhicheverStoredFileIsDamaged) {
    Logged().AllowError("");
    // A level and the shop, so that the stand-ins keep their journals and the store its database too.
    Tap("PlayButton");
    WaitForState(GameStates::Core);
    Get<Game::IGameStateGateway>().EnterMeta().Forget();
    WaitForState(GameStates::Meta);
    Tap("BankTab");
    WaitFor("BankWindow");
    Quit();
    std::map<Path, std::string> sound;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataFolder())) {
        if (entry.is_regular_file()) {
            sound[entry.path()] = _disk->Read(entry.path());
        }
    }
    ASSERT_GT(sound.size(), 6u);

    const std::vector<std::function<std::string(const std::string&)>> damages = {
        // Half of what the file holds, before its digest.
        [](const std::string& text) { return text.substr(0, Unseal(text).Text.size() / 2); },
        [](const std::string&) { return std::string(); },
        [](const std::string&) { return std::string("[1, 2]"); },
        [](const std::string&) { return std::string("{\"damaged\xFF\0\x01", 13); },
    };
    // The game's own files and the stand-ins' store, as against the stand-ins' journals, are each kept aside when
    // they cannot be read.
    const std::set<std::string> kept = {"Profile.json",     "Inventory.json", "Adverts.json",
                                        "Sessions.json",    "Manifest.json",  "Caching.json",
                                        "Preferences.json", "Sync.json",      "store.sqlite"};
    // The store's journals go along with it, and are no copies of their own.
    const auto copiesOf = [&](const Path& file) {
        return std::ranges::count_if(_disk->List(file.parent_path()), [&](const Path& entry) {
            const std::string name = entry.filename().string();
            return name.starts_with(file.filename().string() + ".bad") && !name.ends_with("-wal") &&
                   !name.ends_with("-shm");
        });
    };
    for (const auto& [file, content] : sound) {
        for (std::size_t damage = 0; damage < damages.size(); ++damage) {
            SCOPED_TRACE(fmt::format("{}, damage {}", file.filename().string(), damage));
            const std::string damaged = damages[damage](content);
            for (const auto& [each, text] : sound) {
                _disk->Write(each, each == file ? damaged : text);
            }
            const auto copies = copiesOf(file);
            Boot();
            WaitForInput();
            // Without its record of pushes, the device cannot tell whether the cloud's newer copy, from the push on
            // quit whose answer was lost, is its own: the player is asked first.
            if (file.filename() == "Sync.json") {
                WaitFor("SynchroWindow");
                WaitForInput();
                Tap("Device/Keep");
                WaitFor("ConfirmWindow");
                WaitForInput();
                Step(2);
                Type("OK");
                Tap("ConfirmWindow/Confirm");
                WaitUntil([&] { return !TryFind("SynchroWindow"); });
            }
            Tap("PlayButton");
            WaitForState(GameStates::Core);
            EXPECT_EQ(copiesOf(file), copies + (kept.contains(file.filename()) && !IsBlank(damaged) ? 1 : 0));
            Quit();
        }
    }
}

} // namespace
