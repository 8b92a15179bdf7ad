#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Domain/Team/Model/TeamAutoEdit.h"
#include "Domain/Team/Model/Teams.h"
#include "Domain/Team/Model/UnitsReplacement.h"
#include "Domain/Unit/Model/Unison.h"
#include "Domain/User/Model/QuestAids.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/InputField.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/ScrollView.h"
#include "Presentation/Common/View/Tabs.h"
#include "Presentation/Gadget/View/GadgetWidgets.h"
#include "Presentation/Modal/View/ModalBase.h"
#include "Presentation/Team/View/UnisonList.h"
#include "Presentation/Unit/View/UnitIcon.h"
#include "Presentation/Unit/View/UnitStatus.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

/// The team editing screen that the team menu and the quest menu's deck selection share: the team tabs, the twelve slots and the
/// deck's buttons.
namespace Vorlan::Presentation::Team::View {

namespace TeamModel = Domain::Team::Model;
using Domain::Unit::Model::UnitPtr;
using TeamModel::SlotPtr;
using TeamModel::TeamPtr;

/// One slot of the team: its unit with level and cost, or its gadgets, or an empty seat. Named after its unit for the guides.
class TeamUnitIcon final : public Engine::Component {
 public:
  static constexpr const char* AnimationStateName = "UnitIcon_Flash";

  void SetSlot(const SlotPtr& slot, bool isReload);
  void SetEmpty();
  /// The level and cost when true, the gadgets when false.
  void ChangeShowMode(bool isShowStatus);
  [[nodiscard]] const SlotPtr& Slot() const { return slot_; }
  [[nodiscard]] Stream<SlotPtr> OnTap() const { return tapped_; }

 private:
  void Awake() override;

  Engine::Ref<Unit::View::UnitIcon> unitIcon_{this, "unitIcon"};
  Engine::OptionalRef<Unit::View::ArousalLevel> arousalLevel_{this, "arousalLevel"};
  Engine::Ref<Engine::Label> levelText_{this, "levelText"};
  /// The "Lv." before the level.
  Engine::OptionalRef<Engine::SceneObject> levelTitle_{this, "levelTitle"};
  Engine::Ref<Engine::Label> costText_{this, "costText"};
  /// The cost with its caption, where the template has one.
  Engine::OptionalRef<Engine::SceneObject> costObject_{this, "costObject"};
  Engine::Ref<Engine::SceneObject> statusGroup_{this, "statusGroup"};
  Engine::Ref<Engine::SceneObject> gadgetGroup_{this, "gadgetGroup"};
  Engine::RefList<Gadget::View::UserGadgetIconSimple> gadgetIcons_{this, "gadgetIcons"};
  Engine::OptionalRef<ZqLibrary::Utilities::AnimatorHelper> animatorHelper_{this, "animatorHelper"};
  Engine::Ref<Engine::SceneObject> eventBonusObject_{this, "eventBonusObject"};
  Engine::Ref<Engine::Label> eventBonusText_{this, "eventBonusText"};
  Engine::OptionalRef<Engine::SceneObject> attackBonusObject_{this, "attackBonusObject"};
  Engine::Ref<Engine::SceneObject> emptyObject_{this, "emptyObject"};
  SlotPtr slot_;
  UnitPtr unit_;
  Subject<SlotPtr> tapped_;
};

/// The twelve slots of the shown team and its total power.
class Team final : public Engine::Component {
 public:
  void SetTeam(const TeamPtr& team, bool isReload);
  void ChangeShowMode(bool isShowStatus);
  void SetEventBonus(bool isActive, int eventBonus);
  /// The slot of each tapped icon, empty ones too.
  [[nodiscard]] Stream<SlotPtr> OnSelectSlot() const { return selected_; }

 private:
  void Awake() override;

  Engine::RefList<TeamUnitIcon> teamUnitIcons_{this, "teamUnitIcons"};
  // The labels of the total lie with whoever includes the grid; a grid on its own shows only its slots.
  Engine::OptionalRef<Engine::Label> totalPowerText_{this, "totalPowerText"};
  Engine::OptionalRef<Engine::SceneObject> eventBonusObject_{this, "eventBonusObject"};
  Engine::OptionalRef<Engine::Label> eventBonusText_{this, "eventBonusText"};
  Engine::OptionalRef<Engine::SceneObject> attackBonusObject_{this, "attackBonusObject"};
  Subject<SlotPtr> selected_;
};

/// The three ways of looking at the team: units, gadgets and unisons. The gadget way has a lock until its quest is cleared.
class ModeChangeButtons final : public Engine::Component {
 public:
  enum class Mode { Strond = 0, Gadget = 1, Unison = 2 };

