#pragma once

#include "Core/Enum.h"

namespace Vorlan::Domain::Item::Model {

/// The kinds of item. The numbers are shared with the server and with master data.
VORLAN_ENUM(ItemType, Diamond = 1, Coin = 2, StaminaRecoveryItem = 3, UnitAwakeStone = 4, GeneralAwakeStone = 5,
            UnitClassLevelItem = 6, UnitLevelItem = 7, UnitSkillLevelItem = 8, GachaTicket = 9, GachaPoint = 10, SkipTicket = 11,
            PrizeItem = 12, Gadget = 13, GadgetGear = 14, UnitCoin = 15, GadgetSubSkill = 16, Emblem = 17, SubSkillBox = 18,
            EventPoint = 19, PlayerExp = 20, UnitExp = 21, PaidDiamond = 100, Unit = 1000, UnitRarity1 = 1001, UnitRarity2 = 1002,
            UnitRarity3 = 1003, UnitRarity4 = 1004, UnitRarity5 = 1005, UnitRarity6 = 1006, UnitRarity7 = 1007,
            UnitRarity8 = 1008, UnitRarity9 = 1009, UnitRarity10 = 1010, MaxRarityUnit = 1999);

/// What a gacha roll is paid with.
VORLAN_ENUM(CostType, Diamond = 1, PaidDiamond, GachaTicket, Free, Advert);

}  // namespace Vorlan::Domain::Item::Model
