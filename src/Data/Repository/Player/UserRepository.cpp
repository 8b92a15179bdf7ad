/*
 * Copies changes in the account's stores into the models and runs the account requests of the
 * start-up. `Initialize` sets up the copying, so data flows one way, from store to model, for as
 * long as the repository's lifetime lasts. `RequestGetUser` takes the identity and token from the
 * answer, saves the identity, and reports success after the write has ended well. Gacha tickets
 * and points are copied as whole sets, because an id that vanished from the store has to be
 * noticed too.
 */
#include "Data/Repository/Player/UserRepository.h"

#include "Core/Log.h"
#include "Core/Routine.h"
#include "Core/Text.h"
#include "Data/Api/Connector/AccountApis.h"
#include "Data/Api/IAPIConnector.h"

namespace Vorlan::Data::Repository {
namespace {

using UnitPlaces = Domain::User::Model::UserProfile::UnitPlaces;

/// Unit ids joined by "_". A place that is missing or unreadable is empty.
UnitPlaces ParsePlaces(const std::string& text) {
  constexpr std::size_t PlaceCount = 3;
  UnitPlaces places;
  // Unreadable ids become 0 instead of being dropped, so later ids keep their place: "12_x_7"
  // gives 12, 0, 7.
  for (const std::string& id : Text::Split(text, "_")) places.push_back(Text::ParseNumber<std::int64_t>(id).value_or(0));
  // Short lists are filled up, so "12" gives 12, 0, 0 and readers can count on three places.
  // Longer lists are not cut.
  if (places.size() < PlaceCount) places.resize(PlaceCount);
  return places;
}

}  // namespace

// The subscription ends with the repository's lifetime and keeps a reference to the model, so the
// model must live at least that long. The template can be defined here because it is private and
// used in this file alone.
template <class T>
void UserRepository::Mirror(const Stream<T>& store, ReactiveProperty<T>& model) {
  store.Subscribe(lifetime_, [&model](const T& value) { model.SetValue(value); });
}

void UserRepository::MirrorDate(const Stream<std::string>& store, ReactiveProperty<DateTime>& model) {
  // The clock is read when a text fails to parse, not when the subscription is made.
  Mirror(store.Select([this](const std::string& text) { return DateTime::TryParse(text).value_or(clock_.Now()); }), model);
}

// Until this has run the models do not follow the stores, and a second run would subscribe
// everything again.
void UserRepository::Initialize() {
  SubscribeUserAttribute();
  SubscribeWallet();
  SubscribeUserProfile();
  SubscribeAutoQuestBattle();
  SubscribeExpBoost();
  SubscribeTutorials();
}

void UserRepository::RequestGetUser(Lifetime& lifetime, Completion<> succeeded, Completion<> failed) {
  // The caller's lifetime guards just this callback. The request itself runs under `lifetime_`, so
  // the answer is still processed after the caller has gone.
  const auto tell = lifetime.Guard([succeeded, failed](bool isSuccess) { CallIfPresent(isSuccess ? succeeded : failed); });
  // The init-capture makes a non-const copy of `tell`, which can then be moved into the routine
  // below; a plain capture would stay const.
  const auto onAnswer = [this, tell = tell](const Api::Response::UserApiResponse& answer) mutable {
    // Points into the answer, so it is used within this call and is not captured by the routine
    // that waits.
    const auto* user = answer.Result && answer.Result->User ? &*answer.Result->User : nullptr;
    // Saving an empty identity would lose the account for good.
    if (!user || user->UserId.empty() || user->Uuid.empty()) {
      Log::Error("The server's answer names no user.");
      return tell(false);
    }
    // The update must come before the save, which would otherwise store the earlier identity.
    user_.Update(user->UserId, user->Uuid, user->UidHash);
    user_.SaveUser();
    // The battle is optional in the answer; without one the store keeps what it has. This write is
    // why `autoQuest` is the one store held by a non-const reference.
    if (user->AutoQuestBattle) stores_.autoQuest.Update(*user);
    token_.Update(answer.Result->ResponseToken);
    // What the server does next for this account must not outlive a crash that loses the account itself, so the caller hears
    // of it once the disk holds a new identity; the frames go on meanwhile, as a sync takes long on a busy disk.
    if (!user_.IsSavingUser()) return TellSaved(tell);
    Start(lifetime_, [this, tell = std::move(tell)]() mutable -> Routine {
      // The routine resumes once the write has ended, whether it succeeded or not; `TellSaved`
      // then tells the two apart.
      co_await Next(loop_.Until([this] { return !user_.IsSavingUser(); }));
      TellSaved(tell);
    });
  };
  userApi_.GetUser(lifetime_, onAnswer, [tell = tell](int, const std::string&) mutable { tell(false); });
}

// Must be called after the write has ended, since it looks just at whether the save failed.
void UserRepository::TellSaved(const std::function<void(bool)>& tell) {
  if (!user_.HasFailedToSaveUser()) return tell(true);
  Log::Warning("The account's identity could not be saved, so the start goes no further");
  storage_.Tell({});
  tell(false);
}

// Sends the same request as `RequestGetUser` but keeps nothing from the answer, and runs under the
// caller's own lifetime. Success gives (true, false, ""), the `UserTakeOver` error gives (true,
// true, message), and other errors give (false, true, message).
void UserRepository::RequestCanConnect(Lifetime& lifetime, Domain::User::UseCase::IUserService::ConnectResult onResult) {
  userApi_.GetUser(
      lifetime, [onResult](const auto&) { CallIfPresent(onResult, true, false, ""); },
      [onResult](int code, const std::string& message) {
        CallIfPresent(onResult, Api::ErrorCode{code} == Api::ErrorCode::UserTakeOver, true, message);
      },
      /*isFailureHandled=*/true);
}

// Passes both completions on as they are; what the login changes is not handled here.
void UserRepository::RequestLogin(Lifetime& lifetime, Completion<> succeeded, Completion<> failed) {
  loginApi_.Login(lifetime, succeeded, failed);
}

void UserRepository::SubscribeUserAttribute() {
  const auto& store = stores_.attribute;
  auto& model = models_.attribute;
  Mirror(store.Level, model.Level);
  Mirror(store.TotalExp, model.TotalExp);
  Mirror(store.Stamina, model.Stamina);
  Mirror(store.StaminaMax, model.StaminaMax);
  // The store holds this time as text while the model holds a `DateTime`, hence the separate
  // helper.
  MirrorDate(store.LastHealTime, model.LastHealTime);
}

void UserRepository::SubscribeWallet() {
  auto& wallet = models_.wallet;
  Mirror(stores_.coin.CoinProperty, wallet.Coin);
  // Free and paid diamonds come from two stores and stay two values in the wallet; they are not
  // added up here.
  Mirror(stores_.diamond.DiamondProperty, wallet.FreeDiamond);
  Mirror(stores_.paidDiamond.PaidDiamondProperty, wallet.PaidDiamond);
  Mirror(stores_.unitCoin.AmountProperty, wallet.UnitCoin);
  Mirror(stores_.skipTicket.Amount, models_.skipTicket.Amount);
  // The handlers get no value and read the store afresh, so one update may change several ids at
  // once.
  stores_.gachaTickets.OnUpdate().Subscribe(lifetime_, [this] { CopyGachaTickets(); });
  stores_.gachaPoints.OnUpdate().Subscribe(lifetime_, [this] { CopyGachaPoints(); });
}

void UserRepository::SubscribeUserProfile() {
  const auto& store = stores_.profile;
  auto& model = models_.profile;
  Mirror(store.Name, model.Name);
  Mirror(store.FavoriteUnitId, model.FavoriteUnitId);
  // The text is split before it reaches the model, so screens see a list of places and never the
  // joined ids.
  Mirror(store.ProfileUnitPlace.Select(ParsePlaces), model.ProfileUnitPlace);
  Mirror(store.HomeUnitPlace.Select(ParsePlaces), model.HomeUnitPlace);
  Mirror(store.EmblemId1, model.EmblemId1);
  Mirror(store.EmblemId2, model.EmblemId2);
  Mirror(store.PlayInfoTypes, model.PlayInfoTypes);
  Mirror(stores_.appPayAccount.AppPayUserId, models_.appPayAccount.AppPayUserId);
}

void UserRepository::SubscribeAutoQuestBattle() {
  const auto& store = stores_.autoQuest;
  auto& model = models_.autoQuest;
  // The cast does not check the number, so a value without a named quest type reaches the model
  // unchanged.
  Mirror(store.QuestType.Select([](int type) { return Domain::Master::Model::QuestType{type}; }), model.QuestType);
  Mirror(store.ChapterId, model.ChapterId);
  Mirror(store.QuestId, model.QuestId);
  Mirror(store.TeamId, model.TeamId);
  Mirror(store.IsAuto, model.IsAuto);
  Mirror(store.Lap, model.Lap);
  Mirror(store.LapTime, model.LapTime);
  MirrorDate(store.BattleStartDate, model.BattleStartDate);
  MirrorDate(store.BattleEndDate, model.BattleEndDate);
}

void UserRepository::SubscribeExpBoost() {
  Mirror(stores_.expBoost.BoostGameDate, models_.expBoost.BoostGameDate);
  Mirror(stores_.expBoost.DayBoostOnCount, models_.expBoost.DayBoostOnCount);
  Mirror(stores_.expBoost.BoostCount, models_.expBoost.BoostCount);
}

// Follows additions and resets of the list. The model keeps bare ids, so a row added again with an
// id already there changes nothing.
void UserRepository::SubscribeTutorials() {
  auto& ids = models_.tutorials.TutorialIds;
  stores_.tutorials.DataList().ObserveAdd().Subscribe(lifetime_, [&ids](const auto& added) {
    if (!ids.Contains(added.value.TutorialId)) ids.Add(added.value.TutorialId);
  });
  // A reset of the store empties the model too, so ids from before it do not mix with those added
  // afterwards.
  stores_.tutorials.DataList().ObserveReset().Subscribe(lifetime_, [&ids] { ids.Clear(); });
}

// The wallet outlasts a change of account, so these two also zero what the store no longer lists.

void UserRepository::CopyGachaTickets() {
  auto& wallet = models_.wallet;
  // With tickets {1: 5, 2: 3} in the wallet and just id 1 with amount 4 in the store, this loop
  // sets id 2 to 0 and the next sets id 1 to 4.
  for (const auto& [id, amount] : wallet.GachaTickets().Snapshot()) {
    if (!stores_.gachaTickets.GetData(id)) wallet.SetGachaTicket(id, 0);
  }
  for (const auto& row : stores_.gachaTickets.GetList()) wallet.SetGachaTicket(row->GachaTicketId, row->Amount);
}

// Works in the same two passes as the tickets, so an empty store brings the known points down to
// 0.
void UserRepository::CopyGachaPoints() {
  auto& wallet = models_.wallet;
  for (const auto& [id, point] : wallet.GachaPoints()) {
    if (!stores_.gachaPoints.GetData(id)) wallet.SetGachaPoint(id, 0);
  }
  for (const auto& row : stores_.gachaPoints.GetList()) wallet.SetGachaPoint(row->GachaPointId, row->Point);
}

}  // namespace Vorlan::Data::Repository
