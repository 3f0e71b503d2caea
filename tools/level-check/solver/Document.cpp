#include "tools/level-check/solver/Document.h"

#include "engine/core/Finally.h"
#include "engine/core/Text.h"
#include "engine/json/JsonReader.h"

#include <boost/json/basic_parser_impl.hpp>
#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <span>

namespace LevelCheck {

using namespace Engine;

namespace {

/// How much of a key or a name from the file a fault quotes.
constexpr std::size_t LongestQuote = 64;
/// Of the places that share one fault, how many are named before the rest are counted.
constexpr std::size_t PlacesOfAKind = 3;
/// How many entries a verdict lists in all before it counts the rest.
constexpr std::size_t MostEntries = 20;

std::string Quote(std::string_view text) {
    return Excerpt(text, LongestQuote);
}

/// Finds the keys that an object of the file writes more than once. The game's reader keeps only the last of them,
/// and the tree that the review walks has lost the others, so this reads the text itself.
class RepeatedKeys {
public:
    constexpr static std::size_t max_object_size = std::size_t(-1);
    constexpr static std::size_t max_array_size = std::size_t(-1);
    constexpr static std::size_t max_key_size = std::size_t(-1);
    constexpr static std::size_t max_string_size = std::size_t(-1);

    std::vector<Fault> Faults;

    bool on_document_begin(boost::system::error_code&) { return true; }
    bool on_document_end(boost::system::error_code&) { return true; }
    bool on_object_begin(boost::system::error_code&) { return Open(true); }
    bool on_object_end(std::size_t, boost::system::error_code&) {
        for (const auto& [key, count] : _frames.back().Counts) {
            if (count > 1) {
                Faults.push_back({PathTo(_frames.size() - 1, key),
                                  fmt::format("is written {}, and the game reads only the last of them",
                                              count == 2 ? "twice" : fmt::format("{} times", count))});
            }
        }
        return Close();
    }
    bool on_array_begin(boost::system::error_code&) { return Open(false); }
    bool on_array_end(std::size_t, boost::system::error_code&) { return Close(); }
    bool on_key_part(std::string_view part, std::size_t, boost::system::error_code&) {
        _key += part;
        return true;
    }
    bool on_key(std::string_view part, std::size_t, boost::system::error_code&) {
        Frame& frame = _frames.back();
        frame.Key = std::exchange(_key, {}) + std::string(part);
        ++frame.Counts[frame.Key];
        return true;
    }
    bool on_string_part(std::string_view, std::size_t, boost::system::error_code&) { return true; }
    bool on_string(std::string_view, std::size_t, boost::system::error_code&) { return Value(); }
    bool on_number_part(std::string_view, boost::system::error_code&) { return true; }
    bool on_int64(std::int64_t, std::string_view, boost::system::error_code&) { return Value(); }
    bool on_uint64(std::uint64_t, std::string_view, boost::system::error_code&) { return Value(); }
    bool on_double(double, std::string_view, boost::system::error_code&) { return Value(); }
    bool on_bool(bool, boost::system::error_code&) { return Value(); }
    bool on_null(boost::system::error_code&) { return Value(); }
    bool on_comment_part(std::string_view, boost::system::error_code&) { return true; }
    bool on_comment(std::string_view, boost::system::error_code&) { return true; }

private:
    struct Frame {
        bool IsObject = false;
        /// Of an object, the key whose value comes next; of a list, the index of the next element.
        std::string Key;
        int Index = 0;
        std::map<std::string, int> Counts;
    };

    /// Where a value of the frame at `depth` stands, written as the review writes it.
    std::string PathTo(std::size_t depth, const std::string& key) const {
        std::string path;
        for (std::size_t i = 0; i <= depth; ++i) {
            const Frame& frame = _frames[i];
            if (frame.IsObject) {
                path += (path.empty() ? "" : ".") + Quote(i == depth ? key : frame.Key);
            } else {
                path += fmt::format("[{}]", frame.Index);
            }
        }
        return path;
    }

