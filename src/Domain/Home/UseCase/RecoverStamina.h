#pragma once

#include <memory>

#include "Domain/Home/UseCase/IHomeService.h"
#include "Domain/Home/UseCase/ItemServices.h"
#include "Domain/Item/Model/StaminaSelection.h"
#include "Domain/User/Model/UserAttribute.h"
#include "Domain/User/Model/Wallet.h"

namespace Vorlan::Domain::Home::Model {

struct StaminaRecovery {
  std::shared_ptr<Item::Model::UserSelectStaminaItems> UserSelectStaminaItems;
  const User::Model::Wallet& Wallet;
  /// May be empty.
  Completion<> OnCloseCallback;
};
using RecoverStaminaParameters = App::Modal::ParametersOf<"ModalRecoverStamina", StaminaRecovery>;

}  // namespace Vorlan::Domain::Home::Model

namespace Vorlan::Domain::Home::UseCase {

using IRecoverStaminaRenderable = App::Modal::IRenderable<Model::RecoverStaminaParameters>;

/// Offers diamonds and the stamina items, with nothing selected yet.
class RecoverStaminaDisplayer {
 public:
  RecoverStaminaDisplayer(IRecoverStaminaRenderable& modal, const IUserItemService& items,
                          const User::Model::UserAttribute& attribute, const User::Model::Wallet& wallet)
      : modal_(modal), items_(items), attribute_(attribute), wallet_(wallet) {}
  void Do(Completion<> onClose = {});

 private:
  IRecoverStaminaRenderable& modal_;
  const IUserItemService& items_;
  const User::Model::UserAttribute& attribute_;
  const User::Model::Wallet& wallet_;
};
using IRecoverStaminaDisplayer = RecoverStaminaDisplayer;

/// Spends what was selected. The stamina arrives with the answer's user update.
class RecoverStamina : public Subscriber {
 public:
  explicit RecoverStamina(IHomeService& home) : home_(home) {}
  /// `finishCallback` runs after a failure too.
  void Do(const Item::Model::UserSelectStaminaItems& selection, Completion<> finishCallback);

 private:
  IHomeService& home_;
};
using IRecoverStamina = RecoverStamina;

}  // namespace Vorlan::Domain::Home::UseCase
