#pragma once

#include <array>
#include <functional>
#include <string>

#include "App/Behaviours/TextScroller.h"
#include "App/ScrollRect/LoopScrollView.h"
#include "Domain/Unit/Model/UnitParameters.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Modal/View/ModalBase.h"
#include "Presentation/Unit/View/UnitIcon.h"
#include "Presentation/Unit/View/UnitImages.h"
#include "Presentation/Unit/View/UnitMarks.h"

/// A unit's detail and the smaller modals around it: the skill, special-skill and class info that page through levels, the units
/// of a unison and the full picture.
namespace Vorlan::Presentation::Unit::View {

namespace UnitModel = Domain::Unit::Model;

/// What a skill's row and the special skill's panel share: the skill's name, text and level out of the most, with a button
/// that asks for its info.
class SkillDetailBase : public Engine::Component, public App::ScrollRect::IItemView<UnitModel::Skill> {
 public:
  [[nodiscard]] Stream<UnitModel::Skill> OnInfo() const { return info_; }

 protected:
  void ShowSkill(const UnitModel::Skill& skill, const char* maxLevel);

 private:
  void Awake() override;

  Engine::Ref<Engine::Label> name_{this, "name"};
  Engine::Ref<Engine::Label> detail_{this, "detail"};
  Engine::Ref<Engine::Label> level_{this, "level"};
  Engine::Ref<Engine::Label> maxLevel_{this, "maxLevel"};
  Engine::OptionalRef<Engine::Button> infoButton_{this, "infoButton"};
  UnitModel::Skill skill_;
  Subject<UnitModel::Skill> info_;
};

/// One skill: its name, text, level and cool times, with a button that asks for its info.
class SkillListScrollItem final : public SkillDetailBase {
 public:
  static constexpr const char* MaxLevel = "6";

  void Show(const UnitModel::Skill& skill) override;

 private:
  Engine::Ref<Engine::Label> firstCoolTime_{this, "firstCoolTime"};
  Engine::Ref<Engine::Label> coolTime_{this, "coolTime"};
};

/// The special skill: its name, text and level, with a button that asks for its info.
class SpecialSkillDetail final : public SkillDetailBase {
 public:
  static constexpr const char* MaxLevel = "10";

  void Show(const UnitModel::Skill& skill) override { ShowSkill(skill, MaxLevel); }
};

/// What a unit's class does: its text, level, search range and speed.
class ClassFeaturesListScrollItem final : public Engine::Component, public App::ScrollRect::IItemView<UnitModel::ClassFeatures> {
 public:
  static constexpr const char* MaxLevel = "6";

  void Show(const UnitModel::ClassFeatures& features) override;
  void SetClassStatus(const std::string& detail, int level, int searchRange, Domain::InGame::Model::PartRate speed);
  [[nodiscard]] Stream<> OnInformation() const { return information_; }

 private:
  void Awake() override;

  Engine::Ref<Engine::Label> detail_{this, "detail"};
  Engine::Ref<Engine::Label> level_{this, "level"};
  Engine::Ref<Engine::Label> maxLevel_{this, "maxLevel"};
  Engine::Ref<Engine::Label> searchRange_{this, "searchRange"};
  Engine::Ref<Engine::Label> speed_{this, "speed"};
  Engine::OptionalRef<Engine::Button> informationButton_{this, "informationButton"};
  Subject<> information_;
};

/// One unison: its name, effect and condition; its button asks for the unison's units.
class UnisonScrollItem final : public Engine::Component, public App::ScrollRect::IItemView<UnitModel::UnisonPtr> {
 public:
  void Show(const UnitModel::UnisonPtr& unison) override;

 private:
  void Awake() override;

  Engine::Ref<Engine::Label> name_{this, "name"};
  Engine::Ref<Engine::Label> detail_{this, "detail"};
  Engine::Ref<Engine::Label> condition_{this, "condition"};
  Engine::Ref<Engine::Button> infoButton_{this, "infoButton"};
  UnitModel::UnisonPtr unison_;
};

/// A unit's unisons, up to three. The rows that a unit has no unison for are hidden, and none at all shows the empty state.
class UnisonDetail final : public Engine::Component {
 public:
  void Show(const std::vector<UnitModel::UnisonPtr>& list);

 private:
  Engine::RefList<UnisonScrollItem> items_{this, "item"};
  Engine::OptionalRef<Engine::SceneObject> empty_{this, "empty"};
};

/// The parts of a unit's detail, which the battle's own detail panel fills too.
class UnitDetailFields final : public Engine::Component {
 public:
  void SetNameTextScrollerReserveRestart();
  /// The unit's picture, form, class, attribute, awakening and levels, and its total power.
  void ShowProfile(const UnitModel::Unit& unit);
  /// The class's features, the skills and the unisons of the unit; passive-skill rows beyond its skills stay hidden.
  void ShowSkills(const UnitModel::Unit& unit);

