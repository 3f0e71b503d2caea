#pragma once

#include "engine/core/Object.h"
#include "engine/json/JsonValue.h"

#include <functional>
#include <optional>
#include <vector>

namespace Engine {

enum class JsonKind { Null, Boolean, Integer, Float, String, Array, Object };

/// What an asset file can refer to. Without one, a text is read as stored or remote data, which can refer to nothing.
class AssetContext {
public:
    using Test = bool (*)(const Object&);

    virtual ~AssetContext() = default;

    virtual std::shared_ptr<Object> LoadAsset(std::string_view address) = 0;
    /// The addresses directly inside `folder`, sorted.
    virtual std::vector<std::string> ListAssets(std::string_view folder) = 0;
    /// The entity at `path` in the template being read, or the first of its components that passes `test`.
    virtual Object* FindInTemplate(std::string_view path, Test test) = 0;
    /// The nearest component that passes `test`, on the entity being read or above it.
    virtual Object* FindAbove(const std::function<bool(Object&)>& test) = 0;
};

/// A place in a JSON tree. It knows its path, so every complaint names the place. It must not outlive the tree, nor
/// the reader it was taken from.
class JsonReader {
public:
    explicit JsonReader(const boost::json::value& root, AssetContext* assets = nullptr, std::string_view name = {});
    explicit JsonReader(const JsonValue& root) : JsonReader(root.Tree()) {}

    /// Null unless an asset is being read.
    AssetContext* Assets() const { return _assets; }

    JsonKind Kind() const;
    bool IsNull() const { return Kind() == JsonKind::Null; }
    const boost::json::value& Tree() const { return *_value; }
    JsonValue Copy() const;

    // Stored data is read leniently: a number may stand in a string, and the other way round.
    bool Bool() const;
    std::int64_t Integer(std::int64_t min = INT64_MIN, std::int64_t max = INT64_MAX) const;
    double Number() const;
    std::string String() const;

    /// The number of an array's elements.
    std::size_t Size() const;
    JsonReader operator[](std::size_t index) const;
    /// In an asset, the element "folder/*" stands for every address in that folder.
    void ForEachElement(const std::function<void(const JsonReader&)>& visit) const;

    /// None when the object has no such member.
    std::optional<JsonReader> Find(std::string_view key) const;
    void ForEachMember(const std::function<void(std::string_view, const JsonReader&)>& visit) const;

    std::string Path() const;
    [[noreturn]] void Fail(std::string_view message) const;

private:
    JsonReader(const JsonReader& parent, const boost::json::value& value, std::string_view key, std::ptrdiff_t index);
    void Expect(JsonKind kind) const;

    const boost::json::value* _value;
    AssetContext* _assets;
    const JsonReader* _parent = nullptr;
    std::string_view _key;
    std::ptrdiff_t _index = -1;
};

std::string_view JsonKindName(JsonKind kind);

} // namespace Engine
