/*
 * Looks up quests, chapters and genres and starts, skips or collects battles for two interfaces
 * that share one implementation. Lookups go to the translation object and requests to the
 * repositories, on the lifetime that the caller supplies. Wherever a quest, chapter or genre list
 * is built, the current useful passes go along as an argument. The service keeps no state beyond
 * its references, so the objects behind them must outlive it.
 */
#pragma once

#include "Data/Repository/Quest/BattleRepository.h"
#include "Data/Repository/Quest/CycleEventRepository.h"
#include "Data/Repository/Quest/QuestRepository.h"
#include "Domain/Quest/UseCase/IQuestService.h"

namespace Vorlan::Service::Quest {

/// Serves both quest ports. Every quest that it builds counts the useful passes of that moment.
class QuestService final : public Domain::Quest::UseCase::IQuestService, public Domain::Menu::QuestMenu::UseCase::IQuestService {
 public:
  using QuestType = Domain::Master::Model::QuestType;
  using Sortie = Domain::Menu::QuestMenu::UseCase::Sortie;

  QuestService(const Data::Translation::Quest& quests, Data::Repository::QuestRepository& lineups,
               Data::Repository::BattleRepository& battles, const Domain::UsefulPass::Model::IUsefulPassList& passes)
      : quests_(quests), lineups_(lineups), battles_(battles), passes_(passes) {}

  [[nodiscard]] Domain::Quest::Model::QuestPtr GetQuest(QuestType questType, int chapterId, int questId) const override {
    return quests_.GetQuest(questType, chapterId, questId, Passes());
  }

  [[nodiscard]] Domain::Quest::Model::QuestChapter GetQuestChapter(QuestType questType, int chapterId) const override {
    return quests_.GetQuestChapter(questType, chapterId, Passes());
  }

  // Takes no passes, unlike the two lookups above, as only the type and the ids are handed on.
  [[nodiscard]] bool IsClearedQuest(QuestType questType, int chapterId, int questId) const override {
    return quests_.IsClearedQuest(questType, chapterId, questId);
  }

  // The passes are gathered when the request is made, before its answer arrives, so a change to
  // the pass list in between is not picked up by a second call to Passes.
  void RequestGetQuestGenres(Lifetime& lifetime, std::vector<Domain::Menu::HomeMenu::Model::EventLineup> eventLineups,
                             std::function<void(const Domain::Quest::Model::QuestGenres&)> succeeded, Action failed) override {
    lineups_.RequestGetQuestGenres(lifetime, std::move(eventLineups), Passes(), std::move(succeeded), std::move(failed));
  }

  void RequestBattleStart(Lifetime& lifetime, const Sortie& sortie, Action succeeded, Action failed) override {
    battles_.RequestBattleStart(lifetime, sortie, std::move(succeeded), std::move(failed));
  }

  // A skip delivers its result through the success callback of this same call, so no separate
  // request collects it.
  void RequestSkipBattle(Lifetime& lifetime, const Sortie& sortie, int laps, OnResult succeeded, Action failed) override {
    battles_.RequestSkipBattle(lifetime, sortie, laps, std::move(succeeded), std::move(failed));
  }

  // Success here reports only the start and carries no result; that comes from
  // RequestAutoBattleResult. Note the different name of the repository method.
  void RequestAutoBattleStart(Lifetime& lifetime, const Sortie& sortie, int laps, Action succeeded, Action failed) override {
    battles_.RequestAutoBattle(lifetime, sortie, laps, std::move(succeeded), std::move(failed));
  }

  // Second half of an auto battle. It identifies the battle by quest type alone, with no sortie or
  // lap count.
  void RequestAutoBattleResult(Lifetime& lifetime, QuestType questType, OnResult succeeded, Action failed) override {
    battles_.RequestAutoBattleResult(lifetime, questType, std::move(succeeded), std::move(failed));
  }

 private:
  // Builds a new value on every call. Keeping one in a field would freeze the passes at the time
  // it was made, and quests built later would miss any change to the list.
  [[nodiscard]] Data::Translation::UsefulPassQuest Passes() const {
    return Data::Translation::UsefulPassQuest(passes_.GetUsefulPassList());
  }

  // Const, as the translation object only answers lookups here, whereas the two repositories below
  // are non-const because requests are made through them.
  const Data::Translation::Quest& quests_;
  Data::Repository::QuestRepository& lineups_;
  Data::Repository::BattleRepository& battles_;
  const Domain::UsefulPass::Model::IUsefulPassList& passes_;
};

/// These two would only pass each call on, so the repositories serve their ports themselves.
using CycleEventService = Data::Repository::CycleEventRepository;
using ScenarioBookService = Data::Repository::ScenarioBookRepository;

}  // namespace Vorlan::Service::Quest
