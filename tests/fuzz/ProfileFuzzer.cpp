// Any text is either refused with an error, or makes a profile that can be written and read again.

#include "foundation/Core.Json/Json.h"
#include "interfaces/Core.Interface.Profile/Profile.h"
#include "main/game/GameInstallers.h"

using namespace Core;

namespace {

/// Makes the classes of the game known, and starts nothing.
class TypesOnly final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override {
        for (const auto& installer : Game::GameInstallers()) {
            installer->RegisterTypes(types);
        }
    }
};

Runtime* StartRuntime() {
    auto* runtime = new Runtime(Platform());
    runtime->Install({std::make_shared<TypesOnly>()}, {});
    return runtime;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    [[maybe_unused]] static const Runtime* runtime = StartRuntime();
    std::shared_ptr<Profile> profile;
    try {
        profile = Json::Deserialize<Profile>({reinterpret_cast<const char*>(bytes), size});
    } catch (const Error&) {
        return 0;
    }
    Json::Deserialize<Profile>(Json::Serialize(profile));
    return 0;
}
