/*
 * Turns JSON keyframes into tracks of one number each, and evaluates them. ReadMember sends a key
 * with a colon to ReadTracks, which takes path, property, mode and axis from it. ReadChannels
 * splits the values by component, so that each gets a curve of its own.
 */
#include "engine/animation/Clip.h"

#include "engine/fields/Fields.h"

namespace Engine {
namespace {

/// The numbers of a key's value, one for each channel that it sets.
std::vector<float> ReadNumbers(const JsonReader& in) {
    switch (in.Kind()) {
    case JsonKind::Boolean: return {in.Bool() ? 1.0f : 0.0f};
    case JsonKind::Array: return ReadValue<std::vector<float>>(in);
    case JsonKind::String: {
        const auto color = ReadValue<Color>(in);
        return {color.r, color.g, color.b, color.a};
    }
    default: return {ReadValue<float>(in)};
    }
}

/// One list of keys for each channel.
std::vector<std::vector<CurveKey>> ReadChannels(const JsonReader& in, std::size_t fewest, std::size_t most) {
    std::vector<std::pair<CurveKey, std::vector<float>>> frames;
    // Only a list whose first element is itself a list holds keys. `[1, 2]` is therefore one value
    // with two components, kept as a single key.
    if (in.Kind() == JsonKind::Array && in.Size() > 0 && in[0].Kind() == JsonKind::Array) {
        in.ForEachElement([&](const JsonReader& key) {
            auto& frame = frames.emplace_back(ReadKeyFrame(key), std::vector<float>()).first;
            frames.back().second = ReadNumbers(key[1]);
            // A bool steps, whatever ease was given. Gliding from 0 to 1 would make `active`
            // switch halfway, where it passes 0.5.
            frame.Ease = key[1].Kind() == JsonKind::Boolean ? Ease::Step : frame.Ease;
        });
    } else {
        frames.emplace_back(CurveKey(), ReadNumbers(in));
    }

    // The widest value decides the number of channels, but never fewer than the caller asks for.
    std::size_t count = fewest;
    for (const auto& frame : frames) {
        count = std::max(count, frame.second.size());
    }
    std::vector<std::vector<CurveKey>> channels(count);
    for (auto [key, numbers] : frames) {
        if (count > most || (numbers.size() != 1 && numbers.size() != count)) {
            in.Fail("A value has the wrong number of components");
        }
        for (std::size_t channel = 0; channel < count; ++channel) {
            // A single number serves all channels: `[[0, 0.6], [0.25, [1, 2]]]` gives x the values
            // 0.6 and 1, and y the values 0.6 and 2.
            key.Value = numbers[channel % numbers.size()];
            channels[channel].push_back(key);
        }
    }
    return channels;
}

} // namespace

float Track::Evaluate(float time, float rest) const {
    const float value = Curve.Evaluate(time);
    // At a rest value of 10, a curve value of 3 gives 13 when adding, 30 when multiplying and 3
    // when replacing.
    return Mode == TrackMode::Add ? rest + value : Mode == TrackMode::Multiply ? rest * value : value;
}

float Clip::Wrap(float time) const {
    // At 3.5 seconds, a looping clip of 1.5 is at 0.5 and any other stays at its end. The test for
    // length keeps fmod from dividing by zero.
    return Loop && Length > 0 ? std::fmod(time, Length) : std::min(time, Length);
}

bool Clip::ReadMember(std::string_view key, const JsonReader& in) {
    if (key == "loop") {
        Loop = in.Bool();
    } else if (key == "length") {
        // Taking the larger one makes the order of the keys irrelevant, and means that `length`
        // can extend a clip but not cut it short.
        Length = std::max(Length, ReadValue<float>(in));
    } else if (const std::size_t colon = key.rfind(':'); colon != key.npos) {
        ReadTracks(key.substr(0, colon), key.substr(colon + 1), in);
    } else {
        return false;
    }
    return true;
}

void Clip::ReadTracks(std::string_view path, std::string_view property, const JsonReader& in) {
    Track track{.Path = std::string(path)};
    // Suffixes come off from the end, mode before axis: `anchored.y+` becomes Add, then channel 1,
    // then `anchored`.
    if (property.ends_with('+') || property.ends_with('*')) {
        track.Mode = property.back() == '+' ? TrackMode::Add : TrackMode::Multiply;
        property.remove_suffix(1);
    }
    const bool oneAxis = property.ends_with(".x") || property.ends_with(".y") || property.ends_with(".z");
    if (oneAxis) {
        track.Channel = property.back() - 'x';
        property.remove_suffix(2);
    }
    track.Property = property;

    // Asking for at least two channels sends a single `scale` number to x and y, and leaves z
    // alone. With an axis named, only one number is allowed.
    for (auto& keys : ReadChannels(in, property == "scale" && !oneAxis ? 2 : 1, oneAxis ? 1 : 4)) {
        track.Curve = Curve(std::move(keys));
        Length = std::max(Length, track.Curve.Keys().back().Time);
        Tracks.push_back(track);
        ++track.Channel;
    }
}

} // namespace Engine
