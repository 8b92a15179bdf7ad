#pragma once

#include "Domain/Menu/GachaMenu/Model/GachaParameters.h"
#include "Domain/Menu/GachaMenu/UseCase/GachaPorts.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Item/View/ItemIcon.h"
#include "Presentation/Menu/View/ItemAmountSelect.h"
#include "Presentation/Modal/View/ModalBase.h"
#include "Presentation/UsefulPass/View/AdSkipEffectView.h"

/// The confirmations of a roll, one for each way to pay.
namespace Vorlan::Presentation::Menu::GachaMenu::View {

namespace Model = Domain::Menu::GachaMenu::Model;

/// The link of a roll's confirmation to the legal notice about trade.
class IModalGachaConfirmObservable {
 public:
  virtual ~IModalGachaConfirmObservable() = default;
  [[nodiscard]] virtual Stream<> OnTradeWebview() const = 0;
};

/// What every confirmation of a roll shows: the lineup, the price, the balance before and after and the points it earns.
class ModalGachaConfirmBase : public Modal::View::ModalView<App::Modal::ClosableParameters>, public IModalGachaConfirmObservable {
 public:
  static constexpr const char* PointFormat = "※{0}が<color=#FFC600FF>{1}</color>付与されます";
  [[nodiscard]] Stream<> OnTradeWebview() const override { return tradeWebview_; }

 protected:
  void OnStart() override;
  void OnInitialize(App::Modal::ClosableParameters& parameters) final;
  /// A tap beside the window closes it, as its close button does, and rolls nothing.
  void OnTouchOutArea() override { Close(); }
  /// A confirmation of another kind is logged and leaves the modal unfilled.
  [[nodiscard]] virtual bool Accepts(const App::Modal::ClosableParameters& parameters) const = 0;
  virtual void OnConfirmation(const Model::GachaConfirmation&) {}
  void SetPoint(int count);
  void SetAmounts(int before, int after);

  Engine::RefList<Item::View::ItemIcon> itemIcons_{this, "itemIcons"};
  Engine::Ref<Engine::Label> title_{this, "gachaName"};
  Engine::Ref<Engine::Label> limitCount_{this, "limitCount"};
  Engine::Ref<Engine::Button> executeButton_{this, "executeButton"};
  Engine::OptionalRef<Engine::Label> useAmount_{this, "useAmount"};
  Engine::OptionalRef<Engine::SceneObject> limitRoot_{this, "limitRoot"};
  Engine::OptionalRef<Engine::Label> userItemAmountBefore_{this, "userItemAmountBefore"};
  Engine::OptionalRef<Engine::Label> userItemAmountAfter_{this, "userItemAmountAfter"};
  Engine::OptionalRef<Engine::Label> pointName_{this, "pointName"};
  Engine::OptionalRef<Engine::SceneObject> getGachaPointRoot_{this, "getGachaPointRoot"};
  Engine::OptionalRef<Engine::Button> webviewButton_{this, "webviewButton"};
  const Model::GachaConfirmation* confirmation_ = nullptr;
  int amount_ = 1;
  Subject<> tradeWebview_;
};

/// Each kind of confirmation opens only with its own parameters, or those derived from them.
template <class Parameters>
class ModalGachaConfirmOf : public ModalGachaConfirmBase {
 protected:
  [[nodiscard]] bool Accepts(const App::Modal::ClosableParameters& parameters) const override {
    return dynamic_cast<const Parameters*>(&parameters) != nullptr;
  }
};

/// A free or an advert's roll; a pass spares the advert.
class ModalFreeGachaConfirm final : public ModalGachaConfirmOf<Model::ModalFreeGachaConfirmParameters> {
 private:
  void OnConfirmation(const Model::GachaConfirmation& confirmation) override;

  Engine::Ref<UsefulPass::View::AdSkipEffectView> adSkipEffectView_{this, "adSkipEffectView"};
};

/// Single tickets, of which the player chooses how many to use at once.
class ModalSingleTicketConfirm final : public ModalGachaConfirmOf<Model::ModalSingleTicketConfirmParameters> {
 public:
  static constexpr int MostTicketsAtOnce = 10;

 private:
  void OnConfirmation(const Model::GachaConfirmation& confirmation) override;

  Engine::Ref<Presentation::Menu::View::ItemAmountSelect> itemAmountSelect_{this, "itemAmountSelect"};
};

template <class Parameters>
class ModalMultiTicketConfirmOf : public ModalGachaConfirmOf<Parameters> {};

using ModalMultiTicketConfirm = ModalMultiTicketConfirmOf<Model::ModalMultiTicketConfirmParameters>;

/// Too few tickets: the shortfall shows and the roll cannot be made.
class ModalMultiTicketLuckConfirm final : public ModalMultiTicketConfirmOf<Model::ModalMultiTicketLuckConfirmParameters> {
 private:
  void OnConfirmation(const Model::GachaConfirmation& confirmation) override;
};

/// Diamonds, split into the paid and the free ones that the roll takes.
class ModalCrystalConfirm final : public ModalGachaConfirmOf<Model::ModalCrystalConfirmParameters> {
 private:
  void OnConfirmation(const Model::GachaConfirmation& confirmation) override;

  Engine::Ref<Item::View::UseCrystalInfo> useCrystalInfo_{this, "useCrystalInfo"};
};

/// Too few diamonds: the shortfall shows, and the button leads to the shop.
class ModalCrystalLuckConfirm final : public ModalGachaConfirmOf<Model::ModalCrystalConfirmLuckParameters> {
 private:
  void OnConfirmation(const Model::GachaConfirmation& confirmation) override;

  Engine::Ref<Item::View::UseCrystalInfo> useCrystalInfo_{this, "useCrystalInfo"};
};

}  // namespace Vorlan::Presentation::Menu::GachaMenu::View
