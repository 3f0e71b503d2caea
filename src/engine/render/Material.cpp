#include "engine/render/Material.h"

namespace Engine {

std::shared_ptr<Material> Material::Clone() const {
    auto copy = std::make_shared<Material>(_shader);
    static_cast<MaterialProperties&>(*copy) = *this;
    copy->_blend = _blend;
    copy->_instanced = _instanced;
    copy->_keywords = _keywords;
    return copy;
}

bool Material::HasKeyword(std::string_view keyword) const {
    return std::ranges::find(_keywords, keyword) != _keywords.end();
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    std::erase(_keywords, keyword);
    if (enabled) {
        _keywords.emplace_back(keyword);
    }
}

} // namespace Engine