    bool Open(bool isObject) {
        _frames.push_back({.IsObject = isObject});
        return true;
    }

    bool Close() {
        _frames.pop_back();
        return Value();
    }

    /// A value has ended: the list that holds it moves on to its next element.
    bool Value() {
        if (!_frames.empty() && !_frames.back().IsObject) {
            ++_frames.back().Index;
        }
        return true;
    }

    std::vector<Frame> _frames;
    std::string _key;
};

std::vector<Fault> FindRepeatedKeys(std::string_view json) {
    boost::json::parse_options options;
    options.allow_comments = true;
    options.allow_trailing_commas = true;
    boost::json::basic_parser<RepeatedKeys> parser(options);
    boost::system::error_code error;
    const std::string_view text = WithoutByteOrderMark(json);
    parser.write_some(false, text.data(), text.size(), error);
    // A text that the reader refuses is named by the reader.
    return error ? std::vector<Fault>() : std::move(parser.handler().Faults);
}

class Review;
using Rule = void (Review::*)(const JsonReader&);

/// A key that an object of the file may hold, and how its value is checked. Null stands for the default anywhere.
struct Member {
    std::string_view Key;
    Rule Check;
};

/// A class that "__type" may name in a list, with the keys that its elements may hold besides "__type".
struct Polymorph {
    std::string_view Name;
    std::span<const Member> Members;
};

class Review {
public:
    std::vector<Fault> Faults;

    void Level(const JsonReader& in) { Object(in, LevelMembers); }

    static std::vector<std::string> Known() {
        std::vector<std::string> keys;
        const auto add = [&](std::string_view record, std::span<const Member> members) {
            for (const Member& member : members) {
                keys.push_back(fmt::format("{}.{}", record, member.Key));
            }
        };
        add("LevelData", LevelMembers);
        add("LayerData", LayerMembers);
        add("ExitData", ExitMembers);
        add("Tile", TileMembers);
        for (const auto classes :
             {std::span<const Polymorph>(BlockClasses), std::span<const Polymorph>(FeatureClasses)}) {
            for (const Polymorph& known : classes) {
                add(known.Name, known.Members);
            }
        }
        return keys;
    }

private:
    static constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();

    /// Where the value in review stands, as "_layers[0].Blocks[2]", with each key quoted in part.
    std::string Place() const {
        std::string place;
        for (const std::string& step : _place) {
            place += (place.empty() || step.starts_with('[') ? "" : ".") + step;
        }
        return place;
    }

    /// Reviews `visit` one step further into the file: a key, or the index of a list's element.
    template <class Visit>
    void Within(std::string step, const Visit& visit) {
        _place.push_back(std::move(step));
        const Finally back([this] { _place.pop_back(); });
        visit();
    }
    template <class Visit>
    void ForEachElement(const JsonReader& list, const Visit& visit) {
        std::size_t index = 0;
        list.ForEachElement(
            [&](const JsonReader& element) { Within(fmt::format("[{}]", index++), [&] { visit(element); }); });
    }
    template <class Visit>
    void ForEachMember(const JsonReader& object, const Visit& visit) {
        object.ForEachMember(
            [&](std::string_view key, const JsonReader& value) { Within(Quote(key), [&] { visit(key, value); }); });
    }

    void Note(const JsonReader&, std::string what) { Faults.push_back({Place(), std::move(what)}); }

    bool Expect(const JsonReader& in, JsonKind kind) {
        if (in.Kind() == kind) {
            return true;
        }
        Note(in, fmt::format("is {}, where the game reads {}", JsonKindName(in.Kind()), JsonKindName(kind)));
        return false;
    }

    void Object(const JsonReader& in, std::span<const Member> members) {
        if (!Expect(in, JsonKind::Object)) {
            return;
        }
        ForEachMember(in, [&](std::string_view key, const JsonReader& value) {
            const auto member = std::ranges::find(members, key, &Member::Key);
            if (member == members.end()) {
                Note(value, "the game knows no such key");
            } else if (!value.IsNull()) {
                (this->*member->Check)(value);
            }
        });
    }

