#include "engine/text/TextInstaller.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/text/WorldLabel.h"

namespace Engine {

void TextInstaller::RegisterTypes(TypeRegistry& types) {
    types.Add<Font, WorldLabel>();
}

} // namespace Engine
