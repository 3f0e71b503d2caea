/*
 * Checks when an atlas is served again from memory and when its file is read afresh. The fixture
 * writes a small atlas into a temporary folder and makes it loadable under "flag"; the tests then
 * rewrite or delete the JSON between loads and release calls. Weak pointers tell whether the atlas
 * object survived, and the width of its one sprite tells which contents were read.
 */
#include "tests/engine/CoreTest.h"

#include "engine/assets/Assets.h"
#include "engine/platform/Application.h"
#include "engine/render/Atlas.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"
#include "tests/kit/TemporaryFolder.h"

namespace Engine {
namespace {

class AssetsTest : public CoreTest {
protected:
    void SetUp() override {
        Start();
        WriteAtlas(40);
        Bitmap{1, 1, {255, 0, 0, 255}}.WritePng(_folder.GetPath() / "art/flag-0.png");
        Assets::AddLocator("flag", {_folder.GetPath()});
    }

    /// Always as long, so that only what the file holds tells two apart.
    void WriteAtlas(int width) const {
        // Widths need two digits for the length to stay equal: 40 and 30 do, while 100 would add a
        // byte.
        _folder.Write("art/flag.atlas.json", fmt::format(R"({{"pages": ["flag-0.png"], "sprites": {{
            "top": {{"page": 0, "rect": [0, 0, 1, 1], "size": [{}, 20], "pivot": [0, 0], "border": [0, 0, 0, 0],
                     "pixelsPerUnit": 1}}}}}})",
                                                         width));
    }

    static float WidthOfTop() { return Assets::Load<Sprite>("art/flag/top")->Size().x; }

    Kit::TemporaryFolder _folder;
};

TEST_F(AssetsTest, AnAtlasIsKeptUnusedWhileItsFileReadsTheSame) {
    EXPECT_EQ(WidthOfTop(), 40);
    // A weak pointer, since a shared one would itself keep the atlas in use.
    const std::weak_ptr<Atlas> atlas = Assets::Load<Atlas>("art/flag");
    Assets::ReleaseUnused();
    EXPECT_FALSE(atlas.expired()) << "its table of sprites holds none of them, nor their pages";
    EXPECT_EQ(WidthOfTop(), 40);
    EXPECT_EQ(Assets::Load<Atlas>("art/flag"), atlas.lock()) << "not read again";

    // Released before the rewrite, so that the change meets an atlas nobody uses; one still held
    // would keep its old contents.
    Assets::ReleaseUnused();
    WriteAtlas(30);
    EXPECT_EQ(WidthOfTop(), 30);
    EXPECT_TRUE(atlas.expired());

    const std::weak_ptr<Atlas> changed = Assets::Load<Atlas>("art/flag");
    Assets::ReleaseUnused();
    Application::Current().LowMemory.EmitGuarded();
    EXPECT_TRUE(changed.expired()) << "let go of when memory runs low";
    EXPECT_EQ(WidthOfTop(), 30);
}

TEST_F(AssetsTest, AKeptAtlasWhoseFileIsGoneFailsAsAFirstLoadWould) {
    EXPECT_EQ(WidthOfTop(), 40);
    Assets::ReleaseUnused();
    std::filesystem::remove(_folder.GetPath() / "art/flag.atlas.json");
    EXPECT_THROW(Assets::Load<Atlas>("art/flag"), AssetError);
}

TEST_F(AssetsTest, AnAtlasInUseIsNotReadAgain) {
    const std::shared_ptr<Sprite> held = Assets::Load<Sprite>("art/flag/top");
    const std::shared_ptr<Atlas> atlas = Assets::Load<Atlas>("art/flag");
    WriteAtlas(30);
    Assets::ReleaseUnused();
    EXPECT_EQ(Assets::Load<Atlas>("art/flag"), atlas) << "all that use it see the same";
}

} // namespace
} // namespace Engine
