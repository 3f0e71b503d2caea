/*
 * Declares and stores a fixed number of hints for a lesson's settings, each a text key with a
 * mood.
 */
#pragma once

#include "tutorial/Game.Tutorial.Scripts/GuidedScript.h"

namespace Game::Tutorial {

/// Settings with so many hints, as "Hint01" and "AppriserState01" onwards.
template <std::size_t Count>
class HintsConfig : public TutorialScriptConfig {
public:
    void Describe(Fields& field) override {
        static constexpr std::array Keys{"Hint01", "Hint02", "Hint03", "Hint04", "Hint05"};
        static constexpr std::array Moods{"AppriserState01", "AppriserState02", "AppriserState03", "AppriserState04",
                                          "AppriserState05"};
        // Key and mood share an index: a `Count` of 3 covers "Hint01" to "Hint03". `Count` must
        // not exceed 5, the length of both name arrays.
        for (std::size_t index = 0; index < Count; ++index) {
            field(Keys[index], Hints[index].Key);
            field(Moods[index], Hints[index].Mood);
        }
        TutorialScriptConfig::Describe(field);
    }

    std::array<Hint, Count> Hints;
};

} // namespace Game::Tutorial
