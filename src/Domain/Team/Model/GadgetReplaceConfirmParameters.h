#pragma once

#include <string>
#include <utility>

#include "App/Modal/Parameters.h"
#include "Domain/Team/Model/Slot.h"

namespace Vorlan::Domain::Team::Model {

/// Opens the question whether a gadget should move from the slot that carries it to another.
class GadgetReplaceConfirmParameters final : public App::Modal::Parameters {
 public:
  GadgetReplaceConfirmParameters(SlotPtr beforeSlot, SlotPtr afterSlot)
      : BeforeSlot(std::move(beforeSlot)), AfterSlot(std::move(afterSlot)) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/Team/ModalGadgetReplaceConfirm"; }

  /// Gives at most one event, and completes with the answer.
  [[nodiscard]] Stream<> OnConfirmed() const { return confirmed_; }
  void Confirm() {
    confirmed_.OnNext();
    Close();
  }
  void Close() { confirmed_.OnCompleted(); }

  const SlotPtr BeforeSlot;
  const SlotPtr AfterSlot;

 private:
  Subject<> confirmed_;
};

}  // namespace Vorlan::Domain::Team::Model
