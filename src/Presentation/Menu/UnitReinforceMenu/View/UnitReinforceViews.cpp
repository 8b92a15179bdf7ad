/*
 * Fills the reinforcement screen's list, tabs, sub-views and confirmation dialogs from the models,
 * and publishes taps as streams for others to act on. UnitReinforce passes the unit to its four
 * tabs and shows one; a tab's Show goes through UnitReinforceSubViewBase, which switches the scene
 * objects and then calls the virtual ChangeView(0), where a tab may fill its first sub-view. Views
 * keep the last unit they were given, because taps arrive later and need it. Models are held by
 * plain pointer, so they have to be set before use and outlive the views that read them.
 */
#include "Presentation/Menu/UnitReinforceMenu/View/UnitReinforceViews.h"

#include <algorithm>

#include "Core/Format.h"
#include "Core/Log.h"
#include "Domain/Unit/Model/Unison.h"

namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View {

VORLAN_COMPONENT(UnitReinforceListCell);
VORLAN_COMPONENT(UnitSelect);
VORLAN_COMPONENT(SkillLevelUpNeedItem);
VORLAN_COMPONENT(CoinConsumption);
VORLAN_COMPONENT(UnitLevelUpItemButton);
VORLAN_COMPONENT(UnitLevelUpItemButtons);
VORLAN_COMPONENT(UnitLevelUpButton);
VORLAN_COMPONENT(SkillLevelUpButton);
VORLAN_COMPONENT(SkillLevelUpTabGroup);
VORLAN_COMPONENT(ClassLevelUpButton);
VORLAN_COMPONENT(UnitLevelUp);
VORLAN_COMPONENT(SkillLevelUp);
VORLAN_COMPONENT(ClassLevelUp);
VORLAN_COMPONENT(UnitDetail);
VORLAN_COMPONENT(UnitRarityInfo);
VORLAN_COMPONENT(UnitDetailStatus);
VORLAN_COMPONENT(SkillList);
VORLAN_COMPONENT(UnizonInfo);
VORLAN_COMPONENT(DetailInfo);
VORLAN_COMPONENT(UnitDetailTabGroup);
VORLAN_COMPONENT(UnitReinforce);
VORLAN_COMPONENT(UnitReinforceTabGroup);
VORLAN_COMPONENT(ModalUnitLevelUpConfirm);
VORLAN_COMPONENT(ModalSkillLevelUpConfirm);
VORLAN_COMPONENT(ModalClassLevelUpConfirm);

namespace {

std::string Grouped(std::int64_t value) { return FormatNumber(value, "N0"); }

/// The skill in `index` of the unit's list, if it has one there.
const Domain::Unit::Model::Skill* SkillAt(const UnitPtr& unit, const std::vector<Domain::Unit::Model::Skill>& skills, int index) {
  // The sign is tested before the cast, which would turn a negative index into a huge one. The
  // result points into the caller's `skills`, so that list has to outlive it; index 3 of a list of
  // 3 gives null.
  if (!unit || index < 0 || static_cast<std::size_t>(index) >= skills.size()) return nullptr;
  return &skills[static_cast<std::size_t>(index)];
}

}  // namespace

void UnitReinforceListCell::Awake() {
  Object().Require<Engine::Button>().OnClick().Subscribe(lifetime_, [this] {
    // The unit is looked up at the tap, so the one subscription serves whichever unit Show put in
    // last; before the first Show a tap does nothing.
    if (unit_) selected_.OnNext(unit_);
  });
}

void UnitReinforceListCell::Show(const UnitPtr& unit) {
  unit_ = unit;
  Object().SetName(fmt::format("UnitListCell{}", unit->Profile().UnitID));
  icon_->SetUnit(unit);
  level_->SetText(fmt::format("Lv.{}", unit->TotalStatus().Level()));
  name_->SetText(unit->Profile().Name);
  newIcon_->SetActive(unit->Profile().IsNew);
}

void UnitSelect::Awake() {
  // Each cell is wired as the list creates it, on the cell's own lifetime rather than the list's,
  // and passes its unit on to the shared selected_ stream.
  unitList_->OnCreated<UnitReinforceListCell>().Subscribe(lifetime_, [this](UnitReinforceListCell* cell) {
    cell->OnSelect().Subscribe(cell->GetLifetime(), [this](const UnitPtr& unit) { selected_.OnNext(unit); });
  });
}

void UnitSelect::SetUnits(const UnitList& units) {
  emptyText_->SetActive(units.empty());
  unitList_->SetUp(cell_.Get(), units);
}

void UnitSelect::SetShown(bool isShown) {
  for (Engine::SceneObject& shown : activeObjects_) shown.SetActive(isShown);
  // This object is optional and shows the opposite state of the others.
  if (inactiveObjects_) inactiveObjects_->SetActive(!isShown);
}

void SkillLevelUpNeedItem::SetIcon(const Domain::Item::Model::ItemPtr& item, int amount) {
  // An empty slot hides both the icon and the amount label. The amount given here goes to the
  // icon; the needed amount is set apart through SetUseAmount.
  icon_->Object().SetActive(item != nullptr);
  useAmount_->Object().SetActive(item != nullptr);
  if (item) icon_->SetItem(item, amount);
}

void CoinConsumption::SetCoin(int need, std::uint64_t posession) {
  // Signed, so that a shortfall comes out negative: 100 held and 300 needed give -200, drawn in
  // deactiveColor_. Exactly 0 left still counts as enough.
  const std::int64_t after = static_cast<std::int64_t>(posession) - need;
  needCoin_->SetText(Grouped(need));
  posessionCoinBefore_->SetText(FormatNumber(posession, "N0"));
  posessionCoinAfter_->SetText(Grouped(after));
  posessionCoinAfter_->SetColor(after < 0 ? *deactiveColor_ : *activeColor_);
}

void UnitReinforceSubViewBase::Show() {
  for (Engine::SceneObject& shown : commons_) shown.SetActive(true);
  Object().SetActive(true);
  // This is a virtual call: SkillLevelUp and UnitDetail fill their first sub-view here, while
  // UnitLevelUp does nothing. It comes last, once the tab's objects are active.
  ChangeView(0);
}

void UnitReinforceSubViewBase::Hide() {
  for (Engine::SceneObject& shown : commons_) shown.SetActive(false);
  // Whichever top and bottom ChangeView left open are closed here too, so none stays behind when
  // another tab takes over.
  for (Engine::SceneObject& shown : tops_) shown.SetActive(false);
  for (Engine::SceneObject& shown : bottoms_) shown.SetActive(false);
  Object().SetActive(false);
}

void UnitReinforceSubViewBase::ChangeView(int index) {
  // The two lists may differ in length. Index 1 leaves only tops_[1] and bottoms_[1] active, and
  // an index past a list turns that whole list off.
  for (std::size_t i = 0; i < tops_.size(); ++i) tops_[i].SetActive(static_cast<int>(i) == index);
  for (std::size_t i = 0; i < bottoms_.size(); ++i) bottoms_[i].SetActive(static_cast<int>(i) == index);
}

Routine UnitReinforceSubViewBase::PlayLevelUpEffect(Completion<> onFinish) {
  // Without a root of its own the effect hangs under the tab itself.
  Engine::SceneObject& root = levelupEffectRoot_ ? *levelupEffectRoot_ : Object();
  Engine::Handle<Engine::SceneObject> effect;
  // Only the first effect is used. With none set the routine still waits the full time, so callers
  // keep the same timing.
  if (levelUpEffect_.size() > 0) effect = levelUpEffect_[0]->Instantiate(root);
  co_await WaitSeconds(LevelUpDuration);
  // The handle is tested again after the wait, since it is empty when no effect was made and the
  // scene may have changed meanwhile.
  if (effect) effect->Destroy();
  CallIfPresent(onFinish);
}

void UnitLevelUpItemButton::Awake() {
  // ItemId() is evaluated inside the handler, not on subscribing, so a button set up again with
  // another item publishes the new id. A button without an item publishes 0.
  plusButton_->OnClick().Subscribe(lifetime_, [this] { plus_.OnNext(ItemId()); });
  minusButton_->OnClick().Subscribe(lifetime_, [this] { minus_.OnNext(ItemId()); });
  maxButton_->OnClick().Subscribe(lifetime_, [this] { max_.OnNext(ItemId()); });
}

void UnitLevelUpItemButton::Initialize(const Domain::Item::Model::ItemPtr& item, int posession) {
  item_ = item;
  itemPosession_ = posession;
  // A button beyond the model's list gets a null item: its icon is hidden, and the rest of the
  // button is left to UpdateView.
  itemIcon_->Object().SetActive(item != nullptr);
  if (item) itemIcon_->SetItem(item, posession);
}

void UnitLevelUpItemButton::SetPosession(int posession) {
  itemPosession_ = posession;
  posession_->SetText(Grouped(posession));
}

void UnitLevelUpItemButton::SetCount(int count) {
  count_->SetText(Grouped(count));
  // With nothing picked there is nothing to take back, so minus disappears at 0.
  minusButton_->Object().SetActive(count > 0);
  plusButton_->SetInteractable(count != itemPosession_);
  maxButton_->SetInteractable(count != itemPosession_);
}

void UnitLevelUpItemButton::SetExp(int exp) {
  exp_->SetText("+" + Grouped(exp));
  expBase_->SetActive(exp > 0);
}

void UnitLevelUpItemButton::SetActiveButtons(bool isActive) {
  plusButton_->SetInteractable(isActive);
  minusButton_->SetInteractable(isActive);
  maxButton_->SetInteractable(isActive);
}

void UnitLevelUpItemButtons::Awake() {
  for (UnitLevelUpItemButton& button : levelUpButtons_) {
    // The id travels with the tap, so merging the streams of all buttons loses nothing.
    button.OnPlusButton().Subscribe(lifetime_, [this](std::int64_t id) { plus_.OnNext(id); });
    button.OnMinusButton().Subscribe(lifetime_, [this](std::int64_t id) { minus_.OnNext(id); });
    button.OnMaxButton().Subscribe(lifetime_, [this](std::int64_t id) { max_.OnNext(id); });
  }
}

void UnitLevelUpItemButtons::Initialize(const Model::UnitLevelUpItemList& items) {
  for (std::size_t i = 0; i < levelUpButtons_.size(); ++i) {
    // Buttons beyond the list are cleared rather than skipped, or they would keep the item of an
    // earlier list. Entries past the last button are not shown.
    if (i < items.size())
      levelUpButtons_[i].Initialize(items[i]->Item, items[i]->Amount);
    else
      levelUpButtons_[i].Initialize(nullptr, 0);
  }
}

void UnitLevelUpItemButtons::UpdateView(const std::vector<int>& held, const std::vector<int>& counts,
                                        const std::vector<int>& exps, bool isLevelMax) {
  // Reads 0 past the end, so a button without an entry shows 0 held, 0 picked and "+0".
  const auto at = [](const std::vector<int>& values, std::size_t i) { return i < values.size() ? values[i] : 0; };
  for (std::size_t i = 0; i < levelUpButtons_.size(); ++i) {
    UnitLevelUpItemButton& button = levelUpButtons_[i];
    button.SetPosession(at(held, i));
    button.SetCount(at(counts, i));
    button.SetExp(at(exps, i));
    // The bounds test has to precede held[i], which unlike `at` is unchecked. An item of which
    // none is held takes no taps, nor does any item at the level cap.
    button.SetActiveButtons(!isLevelMax && i < held.size() && held[i] > 0);
  }
}

void UnitLevelUpItemButtons::SetActiveButtons(bool isActive) {
  for (UnitLevelUpItemButton& button : levelUpButtons_) button.SetActiveButtons(isActive);
}

void UnitLevelUpButton::SetLevelMax(bool isLevelMax) {
  levelUpButton_->Object().SetActive(!isLevelMax);
  levelMaxButton_->Object().SetActive(isLevelMax);
}

void UnitLevelUp::SetUnit(const UnitPtr& unit) {
  unit_ = unit;
  // Draws the unit alone, without a preview; UpdateItems brings back the comparison and the gauge.
  status_->Show(unit);
}

// Dereferences model_ unchecked, so SetLevelUpModel has to be called first.
// UnitReinforce::Initialize reaches this line through its tabs.
void UnitLevelUp::Initialize() { levelUpItemButtons_->Initialize(model_->UnitLevelUpItems()); }

void UnitLevelUp::Show() {
  UnitReinforceSubViewBase::Show();
  // Redraws from the stored model, so picks made before the tab was hidden show again as the model
  // now has them.
  UpdateItems(*model_);
}

void UnitLevelUp::UpdateItems(const Model::IUnitLevelUp& model) {
  std::vector<int> held;
  std::vector<int> counts;
  std::vector<int> exps;
  int sum = 0;
  // The three lists grow together, so position i in each belongs to item i of the model and to
  // button i.
  for (const auto& item : model.UnitLevelUpItems()) {
    held.push_back(item->Amount);
    counts.push_back(item->UseAmount);
    exps.push_back(item->Exp * item->UseAmount);
    // Counts the picked items, not their experience: 2 of one and 3 of another give 5. Only
    // whether it is above 0 matters below.
    sum += item->UseAmount;
  }
  if (sum > 0 && model.AfterUnit())
    status_->Show(unit_, model.AfterUnit());
  else
    status_->Show(unit_);

  // Judged on the unit before the level-up. A preview that reaches the cap therefore leaves the
  // level-up and reset buttons usable.
  const bool isLevelMax = unit_->RarityStatus().IsMaxLevel();
  levelUpItemButtons_->UpdateView(held, counts, exps, isLevelMax);
  levelUpButton_->SetLevelMax(isLevelMax);
  levelUpButton_->SetActiveLevelUpButton(!isLevelMax && sum > 0);
  levelUpButton_->SetActiveResetButton(!isLevelMax && sum > 0);
  levelUpButton_->SetActiveAutoSelectButton(!isLevelMax);
  // Before any pick the model may have no unit after; the gauge then reads the unit as it is.
  const UnitPtr& after = model.AfterUnit() ? model.AfterUnit() : unit_;
  // The level comes from the model with the picks counted in, and the cap flag from the unit after
  // them, so both describe the same preview.
  status_->SetGauge(model.GetUnitLevel(), after->RarityStatus().IsMaxLevel());
}

Routine UnitLevelUp::PlayLevelUp(const Model::IUnitLevelUp& model, bool isLevelUp, Completion<> onFinish) {
  // Started alongside and not awaited: the gauge runs while the routine goes on to the count-up
  // and the effect.
  StartRoutine(status_->PlayGaugeAnimation(model.GetCurrentUnitLevel(), model.GetUnitLevel(), CountUpDuration));
  if (isLevelUp) {
    // Needs the unit after the level-up, so it belongs only to the branch where a level was
    // gained.
    status_->PlayCountUpAnimation(unit_, model.AfterUnit(), CountUpDuration);
    co_await PlayLevelUpEffect();
  } else {
    co_await WaitSeconds(LevelUpDuration);
  }
  CallIfPresent(onFinish);
}

void SkillLevelUp::SetUnit(const UnitPtr& unit) {
  unit_ = unit;
  status_->Show(unit);
  // Goes back to the first skill, since the one shown before belongs to the previous unit. unit_
  // has to be set by now, because SetSkill reads it.
  SetSkill(0);
}

void SkillLevelUp::SetSkill(int index) {
  if (!unit_) return;
  const auto skills = unit_->Skills().SkillList();
  const auto* skill = SkillAt(unit_, skills, index);
  // Kept as a copy: `skill` points into the local `skills`, which is gone when the method returns,
  // while the info button may be tapped much later.
  shownSkill_ = skill ? std::optional(*skill) : std::nullopt;
  skillInfoButton_->SetInteractable(skill != nullptr);
  skillName_->SetText(skill ? skill->Name : "");
  skillDetail_->SetText(skill ? skill->Detail : "");
  skillLevelText_->SetText(skill ? fmt::format("Lv.{}", skill->Level) : "");
  // The tab labels show the levels of all the skills, whichever one is selected; a label without a
  // skill is blanked.
  for (std::size_t i = 0; i < skillLevels_.size(); ++i) {
    const auto* tab = SkillAt(unit_, skills, static_cast<int>(i));
    skillLevels_[i].SetText(tab ? fmt::format("Lv.{}", tab->Level) : "");
  }
}

void SkillLevelUp::Awake() {
  skillInfoButton_->OnClick().Subscribe(lifetime_, [this] {
    if (shownSkill_) skillInfo_.OnNext(*shownSkill_);
  });
}

void SkillLevelUp::Show() {
  UnitReinforceSubViewBase::Show();
  skillTabGroup_->Initialize();
}

void SkillLevelUp::ChangeView(int index) {
  UnitReinforceSubViewBase::ChangeView(index);
  if (!unit_ || !model_) return;
  const auto skills = unit_->Skills().SkillList();
  const auto* skill = SkillAt(unit_, skills, index);
  const int level = skill ? skill->Level : 0;
  // A missing skill counts as being at the cap, so it shows the max text and no materials.
  const bool isMax = !skill || level >= model_->SkillMaxLevel();
  // A cost table that does not reach the skill's level offers no next level either.
  const auto& costs = model_->UnitSkillList();
  // The skill's current level is the row index: level 3 reads costs[3], and a table of 3 rows has
  // no such row. The bounds are tested before the row is taken.
  const auto* cost =
      !isMax && level >= 0 && static_cast<std::size_t>(level) < costs.size() ? &costs[static_cast<std::size_t>(level)] : nullptr;
  // One short material is enough to disable the button, while a row without materials passes.
  // Coins are not looked at here; ModalSkillLevelUpConfirm compares them.
  levelUpButton_->SetActiveButton(cost && std::ranges::all_of(cost->Items, [](const auto& item) { return item.HasEnough(); }));
  // With a skill below the cap but no cost row, neither this text nor the material row is shown.
  levelMaxTextRoot_->SetActive(isMax);
  // Without its cost row the slots would keep the materials of the skill shown before.
  itemRoot_->SetActive(cost != nullptr);
  if (!cost) return;
  for (std::size_t slot = 0; slot < needItems_.size(); ++slot) {
    if (slot >= cost->Items.size()) {
      Log::Error("アイテムの設定個数が足りていません。");
      continue;
    }
    needItems_[slot].SetIcon(cost->Items[slot].Item, cost->Items[slot].Posession);
    needItems_[slot].SetUseAmount(cost->Items[slot].Need);
    needItems_[slot].SetShort(!cost->Items[slot].HasEnough());
  }
}

void ClassLevelUp::SetItemIcons(const std::vector<Domain::Item::Model::ItemPtr>& items, const std::vector<int>& posessions) {
  // Kept for SetItemUseAmount, which compares the needs with it, so the icons have to be set
  // before the amounts.
  held_ = posessions;
  for (std::size_t slot = 0; slot < needItems_.size(); ++slot) {
    needItems_[slot].SetIcon(slot < items.size() ? items[slot] : nullptr, slot < posessions.size() ? posessions[slot] : 0);
  }
}

void ClassLevelUp::SetItemUseAmount(const std::vector<int>& amounts) {
  for (std::size_t slot = 0; slot < needItems_.size(); ++slot) {
    const int amount = slot < amounts.size() ? amounts[slot] : 0;
    needItems_[slot].SetUseAmount(amount);
    // Holding 2 of a needed 5 marks the slot short. A slot without a held amount is never marked.
    needItems_[slot].SetShort(slot < held_.size() && held_[slot] < amount);
  }
}

void ClassLevelUp::SetClassStatus(const std::string& detail, int level, int searchRange, Domain::InGame::Model::PartRate speed) {
  classDetail_->SetText(detail);
  // A search range or speed of 0 is written as a dash instead of a number.
  classLevel_->SetText(fmt::format("タイプLv.{}　索敵 {}　速度 {}", level, searchRange == 0 ? "ー" : std::to_string(searchRange),
                                   speed.TenThousand() == 0 ? "ー" : ToText(speed.Normalized())));
}

void ClassLevelUpButton::SetActiveButton(bool isActive) {
  // The tint is optional and skipped when the object has no graphic, whereas the button is
  // required.
  if (auto* tint = Object().GetComponent<Engine::Graphic>()) tint->SetColor(isActive ? *activeColor_ : *deactiveColor_);
  Object().Require<Engine::Button>().SetInteractable(isActive);
}

void ClassLevelUp::SetActiveLevelUpButton(bool isActive) { levelUpButton_->SetActiveButton(isActive); }

void ClassLevelUp::SetActiveLevelMaxView(bool isActive) {
  // The max text and the material row replace each other.
  levelMaxTextRoot_->SetActive(isActive);
  itemRoot_->SetActive(!isActive);
}

void ClassLevelUp::Show() {
  UnitReinforceSubViewBase::Show();
  if (unit_) status_->Show(unit_);
}

void UnitRarityInfo::SetRarity(const Model::UnitRarityPtr& rarity) {
  if (!rarity) {
    itemIcon_->Object().SetActive(false);
    amount_->SetText("0");
    next_->SetText("-");
    // No rarity data reads as no item, an amount of 0 and "-" for the next step. The same "-"
    // appears below when the rarity has no next one.
    return;
  }
  itemIcon_->Object().SetActive(rarity->Item != nullptr);
  if (rarity->Item) itemIcon_->SetIcon(rarity->Item);
  amount_->SetText(std::to_string(rarity->Amount));
  next_->SetText(rarity->NextRarity ? std::to_string(rarity->NextAmount) : "-");
}

void UnitDetailStatus::Show(const UnitPtr& unit) {
  unit_ = unit;
  unisStatus_->Show(unit);
  classFeatures_->Show(unit->ClassStatus().ClassFeatures());
}

void SkillList::Awake() {
  specialSkill_->OnInfo().Subscribe(lifetime_, [this](const Domain::Unit::Model::Skill&) {
    // Publishes the unit alone, since the special skill can be read from it; the rows below send
    // the unit together with the tapped skill.
    if (unit_) specialSkillInfo_.OnNext(unit_);
  });
  scrollRect_->OnCreated<Unit::View::SkillListScrollItem>().Subscribe(lifetime_, [this](Unit::View::SkillListScrollItem* row) {
    row->OnInfo().Subscribe(row->GetLifetime(), [this](const Domain::Unit::Model::Skill& skill) {
      if (unit_) skillInfo_.OnNext({unit_, skill});
    });
  });
}

void SkillList::Show(const UnitPtr& unit) {
  unit_ = unit;
  const auto& skills = unit->Skills();
  specialSkill_->Show(skills.SpecialSkill);
  // Works on a copy, because the special skill is put in front of it: it becomes row 0 and skill i
  // moves to row i + 1, so 3 skills make 4 rows.
  std::vector<Domain::Unit::Model::Skill> rows = skills.SkillList();
  rows.insert(rows.begin(), skills.SpecialSkill);
  scrollRect_->SetUp(row_.Get(), std::move(rows));
}

void UnizonInfo::Show(const UnitPtr& unit) {
  // A unit may have no unisons at all, or a missing entry among them.
  std::vector<Domain::Unit::Model::UnisonPtr> unisons;
  for (const auto& unison : unit->Unisons().UnisonList) {
    if (unison) unisons.push_back(unison);
  }
  // These subscriptions sit on the unison models, which can outlast one showing. Dropping the old
  // ones first keeps a unit shown twice from publishing each tap twice.
  unisons_.Clear();
  for (const auto& unison : unisons) {
    unison->OnClick().Subscribe(unisons_, [this](const Domain::Unit::Model::UnisonPtr& tapped) { unisonInfo_.OnNext(tapped); });
  }
  // Has to read the list before the next line moves it away.
  if (empty_) empty_->SetActive(unisons.empty());
  scrollRect_->SetUp(row_.Get(), std::move(unisons));
}

void DetailInfo::Show(const UnitPtr& unit) {
  const auto& profile = unit->Profile();
  LoadImage(profile.SeriesImageName);
  SetInfo(profile.Description);
  // Puts the content back at its origin, so a new unit does not open where the last one was
  // scrolled to.
  contetntRoot_->SetLocalPosition({});
  // A title without its address has no video to link to.
  const std::size_t count = std::min(profile.MoviesTitle.size(), profile.MoviesUrl.size());
  for (std::size_t i = 0; i < count; ++i) {
    // Thumbnails are reused and added one at a time: with 2 made and 3 videos, i = 2 makes the
    // third. Since i never gets past the size, equality is enough. The tap is subscribed here,
    // once per thumbnail, and not on each Show.
    if (i == videoThumbnails_.size()) {
      auto& link = videoThumbnail_->Instantiate(*contetntRoot_).Require<Common::View::VideoThumbnail>();
      link.OnTapped().Subscribe(lifetime_, [this](const std::string& url) { videoLinkTap_.OnNext(url); });
      videoThumbnails_.push_back(&link);
    }
    videoThumbnails_[i]->SetVideoId(profile.MoviesTitle[i], profile.MoviesUrl[i]);
  }
  // Thumbnails left from a unit with more videos are hidden and kept: after 3, a unit with 1 hides
  // the second and third.
  for (std::size_t i = count; i < videoThumbnails_.size(); ++i) videoThumbnails_[i]->SetActive(false);
}

std::array<ISkillDetailSubViewRenderer*, 4> UnitDetail::Views() {
  // The order matches the index of the detail's tabs: status, skills, unisons, information.
  return {&*unitStatus_, &*skillList_, &*unizonInfo_, &*detailInfo_};
}

void UnitDetail::Show() {
  UnitReinforceSubViewBase::Show();
  unitDetailTabGroup_->Initialize();
}

void UnitDetail::ChangeView(int index) {
  UnitReinforceSubViewBase::ChangeView(index);
  const auto views = Views();
  // Only the selected view is filled, at the moment it is selected. Without a unit, or with an
  // index outside the four, none is.
  if (unit_ && index >= 0 && static_cast<std::size_t>(index) < views.size()) views[static_cast<std::size_t>(index)]->Show(unit_);
}

std::array<IUnitReinforceSubRenderer*, 4> UnitReinforce::Tabs() {
  // This order defines the tab index for ChangeView, so reordering the entries changes which tab
  // each index opens.
  return {&*unitLevelUp_, &*skillLevelUp_, &*classLevelUp_, &*unitDetail_};
}

void UnitReinforce::Awake() {
  unitVisualButton_->OnClick().Subscribe(lifetime_, [this] {
    // The button may be tapped before Initialize has given a unit.
    if (!unit_) return;
    openUnitVisual_.OnNext(unit_);
    Log::Info("open unit visual");
  });
}

void UnitReinforce::Initialize(const UnitPtr& unit) {
  unit_ = unit;
  SetActive();
  nameTextScroller_->SetText(unit->Profile().SummaryDetailName());
  nicknameText_->SetText(unit->Profile().Nickname);
  unitImage_->LoadImage(unit->Profile().ResourceId.Value);
  for (IUnitReinforceSubRenderer* tab : Tabs()) {
    // Each tab gets the unit before its Initialize, and the flag below is set once all four are
    // done, so ChangeView cannot show a half-prepared tab.
    tab->SetUnit(unit);
    tab->Initialize();
  }
  isInitialize_ = true;
}

void UnitReinforce::UpdateUnit(const UnitPtr& unit) {
  // Reaches the tabs only; the name and picture are drawn by Initialize.
  unit_ = unit;
  for (IUnitReinforceSubRenderer* tab : Tabs()) tab->SetUnit(unit);
}

void UnitReinforce::ChangeView(int index) {
  if (!isInitialize_) return;
  const auto tabs = Tabs();
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    // An index outside 0 to 3 hides every tab.
    if (static_cast<int>(i) == index)
      tabs[i]->Show();
    else
      tabs[i]->Hide();
  }
}

