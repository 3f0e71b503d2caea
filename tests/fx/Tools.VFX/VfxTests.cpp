/*
 * Checks the visual effects by the pixels they leave and by the meshes and materials they share.
 * Scenes are small coloured shapes on black, so single points of the picture tell whether a sprite
 * is fitted, tinted, masked or smoothed. Tests of mesh sprites build their data with Triangle and
 * put it on screen with Show. They then compare the mesh and material pointers of several
 * renderers and watch when these are released.
 */
#include "engine/assets/Assets.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "fx/Tools.VFX/Antialiasing.h"
#include "fx/Tools.VFX/CustomSpriteRenderer.h"
#include "fx/Tools.VFX/SpriteImageRenderer.h"
#include "fx/Tools.VFX/VfxInstaller.h"
#include "tests/kit/PixelTest.h"

namespace Tools::VFX::Runtime {
namespace {

using namespace Engine;
using namespace CustomSprites;
using Common::SpriteImageRenderer;
using PostFX::Antialiasing;
using Algorithm = Antialiasing::Algorithm;

class VfxTest : public Kit::PixelTest {
protected:
    Engine::Runtime::Installers Installers() override { return {std::make_shared<VfxInstaller>()}; }

    int GreyPixels() {
        const Bitmap picture = Capture();
        int count = 0;
        for (int i = 0; i < picture.Width * picture.Height; ++i) {
            // Counts red values between 0.1 and 0.9. In a white shape on black only softened edges
            // have them, so a hard edge gives zero.
            count += std::abs(picture.At(i % picture.Width, i / picture.Width).r - 0.5f) < 0.4f;
        }
        return count;
    }

    /// The lower left half of a square of 40, and as many spare vertices as it takes.
    static std::shared_ptr<CustomSpriteInfo> Triangle(std::size_t vertices = 3, std::vector<int> indices = {0, 1, 2},
                                                      std::vector<CustomSpriteInfo::TexCoords> uv = {}) {
        std::vector<Vec3> points{{0, 0, 0}, {40, 0, 0}, {0, 40, 0}};
        // Vertices beyond the third lie at the origin and no index uses them, so the picture stays
        // the same at any size. A count of 2 cuts the last corner off, for the check of invalid
        // data.
        points.resize(vertices);
        const auto info = std::make_shared<CustomSpriteInfo>();
        info->Set(Chequer(2, {Red, White, Blue, Green}), 20, points, std::vector<Vec4>(vertices), std::move(uv),
                  std::move(indices));
        return info;
    }

