/*
 * Answers item lookups, publishes the items that the player opens and lists what the player owns.
 * One ItemService object stands behind four interfaces, so the general, unit and gadget details
 * all draw on the same repository stream and the same tutorial flag. UserItemService is
 * independent of it and reads from a repository of its own. Both keep references, so the
 * repositories and the flags must outlive them.
 */
#pragma once

#include "Data/Repository/Player/ItemRepositories.h"
#include "Domain/Gadget/UseCase/GadgetDisplayers.h"
#include "Domain/Home/UseCase/ItemServices.h"
#include "Domain/Item/UseCase/ItemDetailDisplayer.h"
#include "Domain/Tutorial/Model/TutorialFlags.h"
#include "Domain/Unit/UseCase/UnitPorts.h"

namespace Vorlan::Service::Item {

namespace Model = Domain::Item::Model;

/// Serves items, and routes one that the player opens to the detail of its kind. None opens before the first hero is chosen.
class ItemService final : public Domain::Home::UseCase::IItemService,
                          public Domain::Item::UseCase::IItemObservable,
                          public Domain::Unit::UseCase::IUnitItemObservable,
                          public Domain::Gadget::UseCase::IGadgetObservable {
 public:
  ItemService(const Data::Repository::ItemRepository& items, const Domain::Tutorial::Model::IReadTutorialFlags& tutorial)
      : items_(items), tutorial_(tutorial) {}

  // Not subject to the tutorial flag, which holds back the opening streams and not lookups.
  [[nodiscard]] Model::ItemPtr GetItem(Model::ItemType type, std::int64_t itemId) const override {
    return items_.GetItem(type, itemId);
  }

  [[nodiscard]] Stream<Model::ItemPtr> OnOpenItemDetail() const override;
  [[nodiscard]] Stream<Domain::Unit::Model::UnitPtr> OnOpenUnitDetail() const override;
  [[nodiscard]] Stream<Domain::Gadget::Model::GadgetPtr> OnOpenGadgetDetail() const override;

 private:
  // Common source of the three streams above, with the tutorial condition already applied. A
  // further detail stream should start from here, since one built on the repository's stream
  // directly would also deliver items opened before the hero is chosen.
  [[nodiscard]] Stream<Model::ItemPtr> OnOpened() const;

  const Data::Repository::ItemRepository& items_;
  const Domain::Tutorial::Model::IReadTutorialFlags& tutorial_;
};

/// Serves the lists of what the player owns.
class UserItemService final : public Domain::Home::UseCase::IUserItemService {
 public:
  explicit UserItemService(const Data::Repository::UserItemRepository& owned) : owned_(owned) {}

  // Although named as requests, the methods of this class give their answer as the return value,
  // with no callback and no lifetime to manage.
  [[nodiscard]] UserItems RequestTranslateUserLevelItems() const override { return owned_.TranslateUserLevelItems(); }
  [[nodiscard]] UserItems RequestTranslateUserOtherItems() const override { return owned_.TranslateUserOtherItems(); }
  [[nodiscard]] std::vector<Model::UserStaminaItem> RequestTranslateUserStaminaItems() const override {
    return owned_.TranslateUserStaminaItems();
  }
  [[nodiscard]] std::vector<Model::UserEmblem> RequestTranslateUserEmblems() const override {
    return owned_.TranslateUserEmblems();
  }
  [[nodiscard]] UserItems RequestTranslateUserSkipTickets() const override { return owned_.TranslateUserSkipTickets(); }

 private:
  const Data::Repository::UserItemRepository& owned_;
};

}  // namespace Vorlan::Service::Item
