#include "Data/Api/Connector/ShopApis.h"

#include "Data/Api/Connector/Request.h"

namespace Vorlan::Data::Api::Connector {

void GachaApi::Lineup(Lifetime& lifetime, Succeeded<Response::GachaLineupApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Get(Kind::GachaLineup, succeeded, failed));
}

void GachaApi::Roll(Lifetime& lifetime, const PostParameter::GachaRoll& parameter,
                    Succeeded<Response::GachaRollApiResponse> succeeded, Failed failed) {
  ConnectOne request = Post(Kind::GachaRoll, GetParameter(parameter), succeeded, failed);
  request.IsUpdateUnitGetInformation = false;  // The summon screen presents the new heroes itself.
  client_.WWW(lifetime, std::move(request));
}

void GachaApi::WishList(Lifetime& lifetime, const PostParameter::WishList& parameter,
                        Succeeded<Response::GachaWishListApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Post(Kind::GachaWishList, GetParameter(parameter), succeeded, failed));
}

void GachaApi::WishSelect(Lifetime& lifetime, const PostParameter::WishSelect& parameter,
                          Succeeded<Response::GachaWishSelectApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Post(Kind::GachaWishSelect, GetParameter(parameter), succeeded, failed));
}

void ShopApi::Lineup(Lifetime& lifetime, Succeeded<Response::ShopLineupApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Get(Kind::ShopLineup, succeeded, failed));
}

void ShopApi::ShopDiamondPurchase(Lifetime& lifetime, const PostParameter::DiamondPurchase& parameter,
                                  Succeeded<Response::ShopDiamondPurchaseApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Post(Kind::ShopDiamondPurchase, GetParameter(parameter), succeeded, failed));
}

void ExchangeApi::Lineup(Lifetime& lifetime, Succeeded<Response::ExchangeLineupApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Get(Kind::ExchangeLineup, succeeded, failed));
}

void ExchangeApi::GachaPointPurchase(Lifetime& lifetime, const PostParameter::GachaPointPurchase& parameter,
                                     Succeeded<Response::ExchangeGachaPointApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Post(Kind::ExchangeGachaPointPurchase, GetParameter(parameter), succeeded, failed));
}

void ExchangeApi::UnitCoinPurchase(Lifetime& lifetime, const PostParameter::UnitCoinPurchase& parameter,
                                   Succeeded<Response::ExchangeUnitCoinApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Post(Kind::ExchangeUnitCoinPurchase, GetParameter(parameter), succeeded, failed));
}

void SeasonPassApi::GetSeasonPassList(Lifetime& lifetime, Succeeded<Response::SeasonPassListApiResponse> succeeded,
                                      Failed failed) {
  client_.WWW(lifetime, HandledByCaller(Get(Kind::SeasonPassList, succeeded, failed)));
}

void SeasonPassApi::UnlockSeasonPassRank(Lifetime& lifetime, int rank, Done succeeded, Failed failed) {
  client_.WWW(lifetime, HandledByCaller(Post(Kind::SeasonPassUnlock, {{"UnlockRank", std::to_string(rank)}}, succeeded, failed)));
}

void SeasonPassApi::Receive(Lifetime& lifetime, int rank, bool isPaid,
                            Succeeded<Response::SeasonPassReceiveApiResponse> succeeded, Failed failed) {
  const PostParameter::Fields fields{{"IsPaid", isPaid ? "1" : "0"}, {"Rank", std::to_string(rank)}};
  client_.WWW(lifetime, HandledByCaller(Post(Kind::SeasonPassReceive, fields, succeeded, failed)));
}

void SeasonPassApi::ReceiveAll(Lifetime& lifetime, Succeeded<Response::SeasonPassReceiveApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, HandledByCaller(Post(Kind::SeasonPassReceiveAll, succeeded, failed)));
}

void SeasonPassApi::Detail(Lifetime& lifetime, Succeeded<Response::SeasonPassDetailApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, HandledByCaller(Get(Kind::SeasonPassDetail, succeeded, failed)));
}

}  // namespace Vorlan::Data::Api::Connector
