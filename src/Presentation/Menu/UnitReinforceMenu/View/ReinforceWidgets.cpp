/*
 * Draws the cost widgets and gives the tabs their shared showing, hiding, page switching and
 * level-up effect. Show goes through the virtual ChangeView, so a tab that overrides it also
 * refreshes its own content for page 0.
 */
#include "Presentation/Menu/UnitReinforceMenu/View/ReinforceWidgets.h"

#include "Core/Format.h"

namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View {

VORLAN_COMPONENT(SkillLevelUpNeedItem);
VORLAN_COMPONENT(ClassLevelUpNeedItem);
VORLAN_COMPONENT(CoinConsumption);

namespace {

std::string Grouped(std::int64_t value) { return FormatNumber(value, "N0"); }

}  // namespace

void SkillLevelUpNeedItem::SetIcon(const Domain::Item::Model::ItemPtr& item, int amount) {
  // An empty slot takes no room, so that a row centred on the materials keeps them in its middle.
  Object().SetActive(item != nullptr);
  if (item) icon_->SetItem(item, amount);
}

void CoinConsumption::SetCoin(int need, std::uint64_t posession) {
  // Signed, so that a shortage shows as a negative number: 300 held and 500 needed gives -200 in
  // the deactive colour, while exactly 0 left keeps the active one.
  const std::int64_t after = static_cast<std::int64_t>(posession) - need;
  needCoin_->SetText(Grouped(need));
  posessionCoinBefore_->SetText(FormatNumber(posession, "N0"));
  posessionCoinAfter_->SetText(Grouped(after));
  posessionCoinAfter_->SetColor(after < 0 ? *deactiveColor_ : *activeColor_);
}

void UnitReinforceSubViewBase::Show() {
  for (Engine::SceneObject& shown : commons_) shown.SetActive(true);
  Object().SetActive(true);
  ChangeView(0);
}

void UnitReinforceSubViewBase::Hide() {
  for (Engine::SceneObject& shown : commons_) shown.SetActive(false);
  for (Engine::SceneObject& shown : tops_) shown.SetActive(false);
  for (Engine::SceneObject& shown : bottoms_) shown.SetActive(false);
  Object().SetActive(false);
}

void UnitReinforceSubViewBase::ChangeView(int index) {
  // An index outside the list, such as -1, turns every entry off.
  for (std::size_t i = 0; i < tops_.size(); ++i) tops_[i].SetActive(static_cast<int>(i) == index);
  for (std::size_t i = 0; i < bottoms_.size(); ++i) bottoms_[i].SetActive(static_cast<int>(i) == index);
}

Routine UnitReinforceSubViewBase::PlayLevelUpEffect(Completion<> onFinish) {
  Engine::SceneObject& root = levelupEffectRoot_ ? *levelupEffectRoot_ : Object();
  Engine::Handle<Engine::SceneObject> effect;
  // A tab without an effect template still waits the full duration before it finishes.
  if (levelUpEffect_.size() > 0) effect = levelUpEffect_[0]->Instantiate(root);
  co_await Next(Loop().Timer(LevelUpDuration));
  // The particles are gone before `onFinish` runs, so whatever it opens or redraws does not share
  // the screen with them.
  if (effect) effect->Destroy();
  CallIfPresent(onFinish);
}

}  // namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View
