#pragma once

#include <functional>
#include <vector>

#include "Domain/Menu/ShopMenu/Model/ShopParameters.h"
#include "Domain/Menu/ShopMenu/UseCase/ShopPorts.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/ContentImage.h"
#include "Presentation/Common/View/Indicators.h"
#include "Presentation/Common/View/Tabs.h"
#include "Presentation/Gadget/View/SubSkillItem.h"
#include "Presentation/Item/View/ItemIcon.h"
#include "Presentation/Modal/View/ModalBase.h"
#include "Presentation/Unit/View/UnitIcon.h"

/// The normal shop: its lineup tabs and the list of offers.
namespace Vorlan::Presentation::Menu::ShopMenu::View {

namespace Model = Domain::Menu::ShopMenu::Model;

inline constexpr const char* ShopAtlasFormat = "Sprites/02_UI/002_Shop/{0}";

/// The button to the detail of the diamonds held.
class IShopUserCrystalDetailButtonObservable {
 public:
  virtual ~IShopUserCrystalDetailButtonObservable() = default;
  [[nodiscard]] virtual Stream<> OnTapped() const = 0;
};

/// The buttons to the two legal notices.
class IShopWebviewButtonObservable {
 public:
  virtual ~IShopWebviewButtonObservable() = default;
  [[nodiscard]] virtual Stream<> OnPaymentServiceButton() const = 0;
  [[nodiscard]] virtual Stream<> OnTradeButton() const = 0;
};

/// The normal shop's roots.
class IShopRenderer {
 public:
  virtual ~IShopRenderer() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

/// The lineup tabs of the normal shop.
class IShopTabGroupRenderer {
 public:
  virtual ~IShopTabGroupRenderer() = default;
  virtual void SetTabs(const std::vector<Model::ShopTab>& tabs) = 0;
  virtual void Initialize() = 0;
  virtual void ResetTab() = 0;
  /// Does nothing for the tab that is current already.
  virtual void ForceTabChanged(int key) = 0;
  virtual void UpdateBadges(const std::vector<bool>& isActiveNotifications) = 0;
};

class IShopTabGroupObservable {
 public:
  virtual ~IShopTabGroupObservable() = default;
  [[nodiscard]] virtual Stream<Model::ShopTab> OnTapped() const = 0;
};

/// The offers of the lineup on show.
class IShopScrollViewRenderer {
 public:
  using OpenModal = std::function<void(const Model::ShopItemPtr&)>;

  virtual ~IShopScrollViewRenderer() = default;
  /// `openSeasonPassDetail` opens the detail of a season pass.
  virtual void Show(Model::ShopItemSize size, const std::vector<Model::ShopItemPtr>& items, DateTime now, OpenModal openModal,
                    OpenModal openSeasonPassDetail) = 0;
  /// Shows the same offers again, as they are now.
  virtual void UpdateItems() = 0;
};

class IShopChangeButtonRenderer {
 public:
  virtual ~IShopChangeButtonRenderer() = default;
  /// The shop that the button leads to.
  virtual void SetShopType(Model::ShopType shopType) = 0;
};

class IShopChangeButtonObservable {
 public:
  virtual ~IShopChangeButtonObservable() = default;
  [[nodiscard]] virtual Stream<Model::ShopType> OnChangeButton() const = 0;
};

/// The objects of the normal shop, shown and hidden together, and those of the exchange, shown while the normal shop is not.
class Shop final : public Engine::Component, public IShopRenderer {
 public:
  void Show() override { SetActive(true); }
  void Hide() override { SetActive(false); }

 private:
  void SetActive(bool isActive);

  Engine::RefList<Engine::SceneObject> views_{this, "views"};
  Engine::RefList<Engine::SceneObject> exchangeViews_{this, "exchangeViews"};
};

/// One lineup tab, with its icon and its badge of new offers.
class ShopTab final : public Engine::Component {
 public:
  void SetTab(const Model::ShopTab& tab);
  [[nodiscard]] Common::View::NotificationBadge& Badge() const { return *badge_; }

 private:
  Engine::Ref<Common::View::Tab> tab_{this, "tab"};
  Engine::Ref<Common::View::ContentImage> icon_{this, "icon"};
  Engine::Ref<Common::View::NotificationBadge> badge_{this, "badge"};
};

/// The lineup tabs, made from the master's lineups.
class ShopTabGroup final : public Engine::Component, public IShopTabGroupRenderer, public IShopTabGroupObservable {
 public:
  void SetTabs(const std::vector<Model::ShopTab>& tabs) override;
  void Initialize() override { tabGroup_->Initialize(0); }
  void ResetTab() override { tabGroup_->ForceTabChanged(0); }
  void ForceTabChanged(int key) override;
  void UpdateBadges(const std::vector<bool>& isActiveNotifications) override;
  [[nodiscard]] Stream<Model::ShopTab> OnTapped() const override { return tapped_; }

 private:
  void Awake() override;

  Engine::Ref<Common::View::TabGroup> tabGroup_{this, "tabGroup"};
  Engine::TemplateRef tabTemplate_{this, "tabTemplate"};
  std::vector<Model::ShopTab> tabs_;
  std::vector<Engine::Handle<ShopTab>> badges_;
  Subject<Model::ShopTab> tapped_;
};

/// How long a pass that the player holds has left, with a button to its detail where the cell wants one.
class PassValidateDay final : public Engine::Component {
 public:
  void Initialize(bool isActive, const std::string& expiredDate, bool isInfoButton);
  [[nodiscard]] Stream<> OnInfo() const { return infoButton_->OnClick(); }