    static MeshRenderer& Show(std::shared_ptr<CustomSpriteInfo> info, std::shared_ptr<Material> material,
                              bool random = false, MaskInteraction mask = MaskInteraction::None) {
        Entity& entity = Entity::Create("Custom");
        // The entity sleeps while the component is filled in, so that the component first becomes
        // active with its sprite, material, offset and mask all set.
        entity.SetActive(false);
        auto& custom = entity.AddComponent<CustomSpriteRenderer>();
        custom.SetSpriteInfo(std::move(info));
        custom.SetMaterial(std::move(material));
        custom.SetUseRandomOffset(random);
        custom.SetMaskInteraction(mask);
        entity.SetActive(true);
        return *entity.GetComponent<MeshRenderer>();
    }
};

TEST_F(VfxTest, AntialiasingSoftensASlantedEdgeInEitherWay) {
    Build(R"({"position": [50, 50, 0], "angle": 20, "scale": 3, "SpriteRenderer": {}})")
        .GetComponent<SpriteRenderer>()
        ->SetSprite(Chequer(1, {White}));
    auto& antialiasing = MainCamera().Owner().AddComponent<Antialiasing>();
    // The order passes from multisampling to the filter, to none and back to multisampling, so
    // anything that a mode leaves switched on shows up in the next round.
    for (const auto& [mode, samples] :
         {std::pair(Algorithm::MSAAx4, 4), {Algorithm::FXAA, 0}, {Algorithm::None, 0}, {Algorithm::MSAAx8, 8}}) {
        SCOPED_TRACE(EnumName(mode));
        antialiasing.SetMode(mode);
        EXPECT_EQ(Rendering::Current().MultisampleCount(), samples);
        EXPECT_EQ(MainCamera().AllowMultisampling(), samples > 0);
        // Only the filter needs the component to run, whereas multisampling is a matter of the
        // camera and the render target.
        EXPECT_EQ(antialiasing.IsEnabled(), mode == Algorithm::FXAA);
        EXPECT_EQ(GreyPixels() > 100, mode != Algorithm::None);
        // Points on both sides of the edge stay pure, so just the edge is softened. The shape is
        // slanted, and a picture turned upside down would be black at (67, 84).
        EXPECT_TRUE(Shows({{50, 50, White}, {82, 68, Black}, {67, 84, White}}));
    }
    antialiasing.DestroyImmediately();
    // The last mode was eightfold multisampling, so a hard edge here means that destroying the
    // component also takes its setting back.
    EXPECT_EQ(GreyPixels(), 0);
}

TEST_F(VfxTest, AntialiasingWithoutItsShaderSwitchesItselfOff) {
    // The shader cannot be found any more. The component must then end up disabled without leaving
    // multisampling allowed on the camera.
    Assets::RemoveLocator("built-in");
    const Entity& camera = Build(R"({"Camera": {}, "Antialiasing": {"_mode": "FXAA"}})");
    EXPECT_FALSE(camera.GetComponent<Antialiasing>()->IsEnabled());
    EXPECT_FALSE(camera.GetComponent<Camera>()->AllowMultisampling());
}

TEST_F(VfxTest, SpriteImageFitsItsRectangleAndTakesATintLate) {
    auto& image = *Build(R"({"SpriteImageRenderer": {"_offset": [50, 50], "_size": [40, 80]}})")
                       .GetComponent<SpriteImageRenderer>();
    EXPECT_TRUE(Shows({{50, 50, Black}}));
    image.SetSprite(Chequer(1, {White}));
    // The rectangle spans 30 to 70 across and 10 to 90 up. The square picture is fitted to the
    // width and centred, so it covers 30 to 70 both ways: 69 is inside and 70 outside.
    EXPECT_TRUE(Shows({{30, 30, White}, {69, 69, White}, {50, 29, Black}, {50, 70, Black}}));
    image.SetAnchor({1, 0});
    // The anchor shares out the spare room. Here there is some in height alone, so the picture
    // moves down to 10 to 50.
    EXPECT_TRUE(Shows({{30, 10, White}, {50, 50, Black}}));
    image.SetSize({80, 40});
    // Now the spare room is in the width, and an anchor of 1 puts the picture at the right, from
    // 50 to 90.
    EXPECT_TRUE(Shows({{89, 30, White}, {49, 50, Black}}));

    image.SetColor(Red);
    // Unlike sprite, anchor and size, a new colour waits for the next frame.
    EXPECT_TRUE(Shows({{89, 30, White}}));
    Step();
    EXPECT_TRUE(Shows({{89, 30, Red}}));
    image.SetPreserveAspectRatio(false);
    // Without the aspect ratio the picture fills the whole rectangle, 80 by 40.
    EXPECT_TRUE(Shows({{10, 30, Red}, {89, 69, Red}}));
}

TEST_F(VfxTest, MeshSpriteShowsItsPictureOnItsOwnMeshAndObeysMasks) {
    Show(Triangle(), std::make_shared<Material>(), false, MaskInteraction::VisibleOutsideMask);
    EXPECT_TRUE(Shows({{5, 5, Blue}, {30, 4, Green}, {4, 30, Red}, {30, 30, Black}}));
    Entity::Create("Mask").AddComponent<SpriteMask>().SetSprite(Chequer(1, {White}));
    // The mask at the origin covers (5, 5) but does not reach (30, 4), and the sprite shows only
    // outside it.
    EXPECT_TRUE(Shows({{5, 5, Black}, {30, 4, Green}}));
}

TEST_F(VfxTest, MeshSpriteDataIsChecked) {
    const std::vector<Vec2> pairs(3);
    // One texture channel may carry pairs or triples, but not both. Below that follow too few
    // vertices, an index count that is no multiple of three, and an index past the last vertex.
    EXPECT_TRUE(Triangle(3, {0, 1, 2}, {{.Uv2 = pairs}})->IsValid());
    EXPECT_FALSE(Triangle(3, {0, 1, 2}, {{.Uv2 = pairs, .Uv3 = std::vector<Vec3>(3)}})->IsValid());
    EXPECT_FALSE(Triangle(2, {0, 1, 1})->IsValid());
    EXPECT_FALSE(Triangle(3, {0, 1, 2, 0})->IsValid());
    EXPECT_FALSE(Triangle(3, {0, 1, 3})->IsValid());

    ExpectError("[CustomSpriteInfo] - invalid mesh data");
    const Entity& broken = Build(R"({"CustomSpriteRenderer": {"_spriteInfo": {"_vertices": [[0, 0, 0]]}}})");
    // Invalid data from a scene is logged and leaves the renderer without a mesh.
    EXPECT_FALSE(broken.GetComponent<MeshRenderer>()->GetMesh());
}

TEST_F(VfxTest, MeshSpritesShareMeshAndMaterialUntilTheLastIsGone) {
    const auto info = Triangle();
    const auto source = std::make_shared<Material>();
    MeshRenderer& plain = Show(info, source);
    MeshRenderer& masked = Show(info, source, false, MaskInteraction::VisibleOutsideMask);
    MeshRenderer& other = Show(Triangle(), source, false, MaskInteraction::VisibleOutsideMask);
    // The mesh is shared by those that use the same sprite info. The material goes by its source
    // and its mask setting, so the third renderer shares it although its info is another one.
    // Without a mask the source itself is used.
    EXPECT_EQ(plain.GetMesh(), masked.GetMesh());
    EXPECT_EQ(plain.GetMaterial(), source);
    EXPECT_EQ(masked.GetMaterial(), other.GetMaterial());
    EXPECT_EQ(masked.GetMaterial()->GetFloat("_StencilComp"), 5);

    const std::weak_ptr<const Mesh> mesh = plain.GetMesh();
    masked.Owner().DestroyImmediately();
    other.Owner().DestroyImmediately();
    // Two of the three are gone, but one user of the mesh is left and keeps it alive.
    EXPECT_FALSE(mesh.expired());
    plain.Owner().DestroyImmediately();
    EXPECT_TRUE(mesh.expired());
    // Just the test's own pointer is left, so no shared variant still holds on to its source.
    EXPECT_EQ(source.use_count(), 1);
}

TEST_F(VfxTest, RandomOffsetTravelsInASmallMeshAndBesideALargeOne) {
    const auto source = std::make_shared<Material>();
    // 225 vertices is the last size that carries the offset in the mesh, one entry per vertex.
    // From 226 on it goes into the renderer's properties, and the mesh channel stays empty.
    MeshRenderer& small = Show(Triangle(225), source, true);
    EXPECT_TRUE(small.GetMaterial()->HasKeyword(MaterialInstances::RandomKeyword));
    EXPECT_EQ(small.GetMesh()->Channels[2].size(), 225U);
    EXPECT_FALSE(small.Properties().Find("_RandomOffset"));

    MeshRenderer& large = Show(Triangle(226), source, true);
    EXPECT_TRUE(large.GetMesh()->Channels[2].empty());
    EXPECT_TRUE(large.Properties().Find("_RandomOffset"));
    small.SetEnabled(false);
    large.Owner().SetLocalScale(2);
    Step();
    // The properties also carry the object's transform, which follows a new scale with the next
    // frame.
    EXPECT_EQ(large.Properties().GetMatrix("_OffsetTransform")[0][0], 2);
    // At scale 2 this is the point (30, 4) of the plain triangle, which is green. The small sprite
    // is switched off so that it cannot supply the colour.
    EXPECT_TRUE(Shows({{60, 8, Green}})) << "its material carries the texture";
}

} // namespace
} // namespace Tools::VFX::Runtime
