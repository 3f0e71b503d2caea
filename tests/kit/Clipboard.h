#pragma once

#include "engine/platform/Platform.h"

#include <string>

namespace Kit {

/// Keeps what the game copies to the clipboard while it lives, in place of the device's clipboard.
class Clipboard final {
public:
    Clipboard() : _original(Engine::Platform::Current().WriteClipboard) {
        Engine::Platform::Current().WriteClipboard = [this](const std::string& text) { Copied = text; };
    }
    ~Clipboard() { Engine::Platform::Current().WriteClipboard = _original; }
    Clipboard(const Clipboard&) = delete;
    Clipboard& operator=(const Clipboard&) = delete;

    std::string Copied;

private:
    decltype(Engine::Platform::WriteClipboard) _original;
};

} // namespace Kit