  Engine::Ref<UnitMainView> unitMainView_{this, "unitMainView"};
  Engine::Ref<Engine::Label> formText_{this, "formText"};
  Engine::Ref<App::Behaviours::TextScroller> nameText_{this, "nameText"};
  Engine::Ref<Engine::SceneObject> maxReinforceMark_{this, "maxReinforceMark"};
  Engine::Ref<ClassIcon> classIcon_{this, "classIcon"};
  Engine::Ref<Engine::Label> className_{this, "className"};
  Engine::Ref<Attribute> attribute_{this, "attribute"};
  Engine::Ref<ArousalLevel> arousalLevel_{this, "arousalLevel"};
  Engine::Ref<Engine::Label> level_{this, "level"};
  Engine::Ref<Engine::Label> maxLevel_{this, "maxLevel"};
  Engine::Ref<Engine::Label> totalPower_{this, "totalPower"};
  Engine::Ref<Engine::Label> attackType_{this, "attackType"};
  Engine::Ref<Engine::Label> cost_{this, "cost"};
  Engine::Ref<Engine::Label> attack_{this, "attack"};
  Engine::Ref<Engine::Label> attackRange_{this, "attackRange"};
  Engine::Ref<Engine::Label> attackSpeed_{this, "attackSpeed"};
  Engine::Ref<Engine::Label> specialAttack_{this, "specialAttack"};
  Engine::Ref<Engine::Label> criticalRate_{this, "criticalRate"};
  Engine::Ref<Engine::Label> criticalDamageRate_{this, "criticalDamageRate"};
  Engine::Ref<Engine::Label> hp_{this, "hp"};
  Engine::Ref<Engine::Label> physicsDefense_{this, "physicsDefense"};
  Engine::Ref<Engine::Label> energyDefense_{this, "energyDefense"};
  Engine::Ref<Engine::Label> relocatePreparingTime_{this, "relocatePreparingTime"};
  Engine::Ref<Engine::Label> blockCount_{this, "blockCount"};
  Engine::Ref<ClassFeaturesListScrollItem> classFeatures_{this, "classFeatures"};
  Engine::Ref<SpecialSkillDetail> specialSkill_{this, "specialSkill"};
  Engine::Ref<SkillListScrollItem> activeSkill_{this, "activeSkill"};
  Engine::RefList<SkillListScrollItem> passiveSkills_{this, "passiveSkill"};
  Engine::Ref<UnisonDetail> unisonDetail_{this, "unisonDetail"};
};

/// Fills a `UnitDetailFields` from one unit, and tells which skill's info the player asked for.
class UnitDetail final : public Engine::Component {
 public:
  void SetUnit(const UnitModel::UnitPtr& unit, bool isShowMaxReinforceText);
  [[nodiscard]] Stream<std::pair<UnitModel::UnitPtr, UnitModel::Skill>> OnSkillInfo() const { return skillInfo_; }
  [[nodiscard]] Stream<UnitModel::UnitPtr> OnSpecialSkillInfo() const { return specialSkillInfo_; }

 private:
  void Awake() override;
  void OnDestroy() override { skillSubscriptions_.End(); }

  Engine::OptionalRef<UnitDetailFields> fields_{this, "fields"};
  UnitDetailFields* shown_ = nullptr;
  Lifetime skillSubscriptions_;
  Lifetime specialSkillSubscriptions_;
  Subject<std::pair<UnitModel::UnitPtr, UnitModel::Skill>> skillInfo_;
  Subject<UnitModel::UnitPtr> specialSkillInfo_;
};

/// What the unit detail modal asks its presenter for.
class IUnitDetailObservable {
 public:
  virtual ~IUnitDetailObservable() = default;
  [[nodiscard]] virtual Stream<UnitModel::UnitPtr> OnOpenUnitVisual() const = 0;
  [[nodiscard]] virtual Stream<std::pair<UnitModel::UnitPtr, UnitModel::Skill>> OnOpenSkillInfo() const = 0;
  [[nodiscard]] virtual Stream<UnitModel::UnitPtr> OnOpenSpecialSkillInfo() const = 0;
};

/// Everything about one unit. A tap beside the window closes it.
class ModalUnitDetail final : public Modal::View::ModalView<UnitModel::UnitDetailParameters>, public IUnitDetailObservable {
 public:
  [[nodiscard]] Stream<UnitModel::UnitPtr> OnOpenUnitVisual() const override { return openUnitVisual_; }
  [[nodiscard]] Stream<std::pair<UnitModel::UnitPtr, UnitModel::Skill>> OnOpenSkillInfo() const override {
    return unitDetail_->OnSkillInfo();
  }
  [[nodiscard]] Stream<UnitModel::UnitPtr> OnOpenSpecialSkillInfo() const override { return unitDetail_->OnSpecialSkillInfo(); }

 private:
  void OnStart() override;
  void OnInitialize(UnitModel::UnitDetailParameters& parameters) override;
  void OnTouchOutArea() override { OnTouchCloseButton(); }

