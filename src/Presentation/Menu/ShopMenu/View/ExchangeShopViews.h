#pragma once

#include <vector>

#include "Domain/Menu/ShopMenu/Model/ExchangeShop.h"
#include "Domain/Menu/ShopMenu/Model/ShopParameters.h"
#include "Domain/User/Model/Wallet.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/Choices.h"
#include "Presentation/Common/View/Indicators.h"
#include "Presentation/Common/View/Tabs.h"
#include "Presentation/Gadget/View/GadgetStatusViews.h"
#include "Presentation/Item/View/Reward.h"
#include "Presentation/Menu/View/ItemAmountSelect.h"
#include "Presentation/Modal/View/ModalBase.h"

/// The exchange: the point tabs, the lineup tabs, the balance, the period and the list of offers.
namespace Vorlan::Presentation::Menu::ShopMenu::View {

namespace Model = Domain::Menu::ShopMenu::Model;

/// The offers of the selected lineup.
class IExchangeShopRenderer {
 public:
  virtual ~IExchangeShopRenderer() = default;
  virtual void Show(const Model::ExchangeShopItems& offers, const Domain::User::Model::Wallet& wallet) = 0;
};

class IExchangeShopObservable {
 public:
  virtual ~IExchangeShopObservable() = default;
  [[nodiscard]] virtual Stream<Model::ExchangeShopItemPtr> OnClick() const = 0;
};

/// The filter buttons.
class IExchangeShopFilterGroupRenderer {
 public:
  virtual ~IExchangeShopFilterGroupRenderer() = default;
  /// With `isNotification` it is told as a tap would be.
  virtual void SetFilter(Model::ExchangeShopFilterType filterType, bool isNotification) = 0;
};

class IExchangeShopFilterGroupObservable {
 public:
  virtual ~IExchangeShopFilterGroupObservable() = default;
  [[nodiscard]] virtual Stream<Model::ExchangeShopFilterType> OnFilterButton() const = 0;
};

class IExchangeShopPeriodRenderer {
 public:
  virtual ~IExchangeShopPeriodRenderer() = default;
  virtual void SetActive(bool isActive) = 0;
  virtual void SetPeriod(DateTime period) = 0;
};

/// The two kinds of points.
class IExchangeShopPointTabGroupRenderer {
 public:
  virtual ~IExchangeShopPointTabGroupRenderer() = default;
  virtual void Initialize() = 0;
  /// Selects the first kind, telling of it even when it is selected already.
  virtual void ResetTab() = 0;
  /// Does nothing for the kind that is selected already.
  virtual void ForceTabChanged(int key) = 0;
  virtual void UpdateBadges(const std::vector<bool>& isActiveNotifications) = 0;
};

class IExchangeShopPointTabGroupObservable {
 public:
  virtual ~IExchangeShopPointTabGroupObservable() = default;
  [[nodiscard]] virtual Stream<int> OnTapped() const = 0;
};

/// The lineup tabs of the selected kind.
class IExchangeShopTabGroupRenderer {
 public:
  virtual ~IExchangeShopTabGroupRenderer() = default;
  /// Selects the lineup `lineupId`, or the first when no tab has it.
  virtual void SetExchangeShops(const std::vector<Model::ExchangeShop>& shops, int lineupId) = 0;
  virtual void ResetTabs() = 0;
  virtual void UpdateBadge(const std::vector<bool>& isActives) = 0;
};

class IExchangeShopTabGroupObservable {
 public:
  virtual ~IExchangeShopTabGroupObservable() = default;
  /// The index of the lineup among those shown.
  [[nodiscard]] virtual Stream<int> OnClick() const = 0;
};

class IExchangeShopUserPointRenderer {
 public:
  virtual ~IExchangeShopUserPointRenderer() = default;
  virtual void SetPointName(std::string_view name) = 0;
  virtual void SetPoint(std::uint64_t point) = 0;
};

/// The confirmation of an exchange, of either kind of points: the amount chosen, and its close.
class IModalExchangeShopConfirmRenderer {
 public:
  virtual ~IModalExchangeShopConfirmRenderer() = default;
  [[nodiscard]] virtual Stream<int> OnExchange() const = 0;
  virtual void Close() = 0;
};
using IModalExchangeShopGachaPointConfirmRenderer = IModalExchangeShopConfirmRenderer;
using IModalExchangeShopUnitCoinConfirmRenderer = IModalExchangeShopConfirmRenderer;

/// What is left of a limited offer, out of its limit.
class ExchangeShopItemCountLimit final : public Engine::Component {
 public:
  /// Hidden when either count is negative, that is when the offer has no limit.
  void SetCount(int remaining, int max);

