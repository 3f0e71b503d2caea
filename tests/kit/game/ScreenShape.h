#pragma once

#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

#include <ostream>

namespace Kit {

/// A screen that a test is run on: its size in pixels, the notch at its top and the device's language.
struct ScreenShape {
    const char* Name;
    Engine::Vec2i Size;
    int Notch;
    const char* Language;

    void ApplyTo(Engine::Platform& platform) const {
        platform.Screen.Size = Size;
        platform.Screen.TopInset = Notch;
        platform.Language = Language;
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
};

inline void PrintTo(const ScreenShape& shape, std::ostream* out) {
    *out << shape.Name;
}

} // namespace Kit
