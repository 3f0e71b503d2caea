#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core {

/// A cloud database of named documents in collections. Every call answers on a later frame, or fails.
class IDocumentDatabase {
public:
    using Document = OrderedMap<std::string, std::string>;

    virtual ~IDocumentDatabase() = default;

    /// None when there is no such document.
    virtual Task<std::optional<Document>> Get(std::string collection, std::string id) = 0;
    /// By id.
    virtual Task<OrderedMap<std::string, Document>> GetAll(std::string collection) = 0;
    /// Afterwards the document holds exactly these fields.
    virtual Task<> Set(std::string collection, std::string id, Document fields) = 0;
    virtual Task<> Delete(std::string collection, std::string id) = 0;
};

} // namespace Core
