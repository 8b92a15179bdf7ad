#pragma once

#include "Domain/Item/Model/UserItem.h"
#include "Engine/Ui/Label.h"
#include "Presentation/Common/View/ContentImage.h"

namespace Vorlan::Presentation::Item::View {

using Common::View::ContentImage;
using Domain::Item::Model::ItemPtr;

/// An item's picture. Holding it opens the item's detail.
class ItemIcon : public Engine::Component {
 public:
  /// Null leaves the bare frame. `onSettled` is called once the picture has loaded or failed to, and at once for null.
  void SetIcon(ItemPtr item, ContentImage::OnLoaded onComplete = {}, std::function<void()> onSettled = {});
  /// Shows or hides the picture and its frame, and keeps their room. `SetIcon` brings back the picture alone.
  void SetActive(bool isActive);

 protected:
  /// An override calls this one.
  virtual void OnAwake();

 private:
  void Awake() final { OnAwake(); }

  Engine::Ref<ContentImage> itemIcon_{this, "itemIcon"};
  Engine::RefList<Engine::Graphic> frame_{this, "frame"};
  ItemPtr item_;
};

/// What a gacha roll is paid with: an item, an advert or nothing.
class CostIcon final : public Engine::Component {
 public:
  void SetIcon(Domain::Item::Model::CostType costType, ItemPtr item);

 private:
  Engine::Ref<Engine::Graphic> icon_{this, "icon"};
  Engine::Ref<ItemIcon> itemIcon_{this, "itemIcon"};
};

/// An item with the number that the player owns.
class UserItemIcon final : public Engine::Component {
 public:
  void SetItem(const Domain::Item::Model::UserItem& userItem) { SetItem(userItem.Item(), userItem.Amount()); }
  void SetItem(ItemPtr item, std::int64_t count);

 private:
  Engine::Ref<ItemIcon> itemIcon_{this, "itemIcon"};
  Engine::Ref<Engine::Label> countText_{this, "countText"};
};

/// The paid and free diamonds before and after a payment.
class UseCrystalInfo final : public Engine::Component {
 public:
  void Initialize(int beforePaid, int beforeFree, int afterPaid, int afterFree);

 private:
  Engine::Ref<Engine::Label> beforePaid_{this, "beforePaid"};
  Engine::Ref<Engine::Label> beforeFree_{this, "beforeFree"};
  Engine::Ref<Engine::Label> afterPaid_{this, "afterPaid"};
  Engine::Ref<Engine::Label> afterFree_{this, "afterFree"};
};

}  // namespace Vorlan::Presentation::Item::View
