#include "app/Core.Profile/ProfileLoader.h"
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
    void Configure(Platform& platform) override { platform.Files = _disk = std::make_shared<Kit::FailingDisk>(); }

    int Mark() { return Record<StorageProfile>().GetInt("mark"); }
    void SetMark(int mark) { Record<StorageProfile>().Set("mark", mark); }
    Path FileNamed(std::string_view name) const { return Platform::Current().PersistentDataFolder() / name; }

    /// Leaves the cloud out of it, which would bring its own copy back.
    void StartUntilLoaded() {
        Start();
        WaitUntil([&] { return Get<IProfileManager>().GetProfile() != nullptr; });
    }

    std::shared_ptr<Kit::FailingDisk> _disk;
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

TEST_F(ProfileTest, ADamagedFileIsKeptAsideAndANewGameStarts) {
    Logged().AllowError("");
    SetMark(1);
    Get<ProfileManager>().Flush();
    const Path file = FileNamed(Profile::FILE_NAME);
    const std::string sound = _disk->Read(file);

    for (const std::string& damaged : {sound.substr(0, sound.size() / 2), std::string("[1, 2]"), std::string("null"),
                                       std::string("PK\x03\x04"), std::string(100'000, '[')}) {
        SCOPED_TRACE(damaged.substr(0, 20));
        Quit();
        _disk->Write(file, damaged);

        StartUntilLoaded();
        EXPECT_EQ(Mark(), 0);
        EXPECT_EQ(_disk->Read(FileNamed(ProfileLoader::DAMAGED_FILE_NAME)), damaged);
    }
}

TEST_F(ProfileTest, ARecordFiledUnderAnotherRecordsNameMakesWayForANewOne) {
    SetMark(1);
    Get<ProfileManager>().Flush();
    const Path file = FileNamed(Profile::FILE_NAME);
    Quit();
    const std::string sound = _disk->Read(file);
    const std::string_view items = R"("__type":"ItemProfile")";
    const auto at = sound.find(items);
    ASSERT_NE(at, std::string::npos);
    _disk->Write(file, std::string(sound).replace(at, items.size(), R"("__type":"StorageProfile")"));

    Boot();
    WaitForInput();
    EXPECT_EQ(Mark(), 1);
    Quit();
    EXPECT_THAT(_disk->Read(file), testing::HasSubstr(items));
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
        [](const std::string& text) { return text.substr(0, text.size() / 2); },
        [](const std::string&) { return std::string(); },
        [](const std::string&) { return std::string("[1, 2]"); },
        [](const std::string&) { return std::string("{\"damaged\xFF\0\x01", 13); },
    };
    for (const auto& [file, content] : sound) {
        for (std::size_t damage = 0; damage < damages.size(); ++damage) {
            SCOPED_TRACE(fmt::format("{}, damage {}", file.filename().string(), damage));
            for (const auto& [each, text] : sound) {
                _disk->Write(each, each == file ? damages[damage](text) : text);
            }
            Boot();
            WaitForInput();
            Tap("PlayButton");
            WaitForState(GameStates::Core);
            Quit();
        }
    }
}

} // namespace
