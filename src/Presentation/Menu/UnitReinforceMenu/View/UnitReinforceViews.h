#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "App/Behaviours/TextScroller.h"
#include "App/ScrollRect/LoopScrollView.h"
#include "Domain/Menu/UnitReinforceMenu/Model/ConfirmParameters.h"
#include "Domain/Menu/UnitReinforceMenu/Model/UnitReinforceTab.h"
#include "Domain/Menu/UnitReinforceMenu/UseCase/ReinforcePorts.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Presentation/Common/View/Tabs.h"
#include "Presentation/Common/View/VideoThumbnail.h"
#include "Presentation/Item/View/ItemIcon.h"
#include "Presentation/Modal/View/ModalBase.h"
#include "Presentation/Unit/View/SeriesImages.h"
#include "Presentation/Unit/View/UnitDetailModals.h"
#include "Presentation/Unit/View/UnitIcon.h"
#include "Presentation/Unit/View/UnitImages.h"
#include "Presentation/Unit/View/UnitStatus.h"

/// The list of units to reinforce, the reinforcement screen with its tabs, and the widgets that the tabs share.
namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View {

namespace Model = Domain::Menu::UnitReinforceMenu::Model;
using Domain::Unit::Model::UnitList;
using Domain::Unit::Model::UnitPtr;

/// A unit of the list, named after it so that a guide can point at it.
class UnitReinforceListCell final : public Engine::Component, public App::ScrollRect::IItemView<UnitPtr> {
 public:
  void Show(const UnitPtr& unit) override;
  [[nodiscard]] Stream<UnitPtr> OnSelect() const { return selected_; }

 private:
  void Awake() override;

  Engine::Ref<Unit::View::UnitIcon> icon_{this, "icon"};
  Engine::Ref<Engine::Label> level_{this, "level"};
  Engine::Ref<Engine::Label> name_{this, "name"};
  Engine::Ref<Engine::SceneObject> newIcon_{this, "newIcon"};
  UnitPtr unit_;
  Subject<UnitPtr> selected_;
};

/// The list of units to reinforce, seen from its presenter.
class IUnitSelectRenderer {
 public:
  virtual void SetUnits(const UnitList& units) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;

 protected:
  ~IUnitSelectRenderer() = default;
};
/// The unit picked in the list, and the way back out of it.
class IUnitSelectObservable {
 public:
  [[nodiscard]] virtual Stream<UnitPtr> OnSelect() const = 0;
  [[nodiscard]] virtual Stream<> OnBackButton() const = 0;

 protected:
  ~IUnitSelectObservable() = default;
};

/// The list from which the player picks the unit to reinforce.
class UnitSelect final : public Engine::Component, public IUnitSelectRenderer, public IUnitSelectObservable {
 public:
  void SetUnits(const UnitList& units) override;
  void Show() override { SetShown(true); }
  void Hide() override { SetShown(false); }
  [[nodiscard]] Stream<UnitPtr> OnSelect() const override { return selected_; }
  [[nodiscard]] Stream<> OnBackButton() const override { return backButton_->OnClick(); }

 private:
  void Awake() override;
  void SetShown(bool isShown);

  Engine::RefList<Engine::SceneObject> activeObjects_{this, "activeObjects"};
  Engine::OptionalRef<Engine::SceneObject> inactiveObjects_{this, "inactiveObjects"};
  Engine::Ref<App::ScrollRect::LoopScrollView> unitList_{this, "unitList"};
  Engine::TemplateRef cell_{this, "cell"};
  Engine::Ref<Engine::SceneObject> emptyText_{this, "emptyText"};
  Engine::Ref<Engine::Button> backButton_{this, "backButton"};
  Subject<UnitPtr> selected_;
};

/// An experience item, a material or a coin cost, each as the tabs show them.
class SkillLevelUpNeedItem final : public Engine::Component {
 public:
  void SetIcon(const Domain::Item::Model::ItemPtr& item, int amount);
  void SetUseAmount(int amount) { useAmount_->SetText(std::to_string(amount)); }
  /// Marks a material that the player holds too few of.
  void SetShort(bool isShort) { useAmount_->SetColor(isShort ? *shortColor_ : Color::White()); }

 private:
  Engine::Ref<Item::View::UserItemIcon> icon_{this, "icon"};
  Engine::Ref<Engine::Label> useAmount_{this, "useAmount"};
  Engine::Field<Color> shortColor_{this, "shortColor", Color{1, 0.35F, 0.37F, 1}};
};

/// What a reinforcement costs in coins, and what the player keeps.
class CoinConsumption final : public Engine::Component {
 public:
  void SetCoin(int need, std::uint64_t posession);

 private:
  Engine::Ref<Engine::Label> needCoin_{this, "needCoin"};
  Engine::Ref<Engine::Label> posessionCoinBefore_{this, "posessionCoinBefore"};
  Engine::Ref<Engine::Label> posessionCoinAfter_{this, "posessionCoinAfter"};
  Engine::Field<Color> activeColor_{this, "activeColor", Color::White()};
  Engine::Field<Color> deactiveColor_{this, "deactiveColor", Color{1, 0, 1, 1}};
};

/// A tab of the reinforcement screen, seen from the screen around it.
class IUnitReinforceSubRenderer {
 public:
  virtual void Initialize() = 0;
  virtual void SetUnit(const UnitPtr& unit) = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void ChangeView(int index) = 0;

 protected:
  ~IUnitReinforceSubRenderer() = default;
};

/// A tab of the reinforcement screen. `commons` show with it; of `tops` and `bottoms` only the entry of the current page does.
class UnitReinforceSubViewBase : public Engine::Component, public IUnitReinforceSubRenderer {
 public:
  static constexpr float LevelUpDuration = 2.5F;

  void Initialize() override {}
  void SetUnit(const UnitPtr& unit) override { unit_ = unit; }
  void Show() override;
  void Hide() override;
  void ChangeView(int index) override;

 protected:
  /// The particles of a reinforcement under `levelupEffectRoot`, then `onFinish`; the player can do nothing while they play.
  Routine PlayLevelUpEffect(Completion<> onFinish = {});
  /// The button's taps as the shown unit; a tap before any unit is shown gives nothing.
  [[nodiscard]] Stream<UnitPtr> UnitOn(const Engine::Button& button) const {
    return button.OnClick().Where([this] { return unit_ != nullptr; }).Select([this] { return unit_; });
  }

  UnitPtr unit_;

 private:
  Engine::RefList<Engine::SceneObject> commons_{this, "commons"};
  Engine::RefList<Engine::SceneObject> tops_{this, "tops"};
  Engine::RefList<Engine::SceneObject> bottoms_{this, "bottoms"};
  Engine::OptionalRef<Engine::SceneObject> levelupEffectRoot_{this, "levelupEffectRoot"};
  /// The detail tab has none.
  Engine::TemplateList levelUpEffect_{this, "levelUpEffect"};
};

/// What the plus, minus and max buttons of experience items ask for, by item id.
class IUnitLevelUpItemButtonObservable {
 public:
  [[nodiscard]] virtual Stream<std::int64_t> OnPlusButton() const = 0;
  [[nodiscard]] virtual Stream<std::int64_t> OnMinusButton() const = 0;
  [[nodiscard]] virtual Stream<std::int64_t> OnMaxButton() const = 0;

 protected:
  ~IUnitLevelUpItemButtonObservable() = default;
};

/// The same for all the experience items of the tab together.
class IUnitLevelUpItemButtonsObservable : public IUnitLevelUpItemButtonObservable {
 protected:
  ~IUnitLevelUpItemButtonsObservable() = default;
};

/// One experience item with its plus, minus and max buttons.
class UnitLevelUpItemButton final : public Engine::Component, public IUnitLevelUpItemButtonObservable {
 public:
  void Initialize(const Domain::Item::Model::ItemPtr& item, int posession);
  void SetPosession(int posession);
  void SetCount(int count);
  void SetExp(int exp);
  void SetActiveButtons(bool isActive);
  [[nodiscard]] Stream<std::int64_t> OnPlusButton() const override { return plus_; }
  [[nodiscard]] Stream<std::int64_t> OnMinusButton() const override { return minus_; }
  [[nodiscard]] Stream<std::int64_t> OnMaxButton() const override { return max_; }

 private:
  void Awake() override;
  [[nodiscard]] std::int64_t ItemId() const { return item_ ? item_->ItemID() : 0; }

  Engine::Ref<Engine::Button> plusButton_{this, "plusButton"};
  Engine::Ref<Engine::Button> minusButton_{this, "minusButton"};
  Engine::Ref<Engine::Button> maxButton_{this, "maxButton"};
  Engine::Ref<Item::View::UserItemIcon> itemIcon_{this, "itemIcon"};
  Engine::Ref<Engine::Label> count_{this, "count"};
  Engine::Ref<Engine::Label> exp_{this, "exp"};
  Engine::Ref<Engine::Label> posession_{this, "posession"};
  Engine::Ref<Engine::SceneObject> expBase_{this, "expBase"};
  Domain::Item::Model::ItemPtr item_;
  int itemPosession_ = 0;
  Subject<std::int64_t> plus_;
  Subject<std::int64_t> minus_;
  Subject<std::int64_t> max_;
};

/// The experience items of the level-up tab, in the order of the model's list.
class UnitLevelUpItemButtons final : public Engine::Component, public IUnitLevelUpItemButtonsObservable {
 public:
  /// Each button takes the item and the held amount of its entry; a button beyond the list takes none.
  void Initialize(const Model::UnitLevelUpItemList& items);
  /// The held amounts, the chosen counts and the experience they give, 0 beyond the lists.
  void UpdateView(const std::vector<int>& held, const std::vector<int>& counts, const std::vector<int>& exps, bool isLevelMax);
  void SetActiveButtons(bool isActive);
  [[nodiscard]] Stream<std::int64_t> OnPlusButton() const override { return plus_; }
  [[nodiscard]] Stream<std::int64_t> OnMinusButton() const override { return minus_; }
  [[nodiscard]] Stream<std::int64_t> OnMaxButton() const override { return max_; }

 private:
  void Awake() override;

  Engine::RefList<UnitLevelUpItemButton> levelUpButtons_{this, "levelUpButtons"};
  Subject<std::int64_t> plus_;
  Subject<std::int64_t> minus_;
  Subject<std::int64_t> max_;
};

/// The level-up tab's actions.
class IUnitLevelUpButtonObservable {
 public:
  [[nodiscard]] virtual Stream<> OnLevelUp() const = 0;
  [[nodiscard]] virtual Stream<> OnReset() const = 0;
  [[nodiscard]] virtual Stream<> OnAutoSelect() const = 0;
  [[nodiscard]] virtual Stream<> OnLevelMax() const = 0;

 protected:
  ~IUnitLevelUpButtonObservable() = default;
};

/// The level-up, reset, auto and level-max buttons of the level-up tab.
class UnitLevelUpButton final : public Engine::Component, public IUnitLevelUpButtonObservable {
 public:
  [[nodiscard]] Stream<> OnLevelUp() const override { return levelUpButton_->OnClick(); }
  [[nodiscard]] Stream<> OnReset() const override { return resetButton_->OnClick(); }
  [[nodiscard]] Stream<> OnAutoSelect() const override { return autoButton_->OnClick(); }
  [[nodiscard]] Stream<> OnLevelMax() const override { return levelMaxButton_->OnClick(); }
  void SetActiveLevelUpButton(bool isActive) { SetActiveButton(*levelUpButton_, isActive); }
  void SetActiveResetButton(bool isActive) { SetActiveButton(*resetButton_, isActive); }
  void SetActiveAutoSelectButton(bool isActive) { SetActiveButton(*autoButton_, isActive); }
  static void SetActiveButton(Engine::Button& button, bool isActive) { button.SetInteractable(isActive); }
  /// At the cap the level-up button gives way to the one that says so.
  void SetLevelMax(bool isLevelMax);

 private:
  Engine::Ref<Engine::Button> levelUpButton_{this, "levelUpButton"};
  Engine::Ref<Engine::Button> resetButton_{this, "resetButton"};
  Engine::Ref<Engine::Button> autoButton_{this, "autoButton"};
  Engine::Ref<Engine::Button> levelMaxButton_{this, "levelMaxButton"};
};

/// The unit level-up tab, seen from its presenter.
class IUnitLevelUpRenderer {
 public:
  virtual void SetUnit(const UnitPtr& unit) = 0;
  virtual void SetLevelUpModel(const Model::IUnitLevelUp& model) = 0;
  virtual void UpdateItems(const Model::IUnitLevelUp& model) = 0;
  /// Plays the gauge, and with a new level the count-up and the particles, then calls `onFinish`.
  virtual void LevelUp(const Model::IUnitLevelUp& model, bool isLevelUp, Completion<> onFinish) = 0;

 protected:
  ~IUnitLevelUpRenderer() = default;
};

/// The unit level-up tab: the experience items, and the unit as they would leave it.
class UnitLevelUp final : public UnitReinforceSubViewBase, public IUnitLevelUpRenderer {
 public:
  static constexpr float CountUpDuration = 1.0F;

  void SetLevelUpModel(const Model::IUnitLevelUp& model) override { model_ = &model; }
  void SetUnit(const UnitPtr& unit) override;
  void Initialize() override;
  void Show() override;
  void ChangeView(int) override {}
  void UpdateItems(const Model::IUnitLevelUp& model) override;
  void LevelUp(const Model::IUnitLevelUp& model, bool isLevelUp, Completion<> onFinish) override {
    StartRoutine(PlayLevelUp(model, isLevelUp, std::move(onFinish)));
  }

 private:
  Routine PlayLevelUp(const Model::IUnitLevelUp& model, bool isLevelUp, Completion<> onFinish);

  Engine::Ref<Unit::View::UnitStatus> status_{this, "status"};
  Engine::Ref<UnitLevelUpButton> levelUpButton_{this, "levelUpButton"};
  Engine::Ref<UnitLevelUpItemButtons> levelUpItemButtons_{this, "levelUpItemButtons"};
  const Model::IUnitLevelUp* model_ = nullptr;
};

/// The skill tab's level-up button.
class ISkillLevelUpButtonObservable {
 public:
  [[nodiscard]] virtual Stream<> OnTapped() const = 0;

 protected:
  ~ISkillLevelUpButtonObservable() = default;
};

/// Sits on the skill tab's level-up button.
class SkillLevelUpButton final : public Engine::Component, public ISkillLevelUpButtonObservable {
 public:
  [[nodiscard]] Stream<> OnTapped() const override { return Object().Require<Engine::Button>().OnClick(); }
  void SetActiveButton(bool isActive) { Object().Require<Engine::Button>().SetInteractable(isActive); }
};

/// A row of tabs inside a tab, seen from its presenter: it starts on the first tab again. `Row`, the row's own class, keeps
/// the rows of the screen apart in its container.
template <class Row>
class IReinforceTabRow {
 public:
  virtual void Initialize() = 0;

 protected:
  ~IReinforceTabRow() = default;
};
/// Which tab of the row is tapped.
template <class Row>
class IReinforceTabRowObservable {
 public:
  [[nodiscard]] virtual Stream<int> OnTapped() const = 0;

 protected:
  ~IReinforceTabRowObservable() = default;
};

/// A row of tabs behind those interfaces.
template <class Row>
class ReinforceTabGroup : public Engine::Component, public IReinforceTabRow<Row>, public IReinforceTabRowObservable<Row> {
 public:
  void Initialize() override { tabGroup_->Initialize(0); }
  [[nodiscard]] Stream<int> OnTapped() const override { return tabGroup_->OnTapped(); }

 private:
  Engine::Ref<Common::View::TabGroup> tabGroup_{this, "tabGroup"};
};

/// The skill tab's choice of skill: tab i is skill i of the unit's list.
class SkillLevelUpTabGroup final : public ReinforceTabGroup<SkillLevelUpTabGroup> {};
using ISkillLevelUpTabGroup = IReinforceTabRow<SkillLevelUpTabGroup>;
using ISkillLevelUpTabGroupObservable = IReinforceTabRowObservable<SkillLevelUpTabGroup>;

/// The skill level-up tab, seen from its presenter.
class ISkillLevelUpRenderer {
 public:
  virtual void SetLevelUpModel(const Model::ISkillLevelUp& model) = 0;
  virtual void SetSkill(int index) = 0;
  virtual void ChangeView(int index) = 0;
  /// Plays the particles, then calls `onFinish`.
  virtual void LevelUp(Completion<> onFinish) = 0;

 protected:
  ~ISkillLevelUpRenderer() = default;
};
class ISkillLevelUpObservable {
 public:
  /// The shown skill, when the player asks for its info.
  [[nodiscard]] virtual Stream<Domain::Unit::Model::Skill> OnSkillInfo() const = 0;

 protected:
  ~ISkillLevelUpObservable() = default;
};

/// The skill level-up tab: one skill at a time, with the materials of its next level.
class SkillLevelUp final : public UnitReinforceSubViewBase, public ISkillLevelUpRenderer, public ISkillLevelUpObservable {
 public:
  void SetLevelUpModel(const Model::ISkillLevelUp& model) override { model_ = &model; }
  void SetUnit(const UnitPtr& unit) override;
  void Show() override;
  void ChangeView(int index) override;
  void SetSkill(int index) override;
  void LevelUp(Completion<> onFinish) override { StartRoutine(PlayLevelUpEffect(std::move(onFinish))); }
  [[nodiscard]] Stream<Domain::Unit::Model::Skill> OnSkillInfo() const override { return skillInfo_; }

 private:
  void Awake() override;

  Engine::Ref<Unit::View::UnitStatus> status_{this, "status"};
  Engine::Ref<SkillLevelUpTabGroup> skillTabGroup_{this, "skillLevelUpTabGroup"};
  Engine::Ref<Engine::Button> skillInfoButton_{this, "skillInfoButton"};
  Engine::RefList<Engine::Label> skillLevels_{this, "skillLevel"};
  Engine::Ref<Engine::Label> skillName_{this, "skillName"};
  Engine::Ref<Engine::Label> skillDetail_{this, "skillDetail"};
  Engine::Ref<Engine::Label> skillLevelText_{this, "skillLevelText"};
  Engine::Ref<SkillLevelUpButton> levelUpButton_{this, "levelUpButton"};
  Engine::RefList<SkillLevelUpNeedItem> needItems_{this, "needItems"};
  Engine::Ref<Engine::SceneObject> levelMaxTextRoot_{this, "levelMaxTextRoot"};
  Engine::Ref<Engine::SceneObject> itemRoot_{this, "itemRoot"};
  const Model::ISkillLevelUp* model_ = nullptr;
  std::optional<Domain::Unit::Model::Skill> shownSkill_;
  Subject<Domain::Unit::Model::Skill> skillInfo_;
};

/// The class tab's level-up button.
class IClassLevelUpButtonObservable {
 public:
  [[nodiscard]] virtual Stream<> OnTapped() const = 0;

 protected:
  ~IClassLevelUpButtonObservable() = default;
};

/// Sits on the class tab's level-up button, which it tints by whether the materials suffice.
class ClassLevelUpButton final : public Engine::Component, public IClassLevelUpButtonObservable {
 public:
  [[nodiscard]] Stream<> OnTapped() const override { return Object().Require<Engine::Button>().OnClick(); }
  void SetActiveButton(bool isActive);

 private:
  Engine::Field<Color> activeColor_{this, "activeColor", Color{1, 0, 0, 1}};
  Engine::Field<Color> deactiveColor_{this, "deactiveColor", Color{0.5F, 0.5F, 0.5F, 1}};
};

/// The class level-up tab, seen from its presenter.
class IClassLevelUpRenderer {
 public:
  virtual void SetItemIcons(const std::vector<Domain::Item::Model::ItemPtr>& items, const std::vector<int>& posessions) = 0;
  virtual void SetItemUseAmount(const std::vector<int>& amounts) = 0;
  virtual void SetClassStatus(const std::string& detail, int level, int searchRange, Domain::InGame::Model::PartRate speed) = 0;
  virtual void SetActiveLevelUpButton(bool isActive) = 0;
  virtual void SetActiveLevelMaxView(bool isActive) = 0;
  virtual void UpdateView() = 0;
  /// Plays the particles, then calls `onFinish`.
  virtual void LevelUp(Completion<> onFinish) = 0;

 protected:
  ~IClassLevelUpRenderer() = default;
};
class IClassLevelUpObservable {
 public:
  /// The unit, when the player asks for the info of its type.
  [[nodiscard]] virtual Stream<UnitPtr> OnClassDetail() const = 0;

 protected:
  ~IClassLevelUpObservable() = default;
};

/// The class level-up tab: the class's features, and the materials of its next level.
class ClassLevelUp final : public UnitReinforceSubViewBase, public IClassLevelUpRenderer, public IClassLevelUpObservable {
 public:
  void SetItemIcons(const std::vector<Domain::Item::Model::ItemPtr>& items, const std::vector<int>& posessions) override;
  void SetItemUseAmount(const std::vector<int>& amounts) override;
  void SetClassStatus(const std::string& detail, int level, int searchRange, Domain::InGame::Model::PartRate speed) override;
  void SetActiveLevelUpButton(bool isActive) override;
  void SetActiveLevelMaxView(bool isActive) override;
  void Show() override;
  void UpdateView() override {
    if (unit_) status_->Show(unit_);
  }
  void LevelUp(Completion<> onFinish) override { StartRoutine(PlayLevelUpEffect(std::move(onFinish))); }
  [[nodiscard]] Stream<UnitPtr> OnClassDetail() const override { return UnitOn(*classInfoButton_); }

 private:
  Engine::Ref<Unit::View::UnitStatus> status_{this, "status"};
  Engine::Ref<Engine::Button> classInfoButton_{this, "classInfoButton"};
  Engine::RefList<SkillLevelUpNeedItem> needItems_{this, "needItems"};
  Engine::Ref<ClassLevelUpButton> levelUpButton_{this, "levelUpButton"};
  Engine::Ref<Engine::Label> classDetail_{this, "classDetail"};
  Engine::Ref<Engine::Label> classLevel_{this, "classLevel"};
  Engine::Ref<Engine::SceneObject> levelMaxTextRoot_{this, "levelMaxTextRoot"};
  Engine::Ref<Engine::SceneObject> itemRoot_{this, "itemRoot"};
  std::vector<int> held_;
};

/// A page of the unit detail tab, which reads the unit each time it is shown.
class ISkillDetailSubViewRenderer {
 public:
  virtual ~ISkillDetailSubViewRenderer() = default;
  virtual void Show(const UnitPtr& unit) = 0;
};

/// The unit's awakening stones: held, and needed for the next awakening ("-" at the top).
class UnitRarityInfo final : public Engine::Component {
 public:
  void SetRarity(const Model::UnitRarityPtr& rarity);

 private:
  Engine::Ref<Item::View::ItemIcon> itemIcon_{this, "itemIcon"};
  Engine::Ref<Engine::Label> amount_{this, "amount"};
  Engine::Ref<Engine::Label> next_{this, "next"};
};

/// What the status page asks for: the unit at each awakening, by unit id, and its type's levels.
class IUnitDetailStatusObservable {
 public:
  [[nodiscard]] virtual Stream<std::int64_t> OnArousalDetail() const = 0;
  [[nodiscard]] virtual Stream<UnitPtr> OnInformation() const = 0;

 protected:
  ~IUnitDetailStatusObservable() = default;
};

/// Page 0: the status, the type's features and the stones, with the way to the awakening detail.
class UnitDetailStatus final : public Engine::Component, public ISkillDetailSubViewRenderer, public IUnitDetailStatusObservable {
 public:
  void Show(const UnitPtr& unit) override;
  void SetUnitRarity(const Model::UnitRarityPtr& rarity) { unitRarityInfo_->SetRarity(rarity); }
  [[nodiscard]] Stream<std::int64_t> OnArousalDetail() const override {
    return arousalDetailButton_->OnClick().Select([this] { return unit_ ? unit_->Profile().UnitID : 0; });
  }
  /// The unit, when the player asks for the info of its type.
  [[nodiscard]] Stream<UnitPtr> OnInformation() const override {
    return classFeatures_->OnInformation().Where([this] { return unit_ != nullptr; }).Select([this] { return unit_; });
  }

 private:
  Engine::Ref<Unit::View::UnitStatus> unisStatus_{this, "unisStatus"};
  Engine::Ref<UnitRarityInfo> unitRarityInfo_{this, "unitRarityInfo"};
  Engine::Ref<Engine::Button> arousalDetailButton_{this, "arousalDetailButton"};
  Engine::Ref<Unit::View::ClassFeaturesListScrollItem> classFeatures_{this, "classFeatures"};
  UnitPtr unit_;
};

/// Page 1: the special skill, then a row for each skill, the special skill first.
class SkillList final : public Engine::Component, public ISkillDetailSubViewRenderer {
 public:
  void Show(const UnitPtr& unit) override;
  /// A row's skill, with the unit shown.
  [[nodiscard]] Stream<std::pair<UnitPtr, Domain::Unit::Model::Skill>> OnSkillInfo() const { return skillInfo_; }
  /// The special skill's info asked for.
  [[nodiscard]] Stream<UnitPtr> OnSpecialSkillInfo() const { return specialSkillInfo_; }

 private:
  void Awake() override;

  Engine::Ref<Unit::View::SpecialSkillDetail> specialSkill_{this, "specialSkill"};
  Engine::Ref<App::ScrollRect::LoopScrollView> scrollRect_{this, "scrollRect"};
  Engine::TemplateRef row_{this, "row"};
  UnitPtr unit_;
  Subject<std::pair<UnitPtr, Domain::Unit::Model::Skill>> skillInfo_;
  Subject<UnitPtr> specialSkillInfo_;
};

/// Page 2: the unit's unisons, each of which opens its unit list.
class UnizonInfo final : public Engine::Component, public ISkillDetailSubViewRenderer {
 public:
  void Show(const UnitPtr& unit) override;
  [[nodiscard]] Stream<Domain::Unit::Model::UnisonPtr> OnUnisonInfo() const { return unisonInfo_; }

 private:
  Engine::Ref<App::ScrollRect::LoopScrollView> scrollRect_{this, "scrollRect"};
  Engine::TemplateRef row_{this, "row"};
  Engine::OptionalRef<Engine::SceneObject> empty_{this, "empty"};
  Lifetime unisons_;
  Subject<Domain::Unit::Model::UnisonPtr> unisonInfo_;
};

/// Page 3: the series logo, the profile and a link to each of the unit's videos.
class DetailInfo final : public Engine::Component, public ISkillDetailSubViewRenderer {
 public:
  void Show(const UnitPtr& unit) override;
  void LoadImage(const std::string& name) { titleImage_->LoadImage(name); }
  void SetInfo(const std::string& text) { info_->SetText(text); }
  [[nodiscard]] Stream<std::string> OnVideoLinkTap() const { return videoLinkTap_; }

 private:
  Engine::Ref<Unit::View::SeriesImage> titleImage_{this, "titleImage"};
  Engine::Ref<Engine::Label> info_{this, "info"};
  Engine::TemplateRef videoThumbnail_{this, "videoThumbnail"};
  Engine::Ref<Engine::SceneObject> contetntRoot_{this, "contetntRoot"};
  // Made as a unit needs them and kept for the next one.
  std::vector<Common::View::VideoThumbnail*> videoThumbnails_;
  Subject<std::string> videoLinkTap_;
};

/// The page tabs of the unit detail tab.
class UnitDetailTabGroup final : public ReinforceTabGroup<UnitDetailTabGroup> {};
using IUnitDetailTabGroup = IReinforceTabRow<UnitDetailTabGroup>;
using IUnitDetailTabGroupObservable = IReinforceTabRowObservable<UnitDetailTabGroup>;

/// The detail tab: four pages of the unit, picked by its own page tabs.
/// The detail tab, seen from its presenters.
class IUnitDetailRenderer {
 public:
  [[nodiscard]] virtual Stream<Domain::Unit::Model::UnisonPtr> OnUnisonInfo() const = 0;
  [[nodiscard]] virtual Stream<std::string> OnVideoLinkTap() const = 0;
  virtual void ChangeView(int index) = 0;
  virtual void SetUnitRarity(const Model::UnitRarityPtr& rarity) = 0;

 protected:
  ~IUnitDetailRenderer() = default;
};
/// What the player asks of the detail tab's skills: a skill's levels, with its unit, or the unit at each awakening.
class IUnitDetailObservable {
 public:
  [[nodiscard]] virtual Stream<std::pair<UnitPtr, Domain::Unit::Model::Skill>> OnSkillInfo() const = 0;
  [[nodiscard]] virtual Stream<UnitPtr> OnSpecialSkillInfo() const = 0;

 protected:
  ~IUnitDetailObservable() = default;
};

class UnitDetail final : public UnitReinforceSubViewBase, public IUnitDetailRenderer, public IUnitDetailObservable {
 public:
  [[nodiscard]] Stream<Domain::Unit::Model::UnisonPtr> OnUnisonInfo() const override { return unizonInfo_->OnUnisonInfo(); }
  [[nodiscard]] Stream<std::string> OnVideoLinkTap() const override { return detailInfo_->OnVideoLinkTap(); }
  [[nodiscard]] Stream<std::pair<UnitPtr, Domain::Unit::Model::Skill>> OnSkillInfo() const override {
    return skillList_->OnSkillInfo();
  }
  [[nodiscard]] Stream<UnitPtr> OnSpecialSkillInfo() const override { return skillList_->OnSpecialSkillInfo(); }
  void SetUnitRarity(const Model::UnitRarityPtr& rarity) override { unitStatus_->SetUnitRarity(rarity); }
  void ChangeView(int index) override;
  void Show() override;

 private:
  [[nodiscard]] std::array<ISkillDetailSubViewRenderer*, 4> Views();

  Engine::Ref<UnitDetailStatus> unitStatus_{this, "unitStatus"};
  Engine::Ref<SkillList> skillList_{this, "skillList"};
  Engine::Ref<UnizonInfo> unizonInfo_{this, "unizonInfo"};
  Engine::Ref<DetailInfo> detailInfo_{this, "detailInfo"};
  Engine::Ref<UnitDetailTabGroup> unitDetailTabGroup_{this, "unitDetailTabGroup"};
};

/// The reinforcement screen around the tabs, seen from its presenters.
class IUnitReinforceRenderer {
 public:
  [[nodiscard]] virtual Engine::SceneObject& Transform() = 0;
  virtual void Initialize(const UnitPtr& unit) = 0;
  virtual void UpdateUnit(const UnitPtr& unit) = 0;
  virtual void ChangeView(int index) = 0;
  virtual void Hide() = 0;

 protected:
  ~IUnitReinforceRenderer() = default;
};
class IUnitReinforceObservable {
 public:
  /// The unit, when the player asks for its whole picture.
  [[nodiscard]] virtual Stream<UnitPtr> OnOpenUnitVisual() const = 0;

 protected:
  ~IUnitReinforceObservable() = default;
};

/// The reinforcement screen around the four tabs: the unit's name and picture.
class UnitReinforce final : public Engine::Component, public IUnitReinforceRenderer, public IUnitReinforceObservable {
 public:
  void Initialize(const UnitPtr& unit) override;
  void UpdateUnit(const UnitPtr& unit) override;
  void ChangeView(int index) override;
  void Hide() override { unitReinforcePanel_->SetActive(false); }
  void SetActive() { unitReinforcePanel_->SetActive(true); }
  [[nodiscard]] Engine::SceneObject& Transform() override { return Object(); }
  [[nodiscard]] Stream<UnitPtr> OnOpenUnitVisual() const override { return openUnitVisual_; }

 private:
  void Awake() override;
  [[nodiscard]] std::array<IUnitReinforceSubRenderer*, 4> Tabs();

  Engine::Ref<Engine::SceneObject> unitReinforcePanel_{this, "unitReinforcePanel"};
  Engine::Ref<Engine::Button> unitVisualButton_{this, "unitVisualButton"};
  Subject<UnitPtr> openUnitVisual_;
  Engine::Ref<App::Behaviours::TextScroller> nameTextScroller_{this, "nameTextScroller"};
  Engine::Ref<Engine::Label> nicknameText_{this, "nicknameText"};
  Engine::Ref<Unit::View::UnitMainView> unitImage_{this, "unitImage"};
  Engine::Ref<UnitLevelUp> unitLevelUp_{this, "unitLevelUp"};
  Engine::Ref<SkillLevelUp> skillLevelUp_{this, "skillLevelUp"};
  Engine::Ref<ClassLevelUp> classLevelUp_{this, "classLevelUp"};
  Engine::Ref<UnitDetail> unitDetail_{this, "unitDetail"};
  UnitPtr unit_;
  bool isInitialize_ = false;
};

/// The tabs of the reinforcement screen, seen from its presenter; a tab beyond the locks is ignored.
class IUnitReinforceTabGroup {
 public:
  virtual void Initialize() = 0;
  virtual void SetLockTab(Model::UnitReinforceTab tab, bool isActive) = 0;
  /// Shows the lock breaking, then opens the tab.
  virtual void UnlockTab(Model::UnitReinforceTab tab) = 0;

 protected:
  ~IUnitReinforceTabGroup() = default;
};
class IUnitReinforceTabGroupObservable {
 public:
  [[nodiscard]] virtual Stream<int> OnTapped() const = 0;
  /// The index of a locked tab that was tapped.
  [[nodiscard]] virtual Stream<int> OnTappedLock() const = 0;

 protected:
  ~IUnitReinforceTabGroupObservable() = default;
};

/// The four tabs, with the locks of those that a quest opens.
class UnitReinforceTabGroup final : public Engine::Component,
                                    public IUnitReinforceTabGroup,
                                    public IUnitReinforceTabGroupObservable {
 public:
  void Initialize() override { tabGroup_->Initialize(0); }
  void SetLockTab(Model::UnitReinforceTab tab, bool isActive) override;
  void UnlockTab(Model::UnitReinforceTab tab) override;
  [[nodiscard]] Stream<int> OnTapped() const override { return tabGroup_->OnTapped(); }
  [[nodiscard]] Stream<int> OnTappedLock() const override { return tappedLock_; }

 private:
  void Awake() override;
  [[nodiscard]] Common::View::TabLock* LockOf(Model::UnitReinforceTab tab);

  Engine::Ref<Common::View::TabGroup> tabGroup_{this, "tabGroup"};
  Engine::RefList<Common::View::TabLock> tabLocks_{this, "tabLocks"};
  Subject<int> tappedLock_;
};

/// Asks whether to use the experience items; it lists every item, picked or not.
class ModalUnitLevelUpConfirm final : public Modal::View::ModalView<Model::ModalUnitLevelUpConfirmParameters> {
 private:
  void OnStart() override;
  void OnInitialize(Model::ModalUnitLevelUpConfirmParameters& parameters) override;

  Engine::RefList<SkillLevelUpNeedItem> needItems_{this, "needItems"};
  Engine::Ref<Engine::Button> reinforceButton_{this, "reinforceButton"};
  Model::ModalUnitLevelUpConfirmParameters* parameters_ = nullptr;
};

/// A confirmation that costs coins, seen from its opener.
class ICoinConfirmRenderer : public Modal::View::IModalRenderer {
 public:
  /// Confirmed: the modal closes as it tells.
  [[nodiscard]] virtual Stream<> OnReinforce() const = 0;

 protected:
  ~ICoinConfirmRenderer() = default;
};
using IModalSkillLevelUpConfirmRenderer = ICoinConfirmRenderer;
using IModalClassLevelUpConfirmRenderer = ICoinConfirmRenderer;

/// Base of the confirmations that cost coins: the reinforce button stays off while the coins fall short.
template <class Parameters>
class CoinConfirm : public Modal::View::ModalViewFor<Parameters, ICoinConfirmRenderer> {
 public:
  [[nodiscard]] Stream<> OnReinforce() const override { return reinforced_; }

 protected:
  void OnStart() override {
    Modal::View::ModalView<Parameters>::OnStart();
    reinforceButton_->OnClick().Subscribe(this->lifetime_, [this] {
      this->Confirm();
      reinforced_.OnNext();
    });
  }
  /// Fills the materials in slot order; a material that the list lacks is logged.
  template <class Entry, class Fill>
  void FillNeedItems(const std::array<Entry, 4>& entries, Fill fill) {
    for (std::size_t slot = 0; slot < needItems_.size(); ++slot) {
      if (slot < entries.size())
        fill(needItems_[slot], entries[slot]);
      else
        Log::Error("アイテムの設定個数が足りていません。");
    }
  }

  Engine::Ref<CoinConsumption> coinConsumption_{this, "coinConsumption"};
  Engine::RefList<SkillLevelUpNeedItem> needItems_{this, "needItems"};
  Engine::Ref<Engine::Button> reinforceButton_{this, "reinforceButton"};

 private:
  Subject<> reinforced_;
};

class ModalSkillLevelUpConfirm final : public CoinConfirm<Model::ModalSkillLevelUpConfirmParameters> {
 private:
  void OnInitialize(Model::ModalSkillLevelUpConfirmParameters& parameters) override;

  Engine::Ref<Engine::Label> skillName_{this, "skillName"};
  Engine::Ref<Engine::Label> skillDetail_{this, "skillDetail"};
  Engine::Ref<Engine::Label> skillLevel_{this, "skillLevel"};
};

class ModalClassLevelUpConfirm final : public CoinConfirm<Model::ModalClassLevelUpConfirmParameters> {
 private:
  void OnInitialize(Model::ModalClassLevelUpConfirmParameters& parameters) override;

  Engine::Ref<Engine::Label> classDetail_{this, "classDetail"};
  Engine::Ref<Engine::Label> classLevel_{this, "classLevel"};
};

}  // namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View
