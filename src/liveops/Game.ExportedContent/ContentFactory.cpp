/*
 * Builds the record and the model of a campaign from the classes that its configuration names,
 * fills in their fields and injects them. The installer binds this factory in the container,
 * together with a sprite atlas provider that lives on an entity of its own.
 */
#include "liveops/Game.ExportedContent/ContentFactory.h"

namespace Game::ExportedContent {

std::shared_ptr<ContentRecord> ContentFactory::Create(const Campaign& campaign, const ContentConfig& config) const {
    auto record = std::dynamic_pointer_cast<ContentRecord>(config.RecordType().Create());
    // Fails if the configuration names a class that is not a ContentRecord.
    Require(record)._id = campaign.ID;
    _container->InjectInto(*record);
    return record;
}

std::shared_ptr<IContentModel> ContentFactory::Create(const Campaign& campaign, std::shared_ptr<ContentConfig> config,
                                                      std::shared_ptr<ContentRecord> record) const {
    auto model = std::dynamic_pointer_cast<ContentModel>(Require(config).ModelType().Create());
    Require(model)._campaign = campaign;
    // Read before the next line moves the configuration away.
    model->_isEternal = config->Eternal;
    model->_config = std::move(config);
    model->_record = std::move(record);
    _container->InjectInto(*model);
    return model;
}

void ContentInstaller::Install(Container& container) {
    container.BindInstance(Share(&Entity::Create("SpriteAtlasProvider").AddComponent<SpriteAtlasProvider>()));
    container.Bind<ContentFactory>();
}

} // namespace Game::ExportedContent