 private:
  Engine::Ref<Engine::Label> validityText_{this, "validityText"};
  Engine::Ref<Engine::Button> infoButton_{this, "infoButton"};
};

/// One offer in the list: its picture, price, limits and time left. A tap opens its purchase.
class ShopItemBase final : public Engine::Component {
 public:
  void SetItem(const Model::ShopItemPtr& shopItem, DateTime now);
  [[nodiscard]] Stream<> OnTapped() const { return button_->OnClick(); }
  /// The detail of a season pass, from either of its buttons.
  [[nodiscard]] Stream<> OnInfo() const { return passInfoValidateDay_->OnInfo().Merge(infoButton_->OnClick()); }

 private:
  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<Common::View::ContentImage> baseImage_{this, "baseImage"};
  Engine::Ref<Engine::Label> nameText_{this, "nameText"};
  Engine::Ref<Engine::SceneObject> costIcon_{this, "costIcon"};
  Engine::Ref<Engine::SceneObject> paidOnly_{this, "paidOnly"};
  Engine::Ref<Engine::Label> costText_{this, "costText"};
  Engine::Ref<Engine::SceneObject> pickUpIcon_{this, "pickUpIcon"};
  Engine::Ref<Engine::SceneObject> newIcon_{this, "newIcon"};
  Engine::Ref<Engine::SceneObject> limitGroup_{this, "limitGroup"};
  Engine::Ref<Engine::Label> remainingCount_{this, "remainingCount"};
  Engine::Ref<Engine::Label> maxCount_{this, "maxCount"};
  Engine::Ref<Engine::SceneObject> endDateGroup_{this, "endDateGroup"};
  Engine::Ref<Engine::Label> endDateText_{this, "endDateText"};
  Engine::Ref<Engine::SceneObject> soldOut_{this, "soldOut"};
  Engine::Ref<Engine::SceneObject> purchased_{this, "purchased"};
  Engine::Ref<PassValidateDay> passValidateDay_{this, "passValidateDay"};
  Engine::Ref<PassValidateDay> passInfoValidateDay_{this, "passInfoValidateDay"};
  Engine::Ref<Engine::Button> infoButton_{this, "infoButton"};
};

/// The offers of the current lineup, in cells of the lineup's size, or a note that there are none.
class ShopScrollView final : public Engine::Component, public IShopScrollViewRenderer {
 public:
  void Show(Model::ShopItemSize size, const std::vector<Model::ShopItemPtr>& items, DateTime now, OpenModal openModal,
            OpenModal openSeasonPassDetail = {}) override;
  void UpdateItems() override;

 private:
  Engine::TemplateList shopItemTemplates_{this, "shopItemTemplates"};
  Engine::RefList<Engine::SceneObject> contents_{this, "contents"};
  Engine::Ref<Engine::SceneObject> emptyText_{this, "emptyText"};
  std::vector<Model::ShopItemPtr> items_;
  std::vector<Engine::Handle<ShopItemBase>> cells_;
  DateTime now_;
  Lifetime cellTaps_;
};

/// Leads to the other of the two shops.
class ShopChangeButton final : public Engine::Component, public IShopChangeButtonRenderer, public IShopChangeButtonObservable {
 public:
  void SetShopType(Model::ShopType shopType) override;
  [[nodiscard]] Stream<Model::ShopType> OnChangeButton() const override { return changed_; }

 private:
  void Awake() override;

  Engine::Ref<Engine::Button> button_{this, "button"};
  Engine::Ref<Engine::Label> label_{this, "label"};
  Model::ShopType shopType_ = Model::ShopType::Exchange;
  Subject<Model::ShopType> changed_;
};

/// The owned diamonds' detail, and the two legal notices.
class ShopHeaderButtons final : public Engine::Component,
                                public IShopUserCrystalDetailButtonObservable,
                                public IShopWebviewButtonObservable {
 public:
  [[nodiscard]] Stream<> OnTapped() const override { return crystalDetail_->OnClick(); }
  [[nodiscard]] Stream<> OnPaymentServiceButton() const override { return paymentService_->OnClick(); }
  [[nodiscard]] Stream<> OnTradeButton() const override { return trade_->OnClick(); }

 private:
  Engine::Ref<Engine::Button> crystalDetail_{this, "crystalDetail"};
  Engine::Ref<Engine::Button> paymentService_{this, "paymentService"};
  Engine::Ref<Engine::Button> trade_{this, "trade"};
};

/// The price of an offer and, for a limited one, the purchases that are left.
class PurchaseInfo final : public Engine::Component {
 public:
  void Setup(int price, bool isCostDiamond, bool isCostPaid, int limitCount, Completion<> openWebview);
  /// Marks the price as more than the player holds.
  void SetShort(bool isShort);

 private:
  void Awake() override;

  Engine::Ref<Engine::Label> priceText_{this, "priceText"};
  Engine::Field<Color> shortColor_{this, "shortColor", Color{1, 0.35F, 0.37F, 1}};
  Color priceColor_;
  Engine::Ref<Engine::SceneObject> costIcon_{this, "costIcon"};
  Engine::OptionalRef<Engine::Label> limitCountText_{this, "limitCountText"};
  Engine::Ref<Engine::SceneObject> paidOnly_{this, "paidOnly"};
  Engine::Ref<Engine::Button> webviewButton_{this, "webviewButton"};
  Completion<> openWebview_;
};

}  // namespace Vorlan::Presentation::Menu::ShopMenu::View