  /// Chooses the unit way, and says so.
  void Initialize();
  void ChangeMode(Mode mode);
  void SetLockTab(bool isActive);
  void UnlockTab();

  [[nodiscard]] Stream<> OnStrondMode() const { return strond_; }
  [[nodiscard]] Stream<> OnGadgetMode() const { return gadget_; }
  [[nodiscard]] Stream<> OnUnisonMode() const { return unison_; }
  [[nodiscard]] Stream<> OnTappedGadgetLock() const { return gadgetTabLock_->OnTapped(); }
  /// The gadget way's tab, beside which what opens it is told.
  [[nodiscard]] Engine::SceneObject& GadgetTab() const { return gadgetModeButton_->Object(); }

 private:
  void Awake() override;
  void Choose(Mode mode, Subject<>& stream);

  Engine::Ref<Engine::Button> strondModeButton_{this, "strondModeButton"};
  Engine::Ref<Engine::Button> gadgetModeButton_{this, "gadgetModeButton"};
  Engine::Ref<Engine::Button> unisonModeButton_{this, "unisonModeButton"};
  /// One of each, in the order of the modes.
  Engine::RefList<Engine::SceneObject> contents_{this, "contents"};
  Engine::RefList<Engine::SceneObject> frames_{this, "frames"};
  Engine::Ref<Common::View::TabLock> gadgetTabLock_{this, "gadgetTabLock"};
  Subject<> strond_;
  Subject<> gadget_;
  Subject<> unison_;
};

/// The deck panel: the team, its buttons for copying, resetting and filling it, and the way of looking at it. It decides what a
/// tap on a slot leads to.
class TeamDeck final : public Engine::Component {
 public:
  enum class ShowMode { Unit = 1, Gadget = 2, Unison = 3 };
  using AutoQuestBattle = Domain::User::Model::AutoQuestBattle;

  void Show() { Object().SetActive(true); }
  void Hide() { Object().SetActive(false); }
  void ChangeDefaultMode() { ChangeMode(false); }
  void ChangeCopyMode() { ChangeMode(true); }
  void ChangeShowMode(int mode);
  void UpdateAutoBattle(const TeamPtr& currentTeam, const AutoQuestBattle& record);
  void SetEventBonus(bool isActive, int eventBonus);
  void SetLockTab(bool isActive) { modeButtons_->SetLockTab(isActive); }
  void UnlockTab() { modeButtons_->UnlockTab(); }
  void ChangeCopyButton(bool isEditFrom, const std::string& baseTeamName);

  [[nodiscard]] bool IsCopyMode() const { return isCopyMode_; }
  [[nodiscard]] ShowMode CurrentShowMode() const { return mode_; }

  /// Each carries the deck's object, at which a popup stands.
  [[nodiscard]] Stream<Engine::SceneObject*> OnCopyStart() const { return copyStart_; }
  [[nodiscard]] Stream<Engine::SceneObject*> OnCopyEnd() const { return copyEnd_; }
  [[nodiscard]] Stream<Engine::SceneObject*> OnCopyCancel() const { return copyCancel_; }
  [[nodiscard]] Stream<Engine::SceneObject*> OnReset() const { return reset_; }
  [[nodiscard]] Stream<Engine::SceneObject*> OnAutoEdit() const { return autoEdit_; }
  [[nodiscard]] Stream<Engine::SceneObject*> OnAutoBattleWarning() const { return autoBattleWarning_; }
  [[nodiscard]] Stream<Engine::SceneObject*> OnTappedGadgetLock() const { return tappedGadgetLock_; }
  [[nodiscard]] Stream<SlotPtr> OnUnitReplace() const { return unitReplace_; }
  [[nodiscard]] Stream<SlotPtr> OnGadgetReplace() const { return gadgetReplace_; }
  [[nodiscard]] Stream<int> OnChangeShowMode() const { return showModeChanged_; }
  /// As a tap on the slot's icon: the unit or the gadget replacement for it, by the way shown.
  void SelectSlot(const SlotPtr& slot);

 private:
  void Awake() override;
  void Start() override;
  void ChangeMode(bool isCopyMode);
  void ApplyButtons();
  void Forward(Engine::Button& button, Subject<Engine::SceneObject*>& stream);

