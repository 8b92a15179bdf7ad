#pragma once

#include "Domain/Home/Model/BattleResultParameters.h"
#include "Presentation/BattleReward/View/Victory.h"
#include "Presentation/Modal/View/ModalBase.h"

namespace Vorlan::Presentation::Home::View {

/// What the result modals tell their presenter.
class IBattleResultObservable {
 public:
  virtual ~IBattleResultObservable() = default;
  /// The victory has been shown to its end, and the modal closes.
  [[nodiscard]] virtual Stream<> OnClickClose() const = 0;
};
using IAutoBattleResultObservable = IBattleResultObservable;
using ISkipBattleResultObservable = IBattleResultObservable;

/// How their presenter fills them.
class IBattleResultRenderer {
 public:
  virtual ~IBattleResultRenderer() = default;
  /// `backClose` runs once the rewards and their buttons show. `won` is kept for as long as the victory shows; `container` is
  /// the one that the victory's views are made with.
  virtual void Show(BattleReward::View::WonBattle won, Container& container, BattleReward::View::HeldPopUps held,
                    std::function<void()> backClose) = 0;
};
using IAutoBattleResultDisplayerRenderer = IBattleResultRenderer;
using ISkipBattleResultRenderer = IBattleResultRenderer;

/// Hosts the battle's victory for a battle that nobody watched, on the home screen. The victory is made with the container of the
/// presenter's scene, whose services it needs; the modal cannot be closed until it has shown the rewards.
template <class Parameters>
class ModalUnwatchedVictory : public Modal::View::ModalView<Parameters>,
                              public IBattleResultObservable,
                              public IBattleResultRenderer {
 public:
  [[nodiscard]] Stream<> OnClickClose() const override { return clicked_; }

  void Show(BattleReward::View::WonBattle won, Container& container, BattleReward::View::HeldPopUps held,
            std::function<void()> backClose) override;

 private:
  void OnInitialize(Parameters&) override {}
  void OnTouchOutArea() override { this->OnTouchCloseButton(); }

  Engine::Ref<Engine::SceneObject> victoryView_{this, "victoryView"};
  BattleReward::View::WonBattle won_;
  Subject<> clicked_;
};

class AutoBattleResultDisplayer final : public ModalUnwatchedVictory<Domain::Home::Model::AutoBattleResultDisplayerParameters> {};
class ModalSkipBattleResult final : public ModalUnwatchedVictory<Domain::Home::Model::SkipBattleResultParameters> {};

}  // namespace Vorlan::Presentation::Home::View
