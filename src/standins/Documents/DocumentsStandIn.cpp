#include "standins/Documents/DocumentsStandIn.h"

#include "editor/Game.CoreKernel.LevelToolkit.Firebase/LevelFirebaseServer.h"
#include "foundation/Core.Json/Json.h"
#include "kernel/Game.CoreKernel.Gameplay/LevelsContainer.h"

namespace StandIns {
namespace {

using namespace Game::LevelEditor;
using namespace Game::CoreKernel::TintroveCore;
using Document = IDocumentDatabase::Document;

constexpr std::string_view OwnSection = "documents";
constexpr std::string_view SeededKey = "seeded";

std::string SectionOf(const std::string& collection) {
    return fmt::format("{}/{}", OwnSection, collection);
}

Document Parse(const std::string& text) {
    return Json::Deserialize<Document>(text).value_or(Document());
}

} // namespace

Task<std::optional<Document>> DocumentsStandIn::Get(std::string collection, std::string id) {
    co_await Connect();
    const auto text = Store().Get(SectionOf(collection), id);
    co_return text ? std::optional(Parse(*text)) : std::nullopt;
}

Task<OrderedMap<std::string, Document>> DocumentsStandIn::GetAll(std::string collection) {
    co_await Connect();
    OrderedMap<std::string, Document> documents;
    for (const auto& [id, text] : Store().List(SectionOf(collection))) {
        documents.Set(id, Parse(text));
    }
    co_return documents;
}

Task<> DocumentsStandIn::Set(std::string collection, std::string id, Document fields) {
    co_await Connect();
    Write(collection, id, fields);
}

Task<> DocumentsStandIn::Delete(std::string collection, std::string id) {
    co_await Connect();
    Store().Remove(SectionOf(collection), id);
}

Task<> DocumentsStandIn::Connect() {
    co_await Reply();
    if (!IsAvailable()) {
        throw Error("The document database cannot be reached.");
    }
    if (!Store().Get(OwnSection, SeededKey)) {
        Seed();
        Store().Set(OwnSection, SeededKey, "");
    }
}

void DocumentsStandIn::Write(const std::string& collection, const std::string& id, const Document& fields) {
    Store().Set(SectionOf(collection), id, Json::Serialize(fields));
}

void DocumentsStandIn::Seed() {
    using Server = LevelFirebaseServer;
    Document groups;
    for (const auto& group : Assets::Load<LevelsContainer>(LevelsContainer::DefaultAddress)->GetGroups()) {
        groups.Set(group->GroupId(), "");
        for (int index = 0; index < group->TotalLevels(); ++index) {
            const auto info = std::static_pointer_cast<LevelInfo>(group->GetLevel(index));
            const LevelToolkit level{.Data = JsonValue::Parse(info->LevelDataReference().Load()->Text)};
            const LevelPlace place{group->GroupId(), std::to_string(index + 1)};
            Write(Server::CollectionName, Server::GetDocumentName(place),
                  {{Server::Data, Server::RecordOf(level, place)}});
        }
    }
    Write(Server::CollectionName, Server::GroupsName, groups);
}

} // namespace StandIns
