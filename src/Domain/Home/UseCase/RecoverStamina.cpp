/*
 * Opens the stamina modal with the player's options, and later turns the confirmed selection into
 * a single request. Both steps use the same item type test to tell stamina items from the other
 * options, which are paid as a diamond amount.
 */
#include "Domain/Home/UseCase/RecoverStamina.h"

#include "Core/Log.h"

namespace Vorlan::Domain::Home::UseCase {

namespace {

bool IsStaminaItem(const Item::Model::UserStaminaItem& option) {
  return option.UserItem->Item()->ItemType() == Item::Model::ItemType::StaminaRecoveryItem;
}

}  // namespace

void RecoverStaminaDisplayer::Do(Completion<> onClose) {
  std::vector<Item::Model::UserSelectStaminaItem> entries;
  for (const auto& option : items_.RequestTranslateUserStaminaItems()) {
    // Only whole uses count: 250 owned at 100 per use gives 2. An amount per use of 0 gives no
    // uses instead of a division by zero.
    const int uses = option.UseAmountPerCount > 0 ? option.UserItem->Amount() / option.UseAmountPerCount : 0;
    entries.push_back({option, std::make_shared<Item::Model::ItemCount>(0, uses), !IsStaminaItem(option)});
  }
  auto selection = std::make_shared<Item::Model::UserSelectStaminaItems>(std::move(entries), attribute_.GetNowStamina(),
                                                                         User::Model::UserAttribute::StaminaOverMax);
  modal_.Render(std::make_shared<Model::RecoverStaminaParameters>(std::move(selection), wallet_, std::move(onClose)));
}

void RecoverStamina::Do(const Item::Model::UserSelectStaminaItems& selection, Completion<> finishCallback) {
  OrderedMap<std::int64_t, int> counts;
  for (const auto& entry : selection.StaminaItems()) {
    // Entries with the same item id are added up. Other options stay out of the map because
    // `TotalUseDiamond` covers them.
    if (IsStaminaItem(entry.UserStaminaItem))
      counts[entry.UserStaminaItem.UserItem->Item()->ItemID()] += entry.ItemCount->NowCount();
  }
  // The returned callback copies `finishCallback` and reads the stamina total now, so it needs
  // neither this call's locals nor `selection` when the answer comes.
  const auto finish = [&](std::string_view outcome) {
    return [finishCallback, outcome, stamina = selection.TotalAddStamina()] {
      Log::Info("RecoverStamina {}: {} stamina", outcome, stamina);
      CallIfPresent(finishCallback);
    };
  };
  home_.RequestUseStaminaItem(lifetime_, counts, selection.TotalUseDiamond(), finish("succeeded"), finish("failed"));
}

}  // namespace Vorlan::Domain::Home::UseCase