  Engine::Ref<Engine::Button> copyButton_{this, "copyButton"};
  Engine::Ref<Engine::Button> resetButton_{this, "resetButton"};
  Engine::Ref<Engine::Button> autoEditButton_{this, "autoEditButton"};
  Engine::Ref<Engine::Button> pasteButton_{this, "pasteButton"};
  Engine::Ref<Engine::Button> cancelButton_{this, "cancelButton"};
  Engine::Ref<Engine::Button> cancelCenterButton_{this, "cancelCenterButton"};
  Engine::Ref<Engine::SceneObject> defaultModeButtons_{this, "defaultModeButtons"};
  Engine::Ref<Engine::SceneObject> copyModeButtons_{this, "copyModeButtons"};
  Engine::Ref<Engine::SceneObject> teamObject_{this, "teamObject"};
  Engine::Ref<Engine::SceneObject> unisonListObject_{this, "unisonListObject"};
  Engine::Ref<Engine::SceneObject> autoBattleAreaObj_{this, "autoBattleAreaObj"};
  Engine::Ref<Team> team_{this, "team"};
  Engine::Ref<ModeChangeButtons> modeButtons_{this, "modeButtons"};
  Engine::Ref<Engine::Label> popupText_{this, "popupText"};
  Engine::Field<Color> disabledTint_{this, "disabledTint", Color{0.5F, 0.5F, 0.5F, 1}};

  const AutoQuestBattle* autoQuestBattle_ = nullptr;
  TeamPtr currentTeam_;
  ShowMode mode_ = ShowMode::Unit;
  bool isCopyMode_ = false;
  Subject<Engine::SceneObject*> copyStart_;
  Subject<Engine::SceneObject*> copyEnd_;
  Subject<Engine::SceneObject*> copyCancel_;
  Subject<Engine::SceneObject*> reset_;
  Subject<Engine::SceneObject*> autoEdit_;
  Subject<Engine::SceneObject*> autoBattleWarning_;
  Subject<Engine::SceneObject*> tappedGadgetLock_;
  Subject<SlotPtr> unitReplace_;
  Subject<SlotPtr> gadgetReplace_;
  Subject<int> showModeChanged_;
};

/// One team's tab: its name, which the player edits in place, and a blink while a copy waits for its target.
class TeamTab final : public Engine::Component {
 public:
  static constexpr float EmphasisDuration = 0.5F;
  using NgWordFilter = std::function<std::string(std::string)>;

  void Initialize(NgWordFilter filter) { filter_ = std::move(filter); }
  void SetName(const std::string& name);
  void SetActiveEdit(bool isActive);
  void PlayEmphasis();
  void StopEmphasis();
  [[nodiscard]] const std::string& CurrentName() const { return currentName_; }
  [[nodiscard]] Stream<std::string> OnEdit() const { return edited_; }

 private:
  void Awake() override;
  void EndEdit(const std::string& text);
  void SetInputActive(bool isActive);

  Engine::Ref<Engine::SceneObject> editRoot_{this, "editRoot"};
  Engine::Ref<Engine::InputField> nameInput_{this, "nameInput"};
  /// Where the tab's own labels do not show the name.
  Engine::OptionalRef<Engine::Label> activeName_{this, "activeName"};
  Engine::OptionalRef<Engine::Label> deactiveName_{this, "deactiveName"};
  Engine::Ref<Engine::Button> editButton_{this, "editButton"};
  Engine::Ref<Engine::CanvasGroup> emphasis_{this, "emphasis"};
  NgWordFilter filter_;
  std::string currentName_;
  Engine::Tween emphasisLoop_;
  Subject<std::string> edited_;
};

/// A tab for each team of the player.
class TeamTabGroup final : public Engine::Component {
 public:
  void Initialize(int index) { tabGroup_->Initialize(index); }
  void Reload() { tabGroup_->ForceTabChanged(tabGroup_->NowSelectId()); }
  void ChangeTab(int index);
  void SetTabTexts(const std::vector<std::string>& texts);
  [[nodiscard]] int GetCurrentTabIndex() const { return tabGroup_->NowSelectId(); }
  void SetNgWord(const TeamTab::NgWordFilter& filter);
  void ShowEdit();
  void HideEdit();
  void PlayEmphasis();
  void StopEmphasis();
  void SetActiveEdit(bool isActive) { isActiveEdit_ = isActive; }

  [[nodiscard]] Stream<int> OnTapped() const { return tapped_; }
  /// The tab's index and the new name.
  [[nodiscard]] Stream<std::pair<int, std::string>> OnEditTeamName() const { return editedName_; }

 private:
  void Awake() override;
  void OnDestroy() override;

  Engine::Ref<Common::View::TabGroup> tabGroup_{this, "tabGroup"};
  Engine::RefList<TeamTab> teamTabs_{this, "teamTabs"};
  bool isActiveEdit_ = true;
  Subject<int> tapped_;
  Subject<std::pair<int, std::string>> editedName_;
};

}  // namespace Vorlan::Presentation::Team::View
