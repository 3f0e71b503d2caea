#pragma once

#include "engine/platform/Platform.h"
#include "ui/Core.UI/Screen/SafeArea.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <vector>

namespace Kit {

/// A screen that a test is run on: its size in pixels, the notch at its top, the device's language, and whether an
/// advert banner takes a strip at its foot, as it does for a player who has played a while.
struct ScreenShape {
    const char* Name;
    Engine::Vec2i Size;
    int Notch;
    const char* Language;
    bool Banner = false;

    /// A twelfth of the screen's height, about what a phone's banner takes.
    int BannerHeight() const { return Banner ? Size.y / 12 : 0; }

    void ApplyTo(Engine::Platform& platform) const {
        platform.Screen.Size = Size;
        platform.Screen.TopInset = Notch;
        platform.Language = Language;
    }

    /// Before the first frame: the banner's strip, where there is one, is kept from the safe area.
    void RegisterBanner() const {
        if (Banner) {
            Core::UI::SafeArea::RegisterUnsafeArea("banner", Core::AnchorPosition::BottomCenter, BannerHeight());
        }
    }
};

/// A test of `Base` that runs once for each shape it is given.
template <class Base>
class OnEachShape : public Base, public testing::WithParamInterface<ScreenShape> {
protected:
    void Configure(Engine::Platform& platform) override {
        Base::Configure(platform);
        this->GetParam().ApplyTo(platform);
    }
    void BeforeFirstFrame() override {
        Base::BeforeFirstFrame();
        this->GetParam().RegisterBanner();
    }
};

/// The phone and the tall phone, each in English and in Arabic, followed by the shapes that a suite adds for itself.
inline std::vector<ScreenShape> PhonesBothWaysAnd(std::initializer_list<ScreenShape> more) {
    std::vector<ScreenShape> shapes{{"Phone", {540, 960}, 0, "en"},
                                    {"PhoneArabic", {540, 960}, 0, "ar"},
                                    {"Tall", {540, 1260}, 0, "en"},
                                    {"TallArabic", {540, 1260}, 0, "ar"}};
    shapes.insert(shapes.end(), more);
    return shapes;
}

/// The shapes that the look tests take: each phone both ways, a narrow phone with a notch and a tablet, and each of
/// them again under the advert banner of a player who has played a while.
inline std::vector<ScreenShape> LookShapes() {
    return PhonesBothWaysAnd(
        {ScreenShape{"Tablet", {720, 960}, 0, "en"}, ScreenShape{"TabletArabic", {720, 960}, 0, "ar"},
         ScreenShape{"Narrow", {411, 960}, 44, "en"}, ScreenShape{"NarrowArabic", {411, 960}, 44, "ar"},
         ScreenShape{"PhoneBanner", {540, 960}, 0, "en", true},
         ScreenShape{"PhoneBannerArabic", {540, 960}, 0, "ar", true},
         ScreenShape{"TallBanner", {540, 1260}, 0, "en", true}, ScreenShape{"NarrowBanner", {411, 960}, 44, "en", true},
         ScreenShape{"TabletBanner", {720, 960}, 0, "en", true}});
}

/// The look shapes under the advert banner.
inline std::vector<ScreenShape> BannerLookShapes() {
    std::vector<ScreenShape> shapes;
    for (const ScreenShape& shape : LookShapes()) {
        if (shape.Banner) {
            shapes.push_back(shape);
        }
    }
    return shapes;
}

inline void PrintTo(const ScreenShape& shape, std::ostream* out) {
    *out << shape.Name;
}

} // namespace Kit
