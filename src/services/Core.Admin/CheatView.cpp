/*
 * Turns pages of cheat items into ImGui widgets and reports what was done to one of them. `Draw`
 * walks the unfolded pages, `DrawItem` recurses through groups, and the control functions return a
 * value only when their widget was acted on. That value travels back in `_request`, which `Draw`
 * hands out once and empties. Widgets start from the items' own values in each frame. Headers,
 * buttons and check boxes also leave their centre in `_places`, where `PlaceOf` finds it until the
 * next `Draw`.
 */
#include "services/Core.Admin/CheatView.h"

#include <imgui.h>

using namespace Core::Cheats;

namespace Core::Admin {
namespace {

/// In heights of the font.
constexpr float FieldWidth = 14;

/// Goes on in the same line, if something this wide still fits there.
void ContinueLine(float width) {
    // The room left can only be measured from the spot after the last widget, so the cursor goes
    // there first and `NewLine` takes it back if needed. With 100 pixels left, a width of 120
    // wraps.
    ImGui::SameLine();
    if (ImGui::GetContentRegionAvail().x < width) {
        ImGui::NewLine();
    }
}

float ButtonWidth(const std::string& label) {
    return ImGui::CalcTextSize(label.c_str()).x + 2 * ImGui::GetStyle().FramePadding.x;
}

// An estimate for wrapping rows, not the exact size. Types without a case of their own, nested
// groups among them, count as one field: 14 * 26 = 364 pixels with a 26 pixel font.
float WidthOf(const CheatItem& item) {
    if (const auto* button = dynamic_cast<const Cheats::Button*>(&item)) {
        return ButtonWidth(button->Label());
    }
    if (const auto* checkbox = dynamic_cast<const Checkbox*>(&item)) {
        return ButtonWidth(checkbox->Label()) + ImGui::GetFrameHeight();
    }
    const auto* text = dynamic_cast<const Text*>(&item);
    return text ? ButtonWidth(text->GetValue()) : FieldWidth * ImGui::GetFontSize();
}

} // namespace

std::optional<CheatView::Request> CheatView::Draw(const std::vector<CheatList>& pages) {
    _places.clear();
    for (const CheatList& page : pages) {
        const bool open = ImGui::CollapsingHeader(page.Header.c_str());
        // Must directly follow the header, because `Remember` reads the rectangle of the last
        // widget made.
        Remember(page.Header);
        if (open) {
            std::ranges::for_each(page.Cheats, [&](const auto& item) { DrawItem(item); });
        }
    }
    return std::exchange(_request, std::nullopt);
}

void CheatView::DrawItem(const std::shared_ptr<CheatItem>& item) {
    if (!item) {
        return;
    }
    // The address keeps widgets of different items apart, even with equal labels. Fixed names such
    // as "##text" and "##value" depend on it.
    ImGui::PushID(item.get());
    // The group makes title and control one unit, so that `ContinueLine` can put the next item
    // beside both.
    ImGui::BeginGroup();
    if (!item->Title().empty()) {
        ImGui::TextColored({1, 0.8f, 0.3f, 1}, "%s", item->Title().c_str());
    }
    if (const auto* group = dynamic_cast<const Group*>(item.get())) {
        DrawGroup(*group);
    } else if (std::optional<Value> data = DrawControl(*item)) {
        // The request shares ownership, so the item outlives a change to its list. If several
        // items report in one frame, the last one wins.
        _request = {item, std::move(*data)};
    }
    ImGui::EndGroup();
    ImGui::PopID();
}

void CheatView::DrawGroup(const Group& group) {
    const bool isRow = dynamic_cast<const GroupH*>(&group) != nullptr;
    for (const auto& item : group.Cheats()) {
        if (isRow && item && item != group.Cheats().front()) {
            ContinueLine(WidthOf(*item));
        }
        DrawItem(item);
    }
}

std::optional<Value> CheatView::DrawControl(const CheatItem& item) {
    // Qualified, since the member function `Button` hides the type here. A press yields an engaged
    // optional with an empty `Value`, which is how `DrawItem` tells it from no press.
    if (const auto* button = dynamic_cast<const Cheats::Button*>(&item)) {
        return Button(button->Label()) ? std::optional(Value()) : std::nullopt;
    }
    if (const auto* checkbox = dynamic_cast<const Checkbox*>(&item)) {
        return DrawCheckbox(*checkbox);
    }
    if (const auto* dropdown = dynamic_cast<const Dropdown*>(&item)) {
        return DrawDropdown(*dropdown);
    }
    if (const auto* input = dynamic_cast<const Input*>(&item)) {
        return DrawInput(*input);
    }
    if (const auto* increment = dynamic_cast<const IncrementInt*>(&item)) {
        return DrawIncrement(*increment);
    }
    if (const auto* increment = dynamic_cast<const IncrementFloat*>(&item)) {
        return DrawIncrement(*increment);
    }
    if (const auto* text = dynamic_cast<const Text*>(&item)) {
        ImGui::AlignTextToFramePadding();
        ImGui::TextWrapped("%s", text->GetValue().c_str());
    }
    return {};
}

std::optional<Value> CheatView::DrawCheckbox(const Checkbox& checkbox) {
    bool value = checkbox.GetValue();
    const bool changed = ImGui::Checkbox(checkbox.Label().c_str(), &value);
    Remember(checkbox.Label());
    return changed ? std::optional<Value>(value) : std::nullopt;
}

std::optional<Value> CheatView::DrawDropdown(const Dropdown& dropdown) {
    std::optional<Value> chosen;
    ImGui::SetNextItemWidth(FieldWidth * ImGui::GetFontSize());
    if (ImGui::BeginCombo("##options", dropdown.GetValue().c_str(), ImGuiComboFlags_HeightLarge)) {
        for (int index = 0; index < std::ssize(dropdown.Options()); ++index) {
            const std::string& option = dropdown.Options()[index];
            // The index keeps options of equal text apart. It is also what the request carries,
            // not the text.
            if (ImGui::Selectable(fmt::format("{}##{}", option, index).c_str(), option == dropdown.GetValue())) {
                chosen.emplace(index);
            }
        }
        ImGui::EndCombo();
    }
    return chosen;
}

std::optional<Value> CheatView::DrawInput(const Input& input) {
    std::array<char, 4096> text{};
    // Copies at most 4095 bytes, so the zeroed array always keeps its terminator. While the field
    // is being edited ImGui holds the text itself, so refilling the array in each frame does not
    // undo typing.
    input.GetValue().copy(text.data(), text.size() - 1);
    ImGui::SetNextItemWidth(FieldWidth * ImGui::GetFontSize());
    const bool entered = ImGui::InputText("##text", text.data(), text.size(), ImGuiInputTextFlags_EnterReturnsTrue);
    return entered ? std::optional<Value>(text.data()) : std::nullopt;
}

template <class T>
std::optional<Value> CheatView::DrawIncrement(const Increment<T>& increment) {
    constexpr T one = 1;
    T value = increment.GetValue();
    ImGui::SetNextItemWidth(FieldWidth * ImGui::GetFontSize());
    bool changed = ImGui::InputScalar("##value", std::is_integral_v<T> ? ImGuiDataType_S32 : ImGuiDataType_Float,
                                      &value, &one, nullptr, nullptr, ImGuiInputTextFlags_EnterReturnsTrue);

    // Sorted and free of duplicates: steps 1 and 10 give the buttons -10, -1, +1, +10.
    std::set<double> steps;
    for (const T step : increment.Steps()) {
        steps.insert({double(step), -double(step)});
    }
    for (const double step : steps) {
        const std::string label = fmt::format("{:+g}", step);
        ContinueLine(ButtonWidth(label));
        if (Button(label)) {
            // The sum is formed in double, where the largest int plus 1 does not overflow, and is
            // clamped before it is narrowed to `T`.
            value =
                T(std::clamp<double>(value + step, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
            changed = true;
        }
    }
    return changed ? std::optional<Value>(value) : std::nullopt;
}

bool CheatView::Button(const std::string& label) {
    const bool pressed = ImGui::Button(label.c_str());
    Remember(label);
    return pressed;
}

void CheatView::Remember(const std::string& label) {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    // ImGui counts y from the top, `PlaceOf` answers from the bottom. On a screen 1080 high, a
    // button from 100 to 140 has its centre at 960. A label drawn twice keeps the later place.
    _places[label] = {(min.x + max.x) / 2, ImGui::GetIO().DisplaySize.y - (min.y + max.y) / 2};
}

std::optional<Vec2> CheatView::PlaceOf(const std::string& label) const {
    const auto found = _places.find(label);
    return found == _places.end() ? std::nullopt : std::optional(found->second);
}

} // namespace Core::Admin
