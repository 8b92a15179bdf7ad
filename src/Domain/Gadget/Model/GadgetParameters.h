/*
 * Carries the data for three gadget modals: each constructor moves its gadget into a const member,
 * hands any close callback to the base, and PrefabName gives the path of the prefab to show. The
 * members cannot be reassigned, but the gadget they point to is shared and stays mutable.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "App/Modal/Parameters.h"
#include "Domain/Gadget/Model/Gadget.h"

namespace Vorlan::Domain::Gadget::Model {

/// Opens the notice that a gadget has awakened.
struct GadgetAwakingLevelUpParameters final : App::Modal::ClosableParameters {
  GadgetAwakingLevelUpParameters(GadgetPtr gadget, int beforeLevel, int afterLevel, std::function<void()> onClose = {})
      : ClosableParameters(std::move(onClose)), Gadget(std::move(gadget)), BeforeLevel(beforeLevel), AfterLevel(afterLevel) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/ModalGadgetAwakingLevelup"; }

  // Within this struct the member's name hides the class Gadget, so the type is written as
  // GadgetPtr.
  const GadgetPtr Gadget;
  const int BeforeLevel;
  const int AfterLevel;
};

/// Opens the notice that a duplicate gadget became coins.
struct GadgetConversionParameters final : App::Modal::ClosableParameters {
  // The three coin values share one type and are stored as given, in the order gained, before,
  // after; swapped arguments would still compile.
  GadgetConversionParameters(GadgetPtr gadget, std::uint64_t acquiredCoin, std::uint64_t userCoinBefore,
                             std::uint64_t userCoinAfter, std::function<void()> onClose = {})
      : ClosableParameters(std::move(onClose)),
        Gadget(std::move(gadget)),
        AcquiredCoin(acquiredCoin),
        UserCoinBefore(userCoinBefore),
        UserCoinAfter(userCoinAfter) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/ModalGadgetConversion"; }

  const GadgetPtr Gadget;
  const std::uint64_t AcquiredCoin;
  const std::uint64_t UserCoinBefore;
  const std::uint64_t UserCoinAfter;
};

/// Opens the detail of a gadget.
struct GadgetDetailParameters final : App::Modal::ClosableParameters {
  explicit GadgetDetailParameters(GadgetPtr gadget) : Gadget(std::move(gadget)) {}

  [[nodiscard]] std::string PrefabName() const override { return "Prefabs/App/Modal/ModalGadgetDetail"; }

  const GadgetPtr Gadget;
};

}  // namespace Vorlan::Domain::Gadget::Model
