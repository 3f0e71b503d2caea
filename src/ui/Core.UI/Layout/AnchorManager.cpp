#include "ui/Core.UI/Layout/AnchorManager.h"

namespace Core::UI {
namespace {

struct Registry {
    OrderedMap<std::string, Ref<Entity>> anchors;
};

auto& Anchors() {
    return PerRun<Registry>().anchors;
}

std::vector<std::string> NamesBeginningWith(std::string_view id) {
    std::vector<std::string> names;
    for (const auto& [name, entity] : Anchors()) {
        if (!id.empty() && name.starts_with(id)) {
            names.push_back(name);
        }
    }
    return names;
}

std::string NameFor(std::string_view id, std::optional<int> index) {
    const std::vector<std::string> matches = NamesBeginningWith(id);
    if (matches.empty()) {
        return std::string(AnchorManager::DEFAULT);
    }
    if (index) {
        const std::string exact = index == 1 ? std::string(id) : fmt::format("{}_{}", id, *index);
        if (Anchors().contains(exact)) {
            return exact;
        }
    }
    return index == 1 ? matches.front() : matches.back();
}

} // namespace

void AnchorManager::Register(const std::string& id, Ref<Entity> entity) {
    if (!id.empty()) {
        Anchors().TryAdd(id, std::move(entity));
    }
}

void AnchorManager::Unregister(const std::string& id) {
    Anchors().erase(id);
}

std::string AnchorManager::VerifyId(const std::string& id) {
    std::string name = id;
    for (std::size_t suffix = NamesBeginningWith(id).size() + 1; Anchors().contains(name); ++suffix) {
        name = fmt::format("{}_{}", id, suffix);
    }
    return name;
}

Entity* AnchorManager::GetAnchor(std::string_view id, std::optional<int> index) {
    const Ref<Entity>* anchor = Anchors().Find(NameFor(id, index));
    return anchor ? anchor->Get() : nullptr;
}

bool AnchorManager::TryGetAnchor(std::string_view id, Ref<Entity>& target) {
    target = GetAnchor(id);
    return static_cast<bool>(target);
}

void AnchorManager::Stop() {
    Anchors().clear();
}

} // namespace Core::UI
