/*
 * Drives a whole game host from a test, without a real clock or real input. Time passes only in
 * Jump, which moves the test clock and runs one frame; the waiting and input helpers are built on
 * it. Input is reported first and a frame is run after it, so the game has seen it when the helper
 * returns. Start builds the host and must come before anything that steps or searches the scene.
 */
#include "tests/kit/EngineTest.h"

#include "engine/canvas/Canvas.h"
#include "engine/platform/BuildPaths.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"

namespace Kit {

using namespace Engine;

namespace {

constexpr std::uint64_t FirstSeed = 20250616;
constexpr std::string_view OwnAssets = "test";

/// A pool numbers its instances, as in "MetaHUD (3)".
bool IsNamed(const Entity& entity, std::string_view name) {
    return entity.Name() == name || entity.Name().starts_with(std::string(name) + " (");
}

// Searches level by level, so the match nearest to the top wins. Each part of the path may lie at
// any depth below the one before: "A/B" finds B anywhere under A. If one A has no such B, the
// search goes on to the next A.
Entity* FindActive(const std::vector<std::shared_ptr<Entity>>& tops, std::string_view path) {
    const std::size_t slash = path.find('/');
    std::vector<std::shared_ptr<Entity>> queue = tops;
    // Goes by index, as the queue grows inside the loop and an iterator would not survive that.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Entity& entity = *queue[i];
        if (!entity.IsActiveInHierarchy() || entity.IsDoomed()) {
            // Its children are never queued, so nothing below an inactive or doomed entity is
            // found.
            continue;
        }
        if (IsNamed(entity, path.substr(0, slash))) {
            if (Entity* found = slash == path.npos ? &entity : FindActive(entity.Children(), path.substr(slash + 1))) {
                return found;
            }
        }
        queue.insert(queue.end(), entity.Children().begin(), entity.Children().end());
    }
    return nullptr;
}

/// The nearest renderer above decides, since a canvas chooses its camera; without one, the layer does.
const Camera& CameraOf(const Entity& entity) {
    const std::vector<Ref<Camera>> cameras = Camera::All();
    for (const Ref<Renderer>& renderer : entity.GetComponentsInParents<Renderer>()) {
        for (const Ref<Camera>& camera : cameras) {
            if (renderer->IsSeenBy(*camera)) {
                return *camera;
            }
        }
    }
    // Also reached when there are renderers above but no camera sees them.
    for (const Ref<Camera>& camera : cameras) {
        if (camera->Sees(entity.Layer())) {
            return *camera;
        }
    }
    throw Error("No camera sees {}", entity.PathInScene());
}

} // namespace

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Jump(FrameSeconds);
    }
}

void EngineTest::RunFor(double seconds) {
    // Rounds to the nearest whole number of frames, so less than half a frame runs none.
    Step(RoundToInt(seconds / FrameSeconds));
}

// Runs a single frame however long the jump is, so the game sees one large time step.
void EngineTest::Jump(double seconds) {
    // A count of 2 lets two frames pass and throws at the third, before the clock or the frame
    // count moves. It is cleared first, so later frames run again.
    if (_stopAfter && (*_stopAfter)-- == 0) {
        _stopAfter.reset();
        throw Stopped();
    }
    ++_frames;
    _clock->Advance(seconds);
    GetHost().GetRuntime().RunFrame();
}

void EngineTest::WaitUntil(const std::function<bool()>& condition, double seconds, std::source_location place) {
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no time.
    for (int left = RoundToInt(seconds / FrameSeconds); !condition(); Step()) {
        if (left-- <= 0) {
            throw Error("{}:{}: still waiting after {} simulated seconds", place.file_name(), place.line(), seconds);
        }
    }
}

Entity* EngineTest::TryFind(std::string_view path) {
    return FindActive(Scene::Current().Roots(), path);
}

Entity& EngineTest::Find(std::string_view path) {
    Entity* entity = TryFind(path);
    if (!entity) {
        throw Error("There is no active entity \"{}\"", path);
    }
    return *entity;
}

Entity& EngineTest::WaitFor(std::string_view path, double seconds) {
    for (int left = RoundToInt(seconds / FrameSeconds); left > 0 && !TryFind(path); --left) {
        Step();
    }
    // Searches once more after the last frame and throws if the entity is still missing.
    return Find(path);
}

Vec2 EngineTest::ScreenPointOf(const Entity& entity) {
    const RectTransform* rect = entity.FindRect();
    return CameraOf(entity).WorldToScreenPoint(rect ? Vec3(rect->WorldRect().Center(), 0) : entity.Position());
}

// The button stays down until Release, so a Tap takes two frames and a Drag its own frames plus
// two.
void EngineTest::Press(Vec2 point, Key button) {
    RawInput::Current().ReportPointer(point);
    RawInput::Current().ReportKey(button, true);
    Step();
}

