#pragma once

#include "Presentation/Item/View/Reward.h"
#include "Presentation/Menu/ShopMenu/View/ShopViews.h"

/// The normal shop's modals: the confirmation of a purchase and what the offer holds, the diamonds held and the caution about
/// purchases.
namespace Vorlan::Presentation::Menu::ShopMenu::View {

/// One line of what an offer holds: its amount, and in each kind of line what it gives.
class ModalShopPurchaseItemBase : public Engine::Component {
 public:
  virtual void SetItem(const Model::ShopPackItem& line);

 private:
  Engine::Ref<Engine::Label> amountText_{this, "amountText"};
};

/// A line of an item: its icon, with the amount on it, and its name.
class ModalShopPurchaseItem final : public ModalShopPurchaseItemBase {
 public:
  void SetItem(const Model::ShopPackItem& line) override;

 private:
  Engine::Ref<Item::View::Reward> itemIcon_{this, "itemIcon"};
  Engine::Ref<Engine::Label> nameText_{this, "nameText"};
};

/// A line of a hero: its icon and full name.
class ModalShopPurchaseItemUnit final : public ModalShopPurchaseItemBase {
 public:
  void SetItem(const Model::ShopPackItem& line) override;

 private:
  Engine::Ref<Unit::View::UnitIcon> unitIcon_{this, "unitIcon"};
  Engine::Ref<Engine::Label> nameText_{this, "nameText"};
};

/// A line of a sub-skill: one row per rank, of which only the sub-skill's own is shown.
class ModalShopPurchaseItemSubSkill final : public ModalShopPurchaseItemBase {
 public:
  void SetItem(const Model::ShopPackItem& line) override;

 private:
  Engine::RefList<Gadget::View::SubSkillItem> subSkillItems_{this, "subSkillItems"};
};

/// The description and the contents of an offer.
class ShopPackItemScrollView final : public Engine::Component {
 public:
  void Initialize(const std::string& description);
  void Initialize(const std::vector<Model::ShopPackItem>& packItems);

 private:
  Engine::Ref<Engine::SceneObject> content_{this, "content"};
  /// The line of an item, that of a hero, then that of a sub-skill.
  Engine::TemplateList shopItemTemplates_{this, "shopItemTemplates"};
  Engine::Ref<Engine::Label> descriptionText_{this, "descriptionText"};
  /// The frame of the lines, left out where there are none.
  Engine::OptionalRef<Engine::SceneObject> listRoot_{this, "listRoot"};
};

/// What a season pass of the shop gives on its two tracks, and its period.
class ModalShopSeasonPassDetail final : public Modal::View::ModalView<Model::ModalSeasonPassDetailParameters> {
 private:
  void OnInitialize(Model::ModalSeasonPassDetailParameters& parameters) override;

  Engine::Ref<Engine::Label> descriptionText_{this, "descriptionText"};
  Engine::Ref<ShopPackItemScrollView> normalItems_{this, "normalItems"};
  Engine::Ref<ShopPackItemScrollView> paidItems_{this, "paidItems"};
};

/// The purchase modal's taps: the offer to buy.
class IModalShopPurchaseObservable {
 public:
  virtual ~IModalShopPurchaseObservable() = default;
  [[nodiscard]] virtual Stream<Model::ShopItemPtr> OnPurchased() const = 0;
};

class IModalShopPurchaseRenderer : public Modal::View::IModalRenderer {
 public:
  virtual ~IModalShopPurchaseRenderer() = default;
  /// Whether the player can pay for it, which its opener knows.
  virtual void SetAvailable(bool isAvailable) = 0;
  /// Tells that the crystals held are too few, by the price and in words.
  virtual void SetShortOfCrystals(bool isShort) = 0;
  /// The answer came: a purchase closes the modal, and on a failure the button can be pressed again.
  virtual void EndPurchase(bool isBought) = 0;
};

/// The confirmation of a purchase. The button stays off while the purchase is asked for, so that a second tap pays nothing.
class ModalShopPurchase final : public Modal::View::ModalViewFor<Model::ModalShopPurchaseParameters, IModalShopPurchaseObservable,
                                                                 IModalShopPurchaseRenderer> {
 public:
  [[nodiscard]] Stream<Model::ShopItemPtr> OnPurchased() const override { return purchased_; }
  void SetAvailable(bool isAvailable) override;
  void SetShortOfCrystals(bool isShort) override;
  void EndPurchase(bool isBought) override;

 private:
  void OnStart() override;
  void OnInitialize(Model::ModalShopPurchaseParameters& parameters) override;

  Engine::Ref<Engine::Button> purchaseButton_{this, "purchaseButton"};
  Engine::Ref<Engine::Label> nameText_{this, "nameText"};
  Engine::Ref<Common::View::ContentImage> modalImage_{this, "modalImage"};
  Engine::Ref<PurchaseInfo> limitedInfo_{this, "limitedInfo"};
  Engine::Ref<PurchaseInfo> unlimitedInfo_{this, "unlimitedInfo"};
  Engine::Ref<ShopPackItemScrollView> packItems_{this, "packItems"};
  /// Says which crystals are too few.
  Engine::OptionalRef<Engine::Label> shortageText_{this, "shortageText"};
  Model::ModalShopPurchaseParameters* parameters_ = nullptr;
  bool isAvailable_ = false;
  Subject<Model::ShopItemPtr> purchased_;
};

/// The paid, the free and all diamonds that the player holds.
class ModalUserCrystalDetail final : public Modal::View::ModalView<Model::ModalUserCrystalDetailParameters> {
 private:
  void OnInitialize(Model::ModalUserCrystalDetailParameters& parameters) override;

  Engine::Ref<Engine::Label> paidText_{this, "paidText"};
  Engine::Ref<Engine::Label> freeText_{this, "freeText"};
  Engine::Ref<Engine::Label> totalText_{this, "totalText"};
};

/// A caution about purchases, whose words lie in its template.
class ModalPurchaseCaution final : public Modal::View::ModalView<Model::ModalPurchaseCautionParameters> {
 private:
  void OnInitialize(Model::ModalPurchaseCautionParameters&) override {}
};

}  // namespace Vorlan::Presentation::Menu::ShopMenu::View
