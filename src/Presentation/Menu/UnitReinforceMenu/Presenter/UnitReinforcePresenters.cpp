/*
 * Wires the taps of the reinforcement menu to its models, services and views. A tap in the unit
 * list leads to the unit screen, which loads the tabs' models from the service, draws itself and
 * then works out the tab locks. The tab presenters redraw from those models, while the level-up
 * buttons only open a confirmation, and the level-up runs from its answer. Subscriptions are tied
 * to lifetime_ and hold their collaborators by reference, so those objects have to outlive the
 * presenters.
 */
#include "Presentation/Menu/UnitReinforceMenu/Presenter/UnitReinforcePresenters.h"

#include <optional>

#include "Core/Log.h"

namespace Vorlan::Presentation::Menu::UnitReinforceMenu::Presenter {

using Domain::Master::Model::QuestType;
using Model::UnitReinforceTab;

namespace {

// Stands in for chapter and quest where a tab names no opening quest, so that it differs from the
// 1 and 1 that the skill and class tabs pass.
constexpr int NoCondition = -1;

}  // namespace

UnitSelect::UnitSelect(const UseCase::IUnitReinforceService& service, UseCase::IUnitReinforceRenderable& screen,
                       View::IUnitSelectRenderer& view, const View::IUnitSelectObservable& taps,
                       Unit::View::ISortRenderer& sortButtons, const Unit::View::ISortObservable& sortTaps,
                       Domain::User::Model::IUserUnits& seen, Domain::Unit::Model::IUnitSort& sort)
    : view_(view), sortButtons_(sortButtons), seen_(seen), sort_(sort) {
  // A new key or order works on the units that the sort already holds; this presenter asks the
  // service for nothing here.
  sortTaps.OnSort().Subscribe(lifetime_,
                              [this](Domain::Unit::Model::SortType type) { SetUnits(sort_.SetSortType(type).GetUnits()); });
  sortTaps.OnOrder().Subscribe(lifetime_, [this](Domain::OrderType order) { SetUnits(sort_.SetOrderType(order).GetUnits()); });
  // The list is hidden before the unit screen loads and draws the tapped unit.
  taps.OnSelect().Subscribe(lifetime_, [this, &screen](const UnitPtr& unit) {
    Hide();
    screen.Show(unit);
  });
  // Levels may have changed while the unit screen was open, so the units are fetched again. They
  // go into the sort first, because the view is given what the sort returns and not the raw
  // answer. The reference captures bind to the objects themselves, so they stay valid after the
  // constructor returns.
  taps.OnBackButton().Subscribe(lifetime_, [this, &service, &sort] {
    sort.SetUnitList(service.RequestGetUnits());
    SetUnits(sort.GetUnits());
    Show();
  });
}

void UnitSelect::SetUnits(const Model::UnitList& units) {
  view_.SetUnits(units);
  // A unit is registered once it is listed, tapped or not. This runs after each sort change too,
  // so the same ids are registered repeatedly.
  for (const UnitPtr& unit : units) seen_.RegisterUserUnit(unit->Profile().UnitID);
}

UnitReinforce::UnitReinforce(const UseCase::IUnitReinforceService& service, Model::IUnitLevelUp& levelUp,
                             Model::ISkillLevelUp& skillLevelUp, Model::IClassLevelUp& classLevelUp,
                             View::IUnitReinforceRenderer& view, View::IUnitDetailRenderer& detail,
                             UseCase::IClassLevelUpRenderable& classTab, View::IUnitReinforceTabGroup& tabs,
                             const View::IUnitReinforceTabGroupObservable& tabTaps, const View::IUnitReinforceObservable& taps,
                             UseCase::ICheckTabLock& checkLock, UseCase::ICheckViewdTabUnlock& checkViewed,
                             App::PopupTextSystem::IPopupTextSystem& popups, const Domain::Quest::UseCase::IQuestService& quests,
                             Domain::Unit::UseCase::IUnitVisualDisplayer& visual)
    : service_(service),
      levelUp_(levelUp),
      skillLevelUp_(skillLevelUp),
      classLevelUp_(classLevelUp),
      view_(view),
      detail_(detail),
      classTab_(classTab),
      tabs_(tabs),
      checkLock_(checkLock),
      checkViewed_(checkViewed),
      popups_(popups),
      quests_(quests) {
  tabTaps.OnTapped().Subscribe(lifetime_, [this](int index) { view_.ChangeView(index); });
  // Taps on a locked tab arrive on their own stream and leave the page as it is.
  tabTaps.OnTappedLock().Subscribe(lifetime_, [this](int index) { TellLock(index); });
  taps.OnOpenUnitVisual().Subscribe(lifetime_, [&visual](const UnitPtr& unit) { visual.Do(unit); });
}

void UnitReinforce::Show(const UnitPtr& unit) {
  // Loads the models before anything is drawn, since the calls below lead to views that read them.
  UpdateUnit(unit);
  tabs_.Initialize();
  view_.Initialize(unit);
  view_.ChangeView(0);
  // ClassLevelUp::SetUnit redraws at once and looks up the next class level, so the class table
  // that UpdateUnit stores has to be in place by now.
  classTab_.SetUnit(unit);
  // The locks are asked for anew at each opening, so a quest cleared in between can open its tab.
  // UpdateUnit by itself leaves them alone.
  SetTabLock(UnitReinforceTab::UnitLevelUp, QuestType::Main, NoCondition, NoCondition);
  SetTabLock(UnitReinforceTab::SkillLevelUp, SkillQuestType, SkillChapterId, SkillQuestId);
  SetTabLock(UnitReinforceTab::ClassLevelUp, ClassQuestType, ClassChapterId, ClassQuestId);
  SetTabLock(UnitReinforceTab::UnitDetail, QuestType::Main, NoCondition, NoCondition);
}

// Fetches everything about the unit again and hands it to the three level-up models, then
// refreshes the screen and the rarity of the detail tab. It changes neither the page nor the tabs,
// so it also suits a reload while the screen stays open.
void UnitReinforce::UpdateUnit(const UnitPtr& unit) {
  unit_ = unit;
  const std::int64_t unitId = unit->Profile().UnitID;
  levelUp_.SetUserLevelUpItems(service_.RequestGetLevelUpItems());
  levelUp_.SetUnitLevels(service_.RequestUnitLevels(unitId));
  levelUp_.SetUnits(service_.RequestGetUnits(*unit));
  levelUp_.SetUnit(unit);
  skillLevelUp_.SetUnit(unit);
  skillLevelUp_.SetSkillList(service_.RequestGetUnitSkillLevels(*unit));
  skillLevelUp_.SetSkills(service_.RequestGetUnitSkills(unitId));
  // Back to the first skill in the model only; SkillLevelUp::UpdateView puts the player's chosen
  // index back.
  skillLevelUp_.SetSelectSkill(0);
  skillLevelUp_.SetMaxLevel(service_.RequestGetSkillLevelMax(*unit));
  classLevelUp_.SetUnitClasses(service_.RequestGetUnitClasses());
  classLevelUp_.SetUnit(unit);
  view_.UpdateUnit(unit);
  detail_.SetUnitRarity(service_.RequestUnitRarity(unitId, unit->RarityStatus().Rarity()));
}

// Three outcomes: a closed tab is locked with true, an open one for which the viewed check holds
// gets SetLockTab with false, and any other open one goes through UnlockTab. The viewed check is
// not asked while the tab is locked.
void UnitReinforce::SetTabLock(UnitReinforceTab tab, QuestType questType, int chapterId, int questId) {
  if (checkLock_.Do(tab, questType, chapterId, questId)) return tabs_.SetLockTab(tab, true);
  if (checkViewed_.Do(tab))
    tabs_.SetLockTab(tab, false);
  else
    tabs_.UnlockTab(tab);
}

void UnitReinforce::TellLock(int index) {
  // The tab index is taken as the enumerator's value, so the order of the tab group and of
  // UnitReinforceTab must agree.
  const auto tab = static_cast<UnitReinforceTab>(index);
  QuestType questType{};
  if (tab == UnitReinforceTab::ClassLevelUp)
    questType = QuestType::ClassLevelItem;
  else if (tab == UnitReinforceTab::SkillLevelUp)
    questType = QuestType::SkillLevelItem;
  else
    return Log::Error("{}はロックされる想定ではありません。", tab);
  // The 1 and 1 repeat the chapter and quest constants that Show passes to SetTabLock. If those
  // change and these don't, the popup names another quest than the one that opens the tab. An
  // unknown quest gives no popup.
  if (const auto quest = quests_.GetQuest(questType, 1, 1))
    popups_.Show(view_.Transform(), "この強化項目は" + quest->QuestFullName() + "をクリアする事で解放されます");
}

UnitLevelUp::UnitLevelUp(View::IUnitLevelUpRenderer& view, Model::IUnitLevelUp& model) : view_(view), model_(model) {
  view.SetLevelUpModel(model);
}

UnitLevelUpButton::UnitLevelUpButton(const Model::IUnitLevelUp& model, const View::IUnitLevelUpButtonObservable& view,
                                     UseCase::IUnitLevelUp& levelUp, UseCase::IUnitLevelUpItemSelectReset& reset,
                                     UseCase::IUnitLevelUpItemAutoSelect& autoSelect,
                                     App::PopupTextSystem::IPopupTextSystem& popups, View::IUnitReinforceRenderer& screen,
                                     UseCase::IModalUnitLevelUpConfirmRenderable& confirm) {
  view.OnReset().Subscribe(lifetime_, [&reset] { reset.Do(); });
  view.OnAutoSelect().Subscribe(lifetime_, [&autoSelect] { autoSelect.Do(); });
  // The tap levels nothing up; it hands the chosen items and a callback to the confirmation. The
  // callback may be kept for longer than this call, which is why it goes through the lifetime's
  // Guard, like the subscriptions around it.
  view.OnLevelUp().Subscribe(lifetime_, [this, &model, &levelUp, &confirm] {
    confirm.Render(std::make_shared<Model::ModalUnitLevelUpConfirmParameters>(model.UnitLevelUpItems(),
                                                                              lifetime_.Guard([&levelUp] { levelUp.Do(); })));
  });
  // Speaks up only for a unit at its level cap; without a unit, or below the cap, the tap does
  // nothing.
  view.OnLevelMax().Subscribe(lifetime_, [&model, &popups, &screen] {
    if (model.Unit() && model.Unit()->RarityStatus().IsMaxLevel()) popups.Show(screen.Transform(), "ユニットLvは最大です");
  });
}

UnitLevelUpItemButtons::UnitLevelUpItemButtons(const View::IUnitLevelUpItemButtonsObservable& view,
                                               UseCase::IUnitLevelUpItemAdd& add, UseCase::IUnitLevelUpItemRemove& remove,
                                               UseCase::IUnitLevelUpItemMax& max) {
  view.OnPlusButton().Subscribe(lifetime_, [&add](std::int64_t id) { add.Do(id); });
  view.OnMinusButton().Subscribe(lifetime_, [&remove](std::int64_t id) { remove.Do(id); });
  view.OnMaxButton().Subscribe(lifetime_, [&max](std::int64_t id) { max.Do(id); });
}

void UnitLevelUp::UpdateView() {
  view_.SetUnit(model_.Unit());
  view_.UpdateItems(model_);
}

// The completion is moved into the view, so it is the view that has to call it when the animation
// is over.
void UnitLevelUp::LevelUp(const Model::IUnitLevelUp& model, bool isLevelUp, Completion<> onFinish) {
  view_.LevelUp(model, isLevelUp, std::move(onFinish));
}

SkillLevelUp::SkillLevelUp(View::ISkillLevelUpRenderer& view, const View::ISkillLevelUpObservable& asks,
                           Model::ISkillLevelUp& model, const View::ISkillLevelUpTabGroupObservable& tabs,
                           Domain::Unit::UseCase::IUnitSkillInfoDisplayer& skillInfo)
    : view_(view), model_(model) {
  // The index is stored before the redraw, because UpdateView reads it from the field.
  tabs.OnTapped().Subscribe(lifetime_, [this](int index) {
    currentIndex_ = index;
    UpdateView();
  });
  asks.OnSkillInfo().Subscribe(lifetime_, [this, &skillInfo](const Domain::Unit::Model::Skill& skill) {
    if (model_.Unit()) skillInfo.Do(model_.Unit()->Profile().UnitID, skill.SkillType);
  });
  view.SetLevelUpModel(model);
}

SkillLevelUpButton::SkillLevelUpButton(const View::ISkillLevelUpButtonObservable& view, const Model::ISkillLevelUp& model,
                                       UseCase::ISkillLevelUp& levelUp, const UseCase::IUnitReinforceService& service,
                                       const Domain::User::Model::Wallet& wallet,
                                       Model::IModalSkillLevelUpConfirmParameters& confirmation,
                                       UseCase::IModalSkillLevelUpConfirmRenderable& confirm)
    : model_(model), service_(service), wallet_(wallet), confirmation_(confirmation), confirm_(confirm) {
  // Subscribed once, here, because the same confirmation object serves each tap. Subscribing in
  // Confirm would add one more level-up per tap: after the third tap, one answer would run three.
  confirmation.OnReinforce().Subscribe(lifetime_, [&levelUp] { levelUp.Do(); });
  view.OnTapped().Subscribe(lifetime_, [this] { Confirm(); });
}

// Writes the remembered index back into the model first, as a reload of the unit sets the model's
// choice to 0. With the third skill chosen, the index 2 returns to model, icon and page alike.
void SkillLevelUp::UpdateView() {
  model_.SetSelectSkill(currentIndex_);
  view_.SetSkill(currentIndex_);
  view_.ChangeView(currentIndex_);
}

void SkillLevelUp::LevelUp(Completion<> onFinish) { view_.LevelUp(std::move(onFinish)); }

void SkillLevelUpButton::Confirm() {
  const auto cost = model_.SelectSkill();
  // Without a unit the list is empty, so the range check below returns for whatever index, and the
  // later dereferences of the unit are reached only when there is one.
  const auto skills = model_.Unit() ? model_.Unit()->Skills().SkillList() : std::vector<Domain::Unit::Model::Skill>{};
  const auto index = static_cast<std::size_t>(model_.SelectSkillIndex());
  // A negative index turns into a huge unsigned value in the cast, so this one comparison covers
  // both ends: -1 is refused just like 3 in a list of three.
  if (!cost || index >= skills.size()) return;
  // The same slot one level higher; a table that lacks it offers no next level.
  const auto next = model_.SkillAt(index, skills[index].Level + 1);
  if (!next) return Log::Warning("The skill has no next level.");
  // The confirmation still holds the values of the previous tap, so each of them is set again
  // before it is rendered.
  confirmation_.SetCoin(wallet_.Coin.Value());
  confirmation_.SetMaxLevel(service_.RequestGetSkillLevelMax(*model_.Unit()));
  confirmation_.SetUnitSkill(*cost);
  confirmation_.SetSkill(skills[index], *next);
  // shared_from_this needs an object that a shared_ptr already owns; otherwise it throws
  // std::bad_weak_ptr.
  confirm_.Render(confirmation_.shared_from_this());
}

ClassLevelUp::ClassLevelUp(View::IClassLevelUpRenderer& view, const View::IClassLevelUpObservable& asks,
                           Model::IClassLevelUp& model, const UseCase::IUnitReinforceService& service,
                           Domain::Unit::UseCase::IUnitClassInfoDisplayer& classInfo)
    : view_(view), model_(model), service_(service) {
  asks.OnClassDetail().Subscribe(
      lifetime_, [&classInfo](const UnitPtr& unit) { classInfo.Do(unit->Profile().UnitID, unit->RarityStatus().Rarity()); });
}

ClassLevelUpButton::ClassLevelUpButton(const View::IClassLevelUpButtonObservable& view, const Model::IClassLevelUp& model,
                                       UseCase::IClassLevelUp& levelUp, const UseCase::IUnitReinforceService& service,
                                       const Domain::User::Model::Wallet& wallet,
                                       UseCase::IModalClassLevelUpConfirmRenderable& confirm)
    : model_(model), levelUp_(levelUp), service_(service), wallet_(wallet), confirm_(confirm) {
  view.OnTapped().Subscribe(lifetime_, [this] { Confirm(); });
}

void ClassLevelUp::SetUnit(const UnitPtr& unit) {
  unit_ = unit;
  model_.SetClassId(unit->Profile().ClassID);
  // The target is one above the present level: a unit at class level 3 aims at 4. Class and target
  // are both set before the redraw, which asks the model for the next class.
  model_.SetNextLevel(unit->ClassStatus().Level() + 1);
  UpdateView();
}

void ClassLevelUp::UpdateView() {
  // A redraw may be asked for before the first SetUnit.
  if (!unit_) return;
  const int rarity = unit_->RarityStatus().Rarity();
  // A class level that the table lacks shows no features, rather than those of the unit shown before.
  std::optional<Domain::Unit::Model::ClassFeatures> features;
  if (const auto current = model_.GetUnitClass(unit_->Profile().ClassID, unit_->ClassStatus().Level())) {
    if (const auto status = service_.RequestGetUnitClassStatus(unit_->Profile().UnitID, current->Level, rarity))
      features = status->ClassFeatures();
  }
  // The fallback keeps the unit's own class level and blanks the rest: empty text, range 0 and a
  // default speed.
  if (features)
    view_.SetClassStatus(features->Detail, features->Level, features->SearchRange, features->Speed);
  else
    view_.SetClassStatus("", unit_->ClassStatus().Level(), 0, {});
  // No next class means that the unit is at the top, and the max view takes the place of the
  // materials.
  if (const auto next = model_.NextUnitClass()) {
    std::vector<Domain::Item::Model::ItemPtr> items;
    std::vector<int> amounts;
    for (const auto& material : next->Items) {
      items.push_back(material.Item);
      amounts.push_back(material.Amount);
    }
    // Item, amount and held count belong together by slot, so the three lists must keep the same
    // order. value_or returns its list by value, which keeps it alive for the whole loop although
    // the optional is a temporary.
    std::vector<int> held;
    for (const auto& owned :
         model_.UnitClasses().GetItemPosessions(next->ClassId, next->Level).value_or(std::vector<Model::ItemPosession>{}))
      held.push_back(owned.Amount);
    // Icons go before amounts: the view stores the held counts here and compares them with the
    // amounts in the next call.
    view_.SetItemIcons(items, held);
    view_.SetItemUseAmount(amounts);
    view_.SetActiveLevelMaxView(false);
    view_.SetActiveLevelUpButton(model_.UnitClasses().HasEnough(next->ClassId, next->Level));
  } else {
    view_.SetActiveLevelUpButton(false);
    view_.SetActiveLevelMaxView(true);
    // Four empty entries clear what the unit shown before left in the slots. With 0 held and 0
    // needed, none is marked as short.
    view_.SetItemIcons(std::vector<Domain::Item::Model::ItemPtr>(4), std::vector<int>(4));
    view_.SetItemUseAmount(std::vector<int>(4));
  }
  view_.UpdateView();
}

void ClassLevelUp::LevelUp(Completion<> onFinish) { view_.LevelUp(std::move(onFinish)); }

void ClassLevelUpButton::Confirm() {
  const auto next = model_.NextUnitClass();
  if (!next || !model_.Unit()) return;
  // Asks for the features at the next level, so the confirmation shows what the unit will gain. A
  // missing status gives default features rather than no confirmation.
  const auto status =
      service_.RequestGetUnitClassStatus(model_.Unit()->Profile().UnitID, next->Level, model_.Unit()->RarityStatus().Rarity());
  const auto parameters = std::make_shared<Model::ModalClassLevelUpConfirmParameters>(
      wallet_.Coin.Value(), *next, status ? status->ClassFeatures() : Domain::Unit::Model::ClassFeatures{});
  // These parameters are new for each tap, so subscribing here gives one level-up per answer,
  // unlike the skill button with its shared confirmation.
  parameters->OnReinforce().Subscribe(lifetime_, [this] { levelUp_.Do(); });
  confirm_.Render(parameters);
}

UnitDetail::UnitDetail(View::IUnitDetailRenderer& view, const View::IUnitDetailObservable& asks,
                       const View::IUnitDetailTabGroupObservable& tabs, const View::IUnitDetailStatusObservable& status,
                       Domain::Unit::UseCase::IUnitArousalInfoDisplayer& arousal,
                       Domain::Unit::UseCase::IUnitClassInfoDisplayer& classInfo,
                       Domain::Unit::UseCase::IUnitSkillInfoDisplayer& skillInfo) {
  tabs.OnTapped().Subscribe(lifetime_, [&view](int index) { view.ChangeView(index); });
  status.OnArousalDetail().Subscribe(lifetime_, [&arousal](std::int64_t unitId) { arousal.Do(unitId); });
  asks.OnSkillInfo().Subscribe(lifetime_, [&skillInfo](const std::pair<UnitPtr, Domain::Unit::Model::Skill>& asked) {
    skillInfo.Do(asked.first->Profile().UnitID, asked.second.SkillType);
  });
  // The special skill has no display of its own; it opens the same awakening information as the
  // status page.
  asks.OnSpecialSkillInfo().Subscribe(lifetime_, [&arousal](const UnitPtr& unit) { arousal.Do(unit->Profile().UnitID); });
  status.OnInformation().Subscribe(
      lifetime_, [&classInfo](const UnitPtr& unit) { classInfo.Do(unit->Profile().UnitID, unit->RarityStatus().Rarity()); });
}

}  // namespace Vorlan::Presentation::Menu::UnitReinforceMenu::Presenter