    void Number(const JsonReader& in, std::int64_t min, std::int64_t max) {
        if (!Expect(in, JsonKind::Integer)) {
            return;
        }
        try {
            const std::int64_t value = in.Integer();
            if (value < min || value > max) {
                Note(in, fmt::format("{} is outside {} to {}", value, min, max));
            }
        } catch (const JsonException&) {
            Note(in, "is too large for the game");
        }
    }

    void Int(const JsonReader& in) { Number(in, Int32Min, Int32Max); }
    /// A board of no cells across or down has no place for any block.
    void Breadth(const JsonReader& in) {
        if (IsBelowOne(in)) {
            Note(in, fmt::format("{} cells, but a board is at least 1 cell wide and 1 high", in.Integer()));
        } else {
            Int(in);
        }
    }

    static bool IsBelowOne(const JsonReader& in) {
        try {
            return in.Kind() == JsonKind::Integer && in.Integer() < 1;
        } catch (const JsonException&) {
            return false; // Too large, which `Int` names.
        }
    }
    void Seconds(const JsonReader& in) { Number(in, 0, std::numeric_limits<std::int64_t>::max()); }
    /// A bomb with no time left goes off as soon as the clock runs.
    void Fuse(const JsonReader& in) { Number(in, 1, Int32Max); }
    /// A freeze lets its block go once its count of blocks has left, and one below 0 is never reached.
    void Count(const JsonReader& in) { Number(in, 0, Int32Max); }
    void Bool(const JsonReader& in) { Expect(in, JsonKind::Boolean); }
    void Tile(const JsonReader& in) { Object(in, TileMembers); }
    void Layer(const JsonReader& in) { Object(in, LayerMembers); }
    void Exit(const JsonReader& in) { Object(in, ExitMembers); }

    void List(const JsonReader& in, void (Review::*element)(const JsonReader&)) {
        if (Expect(in, JsonKind::Array)) {
            ForEachElement(in, [&](const JsonReader& each) { (this->*element)(each); });
        }
    }

    void Tiles(const JsonReader& in) { List(in, &Review::Tile); }
    void Layers(const JsonReader& in) { List(in, &Review::Layer); }
    void Exits(const JsonReader& in) { List(in, &Review::Exit); }
    void Blocks(const JsonReader& in) { Polymorphs(in, BlockClasses, "block"); }
    void Features(const JsonReader& in) { Polymorphs(in, FeatureClasses, "mechanic"); }

    /// The game drops an element of no class that it knows for the list without a word.
    void Polymorphs(const JsonReader& in, std::span<const Polymorph> classes, std::string_view kind) {
        if (!Expect(in, JsonKind::Array)) {
            return;
        }
        ForEachElement(in, [&](const JsonReader& element) {
            if (!Expect(element, JsonKind::Object)) {
                return;
            }
            const auto name = element.Find("__type");
            if (!name || name->Kind() != JsonKind::String) {
                Note(element, fmt::format("has no \"__type\", so the game drops this {}", kind));
                return;
            }
            const auto known = std::ranges::find(classes, name->String(), &Polymorph::Name);
            if (known == classes.end()) {
                Note(element,
                     fmt::format("\"__type\" \"{}\" is no {}, so the game drops it", Quote(name->String()), kind));
                return;
            }
            ForEachMember(element, [&](std::string_view key, const JsonReader& value) {
                const auto member = std::ranges::find(known->Members, key, &Member::Key);
                if (member == known->Members.end() && key != "__type") {
                    Note(value, fmt::format("a {} knows no such key", known->Name));
                } else if (member != known->Members.end() && !value.IsNull()) {
                    (this->*member->Check)(value);
                }
            });
        });
    }

