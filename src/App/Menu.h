#pragma once

#include "Core/Enum.h"

namespace Vorlan::App {

/// The full-screen menus of the home scene. `CycleEvent` and `ExchangeShop` are pages of other menus, with no screen of their
/// own.
VORLAN_ENUM(Menu, Home, Character, Quest, Gacha, Shop, Memory, Team, Reinforce, Gadget, PanelMission, NormalMission, CycleEvent,
            SeasonPass, SubSkillMixed, LoginBonus, ExchangeShop);

}  // namespace Vorlan::App