void UnitReinforceTabGroup::Awake() {
  for (std::size_t i = 0; i < tabLocks_.size(); ++i) {
    // `i` is captured by value, so each lock keeps reporting its own index after the loop has
    // ended.
    tabLocks_[i].OnTapped().Subscribe(lifetime_, [this, i] { tappedLock_.OnNext(static_cast<int>(i)); });
  }
}

Common::View::TabLock* UnitReinforceTabGroup::LockOf(Model::UnitReinforceTab tab) {
  const auto index = static_cast<std::size_t>(tab);
  // Null stands for a tab without a lock, and SetLockTab and UnlockTab then do nothing.
  return index < tabLocks_.size() ? &tabLocks_[index] : nullptr;
}

void UnitReinforceTabGroup::SetLockTab(Model::UnitReinforceTab tab, bool isActive) {
  if (auto* lock = LockOf(tab)) lock->SetLock(isActive);
}

void UnitReinforceTabGroup::UnlockTab(Model::UnitReinforceTab tab) {
  if (auto* lock = LockOf(tab)) lock->Unlock();
}

void ModalUnitLevelUpConfirm::OnStart() {
  ModalView::OnStart();
  reinforceButton_->OnClick().Subscribe(lifetime_, [this] {
    // The parameters arrive in OnInitialize, so a tap before that only confirms. With them,
    // Reinforce runs before Confirm.
    if (parameters_) parameters_->Reinforce();
    Confirm();
  });
}

