/*
 * Runs the gacha's server requests and turns their answers into the menu's models. Each request
 * pairs a small translating lambda with the connector call, and the lambda carries along whatever
 * the translation needs from the caller. Web page addresses are looked up without a request.
 */
#include "Data/Repository/Shop/GachaRepository.h"

#include "Data/Api/UrlDefine.h"
#include "Data/Repository/Translating.h"
#include "Data/Translation/Answers.h"

namespace Vorlan::Data::Repository {

namespace Model = Domain::Menu::GachaMenu::Model;
using Api::UrlDefine;

void GachaRepository::RequestGachaLineUp(Lifetime& lifetime, Api::Connector::Reading reading,
                                         Completion<std::vector<Model::GachaInfo>> succeeded, Completion<> failed) {
  const auto translate = [this](const Api::Response::GachaLineupData& data) {
    return Translation::TranslateAll(data.Lineup, [this](const auto& lineup) { return gacha_.TranslateGachaInfo(lineup); });
  };
  api_.Lineup(lifetime, reading, Translating(translate, succeeded, failed), failed);
}

void GachaRepository::RequestGachaRoll(Lifetime& lifetime, const Domain::Menu::GachaMenu::UseCase::RollOrder& order,
                                       Completion<Model::GachaResultPtr> succeeded, Completion<> failed) {
  // The order is copied because the caller's reference may be gone when the answer arrives. Its
  // WishUnitId is not part of the request body and serves only the translation, together with the
  // setting.
  const auto translate = [this, order](const auto& data) {
    // The result is shared because the completion takes a GachaResultPtr.
    return std::make_shared<Model::GachaResult>(gacha_.TranslateGachaResult(data, order.SettingId, order.WishUnitId));
  };
  api_.Roll(lifetime, {order.LineupId, order.SettingId, order.RollCount}, Translating(translate, succeeded, failed), failed);
}

void GachaRepository::RequestWishList(Lifetime& lifetime, int lineupId, Completion<Model::WishList> succeeded,
                                      Completion<> failed) {
  // The lineup id is supplied from the request, so the wish list is translated for the lineup that
  // was asked about.
  const auto translate = [this, lineupId](const auto& data) { return gacha_.TranslateWishList(lineupId, data); };
  api_.WishList(lifetime, {lineupId}, Translating(translate, succeeded, failed), failed);
}

void GachaRepository::RequestWishSelect(Lifetime& lifetime, int lineupId, std::int64_t unitId,
                                        Completion<UnitModel::UnitPtr> succeeded, Completion<> failed) {
  // The unit is built from the id in the answer, not from `unitId`, so the caller sees what the
  // server has recorded.
  const auto translate = [this](const auto& data) { return gacha_.TranslateUnit(data.WishUnitId); };
  api_.WishSelect(lifetime, {lineupId, unitId}, Translating(translate, succeeded, failed), failed);
}

std::array<std::string, 2> GachaRepository::GetWebViewURLs() const {
  // Callers tell the pages apart by position alone: index 0 is the detail page and index 1 the
  // probabilities.
  return {urls_.GetUrl(UrlDefine::Kind::GachaDetail), urls_.GetUrl(UrlDefine::Kind::GachaProbability)};
}

std::string GachaRepository::GetTradeWebviewURL() const { return urls_.GetUrl(UrlDefine::Kind::Trade); }

}  // namespace Vorlan::Data::Repository
