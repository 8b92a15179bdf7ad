/*
 * Declares the battle requests behind one interface, so that battle code runs the same against the
 * game server or against fixed tutorial answers. The server version turns each call into a queued
 * request, choosing its kind by quest type where the kinds differ. The tutorial version runs
 * `succeeded` before the call returns, so a caller must have its own state ready before it calls.
 */
#pragma once

#include "Data/Api/Connector/Connector.h"
#include "Data/Api/PostParameter.h"
#include "Data/Api/Response/BattleResponses.h"

namespace Vorlan::Data::Api::Connector {

/// The battle requests of one quest kind; the container has one under each `QuestType`. A cycle event passes its id as the
/// chapter.
class IBattleApi {
 public:
  using OnResult = Succeeded<Response::WinBattleResultApiResponse>;
  using OnStaminaUsed = Succeeded<Response::UseStaminaItemApiResponse>;

  virtual ~IBattleApi() = default;
  virtual void StartBattle(Lifetime& lifetime, const PostParameter::BattleStart& start, Done succeeded, Failed failed) = 0;
  // The server's answer is taken for cut short if it lacks heroes, rewards or level-up; the
  // tutorial's answer has all three. An error from the server leads Home.
  virtual void WinBattle(Lifetime& lifetime, const PostParameter::WinBattleResult& result, OnResult succeeded, Failed failed) = 0;
  // Also the way to give up a battle: the server returns the stamina, so the request may be sent
  // again after a failure.
  virtual void LoseBattle(Lifetime& lifetime, Done succeeded, Failed failed) = 0;
  virtual void RetryBattle(Lifetime& lifetime, Done succeeded, Failed failed) = 0;
  // Answers in the same form as WinBattle and under the same check for a whole result, but without
  // its offer to send again.
  virtual void SkipBattle(Lifetime& lifetime, const PostParameter::BattleSkip& skip, OnResult succeeded, Failed failed) = 0;
  virtual void UseStaminaItem(Lifetime& lifetime, const PostParameter::UseStaminaItem& use, OnStaminaUsed succeeded,
                              Failed failed) = 0;
  virtual void AutoBattle(Lifetime& lifetime, const PostParameter::AutoBattle& run, Done succeeded, Failed failed) = 0;
  // Unlike WinBattle and SkipBattle, the server's answer is not checked for its parts, so
  // `succeeded` must be ready for missing heroes, rewards or level-up.
  virtual void AutoBattleResult(Lifetime& lifetime, OnResult succeeded, Failed failed) = 0;
};

/// Asks the game server.
class ServerBattleApi final : public IBattleApi, private ConnectorBase {
 public:
  // The connector is kept by reference and must outlive this object. The private base keeps it out
  // of reach of those who hold the battle API.
  ServerBattleApi(IAPIConnector& client, Domain::Master::Model::QuestType questType)
      : ConnectorBase(client), questType_(questType) {}

  void StartBattle(Lifetime& lifetime, const PostParameter::BattleStart& start, Done succeeded, Failed failed) override;
  void WinBattle(Lifetime& lifetime, const PostParameter::WinBattleResult& result, OnResult succeeded, Failed failed) override;
  void LoseBattle(Lifetime& lifetime, Done succeeded, Failed failed) override;
  void RetryBattle(Lifetime& lifetime, Done succeeded, Failed failed) override;
  void SkipBattle(Lifetime& lifetime, const PostParameter::BattleSkip& skip, OnResult succeeded, Failed failed) override;
  void UseStaminaItem(Lifetime& lifetime, const PostParameter::UseStaminaItem& use, OnStaminaUsed succeeded,
                      Failed failed) override;
  void AutoBattle(Lifetime& lifetime, const PostParameter::AutoBattle& run, Done succeeded, Failed failed) override;
  void AutoBattleResult(Lifetime& lifetime, OnResult succeeded, Failed failed) override;

 private:
  // Selects the kind for start, win, lose, retry and skip, and has start and skip send the cycle
  // event's own fields. The stamina item and automatic battle requests ignore it. The type must
  // have a kind for the operation asked, as the lookup takes its value unconditionally.
  Domain::Master::Model::QuestType questType_;
};

namespace Dummy {

/// Serves the introductory tutorial: answers every request with a fixed success, inside the call, and touches no store.
class BattleApi final : public IBattleApi {
 public:
  // As in the methods below, the parameter is ignored and `failed` is never called.
  void StartBattle(Lifetime& lifetime, const PostParameter::BattleStart& start, Done succeeded, Failed failed) override;
  void WinBattle(Lifetime& lifetime, const PostParameter::WinBattleResult& result, OnResult succeeded, Failed failed) override;
  void LoseBattle(Lifetime& lifetime, Done succeeded, Failed failed) override;
  void RetryBattle(Lifetime& lifetime, Done succeeded, Failed failed) override;
  void SkipBattle(Lifetime& lifetime, const PostParameter::BattleSkip& skip, OnResult succeeded, Failed failed) override;
  void UseStaminaItem(Lifetime& lifetime, const PostParameter::UseStaminaItem& use, OnStaminaUsed succeeded,
                      Failed failed) override;
  void AutoBattle(Lifetime& lifetime, const PostParameter::AutoBattle& run, Done succeeded, Failed failed) override;
  void AutoBattleResult(Lifetime& lifetime, OnResult succeeded, Failed failed) override;
};

}  // namespace Dummy
}  // namespace Vorlan::Data::Api::Connector
