#pragma once

#include "foundation/Core.Cache/CacheJournal.h"

namespace Core {

/// Keeps downloaded content from staying on the device for ever. It downloads nothing itself.
class CacheManager final : public Object, public ILateTickable {
public:
    void OnInjected() override;
    void LateTick() override;

    void Cache(const std::shared_ptr<CacheEntry>& entry) { _journal.Add(entry); }
    void Purge(std::string_view key) { _journal.Purge(key); }

    /// Null when there is no entry, or it is of another kind.
    template <class T>
    std::shared_ptr<T> Get(std::string_view key) const {
        return std::dynamic_pointer_cast<T>(_journal.Get(key));
    }

private:
    void Load();
    Task<> Observe();

    CacheJournal _journal;
};

class CacheInstaller final : public Installer {
public:
    void RegisterTypes(TypeRegistry& types) override;
    void Install(Container& container) override;
};

} // namespace Core
