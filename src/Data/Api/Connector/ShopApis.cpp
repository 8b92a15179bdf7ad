#include "Data/Api/Connector/ShopApis.h"

#include "Data/Api/Connector/Request.h"

namespace Vorlan::Data::Api::Connector {

void GachaApi::Lineup(Lifetime& lifetime, Reading reading, Succeeded<Response::GachaLineupApiResponse> succeeded, Failed failed) {
  // The gacha may have no lineup left open, as when the one rolled has ended; an answer without the list was not read whole.
  const auto isWhole = [](const Response::GachaLineupData& read) { return read.Lineup.has_value(); };
  client_.WWW(lifetime,
              Read<Response::GachaLineupApiResponse>(reading, Get(Kind::GachaLineup, succeeded, failed), isWhole, "its lineups"));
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

void ShopApi::Lineup(Lifetime& lifetime, Reading reading, Succeeded<Response::ShopLineupApiResponse> succeeded, Failed failed) {
  // A shop may have nothing left on sale, as when its last offer ended as it was bought; an answer that names no kind of offer
  // was not read whole.
  const auto isWhole = [](const Response::ShopData& read) {
    return read.ShopDiamondItem || read.ShopStoreItem || read.ShopSeasonPassItem;
  };
  client_.WWW(lifetime,
              Read<Response::ShopLineupApiResponse>(reading, Get(Kind::ShopLineup, succeeded, failed), isWhole, "its offers"));
}

void ShopApi::ShopDiamondPurchase(Lifetime& lifetime, const PostParameter::DiamondPurchase& parameter,
                                  Succeeded<Response::ShopDiamondPurchaseApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Post(Kind::ShopDiamondPurchase, GetParameter(parameter), succeeded, failed));
}

void ExchangeApi::Lineup(Lifetime& lifetime, Reading reading, Succeeded<Response::ExchangeLineupApiResponse> succeeded,
                         Failed failed) {
  // The shop may have no lineup left open, as when the one exchanged from has ended; an answer that names neither kind was not
  // read whole.
  const auto isWhole = [](const Response::ExchangeData& read) {
    return read.ExchangeGachaPointLineup || read.ExchangeUnitCoinLineup;
  };
  client_.WWW(lifetime, Read<Response::ExchangeLineupApiResponse>(reading, Get(Kind::ExchangeLineup, succeeded, failed), isWhole,
                                                                  "its lineups"));
}

void ExchangeApi::GachaPointPurchase(Lifetime& lifetime, const PostParameter::GachaPointPurchase& parameter,
                                     Succeeded<Response::ExchangeGachaPointApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Post(Kind::ExchangeGachaPointPurchase, GetParameter(parameter), succeeded, failed));
}

void ExchangeApi::UnitCoinPurchase(Lifetime& lifetime, const PostParameter::UnitCoinPurchase& parameter,
                                   Succeeded<Response::ExchangeUnitCoinApiResponse> succeeded, Failed failed) {
  client_.WWW(lifetime, Post(Kind::ExchangeUnitCoinPurchase, GetParameter(parameter), succeeded, failed));
}

void SeasonPassApi::GetSeasonPassList(Lifetime& lifetime, Reading reading,
                                      Succeeded<Response::SeasonPassListApiResponse> succeeded, Failed failed) {
  const auto isWhole = [](const Response::SeasonPassList& read) { return read.SeasonPassInfo.has_value(); };
  ConnectOne request =
      Read<Response::SeasonPassListApiResponse>(reading, Get(Kind::SeasonPassList, succeeded, failed), isWhole, "its pass");
  // Read to be shown, the track's failures are told by its screens.
  client_.WWW(lifetime, reading == Reading::ToShow ? HandledByCaller(std::move(request)) : std::move(request));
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
