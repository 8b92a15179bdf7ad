#pragma once

#include <string>
#include <vector>

#include "Engine/Ui/Button.h"
#include "Presentation/Menu/UnitReinforceMenu/View/ReinforceWidgets.h"
#include "Presentation/Unit/View/UnitDetailModals.h"
#include "Presentation/Unit/View/UnitStatus.h"

/// The class level-up tab.
namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View {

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
  static constexpr Color ActiveColor{1, 0, 0, 1};
  static constexpr Color DeactiveColor{0.5F, 0.5F, 0.5F, 1};

  [[nodiscard]] Stream<> OnTapped() const override { return Object().Require<Engine::Button>().OnClick(); }
  void SetActiveButton(bool isActive);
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
  [[nodiscard]] Stream<UnitPtr> OnClassDetail() const override {
    return classFeature_->OnInformation().Where([this] { return unit_ != nullptr; }).Select([this] { return unit_; });
  }

 private:
  Engine::Ref<Unit::View::UnitStatus> status_{this, "status"};
  Engine::RefList<SkillLevelUpNeedItem> needItems_{this, "needItems"};
  Engine::Ref<ClassLevelUpButton> levelUpButton_{this, "levelUpButton"};
  /// The current step's features, drawn as the unit detail draws them.
  Engine::Ref<Unit::View::ClassFeaturesListScrollItem> classFeature_{this, "classFeature"};
  Engine::Ref<Engine::SceneObject> levelMaxTextRoot_{this, "levelMaxTextRoot"};
  Engine::Ref<Engine::SceneObject> itemRoot_{this, "itemRoot"};
  std::vector<int> held_;
};

}  // namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View
