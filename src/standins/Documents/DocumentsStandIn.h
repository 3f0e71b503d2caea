#pragma once

#include "interfaces/Core.Interface.Documents/IDocumentDatabase.h"
#include "standins/Common/StandIn.h"

namespace StandIns {

/// The cloud's document database. The first request fills it with the shipped levels, as the level editor stores them.
class DocumentsStandIn final : public StandIn, public IDocumentDatabase {
public:
    Task<std::optional<Document>> Get(std::string collection, std::string id) override;
    Task<OrderedMap<std::string, Document>> GetAll(std::string collection) override;
    Task<> Set(std::string collection, std::string id, Document fields) override;
    Task<> Delete(std::string collection, std::string id) override;

private:
    /// Throws when the database cannot be reached.
    Task<> Connect();
    void Write(const std::string& collection, const std::string& id, const Document& fields);
    /// The document that `text` holds, as `Write` stored it. Throws for one that changed since, or does not read.
    Document Read(const std::string& collection, const std::string& id, const std::string& text);
    void Seed();
};

class DocumentsStandInInstaller final : public Installer {
public:
    void Install(Container& container) override { container.Bind<DocumentsStandIn>(); }
};

} // namespace StandIns