    static constexpr Member TileMembers[] = {{"X", &Review::Int}, {"Y", &Review::Int}};
    static constexpr Member LevelMembers[] = {
        {"maxInstanceId", &Review::Int}, {"Width", &Review::Breadth},  {"Height", &Review::Breadth},
        {"Time", &Review::Seconds},      {"_layers", &Review::Layers},
    };
    static constexpr Member LayerMembers[] = {
        {"Blocks", &Review::Blocks},      {"Exits", &Review::Exits},     {"Obstacles", &Review::Tiles},
        {"_features", &Review::Features}, {"BlocksCount", &Review::Int},
    };
    static constexpr Member ExitMembers[] = {
        {"ID", &Review::Int}, {"Position", &Review::Tile}, {"Color", &Review::Int}, {"Size", &Review::Int}};
    static constexpr Member BlockMembers[] = {
        {"ID", &Review::Int},   {"Position", &Review::Tile}, {"Figure", &Review::Int},
        {"Skin", &Review::Int}, {"Rotation", &Review::Int},
    };
    static constexpr Member SafeMembers[] = {
        {"ID", &Review::Int},   {"Position", &Review::Tile}, {"Figure", &Review::Int},
        {"Skin", &Review::Int}, {"Rotation", &Review::Int},  {"X2", &Review::Bool},
    };
    static constexpr Member OwnedMembers[] = {{"ID", &Review::Int}, {"OwnerID", &Review::Int}};
    static constexpr Member GumMembers[] = {{"ID", &Review::Int}, {"OwnerID", &Review::Int}, {"Tiles", &Review::Tiles}};
    static constexpr Member FreezeMembers[] = {
        {"ID", &Review::Int}, {"OwnerID", &Review::Int}, {"_count", &Review::Count}};
    static constexpr Member BombMembers[] = {
        {"ID", &Review::Int}, {"OwnerID", &Review::Int}, {"_timer", &Review::Fuse}};

    static constexpr Polymorph BlockClasses[] = {{"BlockData", BlockMembers}, {"SafeData", SafeMembers}};
    static constexpr Polymorph FeatureClasses[] = {
        {"LockFeatureData", OwnedMembers},    {"KeyFeatureData", OwnedMembers},      {"GumFeatureData", GumMembers},
        {"FreezeFeatureData", FreezeMembers}, {"FreeExitFeatureData", OwnedMembers}, {"BombFeatureData", BombMembers},
    };

    std::vector<std::string> _place;
};

} // namespace

std::vector<Fault> ReviewDocument(std::string_view json) {
    const JsonValue document = JsonValue::Parse(json);
    Review review;
    review.Faults = FindRepeatedKeys(json);
    review.Level(JsonReader(document));
    return std::move(review.Faults);
}

std::string Summarize(const std::vector<Fault>& faults) {
    // Each kind of fault, in the order in which it first comes, with the places where it comes.
    std::vector<std::pair<std::string_view, std::vector<std::string_view>>> kinds;
    std::map<std::string_view, std::size_t> kindOf;
    for (const Fault& fault : faults) {
        const auto [entry, isNew] = kindOf.try_emplace(fault.What, kinds.size());
        if (isNew) {
            kinds.push_back({fault.What, {}});
        }
        kinds[entry->second].second.push_back(fault.Place);
    }
    std::vector<std::string> entries;
    std::size_t unlisted = 0;
    for (const auto& [what, places] : kinds) {
        for (std::size_t i = 0; i < places.size(); ++i) {
            if (entries.size() == MostEntries) {
                unlisted += places.size() - i;
                break;
            }
            if (i == PlacesOfAKind && places.size() > PlacesOfAKind + 1) {
                entries.push_back(fmt::format("{} more places: {}", places.size() - i, what));
                break;
            }
            entries.push_back(places[i].empty() ? std::string(what) : fmt::format("{}: {}", places[i], what));
        }
    }
    if (unlisted > 0) {
        entries.push_back(fmt::format("and {} more faults", unlisted));
    }
    return Join(entries, "; ");
}

std::vector<std::string> KnownKeys() {
    return Review::Known();
}

} // namespace LevelCheck
