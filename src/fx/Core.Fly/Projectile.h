#pragma once

#include "economy/Core.Items/ItemConfig.h"
#include "foundation/Core.Common/Range.h"

namespace Core::Fly {

/// What flies for an item.
class IProjectile {
public:
    virtual ~IProjectile() = default;

    /// How many copies may fly for one pack.
    virtual RangeInt Limit() const = 0;
    virtual const TemplateReference& Projectile() const = 0;
    /// Whether it serves the item with this GUID.
    virtual bool Check(std::string_view key) const = 0;
};

class ProjectileEntry : public Object, public IProjectile {
    ENGINE_TYPE(ProjectileEntry, Object)

    void Describe(Fields& field) override;

    RangeInt Limit() const override { return {_limitMin, _limitMax}; }
    const TemplateReference& Projectile() const override { return _projectile; }

private:
    int _limitMin = 1;
    int _limitMax = 1;
    TemplateReference _projectile;
};

class ProjectileItem : public ProjectileEntry {
    ENGINE_TYPE(ProjectileItem, ProjectileEntry)

    void Describe(Fields& field) override;
    bool Check(std::string_view key) const override { return _itemReference.Guid() == key; }

private:
    Items::ItemReference _itemReference;
};

/// Has a second look and limit, for a pack of unlimited time.
class ProjectileUnlimitedItem final : public ProjectileItem {
    ENGINE_TYPE(ProjectileUnlimitedItem, ProjectileItem)

    void Describe(Fields& field) override;

    RangeInt UnlimitedLimit() const { return {_unlimitedLimitMin, _unlimitedLimitMax}; }
    const TemplateReference& Unlimited() const { return _unlimited; }

private:
    int _unlimitedLimitMin = 1;
    int _unlimitedLimitMax = 1;
    TemplateReference _unlimited;
};

/// Serves every item of a catalogue.
class ProjectileItemGroup final : public ProjectileEntry {
    ENGINE_TYPE(ProjectileItemGroup, ProjectileEntry)

    void Describe(Fields& field) override;
    bool Check(std::string_view key) const override;

private:
    std::shared_ptr<Items::ItemConfig> _itemConfig;
};

} // namespace Core::Fly
