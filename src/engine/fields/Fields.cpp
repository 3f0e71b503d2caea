#include "engine/fields/Fields.h"

#include "engine/core/Finally.h"
#include "engine/core/Text.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace Engine {

void Detail::ThrowNotStorable(std::string_view type) {
    throw JsonException("A {} cannot be stored.", type);
}

Object* Cloner::Remap(Object* original) const {
    Object* copy = original ? _copies.Find(original) : nullptr;
    return copy ? copy : original;
}

void Cloner::CopyMap::Set(const Object* original, Object* copy) {
    if ((_count + 1) * 2 > _slots.size()) {
        // At most half full, so that a search ends soon at a free slot.
        constexpr std::size_t first = 16;
        auto old = std::exchange(_slots, decltype(_slots)(std::max(first, _slots.size() * 2)));
        _shift = 64 - std::countr_zero(_slots.size());
        for (const auto& entry : old) {
            if (entry.first) {
                _slots[SlotOf(entry.first)] = entry;
            }
        }
    }
    auto& slot = _slots[SlotOf(original)];
    if (!slot.first) {
        slot.first = original;
        ++_count;
    }
    slot.second = copy;
}

Object* Cloner::CopyMap::Find(const Object* original) const {
    if (_slots.empty()) {
        return nullptr;
    }
    const auto& slot = _slots[SlotOf(original)];
    return slot.first ? slot.second : nullptr;
}

std::size_t Cloner::CopyMap::SlotOf(const Object* original) const {
    // Fibonacci hashing: the top bits of the product mix all the bits of the address.
    constexpr std::uint64_t golden = 0x9E3779B97F4A7C15;
    const std::size_t mask = _slots.size() - 1;
    std::size_t slot = std::size_t((std::uint64_t(reinterpret_cast<std::uintptr_t>(original)) * golden) >> _shift);
    while (_slots[slot].first && _slots[slot].first != original) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

std::shared_ptr<Object> Cloner::BlankOf(const Object& original) {
    auto blank = original.GetType().Create();
    const Object& made = *blank;
    if (typeid(original) != typeid(made)) {
        throw StateError("A class derived from {} lacks ENGINE_TYPE, and cannot be copied.", made.GetType().Name());
    }
    return blank;
}

namespace {

/// The tables that copies fill, one for each depth of nesting, so that copying an object builds none anew. Shared by
/// every cloner of the thread, since a copy may start another one inside it.
struct Tables {
    std::vector<std::unique_ptr<Fields>> byDepth;
    std::size_t depth = 0;
};

thread_local Tables tables;

} // namespace

void Cloner::CopyFields(const Object& original, Object& copy) {
    // Fields are matched by their places in the object, or else by their order, and only two objects of one class share
    // either. The class's size then bounds the bytes that both have.
    if (typeid(original) != typeid(copy)) {
        throw StateError("A {} cannot be copied into a {}.", original.GetType().Name(), copy.GetType().Name());
    }
    CopyDescribed(
        {&original, &copy, dynamic_cast<const void*>(&original), dynamic_cast<void*>(&copy), original.GetType().Size()},
        [](const void* value, Fields& table) {
            const_cast<Object*>(static_cast<const Object*>(value))->Describe(table);
        });
}

void Cloner::CopyDescribed(const Pair& pair, Describer describe) {
    if (tables.depth == tables.byDepth.size()) {
        tables.byDepth.push_back(std::make_unique<Fields>());
    }
    // By reference to the table itself: nested copies may add depths and so move the list.
    Fields& from = *tables.byDepth[tables.depth];
    from._fields.clear();
    describe(pair.from, from);
    ++tables.depth;
    const Finally back([] { --tables.depth; });
    if (from.Within(pair.fromStart, pair.size)) {
        from.CopyShifted(static_cast<const char*>(pair.toStart) - static_cast<const char*>(pair.fromStart), *this);
    } else {
        // A field held elsewhere, such as a computed one: the copy must say where its own are.
        Fields to;
        describe(pair.to, to);
        from.CopyTo(to, *this);
    }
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

bool Fields::Within(const void* start, std::size_t size) const {
    const auto begin = reinterpret_cast<std::uintptr_t>(start);
    return std::ranges::all_of(
        _fields, [&](const Field& field) { return reinterpret_cast<std::uintptr_t>(field._value) - begin < size; });
}

void Fields::CopyShifted(std::ptrdiff_t distance, Cloner& cloner) const {
    for (const Field& field : _fields) {
        field._codec->copy(field._value, static_cast<char*>(field._value) + distance, cloner);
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
