/*
 * Draws a team of units and its tabs, and turns taps into streams for others to answer. A tap on a
 * TeamUnitIcon passes through Team to TeamDeck, which drops it, warns, or asks for a change of
 * unit or gadget, depending on the auto quest, the copy mode and the show mode. The deck reports a
 * newly chosen mode but switches its own view only when ChangeShowMode() is called. In the same
 * way TeamTabGroup passes on an edited name, which the tabs take over once SetTabTexts() hands it
 * back.
 */
#include "Presentation/Team/View/TeamViews.h"

#include <algorithm>

#include "Core/Format.h"
#include "Core/Log.h"
#include "Core/Text.h"
#include "Engine/Animation/Tweens.h"
#include "Engine/Ui/Image.h"

namespace Vorlan::Presentation::Team::View {

VORLAN_COMPONENT(TeamUnitIcon);
VORLAN_COMPONENT_AS(Team, "TeamBase");
VORLAN_COMPONENT(ModeChangeButtons);
VORLAN_COMPONENT(TeamDeck);
VORLAN_COMPONENT(TeamTab);
VORLAN_COMPONENT(TeamTabGroup);

// The slot's icon.

void TeamUnitIcon::Awake() {
  unitIcon_->OnTap().Subscribe(lifetime_, [this](const UnitPtr&) {
    // Tests the slot and not the unit, so a place without a unit can still report its slot; only
    // an icon given a null slot stays silent.
    if (slot_) tapped_.OnNext(slot_);
  });
}

void TeamUnitIcon::SetSlot(const SlotPtr& slot, bool isReload) {
  // Read before `unit_` is replaced, because the animation at the end compares the old ID with the
  // new one. An empty place counts as 0.
  const std::int64_t before = unit_ ? unit_->Profile().UnitID : 0;
  slot_ = slot;
  unit_ = slot ? slot->Unit() : nullptr;
  // `slot_` stays set here while SetEmpty() clears only the unit. Each object that SetEmpty()
  // hides has to be switched on again below, as the icon is reused.
  if (!unit_) return SetEmpty();

  levelText_->SetActive(true);
  if (levelTitle_) levelTitle_->SetActive(true);
  costText_->SetActive(true);
  if (costObject_) costObject_->SetActive(true);
  if (arousalLevel_) {
    arousalLevel_->SetActive(true);
    arousalLevel_->SetArousalLevel(unit_->TotalStatus().Rarity());
  }
  emptyObject_->SetActive(false);
  unitIcon_->SetUnit(unit_);
  levelText_->SetText(std::to_string(unit_->TotalStatus().Level()));
  costText_->SetText(std::to_string(unit_->TotalStatus().Cost()));

  const auto& gadgetSlots = slot->GadgetSlots();
  for (std::size_t i = 0; i < gadgetIcons_.size(); ++i) {
    auto& icon = gadgetIcons_[i];
    // Icons beyond the slot's gadget places are emptied like those whose place holds nothing: with
    // three icons and two places, the third is always cleared.
    if (i >= gadgetSlots.size() || gadgetSlots[i]->IsEmpty()) {
      icon.SetEmpty();
      continue;
    }
    const auto& gadget = gadgetSlots[i]->Gadget();
    icon.SetGadget(gadget);
    icon.SetActiveMainSkill(gadget->IsTargetUnit(unit_->Profile().UnitID));
  }

  // A bonus of 0 is still shown; only a negative one hides the object.
  eventBonusObject_->SetActive(unit_->EventBonus() >= 0);
  eventBonusText_->SetText(std::to_string(unit_->EventBonus()));
  if (attackBonusObject_) attackBonusObject_->SetActive(false);
  // Plays only when a reload brings a different unit: 0 to 12 or 12 to 15 plays, 12 to 12 does
  // not.
  if (isReload && before != unit_->Profile().UnitID && animatorHelper_) animatorHelper_->Play(AnimationStateName);
  Object().SetName(Format("TeamUnitIcon{0}", unit_->Profile().UnitID));
}

void TeamUnitIcon::SetEmpty() {
  unit_.reset();
  unitIcon_->SetUnit(nullptr);
  levelText_->SetActive(false);
  if (levelTitle_) levelTitle_->SetActive(false);
  costText_->SetActive(false);
  if (costObject_) costObject_->SetActive(false);
  if (arousalLevel_) arousalLevel_->SetActive(false);
  eventBonusObject_->SetActive(false);
  if (attackBonusObject_) attackBonusObject_->SetActive(false);
  emptyObject_->SetActive(true);
  for (auto& icon : gadgetIcons_) icon.SetEmpty();
  Object().SetName("TeamUnitIconEmpty");
}

// The two groups share the icon's space in turn, so exactly one of them is active after a call.
void TeamUnitIcon::ChangeShowMode(bool isShowStatus) {
  statusGroup_->SetActive(isShowStatus);
  gadgetGroup_->SetActive(!isShowStatus);
}

// The team.

void Team::Awake() {
  for (auto& icon : teamUnitIcons_) icon.OnTap().Subscribe(lifetime_, [this](const SlotPtr& slot) { selected_.OnNext(slot); });
}

void Team::SetTeam(const TeamPtr& team, bool isReload) {
  const auto& slots = team->Slots();
  // Icons beyond the team's slots get null and so turn empty; slots beyond the icons are not
  // drawn.
  for (std::size_t i = 0; i < teamUnitIcons_.size(); ++i)
    teamUnitIcons_[i].SetSlot(i < slots.size() ? slots[i] : nullptr, isReload);
  if (totalPowerText_) totalPowerText_->SetText(std::to_string(team->TotalPower()));
  if (attackBonusObject_) attackBonusObject_->SetActive(false);
}

void Team::ChangeShowMode(bool isShowStatus) {
  for (auto& icon : teamUnitIcons_) icon.ChangeShowMode(isShowStatus);
}

void Team::SetEventBonus(bool isActive, int eventBonus) {
  if (eventBonusObject_) eventBonusObject_->SetActive(isActive);
  if (eventBonusText_) eventBonusText_->SetText(std::to_string(eventBonus));
}

// The ways of looking at the team.

void ModeChangeButtons::Awake() {
  strondModeButton_->OnClick().Subscribe(lifetime_, [this] { Choose(Mode::Strond, strond_); });
  gadgetModeButton_->OnClick().Subscribe(lifetime_, [this] { Choose(Mode::Gadget, gadget_); });
  unisonModeButton_->OnClick().Subscribe(lifetime_, [this] { Choose(Mode::Unison, unison_); });
}

// Goes through Choose() and not just ChangeMode(), so subscribers are told of the first mode as if
// it had been tapped.
void ModeChangeButtons::Initialize() { Choose(Mode::Strond, strond_); }

void ModeChangeButtons::Choose(Mode mode, Subject<>& stream) {
  // The buttons and contents are switched first, so a subscriber that reacts to the stream already
  // finds the new mode in place.
  ChangeMode(mode);
  stream.OnNext();
}

// The chosen mode's button is disabled, so it cannot be tapped twice in a row. The enum's value is
// also the index into `contents_` and `frames_`, so the order of these lists must follow the enum.
void ModeChangeButtons::ChangeMode(Mode mode) {
  const auto chosen = static_cast<std::size_t>(mode);
  strondModeButton_->SetInteractable(mode != Mode::Strond);
  gadgetModeButton_->SetInteractable(mode != Mode::Gadget);
  unisonModeButton_->SetInteractable(mode != Mode::Unison);
  for (std::size_t i = 0; i < contents_.size(); ++i) contents_[i].SetActive(i == chosen);
  for (std::size_t i = 0; i < frames_.size(); ++i) frames_[i].SetActive(i == chosen);
}

void ModeChangeButtons::SetLockTab(bool isActive) { gadgetTabLock_->SetLock(isActive); }

void ModeChangeButtons::UnlockTab() { gadgetTabLock_->Unlock(); }

// The deck.

void TeamDeck::Forward(Engine::Button& button, Subject<Engine::SceneObject*>& stream) {
  // The lambda keeps a reference to `stream`, which must therefore live as long as the
  // subscription; the callers pass members of the deck. Subscribers receive the deck's own object
  // and can tell which deck was used.
  button.OnClick().Subscribe(lifetime_, [this, &stream] { stream.OnNext(&Object()); });
}

void TeamDeck::Awake() {
  Forward(*copyButton_, copyStart_);
  Forward(*pasteButton_, copyEnd_);
  Forward(*cancelButton_, copyCancel_);
  Forward(*cancelCenterButton_, copyCancel_);
  Forward(*resetButton_, reset_);
  Forward(*autoEditButton_, autoEdit_);
  // Only announces the mode. `mode_`, which decides what a tap on a slot does, changes in
  // ChangeShowMode().
  modeButtons_->OnStrondMode().Subscribe(lifetime_, [this] { showModeChanged_.OnNext(static_cast<int>(ShowMode::Unit)); });
  modeButtons_->OnGadgetMode().Subscribe(lifetime_, [this] { showModeChanged_.OnNext(static_cast<int>(ShowMode::Gadget)); });
  modeButtons_->OnUnisonMode().Subscribe(lifetime_, [this] { showModeChanged_.OnNext(static_cast<int>(ShowMode::Unison)); });
  modeButtons_->OnTappedGadgetLock().Subscribe(lifetime_, [this] { tappedGadgetLock_.OnNext(&modeButtons_->GadgetTab()); });
  team_->OnSelectSlot().Subscribe(lifetime_, [this](const SlotPtr& slot) { SelectSlot(slot); });
  popupText_->SetActive(false);
}

// After the presenters have subscribed, so that they hear the first mode.
void TeamDeck::Start() { modeButtons_->Initialize(); }

void TeamDeck::SelectSlot(const SlotPtr& slot) {
  // The auto quest is tested before the copy mode, so a tap on the team it plays with gives the
  // warning even during a copy.
  if (autoQuestBattle_ && currentTeam_ && autoQuestBattle_->IsAuto.Value() > 0 &&
      autoQuestBattle_->TeamId.Value() == currentTeam_->ID())
    return autoBattleWarning_.OnNext(&Object());
  if (isCopyMode_) return;
  switch (mode_) {
    case ShowMode::Gadget:
      return gadgetReplace_.OnNext(slot);
    case ShowMode::Unit:
      return unitReplace_.OnNext(slot);
    // The unison view has no slot to replace, so the tap ends here.
    case ShowMode::Unison:
      return;
  }
}

void TeamDeck::ChangeMode(bool isCopyMode) {
  // Set before ApplyButtons(), which reads it to decide whether the buttons may be used.
  isCopyMode_ = isCopyMode;
  defaultModeButtons_->SetActive(!isCopyMode);
  copyModeButtons_->SetActive(isCopyMode);
  for (Engine::Button* button : {&*copyButton_, &*resetButton_}) {
    if (auto* image = button->Object().GetComponent<Engine::Image>())
      image->SetColor(isCopyMode ? *disabledTint_ : Color::White());
  }
  ApplyButtons();
}

void TeamDeck::UpdateAutoBattle(const TeamPtr& currentTeam, const AutoQuestBattle& record) {
  currentTeam_ = currentTeam;
  // Keeps the address and not a copy, so the record must outlive its use by this deck. Later taps
  // read its current values, but the buttons follow a change only when ApplyButtons() runs again.
  autoQuestBattle_ = &record;
  ApplyButtons();
}

// The rule of the running auto quest; every change of mode applies it again, so that a copy or its cancel cannot free the
// buttons of the team that the quest plays with.
void TeamDeck::ApplyButtons() {
  // With the quest on team 3, team 3 shows the cover and its three buttons stay off in either
  // mode; team 2 shows no cover, and its buttons depend on the copy mode alone.
  bool isEditable = !isCopyMode_;
  if (autoQuestBattle_ && autoQuestBattle_->IsAuto.Value() >= 1) {
    const bool isPlayed = currentTeam_ && autoQuestBattle_->TeamId.Value() == currentTeam_->ID();
    autoBattleAreaObj_->SetActive(isPlayed);
    isEditable = isEditable && !isPlayed;
  } else {
    autoBattleAreaObj_->SetActive(false);
  }
  copyButton_->SetInteractable(isEditable);
  resetButton_->SetInteractable(isEditable);
  autoEditButton_->SetInteractable(isEditable);
}

void TeamDeck::ChangeShowMode(int mode) {
  mode_ = static_cast<ShowMode>(mode);
  // Unit and gadget modes share the team's object and differ only in the group each icon shows;
  // the unison mode swaps that object for the list.
  if (mode_ == ShowMode::Unit || mode_ == ShowMode::Gadget) {
    team_->ChangeShowMode(mode_ == ShowMode::Unit);
    teamObject_->SetActive(true);
    unisonListObject_->SetActive(false);
  } else {
    teamObject_->SetActive(false);
    unisonListObject_->SetActive(true);
  }
}

void TeamDeck::SetEventBonus(bool isActive, int eventBonus) { team_->SetEventBonus(isActive, eventBonus); }

// On the team being copied from, only the centre cancel button and the popup are shown; on the
// others, the paste button with its own cancel button.
void TeamDeck::ChangeCopyButton(bool isEditFrom, const std::string& baseTeamName) {
  pasteButton_->Object().SetActive(!isEditFrom);
  cancelButton_->Object().SetActive(!isEditFrom);
  cancelCenterButton_->Object().SetActive(isEditFrom);
  popupText_->SetActive(isEditFrom);
  if (isEditFrom) popupText_->SetText(Format("{0}の編成を\n貼り付けるチームを選択して下さい", baseTeamName));
}

// A team's tab.

// The field covers the tab only while the player edits the name.
void TeamTab::Awake() {
  SetInputActive(false);
  editButton_->OnClick().Subscribe(lifetime_, [this] {
    SetInputActive(true);
    // Starts from the current name, so text left over from an earlier edit is not offered again.
    nameInput_->SetTextWithoutNotify(currentName_);
    nameInput_->Focus();
  });
  nameInput_->OnEndEdit().Subscribe(lifetime_, [this](const std::string& text) {
    EndEdit(text);
    StopEmphasis();
  });
  emphasis_->Object().SetActive(false);
}

// Line breaks go first, then the outer spaces, then the filter runs on what is left. With "Alpha"
// as the current name, " Alpha\n" becomes "Alpha" and counts as no change, while "Beta" is sent
// out.
void TeamTab::EndEdit(const std::string& text) {
  std::string cleaned = text;
  std::erase(cleaned, '\n');
  std::string name(Text::Trim(cleaned));
  if (filter_ && !name.empty()) name = filter_(std::move(name));
  SetInputActive(false);
  // Checked after the filter, so a name that it empties also brings back the current one, and
  // nothing is sent.
  if (name.empty() || name == currentName_) return nameInput_->SetTextWithoutNotify(currentName_);
  // `currentName_` is left as it was; SetName() replaces it, so a name that is not accepted leaves
  // the labels unchanged.
  edited_.OnNext(name);
}

void TeamTab::SetInputActive(bool isActive) {
  nameInput_->SetInteractable(isActive);
  nameInput_->Object().SetActive(isActive);
}

void TeamTab::SetName(const std::string& name) {
  nameInput_->SetTextWithoutNotify(name);
  if (activeName_) activeName_->SetText(name);
  if (deactiveName_) deactiveName_->SetText(name);
  currentName_ = name;
}

void TeamTab::SetActiveEdit(bool isActive) {
  editRoot_->SetActive(isActive);
  // Leaving the edit state enables both labels again; entering it does not touch them.
  if (!isActive) {
    if (activeName_) activeName_->SetEnabled(true);
    if (deactiveName_) deactiveName_->SetEnabled(true);
  }
}

void TeamTab::PlayEmphasis() {
  emphasis_->Object().SetActive(true);
  // An earlier loop must end before the alpha is set to 1, or two fades would drive the same
  // value.
  emphasisLoop_.Kill();
  emphasis_->SetAlpha(1);
  emphasisLoop_ =
      Engine::Tweens::Fade(lifetime_, *emphasis_, 0, EmphasisDuration).SetLoops(Engine::Tween::Forever, Engine::LoopMode::Yoyo);
}

void TeamTab::StopEmphasis() {
  emphasisLoop_.Kill();
  emphasis_->Object().SetActive(false);
}

// The tabs.

void TeamTabGroup::Awake() {
  tabGroup_->InitilizeTab();
  tabGroup_->OnTapped().Subscribe(lifetime_, [this](int index) {
    tapped_.OnNext(index);
    // Runs after the tap has been passed on, so the edit control moves to whichever tab is
    // selected by then.
    if (isActiveEdit_) ShowEdit();
  });
  for (std::size_t i = 0; i < teamTabs_.size(); ++i) {
    teamTabs_[i].OnEdit().Subscribe(lifetime_,
                                    [this, i](const std::string& name) { editedName_.OnNext({static_cast<int>(i), name}); });
  }
}

void TeamTabGroup::OnDestroy() {
  tapped_.Dispose();
  editedName_.Dispose();
}

void TeamTabGroup::ChangeTab(int index) {
  // Asking for the tab that is already selected does nothing.
  if (index != tabGroup_->NowSelectId()) tabGroup_->ForceTabChanged(index);
}

void TeamTabGroup::SetTabTexts(const std::vector<std::string>& texts) {
  const auto& tabs = tabGroup_->Tabs();
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    // Tabs without a text are blanked and do not keep an old name: with two texts and three tabs,
    // the third gets an empty string.
    const std::string text = i < texts.size() ? texts[i] : std::string();
    if (tabs[i]) tabs[i]->SetText(text);
    if (i < teamTabs_.size()) teamTabs_[i].SetName(text);
  }
}