 private:
  Engine::Ref<Engine::Label> remainingText_{this, "remainingText"};
  Engine::Ref<Engine::Label> limitText_{this, "limitText"};
};

/// One offer: what it gives, its price in points and what is left of it. Only an offer that the player can pay for is tapped.
class ExchangeShopItem final : public Engine::Component {
 public:
  void Show(const Model::ExchangeShopItemPtr& offer, const Domain::User::Model::Wallet& wallet);
  [[nodiscard]] Stream<> OnTapped() const { return button_->OnClick(); }

 private:
  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<Engine::Label> nameText_{this, "nameText"};
  Engine::Ref<Engine::Label> pointNameText_{this, "pointNameText"};
  Engine::Ref<Engine::Label> costText_{this, "costText"};
  Engine::Ref<Engine::SceneObject> newIcon_{this, "newIcon"};
  Engine::Ref<Engine::SceneObject> pickUpIcon_{this, "pickUpIcon"};
  Engine::Ref<Item::View::Reward> reward_{this, "reward"};
  Engine::Ref<ExchangeShopItemCountLimit> countLimit_{this, "countLimit"};
};

/// The offers of the selected lineup, or a note that there are none.
class ExchangeShop final : public Engine::Component, public IExchangeShopRenderer, public IExchangeShopObservable {
 public:
  /// Draws the offers as they are; a moment later their new marks are gone, as they have been seen.
  void Show(const Model::ExchangeShopItems& offers, const Domain::User::Model::Wallet& wallet) override;
  [[nodiscard]] Stream<Model::ExchangeShopItemPtr> OnClick() const override { return clicked_; }

 private:
  Engine::Ref<Engine::SceneObject> content_{this, "content"};
  Engine::TemplateRef cellTemplate_{this, "cellTemplate"};
  Engine::Ref<Engine::SceneObject> emptyText_{this, "emptyText"};
  Lifetime cellTaps_;
  Subject<Model::ExchangeShopItemPtr> clicked_;
};

/// A filter button, named after its kind of offers.
class ExchangeShopFilter final : public Engine::Component {
 public:
  [[nodiscard]] Model::ExchangeShopFilterType FilterType() const {
    return static_cast<Model::ExchangeShopFilterType>(*filterType_);
  }

 private:
  void Awake() override;

  Engine::Field<int> filterType_{this, "filterType", 0};
};

/// The filter buttons: all, units, attachments and other items.
class ExchangeShopFilterGroup final : public Engine::Component,
                                      public IExchangeShopFilterGroupRenderer,
                                      public IExchangeShopFilterGroupObservable {
 public:
  /// Lights the first button of that kind.
  void SetFilter(Model::ExchangeShopFilterType filterType, bool isNotification) override;
  [[nodiscard]] Stream<Model::ExchangeShopFilterType> OnFilterButton() const override { return chosen_; }

 private:
  void Awake() override;

  Engine::Ref<Common::View::FilterGroup> filterGroup_{this, "filterGroup"};
  std::vector<Model::ExchangeShopFilterType> filters_;
  Subject<Model::ExchangeShopFilterType> chosen_;
};

/// The two kinds of points, each with its badge of new offers.
class ExchangeShopPointTabGroup final : public Engine::Component,
                                        public IExchangeShopPointTabGroupRenderer,
                                        public IExchangeShopPointTabGroupObservable {
 public:
  void Initialize() override { tabGroup_->Initialize(0); }
  void ResetTab() override { tabGroup_->ForceTabChanged(0); }
  void ForceTabChanged(int key) override;
  void UpdateBadges(const std::vector<bool>& isActiveNotifications) override;
  [[nodiscard]] Stream<int> OnTapped() const override { return tabGroup_->OnTapped(); }

 private:
  Engine::Ref<Common::View::TabGroup> tabGroup_{this, "tabGroup"};
  Engine::RefList<Common::View::NotificationBadge> badges_{this, "badges"};
};

/// One tab per lineup of the selected kind. Selecting one tells of its lineup, and so does showing them.
class ExchangeShopTabGroup final : public Engine::Component,
                                   public IExchangeShopTabGroupRenderer,
                                   public IExchangeShopTabGroupObservable {
 public:
  void SetExchangeShops(const std::vector<Model::ExchangeShop>& shops, int lineupId) override;
  void ResetTabs() override;
  void UpdateBadge(const std::vector<bool>& isActives) override;
  [[nodiscard]] Stream<int> OnClick() const override { return clicked_; }

 private:
  void Awake() override;

  Engine::Ref<Common::View::TabGroup> tabGroup_{this, "tabGroup"};
  Engine::TemplateRef tabTemplate_{this, "tabTemplate"};
  std::vector<Engine::Handle<Common::View::Tab>> tabs_;
  int count_ = 0;
  Subject<int> clicked_;
};

/// The player's points of the selected kind.
class ExchangeShopUserPoint final : public Engine::Component, public IExchangeShopUserPointRenderer {
 public:
  void SetPointName(std::string_view name) override { pointNameText_->SetText(std::string(name)); }
  void SetPoint(std::uint64_t point) override;

