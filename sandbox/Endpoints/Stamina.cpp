// Restoring stamina with items and diamonds.

#include "sandbox/Game/Endpoint.h"
#include "sandbox/Game/Inventory.h"
#include "sandbox/Game/Progress.h"

namespace Vorlan::Sandbox {
namespace {

constexpr int DiamondsPerRefill = 50;
constexpr int StaminaPerRefill = 200;

Json::Value UseStaminaItem(Call& call) {
  const Int diamonds = call.Number("DiamondAmount");
  Require(diamonds % DiamondsPerRefill == 0, "the diamonds make no whole refills");
  Spend(call, {ItemType::Diamond, diamonds});
  Int heal = diamonds / DiamondsPerRefill * StaminaPerRefill;
  for (const Row& used : call.List("StaminaItems", "StaminaItems", {"ItemId", "Amount"})) {
    const Row* item = call.data["StaminaRecoveryItems"].Find({{"StaminaRecoveryItemId", used.Number("ItemId")}});
    Require(item, "there is no such stamina item");
    Spend(call, {ItemType::StaminaItem, used.Number("Amount"), used.Number("ItemId")});
    heal += item->Number("StaminaRecoveryAmount") * used.Number("Amount");
  }
  Require(heal > 0, "nothing is used");
  const Int before = ChangeStamina(call, 0);
  return Row{{"HealValue", ChangeStamina(call, heal) - before}};
}

const Endpoint Endpoints[] = {{Method::Post, "Stamina/UseStaminaItem", UseStaminaItem}};

}  // namespace
}  // namespace Vorlan::Sandbox
