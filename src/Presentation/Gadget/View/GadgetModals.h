#pragma once

#include <string>

#include "Domain/Gadget/Model/GadgetParameters.h"
#include "Presentation/Gadget/View/GadgetStatusViews.h"
#include "Presentation/Modal/View/ModalBase.h"
#include "ZqLibrary/Utilities/AnimationHelper.h"

/// The modals of one gadget: its whole detail, its awakening, and a copy turned into coins.
namespace Vorlan::Presentation::Gadget::View {

namespace GadgetModel = Domain::Gadget::Model;

/// Everything about one gadget on a single page.
class ModalGadgetDetail final : public Modal::View::ModalView<GadgetModel::GadgetDetailParameters> {
 private:
  void OnInitialize(GadgetModel::GadgetDetailParameters& parameters) override;
  void OnTouchOutArea() override { OnTouchCloseButton(); }

  Engine::Ref<GadgetLargeIcon> icon_{this, "icon"};
  Engine::Ref<GadgetProfile> profile_{this, "profile"};
  Engine::Ref<GadgetMainSkill> mainSkill_{this, "mainSkill"};
  Engine::Ref<GadgetSubSkill> subSkill_{this, "subSkill"};
  Engine::Ref<GadgetDetail> detail_{this, "detail"};
};

/// A copy of an owned gadget that became coins.
class ModalGadgetConversion final : public Modal::View::ModalView<GadgetModel::GadgetConversionParameters> {
 private:
  void OnInitialize(GadgetModel::GadgetConversionParameters& parameters) override;
  void OnTouchOutArea() override { OnTouchCloseButton(); }

  Engine::Ref<UserGadgetIconSimple> gadgetIcon_{this, "gadgetIcon"};
  Engine::Ref<Engine::Label> acquiredCoin_{this, "acquiredCoin"};
  Engine::Ref<Engine::Label> posessionBefore_{this, "posessionBefore"};
  Engine::Ref<Engine::Label> posessionAfter_{this, "posessionAfter"};
};

/// A gadget's awakening: the levels before and after, and what the new level brings. Its own animation opens it, with a skip
/// button until that ends and the window's close button afterwards.
class ModalGadgetAwakingLevelup final : public Modal::View::ModalView<GadgetModel::GadgetAwakingLevelUpParameters> {
 public:
  static constexpr const char* OpenStateName = "Awaking_LevelUp_2Line";
  static constexpr const char* AwakingTextBase = "メインスキル強化";
  static constexpr const char* AwakingTextAdditive = "\nサブスキル設定可能数UP";

  /// The text for an awakening from `beforeLevel` to `afterLevel`.
  [[nodiscard]] static std::string AwakingText(int beforeLevel, int afterLevel);
  [[nodiscard]] bool IsOpen() const { return isOpen_; }
  [[nodiscard]] Stream<> OnFinishAnimation() const { return finished_; }

 private:
  void OnStart() override;
  void OnInitialize(GadgetModel::GadgetAwakingLevelUpParameters& parameters) override;
  void OnPlayOpenAnimation() override;
  void OnPlayCloseAnimation(bool) override { FinishCloseAnimation(); }
  void OnTouchCloseButton() override;
  Routine PlayOpen();

  Engine::Ref<ZqLibrary::Utilities::AnimatorHelper> animator_{this, "animator"};
  Engine::Ref<GadgetLargeIcon> icon_{this, "icon"};
  Engine::Ref<Engine::Label> levelupText_{this, "levelupText"};
  Engine::RefList<Engine::SceneObject> beforeAwakingLevels_{this, "beforeAwakingLevels"};
  Engine::RefList<Engine::SceneObject> afterAwakingLevels_{this, "afterAwakingLevels"};
  Engine::Ref<Engine::SceneObject> afterAwakingLevelMax_{this, "afterAwakingLevelMax"};
  Engine::Ref<Engine::Button> skipButton_{this, "skipButton"};
  bool isOpen_ = false;
  Subject<> finished_;
};

}  // namespace Vorlan::Presentation::Gadget::View
