#pragma once

#include "engine/core/Finally.h"
#include "engine/core/Text.h"
#include "engine/injection/Injector.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Waits.h"
#include "tests/kit/EngineTest.h"

namespace Engine {

/// For tests of what happens in which order. The notes outlast the run, so that its shutdown can be watched too.
class CoreTest : public Kit::EngineTest {
public:
    static void Note(std::string note) { _notes.push_back(std::move(note)); }

protected:
    CoreTest() { _notes.clear(); }

    /// Those made since the last call, joined by blanks.
    static std::string Notes() { return Join(std::exchange(_notes, {}), " "); }
    std::shared_ptr<Container> NewChild() { return std::make_shared<Container>(Share(&ProjectContainer())); }

    static std::string FailureOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const Error& error) {
            return error.what();
        }
        return "No failure";
    }

private:
    static inline std::vector<std::string> _notes;
};

} // namespace Engine
