/*
 * Declares gmock classes for the modal, quest, cycle event and team services, so that tests can
 * set results and check calls through the real interfaces. A mocked method runs no logic: without
 * an action it returns gmock's default, such as false, 0, null or an empty vector. Callbacks
 * handed to a mocked request are likewise not called until a test's action calls them.
 */
#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "App/Modal/IModalSystem.h"
#include "Domain/Menu/CycleEventMenu/UseCase/CycleEventPorts.h"
#include "Domain/Menu/QuestMenu/UseCase/QuestServices.h"
#include "Domain/Quest/UseCase/IQuestService.h"
#include "Domain/Team/UseCase/TeamPorts.h"

/// Mocks of the services that tests of several layers stand in for. A test says what it is about with `ON_CALL` and
/// `EXPECT_CALL`, in a `NiceMock` where the other calls do not matter.
namespace Vorlan::Testing {

struct MockModalSystem : App::Modal::IModalSystem {
  // With no action set this returns null, so code that uses the opened modal needs an `ON_CALL`
  // that returns one.
  MOCK_METHOD(App::Modal::AbstractModal*, Open, (std::shared_ptr<App::Modal::Parameters>), (override));
  MOCK_METHOD(void, ClosePrevious, (), (override));
  MOCK_METHOD(bool, Any, (), (override));
  // The two `Exists` overloads differ only in their argument, so a bare `_` is ambiguous; a typed
  // matcher such as `An<std::string_view>()` picks one.
  MOCK_METHOD(bool, Exists, (const App::Modal::Parameters&), (const, override));
  MOCK_METHOD(bool, Exists, (std::string_view), (const, override));
  MOCK_METHOD(App::Modal::AbstractModal*, FindModal, (const std::type_info&), (const, override));
};

/// The quests of the player's world, by kind, chapter and number.
struct MockQuestService : Domain::Quest::UseCase::IQuestService {
  using QuestType = Domain::Master::Model::QuestType;
  MOCK_METHOD(Domain::Quest::Model::QuestPtr, GetQuest, (QuestType, int, int), (const, override));
  // Returned by value: gmock can make up a result only for a type with a default constructor, and
  // otherwise a call with no action set fails.
  MOCK_METHOD(Domain::Quest::Model::QuestChapter, GetQuestChapter, (QuestType, int), (const, override));
  MOCK_METHOD(bool, IsClearedQuest, (QuestType, int, int), (const, override));
};

/// The quest menu's requests: the genres, a battle's start and skip, and the automatic battles.
struct MockQuestMenuService : Domain::Menu::QuestMenu::UseCase::IQuestService {
  using QuestType = Domain::Master::Model::QuestType;
  using Sortie = Domain::Menu::QuestMenu::UseCase::Sortie;
  // To answer, an action calls the argument by its position counted from 0:
  // `InvokeArgument<2>(genres)` reaches the `std::function`, since `Lifetime&` is 0 and the
  // lineups are 1.
  MOCK_METHOD(void, RequestGetQuestGenres,
              (Lifetime&, std::vector<Domain::Menu::HomeMenu::Model::EventLineup>,
               std::function<void(const Domain::Quest::Model::QuestGenres&)>, Action),
              (override));
  // The last two parameters have the same type, so only their positions, 2 and 3, tell them apart
  // in an action.
  MOCK_METHOD(void, RequestBattleStart, (Lifetime&, const Sortie&, Action, Action), (override));
  MOCK_METHOD(void, RequestSkipBattle, (Lifetime&, const Sortie&, int, OnResult, Action), (override));
  MOCK_METHOD(void, RequestAutoBattleStart, (Lifetime&, const Sortie&, int, Action, Action), (override));
  MOCK_METHOD(void, RequestAutoBattleResult, (Lifetime&, QuestType, OnResult, Action), (override));
};

struct MockCycleEventService : Domain::Menu::CycleEventMenu::UseCase::ICycleEventService {
  MOCK_METHOD(void, RequestCycleEventData, (Lifetime&, int, OnEvent, Failed), (override));
  MOCK_METHOD(void, RequestRollRoulette, (Lifetime&, int, int, OnRolled, Failed), (override));
  MOCK_METHOD(void, RequestCycleEventMissionData, (Lifetime&, int, OnMissions, Failed), (override));
  // The list of ints arrives by value, so a matcher such as `ElementsAre` can check both its
  // content and its order.
  MOCK_METHOD(void, RequestCycleEventMissionReceive,
              (Lifetime&, Domain::Menu::CycleEventMenu::Model::EventMissionCategory, std::vector<int>, OnReceived, Failed),
              (override));
  MOCK_METHOD(std::vector<Domain::Quest::Model::QuestPtr>, GetCycleEventQuests, (int), (const, override));
  MOCK_METHOD(Domain::Menu::CycleEventMenu::Model::UserEventData, GetUserEventData, (int), (const, override));
  MOCK_METHOD(std::string, GetNoticeDetailUrl, (int), (const, override));
  MOCK_METHOD(int, GetCycleEventQuestPoint, (int, int), (const, override));
};

struct MockTeamService : Domain::Team::UseCase::ITeamService {
  // Answers through its return value rather than a completion, so `Return` is enough here, unlike
  // for `RequestUpdateTeam`.
  MOCK_METHOD(Domain::Team::Model::TeamsPtr, RequestGetTeams, (), (const, override));
  // The team is passed by reference; a test that looks at it after the call should copy it, for
  // instance with `SaveArg<1>`, rather than keep its address.
  MOCK_METHOD(void, RequestUpdateTeam, (Lifetime&, const Domain::Team::Model::Team&, Completion<>, Completion<>), (override));
  MOCK_METHOD(std::vector<Domain::Unit::Model::UnisonUnits>, RequestGetUnisonUnitsList, (const Domain::Team::Model::Team&),
              (const, override));
};

}  // namespace Vorlan::Testing
