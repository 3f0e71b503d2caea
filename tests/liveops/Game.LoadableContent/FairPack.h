/*
 * Gives tests a small but complete content type and the fixture that runs it. FairConfig is read
 * from the pack's JSON and names the profile, record and model types that go with it. A tap
 * reaches FairModel, which passes it to its record, where the count is kept and described for
 * storage. FairTest registers these types at start-up; a test then supplies the pack's files,
 * announces a campaign and waits for the model to appear.
 */
#pragma once

#include "liveops/Game.LoadableContent/LCManager.h"
#include "tests/kit/game/ServicesTest.h"

// A sample pack type, "Fair": a widget on the map that counts its taps, with a text and a sound.
namespace Game::LoadableContent {

class FairRecord final : public LCRecord {
    ENGINE_TYPE(FairRecord, LCRecord)

    using LCRecord::LCRecord;

    void Describe(Fields& field) override {
        field("Visits", _visits);
        Super::Describe(field);
    }

    int Visits() const { return _visits; }
    void Visit() { Set(_visits, _visits + 1); }

private:
    int _visits = 0;
};

class FairProfile final : public LCProfileOf<FairRecord> {
    ENGINE_TYPE(FairProfile, LCProfileOf<FairRecord>)

    void Describe(Fields& field) override { field("Records", Records); }
};

class FairConfig final : public LCConfig {
    ENGINE_TYPE(FairConfig, LCConfig)

    void Describe(Fields& field) override {
        // This key must match "_widget" in the JSON that PackFiles writes; the other keys there
        // are left to the base class.
        field("_widget", Widget);
        Super::Describe(field);
    }

    const TypeInfo& ProfileType() const override { return TypeOf<FairProfile>(); }
    const TypeInfo& RecordType() const override { return TypeOf<FairRecord>(); }
    // Only declared here, because FairModel takes FairConfig as a template argument and so is
    // defined further down.
    const TypeInfo& ModelType() const override;

    TemplateReference Widget;
};

class FairModel final : public LCModel<FairConfig, FairRecord>, public IContentWidgetHandler {
    ENGINE_TYPE(FairModel, LCModel<FairConfig, FairRecord>)

    UI::Injections GetInjections(std::string_view) override {
        // Each call builds a new widget model, and the string argument is ignored.
        return {std::make_shared<LCWidgetModel>(*this, Config().Widget.Guid(), "left")};
    }

    void Click() override { Record().Visit(); }
};

// Inline, since several test sources may include this header.
inline const TypeInfo& FairConfig::ModelType() const {
    return TypeOf<FairModel>();
}

class FairTest : public Kit::ServicesTest {
public:
    using Files = std::map<std::string, std::string>;

    // The closing slash matters: names are appended directly, and "~/" is replaced slash included,
    // so "~/Texts" becomes this folder followed by "Texts".
    static inline const std::string Folder = "Assets/RemoteAssets/LoadableContent/Fair/summer/";

    // The title changes only en.txt, so two calls with different titles give packs that differ in
    // that one text.
    static Files PackFiles(std::string_view title = "Summer Fair") {
        const auto file = [](std::string_view text) { return Replace(std::string(text), "~/", Folder); };
        return {{Folder + "Configs/FairConfig.asset.json", file(R"({"__type": "FairConfig",
                     "_widget": "~/templates/FairWidget", "_localizationConfig": "~/Texts", "_audioConfig": "~/Sounds"})")},
                {Folder + "templates/FairWidget.json", R"({"extends": "templates/liveops/ContentWidget"})"},
                {Folder + "Texts.json",
                 file(R"({"__type": "LocalizationConfig", "Localizations": [{"Locale": "EN", "Asset": "~/en"}]})")},
                {Folder + "en.txt", fmt::format("fair.title = {}\n", title)},
                {Folder + "Sounds.json", R"({"__type": "AudioConfig", "_sounds": ["audio/ui/coin"]})"}};
    }

    /// As if it had come with the game.
    void InstallPack() {
        for (const auto& [path, text] : PackFiles()) {
            WriteAsset(path, text);
        }
    }

    /// It has an hour left.
    static Campaign Fair(std::string id = "june", int version = 1) {
        // Counted from the clock at the moment of the call; both end times get this same value.
        const std::int64_t end = TimeMachine::NowUnixSeconds() + 3600;
        return {.ID = std::move(id),
                .Type = "Fair",
                .Content = "summer",
                .Generation = 1,
                .Version = version,
                .Distribution = {.MainTill = end, .Till = end}};
    }

    void Announce(std::vector<Campaign> campaigns) { Get<Tovarin::TovarinManager>().SetManifest({campaigns}); }
    // Null while no such model runs, which is what WaitForModel polls for.
    std::shared_ptr<FairModel> Running() { return Get<LCManager>().GetModel<FairModel>(); }

    std::shared_ptr<FairModel> WaitForModel() {
        WaitUntil([&] { return Running() != nullptr; });
        return Running();
    }

    std::string Title() { return Get<Localization::ILocalizationManager>().Localize("fair.title"); }

protected:
    Runtime::Installers Installers() override {
        struct FairInstaller final : Installer {
            void RegisterTypes(TypeRegistry& types) override {
                types.Add<FairConfig>();
                types.AddPolymorphs<FairProfile>();
            }

            void Install(Container& container) override {
                // Type and generation are the ones that Fair() puts in its campaigns, so change
                // them together.
                container.Resolve<LCSettings>()->Add({.Type = "Fair", .Generation = 1});
            }
        };

        Runtime::Installers all = ServicesTest::Installers();
        all.push_back(std::make_shared<FairInstaller>());
        return all;
    }
};

} // namespace Game::LoadableContent
