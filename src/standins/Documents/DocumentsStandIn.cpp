#include "standins/Documents/DocumentsStandIn.h"

#include "editor/Game.CoreKernel.LevelToolkit.Firebase/LevelFirebaseServer.h"
#include "engine/core/Sealed.h"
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

} // namespace

DocumentsStandIn::Document DocumentsStandIn::Read(const std::string& collection, const std::string& id,
                                                  const std::string& text) {
    // One that was written before documents carried their digest is read as before.
    const Unsealed read = Unseal(text);
    // Stays empty both for a broken seal and for JSON that does not parse, so the two end in the
    // same way below.
    std::optional<Document> document;
    if (read.Seal != Seal::Broken) {
        try {
            document = Json::Deserialize<Document>(read.Text);
        } catch (const Error&) {
            // It is damaged.
        }
    }
    if (document) {
        return *document;
    }
    // Read as empty, a list of groups would be written back without the groups that it held: the request fails, and
    // the document is kept aside as it is, once, where no later write goes over it.
    const std::string aside = SectionOf(collection) + ".bad";
    // For a collection "levels", the copy goes to the section "documents/levels.bad" under the
    // same id. While it is there, further failures to read this id are neither copied nor logged,
    // but still throw.
    if (!Store().Get(aside, id)) {
        Store().Set(aside, id, text);
        Log::Error("[Documents] {}/{} cannot be read, and is kept in {}. {}", collection, id, aside,
                   read.Seal == Seal::Broken ? "It is not as it was written." : "It is no document.");
    }
    throw Error(fmt::format("The document {}/{} cannot be read.", collection, id));
}

Task<std::optional<Document>> DocumentsStandIn::Get(std::string collection, std::string id) {
    co_await Connect();
    const auto text = Store().Get(SectionOf(collection), id);
    co_return text ? std::optional(Read(collection, id, *text)) : std::nullopt;
}

Task<OrderedMap<std::string, Document>> DocumentsStandIn::GetAll(std::string collection) {
    co_await Connect();
    OrderedMap<std::string, Document> documents;
    for (const auto& [id, text] : Store().List(SectionOf(collection))) {
        // A single document that cannot be read fails the whole request, rather than be missing
        // from the result unnoticed.
        documents.Set(id, Read(collection, id, text));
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
    // The mark is set only after `Seed` has returned, so seeding that throws is tried again at the
    // next request. It does not depend on the documents themselves, so shipped levels that are
    // deleted later do not come back.
    if (!Store().Get(OwnSection, SeededKey)) {
        Seed();
        Store().Set(OwnSection, SeededKey, "");
    }
}

void DocumentsStandIn::Write(const std::string& collection, const std::string& id, const Document& fields) {
    Store().Set(SectionOf(collection), id, Sealed(Json::Serialize(fields)));
}

void DocumentsStandIn::Seed() {
    using Server = LevelFirebaseServer;
    Document groups;
    for (const auto& group : Assets::Load<LevelsContainer>(LevelsContainer::DefaultAddress)->GetGroups()) {
        groups.Set(group->GroupId(), "");
        for (int index = 0; index < group->TotalLevels(); ++index) {
            const auto info = std::static_pointer_cast<LevelInfo>(group->GetLevel(index));
            const LevelToolkit level{.Data = JsonValue::Parse(info->LevelDataReference().Load()->Text)};
            // Places count from 1 and the container from 0: the level at index 0 gets the place
            // "1".
            const LevelPlace place{group->GroupId(), std::to_string(index + 1)};
            Write(Server::CollectionName, Server::GetDocumentName(place),
                  {{Server::Data, Server::RecordOf(level, place)}});
        }
    }
    // One document has a field for each group, named by its id, so it is complete only after the
    // loop.
    Write(Server::CollectionName, Server::GroupsName, groups);
}

} // namespace StandIns