 private:
  Engine::Ref<Engine::Label> pointNameText_{this, "pointNameText"};
  Engine::Ref<Engine::Label> pointText_{this, "pointText"};
};

/// When the selected lineup closes.
class ExchangeShopPeriod final : public Engine::Component, public IExchangeShopPeriodRenderer {
 public:
  void SetActive(bool isActive) override { period_->SetActive(isActive); }
  void SetPeriod(DateTime period) override;

 private:
  Engine::Ref<Engine::SceneObject> period_{this, "period"};
  Engine::Ref<Engine::Label> periodText_{this, "periodText"};
};

/// Asks how many of an offer to exchange, shows what they cost and what would be left, and refuses what the points do not pay.
class ModalExchangeShopConfirm : public Modal::View::ModalBase, public IModalExchangeShopConfirmRenderer {
 public:
  [[nodiscard]] Stream<int> OnExchange() const override { return exchanged_; }
  void Close() override { ModalBase::Close(); }

 protected:
  void OnStart() override;
  void Show(const Model::ExchangeConfirmation& confirmation);

 private:
  void SetAfterPoint(std::uint64_t point, std::uint64_t needPoint);

  Engine::Ref<Engine::Label> questionLabel_{this, "questionLabel"};
  Engine::Ref<Item::View::Reward> reward_{this, "reward"};
  Engine::Ref<Gadget::View::GadgetSubSkillScrollItem> subSkillItem_{this, "subSkillItem"};
  Engine::Ref<Engine::Label> needPointText_{this, "needPointText"};
  Engine::Ref<Engine::Label> beforePointText_{this, "beforePointText"};
  Engine::Ref<Engine::Label> afterPointText_{this, "afterPointText"};
  Engine::Ref<Engine::Button> exchangeButton_{this, "exchangeButton"};
  Engine::Ref<Menu::View::ItemAmountSelect> amountSelect_{this, "amountSelect"};
  Subject<int> exchanged_;
};

/// Each kind of points has its own confirmation, which takes only its own parameters.
template <class ModalParameters>
class ModalExchangeShopConfirmOf : public ModalExchangeShopConfirm {
 public:
  void Initialize(std::shared_ptr<App::Modal::Parameters> parameters) final {
    auto* own = dynamic_cast<ModalParameters*>(parameters.get());
    if (!own) return Log::Error("型が違うよ");
    ModalBase::Initialize(std::move(parameters));
    Show(*own);
  }
};

class ModalExchangeShopGachaPointConfirm final
    : public ModalExchangeShopConfirmOf<Model::ModalExchangeShopGachaPointConfirmParameters> {};
class ModalExchangeShopUnitCoinConfirm final
    : public ModalExchangeShopConfirmOf<Model::ModalExchangeShopUnitCoinConfirmParameters> {};

}  // namespace Vorlan::Presentation::Menu::ShopMenu::View
