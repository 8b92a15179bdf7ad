#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Domain/Menu/SeasonPassMenu/UseCase/SeasonPassPorts.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Engine/Ui/Slider.h"
#include "Presentation/Item/View/ItemIcon.h"
#include "Presentation/Modal/View/ModalBase.h"

/// The season pass's detail and rank-up modals.
namespace Vorlan::Presentation::Menu::SeasonPassMenu::View {

namespace Model = Domain::Menu::SeasonPassMenu::Model;

/// The pass's modals do not open at all with parameters of another kind: the modal system logs the refusal and ends them.
[[noreturn]] inline void RefuseParameters() { throw std::invalid_argument("型が違うよ"); }

/// The rank-up modal as its presenter sees it: the target chosen, the legal notice, and the answer to a rank-up.
class ISeasonPassRankUpObservable : public Modal::View::IModalRenderer {
 public:
  virtual ~ISeasonPassRankUpObservable() = default;
  [[nodiscard]] virtual Stream<int> OnRankUp() const = 0;
  [[nodiscard]] virtual Stream<> OnSpecificCommercial() const = 0;
  /// The rank-up failed: OK may be pressed again.
  virtual void EndRankUp() = 0;
};

/// A reward in the pass's detail.
class SeasonPassDetailItemCell final : public Engine::Component {
 public:
  void SetData(const Domain::Item::Model::Reward& reward);

 private:
  Engine::Ref<Item::View::ItemIcon> itemIcon_{this, "itemIcon"};
  Engine::Ref<Engine::Label> nameText_{this, "nameText"};
  Engine::Ref<Engine::Label> amountText_{this, "amountText"};
};

/// What the pass is and every reward that it gives.
class ModalSeasonPassDetail final : public Modal::View::ModalView<Model::ModalSeasonPassDetailParameters> {
 private:
  void OnInitialize(Model::ModalSeasonPassDetailParameters& parameters) override;
  void OnWrongParameters() override { RefuseParameters(); }

  Engine::TemplateRef cellTemplate_{this, "cellTemplate"};
  Engine::Ref<Engine::SceneObject> cellParent_{this, "cellParent"};
  Engine::Ref<Engine::Label> descriptionText_{this, "descriptionText"};
};

/// The price of a rank-up and the diamonds held before and after it, paid and free apart.
class CrystalView final : public Engine::Component {
 public:
  void SetData(int cost, int beforeHaveFree, int beforeHavePurchase, int afterHaveFree, int afterHavePurchase);

 private:
  Engine::Ref<Engine::Label> costText_{this, "costText"};
  Engine::Ref<Engine::Label> beforeTotalText_{this, "beforeTotalText"};
  Engine::Ref<Engine::Label> afterTotalText_{this, "afterTotalText"};
  Engine::Ref<Engine::Label> beforeDetailText_{this, "beforeDetailText"};
  Engine::Ref<Engine::Label> afterDetailText_{this, "afterDetailText"};
};

/// Buys ranks of the pass with diamonds: the target moves between the player's rank and the last, and OK stays off while the
/// player cannot pay, and while a rank-up is asked for.
class ModalSeasonPassRankUp final
    : public Modal::View::ModalViewFor<Model::ModalSeasonPassRankUpParameters, ISeasonPassRankUpObservable> {
 public:
  static constexpr const char* DescriptionText = "※ランク{0}以上はクリスタルで解放することができません";
  static constexpr const char* AfterRankText = "<size=34><color=#FFC600>{0}</color></size>/{1}";

  [[nodiscard]] Stream<int> OnRankUp() const override { return rankUp_; }
  [[nodiscard]] Stream<> OnSpecificCommercial() const override { return specificCommercial_->OnClick(); }
  void EndRankUp() override;
  [[nodiscard]] int TargetRank() const { return targetRank_; }

  /// The diamonds that reaching `targetRank` from `nowRank` costs.
  [[nodiscard]] static int CostOf(const Model::RankUpOffer& offer, int targetRank);
  struct Crystals {
    int free = 0;
    int paid = 0;
    bool operator==(const Crystals&) const = default;
  };
  /// What is left of free and paid diamonds after paying `cost`, free ones first. Below 0 when the player cannot pay.
  [[nodiscard]] static Crystals After(int free, int paid, int cost);

 private:
  void OnStart() override;
  void OnInitialize(Model::ModalSeasonPassRankUpParameters& parameters) override;
  void OnWrongParameters() override { RefuseParameters(); }
  void Step(int step);
  void UpdateView();

  Engine::Ref<Engine::Label> descriptionText_{this, "descriptionText"};
  Engine::Ref<Engine::Label> beforeRankText_{this, "beforeRankText"};
  Engine::Ref<Engine::Label> afterRankText_{this, "afterRankText"};
  Engine::Ref<Engine::Slider> rankGauge_{this, "rankGauge"};
  Engine::Ref<Engine::Button> minusButton_{this, "minusButton"};
  Engine::Ref<Engine::Button> plusButton_{this, "plusButton"};
  Engine::Ref<CrystalView> crystalView_{this, "crystalView"};
  Engine::Ref<Engine::Button> specificCommercial_{this, "specificCommercial"};
  Engine::Ref<Engine::Button> okButton_{this, "okButton"};
  Model::ModalSeasonPassRankUpParameters* parameters_ = nullptr;
  int targetRank_ = 0;
  int maxRank_ = 0;
  bool isRequesting_ = false;
  Subject<int> rankUp_;
};

}  // namespace Vorlan::Presentation::Menu::SeasonPassMenu::View
