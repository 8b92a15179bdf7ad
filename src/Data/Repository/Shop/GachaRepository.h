/*
 * Declares the service behind the gacha menu, joining the server connector, the translation of its
 * answers and the web page addresses. It holds no state of its own, so a roll or a wish does not
 * change what a later call here starts from.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Data/Api/Connector/ShopApis.h"
#include "Data/Api/UrlDefine.h"
#include "Data/Translation/Shop/Gacha.h"
#include "Domain/Menu/GachaMenu/UseCase/GachaPorts.h"

namespace Vorlan::Data::Repository {

class GachaRepository final : public Domain::Menu::GachaMenu::UseCase::IGachaService {
 public:
  // All three references are borrowed and must outlive the repository and its pending requests.
  GachaRepository(Api::Connector::IGachaApi& api, const Translation::Gacha& gacha, const Api::UrlDefine& urls)
      : api_(api), gacha_(gacha), urls_(urls) {}

  void RequestGachaLineUp(Lifetime& lifetime, Api::Connector::Reading reading,
                          Completion<std::vector<Translation::GachaModel::GachaInfo>> succeeded, Completion<> failed) override;
  void RequestGachaRoll(Lifetime& lifetime, const Domain::Menu::GachaMenu::UseCase::RollOrder& order,
                        Completion<Translation::GachaModel::GachaResultPtr> succeeded, Completion<> failed) override;
  void RequestWishList(Lifetime& lifetime, int lineupId, Completion<Translation::GachaModel::WishList> succeeded,
                       Completion<> failed) override;
  void RequestWishSelect(Lifetime& lifetime, int lineupId, std::int64_t unitId, Completion<UnitModel::UnitPtr> succeeded,
                         Completion<> failed) override;
  // Despite its name this sends nothing: the translation works out the user's cost at once and the
  // value is returned directly.
  [[nodiscard]] Translation::GachaModel::UserGachaCost RequestUserCost(
      const Translation::GachaModel::GachaCost& cost) const override {
    return gacha_.TranslateUserGachaCost(cost);
  }
  // Holds the detail page first and the probability page second.
  [[nodiscard]] std::array<std::string, 2> GetWebViewURLs() const override;
  [[nodiscard]] std::string GetTradeWebviewURL() const override;

 private:
  Api::Connector::IGachaApi& api_;
  const Translation::Gacha& gacha_;
  const Api::UrlDefine& urls_;
};

}  // namespace Vorlan::Data::Repository
