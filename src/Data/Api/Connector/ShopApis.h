/*
 * Declares the requests for the gacha, the shop, the exchange and the season pass. Each method
 * builds a `ConnectOne` and hands it to the client's queue, so it returns before there is an
 * answer. The methods with a `Reading` check that the answer is whole, offer a retry and lead Home
 * on failure only when the list is read again.
 */
#pragma once

#include "Data/Api/Connector/Connector.h"
#include "Data/Api/PostParameter.h"
#include "Data/Api/Response/GachaResponses.h"
#include "Data/Api/Response/SeasonPassResponses.h"
#include "Data/Api/Response/ShopResponses.h"

namespace Vorlan::Data::Api::Connector {

class GachaApi : public ConnectorBase {
 public:
  using ConnectorBase::ConnectorBase;
  // A list read to be shown is not checked for `Lineup`, so the callback cannot count on that
  // optional being set.
  void Lineup(Lifetime& lifetime, Reading reading, Succeeded<Response::GachaLineupApiResponse> succeeded, Failed failed);
  // A second roll while the first is still queued is dropped and runs neither callback, so do not
  // wait for one callback per call.
  void Roll(Lifetime& lifetime, const PostParameter::GachaRoll& parameter, Succeeded<Response::GachaRollApiResponse> succeeded,
            Failed failed);
  void WishList(Lifetime& lifetime, const PostParameter::WishList& parameter,
                Succeeded<Response::GachaWishListApiResponse> succeeded, Failed failed);
  void WishSelect(Lifetime& lifetime, const PostParameter::WishSelect& parameter,
                  Succeeded<Response::GachaWishSelectApiResponse> succeeded, Failed failed);
};
using IGachaApi = GachaApi;

class ShopApi : public ConnectorBase {
 public:
  using ConnectorBase::ConnectorBase;
  void Lineup(Lifetime& lifetime, Reading reading, Succeeded<Response::ShopLineupApiResponse> succeeded, Failed failed);
  void ShopDiamondPurchase(Lifetime& lifetime, const PostParameter::DiamondPurchase& parameter,
                           Succeeded<Response::ShopDiamondPurchaseApiResponse> succeeded, Failed failed);
};
using IShopApi = ShopApi;

class ExchangeApi : public ConnectorBase {
 public:
  using ConnectorBase::ConnectorBase;
  void Lineup(Lifetime& lifetime, Reading reading, Succeeded<Response::ExchangeLineupApiResponse> succeeded, Failed failed);
  void GachaPointPurchase(Lifetime& lifetime, const PostParameter::GachaPointPurchase& parameter,
                          Succeeded<Response::ExchangeGachaPointApiResponse> succeeded, Failed failed);
  // The parameter is the same type as in `GachaPointPurchase`; only the method called decides the
  // endpoint, so a mix-up still compiles.
  void UnitCoinPurchase(Lifetime& lifetime, const PostParameter::UnitCoinPurchase& parameter,
                        Succeeded<Response::ExchangeUnitCoinApiResponse> succeeded, Failed failed);
};
using IExchangeApi = ExchangeApi;

/// Its failures open no common error modal, but for those of a track read again.
class SeasonPassApi : public ConnectorBase {
 public:
  using ConnectorBase::ConnectorBase;
  void GetSeasonPassList(Lifetime& lifetime, Reading reading, Succeeded<Response::SeasonPassListApiResponse> succeeded,
                         Failed failed);
  void UnlockSeasonPassRank(Lifetime& lifetime, int rank, Done succeeded, Failed failed);
  // A paid reward of rank 12 goes out as `IsPaid` "1" and `Rank` "12"; a free one has `IsPaid`
  // "0".
  void Receive(Lifetime& lifetime, int rank, bool isPaid, Succeeded<Response::SeasonPassReceiveApiResponse> succeeded,
               Failed failed);
  // Sends no fields, and its answer has the type that `Receive` gives, so one callback can serve
  // both.
  void ReceiveAll(Lifetime& lifetime, Succeeded<Response::SeasonPassReceiveApiResponse> succeeded, Failed failed);
  void Detail(Lifetime& lifetime, Succeeded<Response::SeasonPassDetailApiResponse> succeeded, Failed failed);
};
using ISeasonPassApi = SeasonPassApi;

}  // namespace Vorlan::Data::Api::Connector
