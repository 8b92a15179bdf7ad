#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Domain/Api/Model/Reading.h"
#include "Domain/Menu/GachaMenu/Model/GachaParameters.h"
#include "Domain/Menu/GachaMenu/Model/GachaResult.h"

namespace Vorlan::Domain::Menu::GachaMenu::UseCase {

struct RollOrder {
  int LineupId = 0;
  int SettingId = 0;
  int RollCount = 0;
  /// The wish at the time of the roll, which the result keeps.
  std::int64_t WishUnitId = 0;
};

class IGachaService {
 public:
  virtual ~IGachaService() = default;
  virtual void RequestGachaLineUp(Lifetime& lifetime, Api::Model::Reading reading,
                                  Completion<std::vector<Model::GachaInfo>> succeeded, Completion<> failed) = 0;
  virtual void RequestGachaRoll(Lifetime& lifetime, const RollOrder& order, Completion<Model::GachaResultPtr> succeeded,
                                Completion<> failed) = 0;
  virtual void RequestWishList(Lifetime& lifetime, int lineupId, Completion<Model::WishList> succeeded, Completion<> failed) = 0;
  /// Answers with the wished hero, or none.
  virtual void RequestWishSelect(Lifetime& lifetime, int lineupId, std::int64_t unitId,
                                 Completion<Unit::Model::UnitPtr> succeeded, Completion<> failed) = 0;
  [[nodiscard]] virtual Model::UserGachaCost RequestUserCost(const Model::GachaCost& cost) const = 0;
  /// The detail page and the page of the odds.
  [[nodiscard]] virtual std::array<std::string, 2> GetWebViewURLs() const = 0;
  [[nodiscard]] virtual std::string GetTradeWebviewURL() const = 0;

  [[nodiscard]] std::vector<Model::UserGachaCost> RequestUserCosts(const std::vector<Model::GachaCost>& costs) const {
    std::vector<Model::UserGachaCost> owned;
    for (const auto& cost : costs) owned.push_back(RequestUserCost(cost));
    return owned;
  }
};

class IGachaTopRendarable {
 public:
  virtual ~IGachaTopRendarable() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

class IGachaTopBgRenderable {
 public:
  virtual ~IGachaTopBgRenderable() = default;
  virtual void Initialize(const Model::GachaInfo& gachaInfo) = 0;
  virtual void Hide() = 0;
  /// Begins the pixels of what hides, for the lineup's coming back.
  virtual void Prefetch(const Model::GachaInfo& gachaInfo) = 0;
};

/// The summon.
class IGachaEmissaryRenderable {
 public:
  virtual ~IGachaEmissaryRenderable() = default;
  virtual void Show(const Model::GachaResultPtr& result) = 0;
  /// Ends it and shows the result.
  virtual void Hide(const Model::GachaResultPtr& result, bool isSkip, bool isAdSkip) = 0;
};

class IModalGachaConfirmRendarable {
 public:
  virtual ~IModalGachaConfirmRendarable() = default;
  /// One of the six kinds of parameters that hold a `GachaConfirmation`.
  virtual void Render(std::shared_ptr<App::Modal::ClosableParameters> parameters) = 0;
};

class IModalWishListRenderable : public App::Modal::IRenderable<Model::ModalWishListParameters> {
 public:
  virtual void SetWishUnit(const Model::WishUnit& wishUnit) = 0;
};

/// The plate of the wished hero on the top page.
class IWishListRenderable {
 public:
  virtual ~IWishListRenderable() = default;
  virtual void SetWishUnit(const Model::WishUnit& wishUnit) = 0;
};

using IModalGachaDetailRenderable = App::Modal::IRenderable<Model::ModalGachaDetailParameters>;
using IModalNoSetWishListConfirmRenderable = App::Modal::IRenderable<Model::ModalNoSetWishListConfirmParameters>;
using NoSetWishListConfirmDisplayer = App::Modal::Displayer<Model::ModalNoSetWishListConfirmParameters>;

}  // namespace Vorlan::Domain::Menu::GachaMenu::UseCase
