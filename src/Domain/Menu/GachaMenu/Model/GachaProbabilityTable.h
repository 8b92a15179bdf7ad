#pragma once

#include <vector>

#include "Core/Enum.h"
#include "Core/Random.h"
#include "Core/Record.h"

namespace Vorlan::Domain::Menu::GachaMenu::Model {

/// The odds of each look of the summon. They change nothing about what was drawn. Every `Probabillity` is in percent.
struct GachaProbabilityTable {
  VORLAN_NESTED_ENUM(ButtonColorType, Gray, Silver, Gold, Rainbow);
  VORLAN_NESTED_ENUM(ButtonConfirmedType, None, Rarity3Over, Rarity4Over, Rarity5Over);
  VORLAN_NESTED_ENUM(EmissaryType, None, Smoke, Vibration);

  struct ButtonTable {
    ButtonColorType Button1{};
    ButtonColorType Button2{};
    ButtonColorType Button3{};
    int Probabillity = 0;
    VORLAN_FIELDS(Button1, Button2, Button3, Probabillity)
  };
  struct EmissaryTable {
    GachaProbabilityTable::EmissaryType EmissaryType{};
    int Probabillity = 0;
    VORLAN_FIELDS(EmissaryType, Probabillity)
  };
  struct RarityTable {
    GachaProbabilityTable::ButtonConfirmedType ButtonConfirmedType{};
    bool IsEmissary = false;
    /// The hero's series crest glows.
    bool IsRaser = false;
    bool IsGradeUp = false;
    int Probabillity = 0;
    VORLAN_FIELDS(ButtonConfirmedType, IsEmissary, IsRaser, IsGradeUp, Probabillity)
  };

  std::vector<ButtonTable> Low_Rarity_Button_Table, Rarity_3_Button_Table, Rarity_4_Button_Table, Rarity_5_Button_Table;
  std::vector<EmissaryTable> Emissary_Table;
  std::vector<RarityTable> Rarity_1_Table, Rarity_2_Table, Rarity_3_Table, Rarity_4_Table, Rarity_5_Table;
  VORLAN_FIELDS(Low_Rarity_Button_Table, Rarity_3_Button_Table, Rarity_4_Button_Table, Rarity_5_Button_Table, Emissary_Table,
                Rarity_1_Table, Rarity_2_Table, Rarity_3_Table, Rarity_4_Table, Rarity_5_Table)

  /// Empty, with an error logged, outside the rarities 1 to 5.
  [[nodiscard]] std::vector<RarityTable> GetTables(int rarity) const;
  [[nodiscard]] const std::vector<ButtonTable>& GetButtonTables(ButtonConfirmedType type) const;
};
using IGachaProbabilityTable = const GachaProbabilityTable;

/// The look drawn for one summon. A table without rows gives the plainest look.
struct ConfirmedProbabillity {
  ConfirmedProbabillity(int targetIndex, int highestRarity, IGachaProbabilityTable& table, IRandom& random);

  /// The entry of the result that the summon aims at.
  int TargetIndex = 0;
  GachaProbabilityTable::RarityTable RarityTable;
  GachaProbabilityTable::ButtonTable ButtonTable;
  GachaProbabilityTable::EmissaryTable EmissaryTable;
};

}  // namespace Vorlan::Domain::Menu::GachaMenu::Model