void TeamTabGroup::SetNgWord(const TeamTab::NgWordFilter& filter) {
  for (auto& tab : teamTabs_) tab.Initialize(filter);
}

void TeamTabGroup::ShowEdit() {
  const auto selected = static_cast<std::size_t>(tabGroup_->NowSelectId());
  for (std::size_t i = 0; i < teamTabs_.size(); ++i) teamTabs_[i].SetActiveEdit(i == selected);
}

// Leaves `isActiveEdit_` alone, so while that is set the next tap on a tab shows the edit control
// again.
void TeamTabGroup::HideEdit() {
  for (auto& tab : teamTabs_) tab.SetActiveEdit(false);
}

// Used to draw the eye to the tabs that can be switched to: the selected one stays still and the
// rest blink, with the edit control hidden meanwhile.
void TeamTabGroup::PlayEmphasis() {
  HideEdit();
  const auto selected = static_cast<std::size_t>(tabGroup_->NowSelectId());
  for (std::size_t i = 0; i < teamTabs_.size(); ++i) {
    if (i == selected)
      teamTabs_[i].StopEmphasis();
    else
      teamTabs_[i].PlayEmphasis();
  }
}

void TeamTabGroup::StopEmphasis() {
  for (auto& tab : teamTabs_) tab.StopEmphasis();
}

}  // namespace Vorlan::Presentation::Team::View
