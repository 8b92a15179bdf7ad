#pragma once

#include <array>

#include "App/ScrollRect/LoopScrollView.h"
#include "Domain/Menu/UnitReinforceMenu/Model/ConfirmParameters.h"
#include "Engine/Ui/Button.h"
#include "Presentation/Menu/UnitReinforceMenu/View/ReinforceWidgets.h"
#include "Presentation/Modal/View/ModalBase.h"
#include "Presentation/Unit/View/UnitDetailModals.h"

/// The confirmations of a reinforcement.
namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View {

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

  /// The skill at its next level.
  Engine::Ref<Unit::View::SkillListScrollItem> skillDetail_{this, "skillDetail"};
};

class ModalClassLevelUpConfirm final : public CoinConfirm<Model::ModalClassLevelUpConfirmParameters> {
 private:
  void OnInitialize(Model::ModalClassLevelUpConfirmParameters& parameters) override;

  /// The features of the next step.
  Engine::Ref<Unit::View::ClassFeaturesListScrollItem> classFeature_{this, "classFeature"};
};

}  // namespace Vorlan::Presentation::Menu::UnitReinforceMenu::View
