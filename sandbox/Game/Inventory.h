#pragma once

#include "sandbox/Game/Call.h"

/// Giving and taking items of every type.
namespace Vorlan::Sandbox {

/// Answers what arrived, as item rows: a box arrives as the sub-skills drawn from it. Stones raise their hero's rarity, a second
/// hero becomes stones and a second gadget a level, and the game is told of each.
Table Grant(Call& call, const Item& item);
Table Grant(Call& call, const std::vector<Item>& items);

/// Refuses the request when the player has too little. Diamonds are paid with free ones first.
void Spend(Call& call, const Item& item, Code whenShort = Code::ParamIllegal);

/// Leaves items in the player's present box, to be taken from there, with no end date.
void SendToPresentBox(Call& call, const std::vector<Item>& items, const std::string& comment);

/// The player's row of "Units". Refuses the request for a hero that is not theirs.
Row& OwnedHero(Call& call, Int unitId);

}  // namespace Vorlan::Sandbox
