#include "App/Context/Context.h"
#include "Presentation/Menu/CycleEventMenu/Presenter/CycleEventMission.h"
#include "Presentation/Menu/CycleEventMenu/Presenter/CycleEventTop.h"
#include "Presentation/Menu/CycleEventMenu/Presenter/Roulette.h"
#include "Presentation/Menu/CycleEventMenu/View/CycleEventMission.h"
#include "Presentation/Menu/CycleEventMenu/View/CycleEventTop.h"
#include "Presentation/Menu/CycleEventMenu/View/Roulette.h"

namespace Vorlan::Installation::Installer {

namespace {

/// The running event's pages inside the quest menu: its top, quests, bingo sheet, roulette and missions. It sits on the event
/// page of the quest menu's template and binds into the quest menu's container, so the event's presenters share the menu's
/// genre and quest-detail views.
class CycleEventInstaller final : public App::Context::Installer {
  void InstallBindings(Container& container) override {
    namespace EventView = Presentation::Menu::CycleEventMenu::View;
    namespace EventPresenter = Presentation::Menu::CycleEventMenu::Presenter;
    using namespace Domain::Menu::CycleEventMenu::UseCase;
    BindView<EventView::CycleEventTop, EventPresenter::ICycleEventTopRenderer, EventPresenter::ICycleEventTopObseavable>(
        container);
    BindView<EventView::EventQuestList, EventPresenter::IEventQuestListRenderer, EventPresenter::IEventQuestListObservable>(
        container);
    BindView<EventView::Bingo, EventPresenter::IBingoRenderer, EventPresenter::IBingoObservable>(container);
    BindView<EventView::Roulette, EventPresenter::IRouletteRenderer, EventPresenter::IRouletteObservable>(container);
    BindView<EventView::CycleEventMission, EventPresenter::ICycleEventMissionRenderer,
             EventPresenter::ICycleEventMissionObservable>(container);
    BindView<EventView::EventMissionList, EventPresenter::ICycleEventMissionListRenderer,
             EventPresenter::ICycleEventMissionListObservable>(container);
    container.BindEach<EventPresenter::CycleEventMission::Views>();
    container.Bind<EventPresenter::CycleEventMission, ICycleEventMissionRenderable>();
    container.Bind<EventPresenter::EventMissionList, EventPresenter::IEventMissionListRenderable>();
    container.BindEach<EventPresenter::CycleEventTop::Views, EventPresenter::CycleEventTop::Shell,
                       EventPresenter::CycleEventTop::Player>();
    container.Bind<EventPresenter::CycleEventTop, ICycleEventMenuTopRenderable>();
    container.BindEach<EventPresenter::EventQuestList, EventPresenter::Roulette, EventPresenter::Bingo>();
  }
};

}  // namespace

VORLAN_COMPONENT(CycleEventInstaller);

}  // namespace Vorlan::Installation::Installer
