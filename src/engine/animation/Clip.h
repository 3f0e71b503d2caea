#pragma once

#include "engine/tween/Curve.h"

#include <string>
#include <vector>

namespace Engine {

/// How the curve's value meets the one that the object has at rest.
enum class TrackMode { Replace, Add, Multiply };

/// One number of one object, over time.
struct Track {
    std::string Path; ///< From the animated object; empty for that object itself.
    std::string Property;
    int Channel = 0;
    TrackMode Mode = TrackMode::Replace;
    Engine::Curve Curve;

    float Evaluate(float time, float rest) const;
};

/// Keyframes for a tree of objects. In JSON, every key with a colon is a track, `"Path/To/Child:property"`:
///
///     { "loop": true,                                       // optional
///       "length": 1.5,                                      // optional: holds on past the last key
///       ":alpha":              [[0, 0], [0.15, 1]],         // no path: the animated object itself
///       "Frame:scale":         [[0, 0.6], [0.25, 1, "OutBack"]],
///       "Frame/Bar:anchored.y+": [[0, -80], [0.3, 0, "OutCubic"]],
///       "Frame/Glow:color":    [[0, "#FFFFFF"], [1, "#FFB62700"]],
///       "Frame/Tick:active":   [[0, false], [0.2, true]],
///       "Frame/Lock:active":   false }                      // a bare value holds throughout
///
/// A key is `[seconds, value]` or `[seconds, value, ease]`; the ease shapes the way *to* that key, and is linear if
/// left out. A value is a number, `[x, y]`, a colour or a bool. One number given for `scale` goes to both x and y;
/// `.x`, `.y` or `.z` picks one axis. A trailing `+` adds to the value that the object has at rest (the one in its
/// template), and a trailing `*` multiplies it. The properties are listed in AnimatedProperties.h.
struct Clip {
    std::string Name;
    bool Loop = false;
    float Length = 0; ///< Seconds.
    std::vector<Track> Tracks;

    /// Where in the clip one is after playing it for `time` seconds.
    float Wrap(float time) const;

    /// Takes one member of a clip's JSON object; false when the key is not a clip's.
    bool ReadMember(std::string_view key, const JsonReader& in);

private:
    void ReadTracks(std::string_view path, std::string_view property, const JsonReader& in);
};

} // namespace Engine
