#pragma once

#include "engine/scene/Entity.h"
#include "tests/kit/EngineTest.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Kit {

/// What lies over the game for a while: a lesson's card, a hand that points, a tooltip.
struct Covers {
    /// Stand still while they are shown, so they are looked at once.
    std::vector<Engine::Entity*> Still;
    /// Looked at as it starts, presses and lifts; the button under its fingertip is the one that it may cover.
    Engine::Entity* Hand = nullptr;
    /// Whether the hand shows a swipe, which has no button under its fingertip and moves all along its way.
    bool Swipes = false;
    /// What a tooltip points at, which its arrow may touch.
    std::vector<const Engine::Entity*> Pointed;
    /// What a tooltip speaks of beyond what it points at, whose buttons it may lie over where a tap on it gives way to
    /// them.
    std::vector<const Engine::Entity*> Spoken;
    /// The parts that belong to what covers, such as a lesson's own veil, which takes what it covers on purpose.
    std::function<bool(const Engine::Entity&)> OwnPart;
    /// On the screen, what a lesson shows beyond its holes, which no card or tooltip may lie over: the board's frame
    /// with its exits, each by its name. Without a lesson, the parts of the board that take drags: its cells and exits.
    std::vector<std::pair<std::string, Engine::Rect>> Shown;
    /// The cards drawn over a scene that no veil dims: the buttons seen around them look live, so none may lie under
    /// them, whatever takes their taps.
    std::vector<Engine::Entity*> OverClearScene;
    /// A lesson's card, which leaves the screen's title in sight.
    Engine::Entity* Card = nullptr;
};

/// Every card, hand and tooltip that the game shows at this moment, by the names it gives them.
Covers ShownCovers();

/// The buttons that take taps, other than the one that the hand points at, that a tap would reach at a spot where
/// what covers draws over them: each named "Button of Parent". Nowhere that a card, hand or tooltip is drawn may a tap
/// go through to a button, since the player could not see what he taps. Nor may the hand lie over a button that is
/// seen, even where a clear veil takes its taps: it looks live all the same, unless a veil that dims lies over it; nor
/// over the words of the button that it points at, which the player reads to know where the tap takes him: each named
/// "\"Words\" of Button of Parent", nor over the words of a card or tooltip shown with it: each named "\"Words\" of
/// Label", nor over the words of the window that its target stands on: each named "\"Words\" of the window Window". All
/// that the hand draws counts, the ring round its fingertip too, looked at all through its tap. Nor may a card over a
/// scene that is not dimmed hide a button that is seen around it: each named "Button of Parent under the card". Nor may
/// a lesson's card hide the title of the screen that it stands over, which tells the player where he is: each named
/// "the title
/// \"Auction\" under the card".
/// Nor may a tooltip lie over a picture that the player reads, such as the world map's compass: each named "the Compass
/// in sight".
/// Among them are the parts of what the lesson shows, or of the board that takes drags, that a card or tooltip draws
/// over, by their names. A tooltip's own subject is none of them: `ExpectTooltipsGiveWayToWhatTheySpeakOf` holds it
/// to giving way.
std::set<std::string> LiveButtonsCovered(EngineTest& test, Covers covers);

/// Each tooltip shown that lies over a button of what it speaks of gives way to it: a tap on the bubble there closes
/// it, and the next tap at that spot reaches the button. Taps, and so leaves no tooltip shown.
void ExpectTooltipsGiveWayToWhatTheySpeakOf(EngineTest& test);

/// Each tooltip shown that lies over a button other than its target's and those of what it speaks of answers a tap on
/// it there by closing, and the tap goes no further: the player aimed at the bubble, not at what it hides. Taps, and so
/// leaves no such tooltip shown; leaves one that lies over no such button as it was.
void ExpectATapOnATooltipGoesNoFurther(EngineTest& test);

/// The spots at which the light picture of a hand's glove comes within two pixels of what lies under it with nothing
/// dark between: a glove that stands out on a dark backdrop and on a light picture alike has a dark edge all round,
/// however small it comes.
int GloveEdgesUnseen(EngineTest& test, Engine::Entity& hand);

/// The least share of its own size at which a hand still catches a player's eye, about 30 pixels tall on a
/// phone 540 pixels wide: one drawn smaller reads as a speck beside the button that it points at.
constexpr float LeastHandSize = 0.4f;

/// How large a hand's glove is drawn, as a share of its size where the hand stands at its own scale on this screen.
float HandSizeShown(Engine::Entity& hand);

/// The most that a tooltip's arrow may miss what it points at by, in pixels: it is drawn on whole pixels.
constexpr float ArrowSlack = 2;

/// How many times the length it is made at a tooltip's arrow may grow to, so that it reaches back over a gap no longer
/// than itself: further off, the bubble reads as belonging to whatever lies between.
constexpr float ArrowStretch = 2;

/// How each tooltip shown stands apart from what it speaks of, by its words: a player reads a tooltip as belonging to
/// what its arrow touches. Empty where each arrow's tip lies on its target, and no arrow is longer than `ArrowStretch`
/// allows.
std::vector<std::string> TooltipsApartFromTheirTargets();

/// Where each tooltip shown draws outside the safe area, by its words: its paper, words or arrow at the screen's edge,
/// under a notch or under the advert banner, which is drawn over the game, are cut off there. Each names how many
/// pixels it draws there and the rows they span; empty where every tooltip draws inside.
std::vector<std::string> TooltipsOutsideTheSafeArea(EngineTest& test);

/// The buttons that a tap would reach in the strip at the foot of the screen that the safe area leaves out, such as an
/// advert banner's, by their paths. The banner is drawn over the game and takes the taps there, so a button under it
/// can be neither seen nor tapped. A window's veil, which takes a tap anywhere, is not among them.
std::set<std::string> LiveButtonsUnderTheFootStrip();

} // namespace Kit
