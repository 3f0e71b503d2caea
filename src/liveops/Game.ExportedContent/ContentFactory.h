#pragma once

#include "liveops/Game.ExportedContent/ContentModel.h"

namespace Game::ExportedContent {

/// Makes and injects the record and the model that a pack's configuration names.
class ContentFactory final : public Object {
public:
    void Inject(Injector& in) override { in(_container); }

    std::shared_ptr<ContentRecord> Create(const Campaign& campaign, const ContentConfig& config) const;
    std::shared_ptr<IContentModel> Create(const Campaign& campaign, std::shared_ptr<ContentConfig> config,
                                          std::shared_ptr<ContentRecord> record) const;

private:
    Ref<Container> _container;
};

class ContentInstaller final : public Installer {
public:
    void Install(Container& container) override;
};

} // namespace Game::ExportedContent
