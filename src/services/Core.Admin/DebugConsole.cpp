/*
 * Draws a row of level filters with the copy and clear buttons, and below it the lines that pass
 * the filter. The lines are a copy taken from the log, so its lock is not held while they are
 * drawn.
 */
#include "services/Core.Admin/DebugConsole.h"

#include "engine/platform/Platform.h"

#include <imgui.h>

namespace Core::Admin {
namespace {

struct LevelLook {
    const char* name;
    ImVec4 color;
};

// Indexed by `LogLevel`, as is `_shown`, so the order must follow that enum.
const LevelLook Looks[] = {{"Info", {0.85f, 0.85f, 0.9f, 1}},
                           {"Warning", {1, 0.8f, 0.3f, 1}},
                           {"Error", {1, 0.45f, 0.4f, 1}},
                           {"Exception", {1, 0.45f, 0.85f, 1}}};

void DrawLines(const std::vector<DebugLog::Line>& lines) {
    ImGui::BeginChild("lines", {}, true, ImGuiWindowFlags_HorizontalScrollbar);
    // Only the rows in view are made. The clipper needs rows of equal height, which holds because
    // the log stores no line breaks.
    ImGuiListClipper visible;
    visible.Begin(int(lines.size()));
    while (visible.Step()) {
        for (int index = visible.DisplayStart; index < visible.DisplayEnd; ++index) {
            ImGui::TextColored(Looks[int(lines[index].Level)].color, "%s", lines[index].Text.c_str());
        }
    }
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) {
        ImGui::SetScrollHereY(1);
    }
    ImGui::EndChild();
}

} // namespace

void DebugConsole::Draw(DebugLog& log) {
    for (std::size_t level = 0; level < _shown.size(); ++level) {
        ImGui::Checkbox(Looks[level].name, &_shown[level]);
        ImGui::SameLine();
    }
    if (ImGui::Button("Copy")) {
        // Copies every line kept, whatever the filters hide.
        Platform::Current().WriteClipboard(log.WholeText());
    }
    ImGui::SameLine();
    if (ImGui::Button("Clear")) {
        log.Clear();
    }
    DrawLines(log.Lines([&](LogLevel level) { return _shown[std::size_t(level)]; }));
}

} // namespace Core::Admin
