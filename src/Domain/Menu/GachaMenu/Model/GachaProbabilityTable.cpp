/*
 * Draws the look of a summon from weighted tables. The highest rarity picks the first table, the
 * row drawn from it picks the button table, and the emissary is drawn independently of both.
 */
#include "Domain/Menu/GachaMenu/Model/GachaProbabilityTable.h"

#include "Core/Log.h"

namespace Vorlan::Domain::Menu::GachaMenu::Model {

namespace {

/// The last row takes whatever the others leave of the hundred.
template <class Row>
Row Draw(const std::vector<Row>& rows, IRandom& random) {
  const int draw = random.Range(0, 100);
  int sum = 0;
  // Rows of 60, 0 and 30 give the first row for a draw of 59 and the third for 60 to 89. From 90
  // on the loop finds nothing and the last row is taken.
  for (const Row& row : rows) {
    sum += row.Probabillity;
    if (row.Probabillity >= 1 && draw < sum) return row;
  }
  return rows.empty() ? Row() : rows.back();
}

}  // namespace

std::vector<GachaProbabilityTable::RarityTable> GachaProbabilityTable::GetTables(int rarity) const {
  switch (rarity) {
    case 1:
      return Rarity_1_Table;
    case 2:
      return Rarity_2_Table;
    case 3:
      return Rarity_3_Table;
    case 4:
      return Rarity_4_Table;
    case 5:
      return Rarity_5_Table;
    default:
      Log::Error("抽選対象レアリティが不正な値です");
      // `Draw` turns the empty table into a default row, so a bad rarity still yields a look.
      return {};
  }
}

const std::vector<GachaProbabilityTable::ButtonTable>& GachaProbabilityTable::GetButtonTables(ButtonConfirmedType type) const {
  switch (type) {
    case ButtonConfirmedType::Rarity5Over:
      return Rarity_5_Button_Table;
    case ButtonConfirmedType::Rarity4Over:
      return Rarity_4_Button_Table;
    case ButtonConfirmedType::Rarity3Over:
      return Rarity_3_Button_Table;
    default:
      return Low_Rarity_Button_Table;
  }
}

// Members are initialised in the order of their declaration, so `RarityTable` must stay declared
// before `ButtonTable`, whose draw reads it.
ConfirmedProbabillity::ConfirmedProbabillity(int targetIndex, int highestRarity, IGachaProbabilityTable& table, IRandom& random)
    : TargetIndex(targetIndex),
      RarityTable(Draw(table.GetTables(highestRarity), random)),
      ButtonTable(Draw(table.GetButtonTables(RarityTable.ButtonConfirmedType), random)),
      EmissaryTable(Draw(table.Emissary_Table, random)) {}

}  // namespace Vorlan::Domain::Menu::GachaMenu::Model
