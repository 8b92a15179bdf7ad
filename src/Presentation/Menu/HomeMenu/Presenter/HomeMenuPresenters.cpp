/*
 * Turns taps and hero choices on the home menu into service requests, modals and menu transitions,
 * and hands the outcome back to the views. Each constructor subscribes under the presenter's own
 * lifetime_, so the handlers read current state at the time of the tap. The longest path is the
 * auto quest: a tap refreshes the quest data its kind needs, looks the quest up, and then either
 * opens the cancel modal or collects the result. The hero presenter only translates unit ids into
 * picture ids, keeping each hero's place.
 */
#include "Presentation/Menu/HomeMenu/Presenter/HomeMenuPresenters.h"

#include <charconv>

#include "Core/Log.h"
#include "Domain/Common/Model/MessageParameters.h"
#include "Domain/Menu/HomeMenu/Model/HomeParameters.h"
#include "Domain/Menu/QuestMenu/Model/QuestParameters.h"
#include "Presentation/Home/View/Campaign.h"

namespace Vorlan::Presentation::Menu::HomeMenu::Presenter {

using Domain::Master::Model::QuestType;
using Domain::Menu::HomeMenu::Model::HomeBanner;
using Domain::Quest::Model::QuestPtr;

Banners::Banners(View::Banners& view, Domain::AppLinker::UseCase::IAppLinker& links) : view_(view) {
  // The link service is held by reference in the handler alone, so it must outlive this presenter.
  view.OnTappedHomeBanner().Subscribe(lifetime_, [&links](const HomeBanner& banner) { links.Do(banner.AppLinker); });
}

AutoQuestButton::AutoQuestButton(View::AutoQuestButton& view, const App::Time::IGameTime& gameTime, const Services& services,
                                 const Player& player)
    : view_(view), gameTime_(gameTime), services_(services), player_(player) {
  view.OnTapped().Subscribe(lifetime_, [this] { OnTapped(); });
}

void AutoQuestButton::OnTapped() {
  const auto& run = player_.autoQuest;
  // The kind decides which data must be fetched before the look-up: a cycle event needs its own
  // data, a limited quest needs the event genres, and other kinds go on at once.
  const QuestType kind = run.QuestType.Value();
  // The look-up below reads what these refresh; a cycle event's id stands in the chapter's place.
  const auto proceed = [this] {
    // The run is read anew because this may execute in a later callback, when the tap handler's
    // locals are gone.
    const auto& run = player_.autoQuest;
    const QuestPtr quest = services_.quests.GetQuest(run.QuestType.Value(), run.ChapterId.Value(), run.QuestId.Value());
    // Time left above zero means the run is still going; exactly zero already counts as ended, as
    // it does in the view.
    if (run.GetTime(gameTime_.Now()) > TimeSpan()) {
      // A running quest that can't be found stops here, since the cancel modal needs it. An ended
      // one goes on to Collect even when null.
      if (!quest)
        return Log::Warning("The running auto quest {} {} is not on offer.", run.ChapterId.Value(), run.QuestId.Value());
      // The callback redraws the button from the player's current state, as Collect does once a
      // result has arrived.
      services_.cancel.Render(std::make_shared<Domain::Menu::QuestMenu::Model::AutoQuestCancelParameters>(
          quest, lifetime_.Guard([this] { Show(player_.autoQuest); })));
      return;
    }
    Collect(quest);
  };
  if (kind == QuestType::CycleEvent) {
    // The lambda is copied into the request and holds only this, so it can outlast OnTapped. The
    // empty last argument gives no handler for a failure.
    services_.cycleEvents.RequestCycleEventData(lifetime_, run.ChapterId.Value(), [proceed](const auto&) { proceed(); }, {});
  } else if (kind == QuestType::Limited) {
    services_.questMenu.RequestGetQuestGenres(lifetime_, services_.home.GetEventLineups(), [proceed](const auto&) { proceed(); },
                                              {});
  } else {
    proceed();
  }
}

// Gathers the state from before the result, then asks for the result and shows both together. The
// quest may be null: the result is still requested, but no victory screen is shown for it.
void AutoQuestButton::Collect(const QuestPtr& quest) {
  // Experience and stamina are read before the request, so that the victory screen receives the
  // earlier values rather than those after the reward.
  Domain::Home::UseCase::VictoryResult shown{
      .PrevPlayerExp = player_.attribute.TotalExp.Value(),
      .PrevPlayerStamina = player_.attribute.GetNowStamina(),
      .StaminaCost = quest ? quest->Cost : 0,
      .IsExpBoost = player_.expBoost.IsBoostOn(),
      .Quest = quest,
  };
  // If no teams come back, Team keeps its default and the collection goes on.
  if (const auto teams = services_.teams.RequestGetTeams()) shown.Team = teams->FindCurrentTeam();
  if (quest) {
    // The flags follow the order of the missions: cleared, open, cleared becomes 1, 0, 1. They too
    // are taken before the request.
    for (const auto& mission : quest->QuestMissions.Missions) shown.ClearMissions.push_back(mission.IsCleared ? 1 : 0);
  } else {
    // The run has ended all the same, and its result is still the player's.
    Log::Warning("The ended auto quest {} {} is not on offer.", player_.autoQuest.ChapterId.Value(),
                 player_.autoQuest.QuestId.Value());
  }
  // The snapshot is captured by value, since Collect has returned by the time a later answer
  // comes; mutable lets the handler add the battle result to its copy.
  const auto succeeded = [this, shown](const Domain::BattleResult::Model::BattleResultInfo& result) mutable {
    shown.BattleResultInfo = result;
    if (shown.Quest) services_.results.DisplayVictoryResult(shown);
    // The redraw and the analytics event happen with or without a quest; only the victory screen
    // depends on it.
    Show(player_.autoQuest);
    services_.analytics.SendEvent(Domain::Analytics::EventType::LevelAchieved,
                                  {.Level = result.PlayerLevelUp.PlayerLevelUpValue});
  };
  services_.questMenu.RequestAutoBattleResult(lifetime_, player_.autoQuest.QuestType.Value(), succeeded, {});
}

PassButton::PassButton(View::PassButton& view, Domain::Home::UseCase::IMenuTransition& menus, App::Modal::IModalSystem& modals)
    : view_(view) {
  view.OnPassTapped().Subscribe(lifetime_, [this, &menus, &modals] {
    // The flag is read at each tap, so a season that opens or ends after construction needs no new
    // subscription.
    if (isOpenSeasonPass_) return menus.Transition(App::Menu::SeasonPass);
    modals.Open(std::make_shared<Domain::Common::Model::CloseMessageSmallParameters>(
        "シーズンパス", "現在開催中のシーズンパスはありません。\n次回開催までお待ち下さい", "閉じる"));
  });
}

CalenderButton::CalenderButton(View::ICalenderButtonObservable& view, UseCase::ICheckLoginOpenEventCalendar& calendar)
    : calendar_(calendar) {
  view.OnCalenderTapped().Subscribe(lifetime_, [this] { OpenModal(); });
}

CampaignButton::CampaignButton(View::CampaignButton& view, const Services& services) : view_(view), services_(services) {
  view.OnTapped().Subscribe(lifetime_, [this] {
    // The campaigns are requested again at each tap, and the modal opens only from the success
    // handler.
    services_.home.RequestCampaignBanner(
        lifetime_, [this](const Domain::Menu::HomeMenu::Model::Campaigns& campaigns) { Open(campaigns); },
        [] { Log::Info("Failed to RequestCampaignBanner"); });
  });
}

void CampaignButton::Open(const Domain::Menu::HomeMenu::Model::Campaigns& campaigns) {
  using Domain::Menu::HomeMenu::Model::ModalCampaignParameter;
  // The cast gives null when the system returns no modal or one of another type; nothing is
  // subscribed then.
  auto* modal =
      dynamic_cast<Home::View::ModalCampaign*>(services_.modals.Open(std::make_shared<ModalCampaignParameter>(campaigns)));
  if (!modal) return;
  // The subscriptions below belong to the presenter and not to the modal, so they test this handle
  // before they touch the modal.
  const Engine::Handle<Home::View::ModalCampaign> shown(*modal);
  modal->OnClickCampaignBanner().Subscribe(lifetime_, [this, shown](const Domain::Menu::HomeMenu::Model::CampaignBanner& banner) {
    services_.links.Do(banner.AppLinker);
    if (shown) shown->Close();
  });
  modal->OnClickPanelMissionBanner().Subscribe(lifetime_, [this, shown](const Home::View::ModalCampaign::SheetTap& tap) {
    // A locked sheet shows its unlock text beside the tapped banner and leaves the modal open; no
    // mission is requested.
    if (!tap.Sheet.IsUnlock) {
      if (shown && tap.Banner) services_.popups.Show(*tap.Banner, tap.Sheet.UnlockText, App::PopupTextSystem::PopupPlace::Beside);
      return;
    }
    services_.missions.RequestPanelMission(
        lifetime_, tap.Sheet.SheetId,
        [this](const Domain::Menu::HomeMenu::Model::PanelMission& mission) {
          services_.menus.Transition(App::Menu::PanelMission, mission);
        },
        [] { Log::Info("Failed to PanelMission"); });
    // This follows the request call and not its success handler, so the modal closes even if the
    // request fails and no transition comes.
    if (shown) shown->Close();
  });
}

SelectUnits::SelectUnits(View::SelectUnits& view, const Domain::Unit::UseCase::IUnitService& units,
                         Home::View::IGlobalMenuObservable& bar, const Home::Presenter::IUnitChangeObservable& choices)
    : view_(view), units_(units) {
  bar.OnShowComplete().Subscribe(lifetime_, [this] { view_.StartShowAnimation(); });
  const auto idsOf = [](const Domain::Unit::Model::UnitList& units) {
    std::vector<std::int64_t> ids;
    // A null unit becomes 0 instead of being skipped, which keeps the places: units 5, none, 7
    // give 5, 0, 7.
    for (const auto& unit : units) ids.push_back(unit ? unit->Profile().UnitID : 0);
    return ids;
  };
  // Both choices take the same path and differ only in the flag, by which the view decides whether
  // they are meant for it.
  choices.OnChangeHomeUnits().Subscribe(lifetime_, [this, idsOf](const auto& units) { Show(idsOf(units), true); });
  choices.OnChangeProfileUnits().Subscribe(lifetime_, [this, idsOf](const auto& units) { Show(idsOf(units), false); });
}

void SelectUnits::Show(const std::vector<std::int64_t>& unitIds, bool isHome) {
  // All three places start at 0, meaning empty. A zero id, an unknown unit or a bad resource id
  // leaves its place so, and ids beyond the third are ignored.
  std::array<std::int64_t, 3> resourceIds{};
  for (std::size_t k = 0; k < unitIds.size() && k < resourceIds.size(); ++k) {
    if (unitIds[k] == 0) continue;
    const auto unit = units_.RequestGetUserUnit(unitIds[k]);
    if (!unit) continue;
    // A resource id that is no number leaves the place empty.
    const std::string& text = unit->Profile().ResourceId.Value;
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "1020" gives 1020, but "1020a" stops before the end and
    // gives 0, as does a value too large for 64 bits.
    resourceIds[k] = error == std::errc() && end == text.data() + text.size() ? number : 0;
  }
  view_.Show(resourceIds, isHome);
}

}  // namespace Vorlan::Presentation::Menu::HomeMenu::Presenter
