#pragma once

#include "board/Game.CoreKernel.AnimationsGraph/IGraphModel.h"
#include "kernel/Game.CoreKernel.Processors/ILevelObject.h"

namespace Game::CoreKernel::TintroveCore {

/// Base of what stands on the board or is handed to the rules. Whoever still shows one that has left shares it.
class ObjectModel : public Object, public ILevelItemObject, public IGraphModel {
    ENGINE_TYPE(ObjectModel, Object)

    /// -1 for what exists only to be processed.
    int ID() const override { return -1; }
};

/// An object made from a record, with the mechanics that sit on it.
template <class TData, class TFeature>
class ObjectModelOf : public ObjectModel {
public:
    int ID() const final { return _data->ID(); }
    TData& Data() const { return *_data; }

    const OrderedSet<std::shared_ptr<TFeature>>& Features() const { return _features; }
    // False when nothing changed.
    bool AddFeature(std::shared_ptr<TFeature> feature) { return _features.insert(std::move(feature)); }
    bool RemoveFeature(std::shared_ptr<TFeature> feature) { return _features.erase(std::move(feature)); }

    /// `T` is a class or a role.
    template <class T>
    bool HasFeature() const {
        return GetFeature<T>() != nullptr;
    }

    /// Of exactly this class.
    bool HasFeature(const TypeInfo& type) const {
        return std::ranges::any_of(_features,
                                   [&](const auto& feature) { return AsObject(feature.get())->GetType() == type; });
    }

    /// The first that is a `T`, or null.
    template <class T>
    std::shared_ptr<T> GetFeature() const {
        for (const auto& feature : _features) {
            if (auto found = std::dynamic_pointer_cast<T>(feature)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<std::shared_ptr<T>> GetFeatures() const {
        std::vector<std::shared_ptr<T>> all;
        for (const auto& feature : _features) {
            if (auto found = std::dynamic_pointer_cast<T>(feature)) {
                all.push_back(std::move(found));
            }
        }
        return all;
    }

protected:
    explicit ObjectModelOf(std::shared_ptr<TData> data) : _data(std::move(data)) {}

private:
    std::shared_ptr<TData> _data;
    OrderedSet<std::shared_ptr<TFeature>> _features;
};

} // namespace Game::CoreKernel::TintroveCore
