#pragma once

#include "foundation/Core.Common/Common.h"

namespace Core {

/// A traced step. It ends when the last pointer to it goes.
class IScope {
public:
    virtual ~IScope() = default;
    virtual std::shared_ptr<IScope> StartChild(std::string_view operation) = 0;
};

/// Null where nothing is traced.
using Scope = std::shared_ptr<IScope>;

/// `const Scope step = StartChild(scope, "LoadScene");` traces the rest of the block.
inline Scope StartChild(const Scope& parent, std::string_view operation) {
    return parent ? parent->StartChild(operation) : nullptr;
}

/// A back end for tracing and error reports. The game binds none.
class IDiagnostics {
public:
    using Tags = OrderedMap<std::string, std::string>;

    virtual ~IDiagnostics() = default;

    virtual Scope StartScope(std::string_view name, std::string_view operation, std::string_view description) = 0;
    virtual void SetTag(std::string_view tag, std::string_view value) = 0;
    virtual void SetTags(const Tags& tags) = 0;
    virtual void AddBreadcrumb(std::string_view message, std::string_view category, std::string_view type,
                               const Tags& data) = 0;
};

/// For code that runs before any container. Without a back end it does nothing.
namespace DiagnosticsAPI {

std::shared_ptr<IDiagnostics>& Diagnostics();

Scope StartScope(std::string_view name, std::string_view operation, std::string_view description = {});
void SetTag(std::string_view tag, std::string_view value);
void SetTags(const IDiagnostics::Tags& tags);
void AddBreadcrumb(std::string_view message, std::string_view category, std::string_view type,
                   const IDiagnostics::Tags& data);

} // namespace DiagnosticsAPI
} // namespace Core
