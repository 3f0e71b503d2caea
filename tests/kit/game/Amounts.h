#pragma once

#include "engine/scene/Entity.h"

#include <string>
#include <vector>

namespace Kit {

/// How many times the widest room between the groups of an amount's digits the room between two amounts that stand
/// side by side must be, so that "15 000 1 500" reads as two amounts and is not split elsewhere.
constexpr float AmountsApartOverGroupsApart = 2;

/// Every pair of amounts under `root` that stand side by side in one line on the screen, such as the rewards of an
/// offer under their icons, where the empty room between their ink, outlines counted, is not
/// `AmountsApartOverGroupsApart` times the widest room between two groups of digits inside either: each as "\"15 000\"
/// and \"1 500\" in Path: 7 px apart, 4 px between groups"; and every amount that draws no ink, as "\"8\" in Path shows
/// no ink". An amount is a label that shows a number alone, as "1 500", "+25" or "x3".
std::vector<std::string> AmountsReadAsOne(const Engine::Entity& root);

} // namespace Kit