void EngineTest::MoveTo(Vec2 point, int frames) {
    const Vec2 from = RawInput::Current().PointerPosition();
    for (int i = 1; i <= frames; ++i) {
        // The last step has a share of exactly 1 and so ends on the point itself; with zero frames
        // the pointer does not move.
        RawInput::Current().ReportPointer(Lerp(from, point, static_cast<float>(i) / frames));
        Step();
    }
}

void EngineTest::Release(Key button) {
    RawInput::Current().ReportKey(button, false);
    Step();
}

void EngineTest::Tap(Vec2 point) {
    Press(point);
    Release();
}

void EngineTest::Drag(Vec2 from, Vec2 to, int frames) {
    Press(from);
    MoveTo(to, frames);
    Release();
}

void EngineTest::Scroll(Vec2 point, float notches) {
    RawInput::Current().ReportPointer(point);
    RawInput::Current().ReportWheel({0, notches});
    Step();
}

void EngineTest::PressKey(Key key) {
    RawInput::Current().ReportKey(key, true);
    Step();
    Release(key);
}

void EngineTest::Type(std::string text) {
    RawInput::Current().ReportText(std::move(text));
    Step();
}

Path EngineTest::SaveCapture(std::string_view name) {
    const Path file = Path(BuildPaths::GeneratedAssets).parent_path() / "captures" / fmt::format("{}.png", name);
    std::filesystem::create_directories(file.parent_path());
    Capture().WritePng(file);
    return file;
}

void EngineTest::Restart() {
    Quit();
    Start();
}

void EngineTest::Start() {
    // Drops a host that is still running without its Quit; Restart is the way that quits first.
    Kill();
    Platform platform;
    platform.Clock = _clock;
    // Another seed for each run, or a restart would hand out the same GUIDs again.
    platform.Random = Random(FirstSeed + _runs++);
    platform.DataFolder = DataFolder();
    std::filesystem::create_directories(platform.PersistentDataFolder());
    // Comes after the defaults and before the platform is moved into the host, so a test can still
    // change any of them.
    Configure(platform);
    _host = std::make_unique<Host>(std::move(platform));
    _host->Start(Installers(), {_assets.GetPath()});
}

void EngineTest::Quit() {
    if (_host) {
        _host->GetRuntime().Quit();
    }
    Kill();
}

void EngineTest::WriteAsset(const Path& relative, std::string_view text) {
    _assets.Write(relative, text);
    // Before Start, writing is enough, since Start passes the folder to the host. Later the
    // locator is replaced under the same name, over the folder that now holds the new file.
    if (_host) {
        Assets::RemoveLocator(OwnAssets);
        Assets::AddLocator(std::string(OwnAssets), {_assets.GetPath()});
    }
}

Entity& EngineTest::Build(std::string_view json, Entity* parent) {
    // Each build gets its own number, so a new one does not overwrite the template of an earlier
    // one.
    const std::string address = fmt::format("templates/Built{}", ++_builds);
    WriteAsset(address + ".json", json);
    return Instantiate(address, parent);
}

// Hides the first active item and looks for another that has moved to where some item was before.
// Returns a screen point inside both places and the item now under it, or nothing if fewer than
// two are active or none moved so. With rows of 100, the second moves from 100-200 to 0-100, and
// the point lies at 50.
std::optional<std::pair<Engine::Vec2, Engine::Entity*>> EngineTest::RemoveFirstOf(Engine::Entity& list,
                                                                                  std::string_view part) {
    const auto aimedAt = [&](Engine::Entity& item) -> Engine::Entity& {
        Engine::Entity* found = part.empty() ? &item : item.FindDescendant(part);
        return found ? *found : item;
    };
    std::vector<std::pair<Engine::Entity*, Engine::Rect>> items;
    for (const auto& child : list.Children()) {
        if (child->IsActiveSelf()) {
            items.emplace_back(child.get(), Engine::ScreenRectOf(aimedAt(*child).GetRect()));
        }
    }
    if (items.size() < 2) {
        return std::nullopt;
    }
    items.front().first->SetActive(false);
    // Gives the list time to lay itself out again before the places are compared.
    Step(2);
    for (const auto& [item, before] : items) {
        const Engine::Rect now = Engine::ScreenRectOf(aimedAt(*item).GetRect());
        for (const auto& [other, was] : items) {
            // Well inside both.
            const Engine::Vec2 low = glm::max(now.Min(), was.Min()) + 4.0f;
            const Engine::Vec2 high = glm::min(now.Max(), was.Max()) - 4.0f;
            // The hidden item cannot be the one found, but its old place counts as one to move
            // into. The margin of 4 on each side drops overlaps of 8 or less.
            if (other != item && item != items.front().first && low.x < high.x && low.y < high.y) {
                return std::pair((low + high) / 2.0f, &aimedAt(*item));
            }
        }
    }
    return std::nullopt;
}

} // namespace Kit
