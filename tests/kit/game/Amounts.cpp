/*
 * Finds amounts on the screen that stand so close together that they could be read as one number.
 * Each label that holds an amount is measured from its letter quads, giving its ink and the widest
 * room between its letters. The amounts are then sorted from left to right, and each is compared
 * with its next neighbour in the same line.
 */
#include "tests/kit/game/Amounts.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/text/Label.h"
#include "engine/text/TextLayout.h"
#include "ui/Core.UI/Layout/AmountRow.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace Kit {

namespace {

using namespace Engine;

struct Amount {
    std::string Text;
    std::string Path;
    /// In screen pixels, outline included.
    Rect Ink;
    /// The widest empty room between two groups of its digits, in screen pixels.
    float WidestGroupRoom = 0;
};

std::optional<Amount> AmountOf(Label& label) {
    if (!Core::UI::AmountRow::IsAmount(label.Text())) {
        return std::nullopt;
    }
    // Without quads there is nothing to measure, and `letters.front()` below needs at least one.
    // `Ink` keeps its default, for the caller to judge by its width.
    if (label.Layout().Quads.empty()) {
        return Amount{label.Text(), label.Owner().PathInScene()};
    }
    const Canvas* canvas = label.Owner().GetComponentInParents<Canvas>();
    const Camera* camera = canvas ? canvas->GetCamera() : nullptr;
    std::vector<Rect> letters;
    float outline = 0;
    for (const TextQuad& quad : label.Layout().Quads) {
        std::optional<Rect> ink;
        for (const Vec2& corner : quad.Corners) {
            const Vec2 world(label.Owner().TransformPoint(Vec3(corner, 0)));
            ink = ink ? ink->Union(Rect::FromCorners(world, world)) : Rect::FromCorners(world, world);
        }
        // Without a canvas camera, world coordinates are taken as screen pixels.
        letters.push_back(camera ? BoundsOf(*ink, camera->WorldToScreenMatrix()) : *ink);
        // The outline in screen pixels: the letter's ink scales as its size does.
        const float local = std::abs(quad.Corners[2].x - quad.Corners[0].x);
        // A quad without width would divide by zero. For one 10 wide that covers 20 pixels, an
        // outline of 0.1 at size 30 gives 0.1 * 30 * 20 / 10 = 6 pixels.
        if (local > 0) {
            outline =
                std::max(outline, label.GetTextMaterial().OutlineWidth * quad.Size * letters.back().width / local);
        }
    }
    std::ranges::sort(letters, {}, [](const Rect& letter) { return letter.Min().x; });
    Amount amount{label.Text(), label.Owner().PathInScene(), letters.front()};
    for (std::size_t index = 1; index < letters.size(); ++index) {
        amount.Ink = amount.Ink.Union(letters[index]);
        // The outlines of both letters eat into the room: from 40 to 50 with an outline of 1, 8
        // pixels stay empty. All neighbouring letters are measured, and the widest room is taken
        // as the one between groups. It starts at 0, so overlapping letters never make it
        // negative.
        amount.WidestGroupRoom =
            std::max(amount.WidestGroupRoom, letters[index].Min().x - letters[index - 1].Max().x - 2 * outline);
    }
    // Only the sides grow by the outline; the height serves just to tell lines apart.
    amount.Ink = Rect::FromCorners(amount.Ink.Min() - Vec2(outline, 0), amount.Ink.Max() + Vec2(outline, 0));
    return amount;
}

/// In one line: their ink overlaps by half the lower one's height at least.
bool InOneLine(const Rect& one, const Rect& other) {
    // Negative when one lies wholly above the other. Spans of 0 to 20 and 14 to 24 share 6, which
    // is at least half of 10, so they are in one line.
    const float shared = std::min(one.Max().y, other.Max().y) - std::max(one.Min().y, other.Min().y);
    return shared >= std::min(one.height, other.height) / 2;
}

} // namespace

std::vector<std::string> AmountsReadAsOne(const Entity& root) {
    std::vector<Amount> amounts;
    std::vector<std::string> together;
    for (const auto& label : root.GetComponentsInChildren<Label>()) {
        // An amount without ink is reported here and kept out of the pairs, as it has no place to
        // compare.
        if (auto amount = AmountOf(*label); amount && amount->Ink.width <= 0) {
            together.push_back(fmt::format("\"{}\" in {} shows no ink", amount->Text, amount->Path));
        } else if (amount) {
            amounts.push_back(std::move(*amount));
        }
    }
    std::ranges::sort(amounts, {}, [](const Amount& amount) { return amount.Ink.Min().x; });
    for (std::size_t index = 0; index < amounts.size(); ++index) {
        const Amount& left = amounts[index];
        // Its neighbour on the right: the next one along the same line.
        const auto right = std::find_if(amounts.begin() + std::ptrdiff_t(index) + 1, amounts.end(),
                                        [&](const Amount& other) { return InOneLine(left.Ink, other.Ink); });
        if (right == amounts.end()) {
            continue;
        }
        const float apart = right->Ink.Min().x - left.Ink.Max().x;
        const float groups = std::max(left.WidestGroupRoom, right->WidestGroupRoom);
        // With 4 pixels between groups, 7 apart is reported and 8 is enough. Where no groups have
        // room between them the second test asks for nothing, so the first one catches amounts
        // that touch or overlap.
        if (apart <= 0 || apart < AmountsApartOverGroupsApart * groups) {
            together.push_back(fmt::format("\"{}\" and \"{}\" in {}: {:.1f} px apart, {:.1f} px between groups",
                                           left.Text, right->Text, left.Path, apart, groups));
        }
    }
    return together;
}

} // namespace Kit