void ModalUnitLevelUpConfirm::OnInitialize(Model::ModalUnitLevelUpConfirmParameters& parameters) {
  // Keeps the address of the caller's object, not a copy, so it has to live as long as the button
  // can be tapped.
  parameters_ = &parameters;
  for (std::size_t slot = 0; slot < needItems_.size(); ++slot) {
    if (slot >= parameters.UseItems.size()) {
      Log::Error("アイテムの設定個数が足りていません。");
      continue;
    }
    // The entry is dereferenced unchecked, so the list may not hold nulls.
    const auto& item = *parameters.UseItems[slot];
    needItems_[slot].SetIcon(item.Item, item.Amount);
    needItems_[slot].SetUseAmount(item.UseAmount);
  }
}

void ModalSkillLevelUpConfirm::OnInitialize(Model::ModalSkillLevelUpConfirmParameters& parameters) {
  const auto& next = parameters.NextSkill();
  skillName_->SetText(next.Name);
  skillDetail_->SetText(next.Detail);
  // A skill at level 3 reads "Lv.3 → Lv.4", with both numbers taken from the parameters and not
  // calculated here.
  skillLevel_->SetText(fmt::format("Lv.{} → Lv.{}", parameters.Skill().Level, next.Level));
  coinConsumption_->SetCoin(parameters.UnitSkill().Coin, parameters.Coin());
  FillNeedItems(parameters.UnitSkill().Items, [](SkillLevelUpNeedItem& slot, const Model::UnitSkillItem& item) {
    slot.SetIcon(item.Item, item.Posession);
    slot.SetUseAmount(item.Need);
  });
  // The max keeps a negative cost from turning into a huge unsigned number that no amount of coins
  // could reach. Having exactly the cost is enough, so 500 held for 500 enables the button.
  reinforceButton_->SetInteractable(parameters.Coin() >= static_cast<std::uint64_t>(std::max(0, parameters.UnitSkill().Coin)));
}

void ModalClassLevelUpConfirm::OnInitialize(Model::ModalClassLevelUpConfirmParameters& parameters) {
  classDetail_->SetText(parameters.ClassFeatures.Detail);
  classLevel_->SetText(fmt::format("{}　タイプLv.{}", parameters.UnitClass.Name, parameters.UnitClass.Level));
  coinConsumption_->SetCoin(parameters.UnitClass.Coin, parameters.Coin);
  // The confirmation shows the needed amount on the icon and beside it alike.
  FillNeedItems(parameters.UnitClass.Items, [](SkillLevelUpNeedItem& slot, const Model::UnitClassItem& item) {
    slot.SetIcon(item.Item, item.Amount);
    slot.SetUseAmount(item.Amount);
  });
  // Raises the cost to at least 0 before the unsigned cast, as the skill dialog does. Only coins
  // decide here; the materials are shown but not compared.
  reinforceButton_->SetInteractable(parameters.Coin >= static_cast<std::uint64_t>(std::max(0, parameters.UnitClass.Coin)));
}

}  // namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View
