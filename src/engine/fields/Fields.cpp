#include "engine/fields/Fields.h"

#include "engine/core/Text.h"

namespace Engine {

void Detail::ThrowNotStorable(std::string_view type) {
    throw JsonException("A {} cannot be stored.", type);
}

Object* Cloner::Remap(Object* original) const {
    const auto found = _copies.find(original);
    return found == _copies.end() ? original : found->second;
}

std::shared_ptr<Object> Cloner::BlankOf(const Object& original) {
    auto blank = original.GetType().Create();
    const Object& made = *blank;
    if (typeid(original) != typeid(made)) {
        throw StateError("A class derived from {} lacks ENGINE_TYPE, and cannot be copied.", made.GetType().Name());
    }
    return blank;
}

void Cloner::CopyFields(const Object& original, Object& copy) {
    Fields::Of(original).CopyTo(Fields::Of(copy), *this);
}

std::shared_ptr<Object> Cloner::Clone(const std::shared_ptr<Object>& original) {
    if (!original || original->HasOwnLifetime()) {
        return Share(Remap(original.get()));
    }
    auto copy = BlankOf(*original);
    CopyFields(*original, *copy);
    return copy;
}

void Fields::Read(const JsonReader& in) const {
    const bool inAsset = in.Assets() != nullptr;
    in.ForEachMember([&](std::string_view key, const JsonReader& value) {
        const Field* field = Find(key, inAsset);
        if (!field && inAsset && key != "__type") {
            value.Fail("Unknown key");
        }
        if (field && !value.IsNull()) {
            field->_codec->read(field->_value, value, field->_options);
        }
    });
}

void Fields::Write(JsonWriter& out) {
    if (!std::ranges::is_sorted(_fields, {}, &Field::_order)) {
        std::ranges::stable_sort(_fields, {}, &Field::_order);
    }
    for (const Field& field : _fields) {
        if (!field._assetOnly && (out.WritesNulls || !field._codec->isNull(field._value))) {
            field._codec->write(field._value, out.Key(field._key), field._options);
        }
    }
}

void Fields::CopyTo(const Fields& target, Cloner& cloner) const {
    for (std::size_t i = 0; i < _fields.size(); ++i) {
        _fields[i]._codec->copy(_fields[i]._value, At(target._fields, std::ptrdiff_t(i))._value, cloner);
    }
}

Field& Fields::Add(std::string_view key, void* value, const Detail::ErasedCodec& codec) {
    constexpr std::size_t usualCount = 12;
    _fields.reserve(usualCount);
    Field& field = _fields.emplace_back();
    field._key = key;
    field._value = value;
    field._codec = &codec;
    return field;
}

const Field* Fields::Find(std::string_view key, bool inAsset) const {
    const Field* similar = nullptr;
    for (const Field& field : _fields) {
        if (field._computed || (field._assetOnly && !inAsset)) {
            continue;
        }
        if (field._key == key) {
            return &field;
        }
        if (!inAsset && !similar && EqualsIgnoreCase(field._key, key)) {
            similar = &field;
        }
    }
    return similar;
}

} // namespace Engine