  Engine::Ref<UnitDetail> unitDetail_{this, "unitDetail"};
  Engine::Ref<UnitVisualButton> unitVisualButton_{this, "unitVisualButton"};
  UnitModel::UnitPtr unit_;
  Subject<UnitModel::UnitPtr> openUnitVisual_;
};

/// The index of a paging modal and its two buttons. It always starts on the first entry.
class Pager {
 public:
  /// `show` is called with each new index.
  Pager(Engine::Ref<Engine::Button>& left, Engine::Ref<Engine::Button>& right, std::function<void(int)> show)
      : left_(left), right_(right), show_(std::move(show)) {}

  void Listen(Lifetime& lifetime);
  void Reset(int count);

 private:
  void Refresh();

  Engine::Ref<Engine::Button>& left_;
  Engine::Ref<Engine::Button>& right_;
  std::function<void(int)> show_;
  int index_ = 0;
  int count_ = 0;
};

/// One skill at each of its levels, paged with left and right.
class ModalUnitSkillInfo : public Modal::View::ModalBase {
 public:
  static constexpr const char* LevelFormat = "スキルLv {0}";

  void Initialize(std::shared_ptr<App::Modal::Parameters> parameters) final;

 protected:
  void OnStart() override;
  virtual void ShowSkill(const UnitModel::Skill& skill);

 private:
  void ShowPage(int index);

  Engine::OptionalRef<SkillListScrollItem> skillListScrollItem_{this, "skillListScrollItem"};
  Engine::Ref<Engine::Label> levelText_{this, "levelText"};
  Engine::Ref<Engine::Button> leftButton_{this, "leftButton"};
  Engine::Ref<Engine::Button> rightButton_{this, "rightButton"};
  Pager pager_{leftButton_, rightButton_, [this](int index) { ShowPage(index); }};
  std::vector<UnitModel::Skill> skills_;
};

/// The special skill at each awakening level.
class ModalUnitSpecialSkillInfo final : public ModalUnitSkillInfo {
 protected:
  void ShowSkill(const UnitModel::Skill& skill) override { specialSkillDetail_->Show(skill); }

 private:
  Engine::Ref<SpecialSkillDetail> specialSkillDetail_{this, "specialSkillDetail"};
};

/// A unit's class at each class level, paged with left and right.
class ModalUnitClassInfo final : public Modal::View::ModalView<UnitModel::ModalUnitClassInfoParameters> {
 public:
  static constexpr const char* LevelFormat = "タイプLv {0}";

 private:
  void OnStart() override;
  void OnInitialize(UnitModel::ModalUnitClassInfoParameters& parameters) override;
  void ShowPage(int index);

  Engine::Ref<ClassFeaturesListScrollItem> classFeatures_{this, "classFeatures"};
  Engine::Ref<ClassIcon> classIcon_{this, "classIcon"};
  Engine::Ref<Engine::Label> className_{this, "className"};
  Engine::Ref<Engine::Label> levelText_{this, "levelText"};
  Engine::Ref<Engine::Button> leftButton_{this, "leftButton"};
  Engine::Ref<Engine::Button> rightButton_{this, "rightButton"};
  Pager pager_{leftButton_, rightButton_, [this](int index) { ShowPage(index); }};
  std::vector<UnitModel::ClassStatus> classes_;
};

/// A unit of a unison's list, with its name. The icon shows only a unit that the player has.
class UnisonUnitListIcon final : public Engine::Component, public App::ScrollRect::IItemView<UnitModel::UnisonUnit> {
 public:
  void Show(const UnitModel::UnisonUnit& entry) override;

 private:
  Engine::Ref<UnitIcon> unitIcon_{this, "unitIcon"};
  Engine::Ref<Engine::Label> name_{this, "name"};
  Engine::Ref<Engine::SceneObject> notOwned_{this, "notOwned"};
};

/// The units that share a unison.
class ModalUnisonUnitList final : public Modal::View::ModalView<UnitModel::ModalUnisonUnitListParameters> {
 private:
  void OnInitialize(UnitModel::ModalUnisonUnitListParameters& parameters) override;

  Engine::Ref<Engine::Label> titleText_{this, "titleText"};
  Engine::Ref<App::ScrollRect::LoopScrollView> scrollView_{this, "scrollView"};
  Engine::TemplateRef cell_{this, "cell"};
};

/// A unit's full picture. It opens and closes at once; a tap anywhere closes it.
class ModalUnitVisual final : public Modal::View::ModalView<UnitModel::UnitVisualParameters> {
 private:
  void OnInitialize(UnitModel::UnitVisualParameters& parameters) override;
  void OnPlayOpenAnimation() override { FinishOpenAnimation(); }
  void OnPlayCloseAnimation(bool) override { FinishCloseAnimation(); }
  void OnTouchOutArea() override { OnTouchCloseButton(); }

  Engine::Ref<UnitFullBodyImage> unitFullBodyImage_{this, "unitFullBodyImage"};
};

}  // namespace Vorlan::Presentation::Unit::View
