/*
 * Declares the presenters that stand between the reinforcement menu's views and its use cases.
 * Those that implement a Renderable interface are called by the domain to draw, and the rest only
 * subscribe to taps in their constructors. Control runs from the list to the unit screen, from
 * there to the tabs, and from a tab's button through a ConfirmOpener to the level-up use case. The
 * presenters share the level-up models through references, so what the unit screen loads is what
 * the tabs and buttons read, provided that they are built on the same model objects.
 */
#pragma once

#include <type_traits>

#include "App/Modal/IModalSystem.h"
#include "App/PopupTextSystem/IPopupTextSystem.h"
#include "Domain/Menu/UnitReinforceMenu/UseCase/Reinforce.h"
#include "Domain/Menu/UnitReinforceMenu/UseCase/UnitReinforceMenu.h"
#include "Domain/Quest/UseCase/IQuestService.h"
#include "Domain/Unit/UseCase/UnitDisplayers.h"
#include "Domain/User/Model/UserCollections.h"
#include "Domain/User/Model/Wallet.h"
#include "Presentation/Menu/UnitReinforceMenu/View/ClassLevelUp.h"
#include "Presentation/Menu/UnitReinforceMenu/View/ReinforceConfirms.h"
#include "Presentation/Menu/UnitReinforceMenu/View/SkillLevelUp.h"
#include "Presentation/Menu/UnitReinforceMenu/View/UnitDetail.h"
#include "Presentation/Menu/UnitReinforceMenu/View/UnitLevelUp.h"
#include "Presentation/Menu/UnitReinforceMenu/View/UnitReinforce.h"
#include "Presentation/Menu/UnitReinforceMenu/View/UnitSelect.h"
#include "Presentation/Unit/View/UnitList.h"

/// The presenters of the reinforcement menu: the list, the screen with its tabs, and the confirmations they open.
namespace Vorlan::Presentation::Menu::UnitReinforceMenu::Presenter {

namespace Model = Domain::Menu::UnitReinforceMenu::Model;
namespace UseCase = Domain::Menu::UnitReinforceMenu::UseCase;
using Domain::Unit::Model::UnitPtr;

/// The list of the player's units, sorted again at each key or order that the player chooses.
class UnitSelect final : public UseCase::IUnitSelectRenderable, public Domain::Unit::UseCase::ISortButton, public Subscriber {
 public:
  // Subscribes at once, so the list reacts to taps from construction on, but it shows no units
  // until SetUnits is called.
  UnitSelect(const UseCase::IUnitReinforceService& service, UseCase::IUnitReinforceRenderable& screen,
             View::IUnitSelectRenderer& view, const View::IUnitSelectObservable& taps, Unit::View::ISortRenderer& sortButtons,
             const Unit::View::ISortObservable& sortTaps, Domain::User::Model::IUserUnits& seen,
             Domain::Unit::Model::IUnitSort& sort);

  void Show() override { view_.Show(); }
  void Hide() override { view_.Hide(); }
  // Draws the units in the order given, without sorting them, and registers each unit's id with
  // the user's units.
  void SetUnits(const Model::UnitList& units) override;
  // Changes only the buttons, which are set to the key and order that the sort holds now; the sort
  // and the list stay as they are.
  void ResetSort() override { sortButtons_.Initialize(sort_.SortType(), sort_.OrderType()); }

 private:
  View::IUnitSelectRenderer& view_;
  Unit::View::ISortRenderer& sortButtons_;
  Domain::User::Model::IUserUnits& seen_;
  Domain::Unit::Model::IUnitSort& sort_;
};

/// The screen of one unit: it loads every tab's model, and keeps the tabs that a quest opens locked until then.
class UnitReinforce final : public UseCase::IUnitReinforceRenderable, public Subscriber {
 public:
  // The quests that open the skill and class tabs, as type, chapter and quest. Show hands them to
  // the lock check. UnitReinforce::TellLock writes the same values out for its popup, so change
  // both together.
  static constexpr Domain::Master::Model::QuestType SkillQuestType = Domain::Master::Model::QuestType::SkillLevelItem;
  static constexpr int SkillChapterId = 1;
  static constexpr int SkillQuestId = 1;
  static constexpr Domain::Master::Model::QuestType ClassQuestType = Domain::Master::Model::QuestType::ClassLevelItem;
  static constexpr int ClassChapterId = 1;
  static constexpr int ClassQuestId = 1;

  UnitReinforce(const UseCase::IUnitReinforceService& service, Model::IUnitLevelUp& levelUp, Model::ISkillLevelUp& skillLevelUp,
                Model::IClassLevelUp& classLevelUp, View::IUnitReinforceRenderer& view, View::IUnitDetailRenderer& detail,
                UseCase::IClassLevelUpRenderable& classTab, View::IUnitReinforceTabGroup& tabs,
                const View::IUnitReinforceTabGroupObservable& tabTaps, const View::IUnitReinforceObservable& taps,
                UseCase::ICheckTabLock& checkLock, UseCase::ICheckViewdTabUnlock& checkViewed,
                App::PopupTextSystem::IPopupTextSystem& popups, const Domain::Quest::UseCase::IQuestService& quests,
                Domain::Unit::UseCase::IUnitVisualDisplayer& visual);

  // Opens the screen on its first page with fresh models and locks. The unit must not be null, as
  // its profile is read straight away.
  void Show(const UnitPtr& unit) override;
  void Hide() override { view_.Hide(); }
  // Reloads the models for a unit that is already on screen, for example the same unit after a
  // level-up. Null is not accepted here either.
  void UpdateUnit(const UnitPtr& unit) override;

 private:
  // Closes or opens one tab by the given quest condition, and treats an open tab differently by
  // whether it has been viewed.
  void SetTabLock(Model::UnitReinforceTab tab, Domain::Master::Model::QuestType questType, int chapterId, int questId);
  // Names the quest to clear in a popup. Only the skill and class tabs can be locked by a quest;
  // another index is logged as an error.
  void TellLock(int index);

  const UseCase::IUnitReinforceService& service_;
  Model::IUnitLevelUp& levelUp_;
  Model::ISkillLevelUp& skillLevelUp_;
  Model::IClassLevelUp& classLevelUp_;
  View::IUnitReinforceRenderer& view_;
  View::IUnitDetailRenderer& detail_;
  UseCase::IClassLevelUpRenderable& classTab_;
  View::IUnitReinforceTabGroup& tabs_;
  UseCase::ICheckTabLock& checkLock_;
  UseCase::ICheckViewdTabUnlock& checkViewed_;
  App::PopupTextSystem::IPopupTextSystem& popups_;
  const Domain::Quest::UseCase::IQuestService& quests_;
  UnitPtr unit_;
};

/// The level-up tab.
class UnitLevelUp final : public UseCase::IUnitLevelUpRenderable {
 public:
  // Hands the model to the view at construction, so the view has it before the first UpdateView.
  UnitLevelUp(View::IUnitLevelUpRenderer& view, Model::IUnitLevelUp& model);

  void UpdateView() override;
  // Plays the level-up on the model passed in, not on the one held here, and passes isLevelUp
  // through unchanged.
  void LevelUp(const Model::IUnitLevelUp& model, bool isLevelUp, Completion<> onFinish) override;

 private:
  View::IUnitLevelUpRenderer& view_;
  Model::IUnitLevelUp& model_;
};

/// The level-up tab's actions: the confirmation, reset, auto choice and the note at the level cap.
class UnitLevelUpButton final : public Subscriber {
 public:
  // Keeps no fields: the collaborators live on in the subscriptions' captures as references.
  UnitLevelUpButton(const Model::IUnitLevelUp& model, const View::IUnitLevelUpButtonObservable& view,
                    UseCase::IUnitLevelUp& levelUp, UseCase::IUnitLevelUpItemSelectReset& reset,
                    UseCase::IUnitLevelUpItemAutoSelect& autoSelect, App::PopupTextSystem::IPopupTextSystem& popups,
                    View::IUnitReinforceRenderer& screen, UseCase::IModalUnitLevelUpConfirmRenderable& confirm);
};

/// The plus, minus and max buttons of the level-up tab's experience items.
class UnitLevelUpItemButtons final : public Subscriber {
 public:
  // Passes the tapped item's id on; the use cases change the amounts, and nothing is redrawn from
  // here.
  UnitLevelUpItemButtons(const View::IUnitLevelUpItemButtonsObservable& view, UseCase::IUnitLevelUpItemAdd& add,
                         UseCase::IUnitLevelUpItemRemove& remove, UseCase::IUnitLevelUpItemMax& max);
};

/// The skill tab: the chosen skill survives the reload after a level-up.
class SkillLevelUp final : public UseCase::ISkillLevelUpRenderable, public Subscriber {
 public:
  SkillLevelUp(View::ISkillLevelUpRenderer& view, const View::ISkillLevelUpObservable& asks, Model::ISkillLevelUp& model,
               const View::ISkillLevelUpTabGroupObservable& tabs, Domain::Unit::UseCase::IUnitSkillInfoDisplayer& skillInfo);

  // Applies the remembered skill index to the model and the view, so it must follow a reload of
  // the unit, which resets the model's index.
  void UpdateView() override;
  void LevelUp(Completion<> onFinish) override;

 private:
  View::ISkillLevelUpRenderer& view_;
  Model::ISkillLevelUp& model_;
  // The player's choice, counted from 0 and changed only by a tab tap. It lives here because the
  // model's own index is overwritten at each reload.
  int currentIndex_ = 0;
};

/// The skill tab's button, which fills the menu's one confirmation and opens it.
class SkillLevelUpButton final : public Subscriber {
 public:
  SkillLevelUpButton(const View::ISkillLevelUpButtonObservable& view, const Model::ISkillLevelUp& model,
                     UseCase::ISkillLevelUp& levelUp, const UseCase::IUnitReinforceService& service,
                     const Domain::User::Model::Wallet& wallet, Model::IModalSkillLevelUpConfirmParameters& confirmation,
                     UseCase::IModalSkillLevelUpConfirmRenderable& confirm);

 private:
  // Does nothing without a unit, a chosen skill or a next level, so a confirmation that opens has
  // both the present and the next skill to show.
  void Confirm();

  const Model::ISkillLevelUp& model_;
  const UseCase::IUnitReinforceService& service_;
  const Domain::User::Model::Wallet& wallet_;
  // One object for the presenter's lifetime, refilled at each tap and answered through the single
  // subscription made in the constructor.
  Model::IModalSkillLevelUpConfirmParameters& confirmation_;
  UseCase::IModalSkillLevelUpConfirmRenderable& confirm_;
};

/// The class tab.
class ClassLevelUp final : public UseCase::IClassLevelUpRenderable, public Subscriber {
 public:
  ClassLevelUp(View::IClassLevelUpRenderer& view, const View::IClassLevelUpObservable& asks, Model::IClassLevelUp& model,
               const UseCase::IUnitReinforceService& service, Domain::Unit::UseCase::IUnitClassInfoDisplayer& classInfo);

  // Must come after the class table has been loaded into the model, because it redraws
  // immediately. The unit must not be null.
  void SetUnit(const UnitPtr& unit) override;
  // Shows the present class features, then either the next level's materials or the max view. Does
  // nothing before the first SetUnit.
  void UpdateView() override;
  void LevelUp(Completion<> onFinish) override;

 private:
  View::IClassLevelUpRenderer& view_;
  Model::IClassLevelUp& model_;
  const UseCase::IUnitReinforceService& service_;
  // Kept so that UpdateView can redraw without being handed the unit again; null until SetUnit.
  UnitPtr unit_;
};

/// The class tab's button: a new confirmation for each tap.
class ClassLevelUpButton final : public Subscriber {
 public:
  ClassLevelUpButton(const View::IClassLevelUpButtonObservable& view, const Model::IClassLevelUp& model,
                     UseCase::IClassLevelUp& levelUp, const UseCase::IUnitReinforceService& service,
                     const Domain::User::Model::Wallet& wallet, UseCase::IModalClassLevelUpConfirmRenderable& confirm);

 private:
  // Returns without a confirmation when there is no unit or no next class level.
  void Confirm();

  const Model::IClassLevelUp& model_;
  UseCase::IClassLevelUp& levelUp_;
  const UseCase::IUnitReinforceService& service_;
  const Domain::User::Model::Wallet& wallet_;
  UseCase::IModalClassLevelUpConfirmRenderable& confirm_;
};

/// The detail tab's pages, and the awakening of each level that its button opens.
class UnitDetail final : public Subscriber {
 public:
  UnitDetail(View::IUnitDetailRenderer& view, const View::IUnitDetailObservable& asks,
             const View::IUnitDetailTabGroupObservable& tabs, const View::IUnitDetailStatusObservable& status,
             Domain::Unit::UseCase::IUnitArousalInfoDisplayer& arousal, Domain::Unit::UseCase::IUnitClassInfoDisplayer& classInfo,
             Domain::Unit::UseCase::IUnitSkillInfoDisplayer& skillInfo);
};

/// Passes the detail tab's taps on a unison or a video link on to the domain, which opens the unison's units or the page.
class UnisonInfoObservable final : public UseCase::IUnisonInfoObservable {
 public:
  explicit UnisonInfoObservable(const View::IUnitDetailRenderer& view) : view_(view) {}

  // Hands out the view's own streams and subscribes to nothing itself, so a subscriber here
  // listens to the view directly and the view has to outlive this object.
  [[nodiscard]] Stream<Domain::Unit::Model::UnisonPtr> OnUnisonInfo() const override { return view_.OnUnisonInfo(); }
  [[nodiscard]] Stream<std::string> OnVideoLinkTap() const override { return view_.OnVideoLinkTap(); }

 private:
  const View::IUnitDetailRenderer& view_;
};

/// Opens a confirmation and passes its answer on through the parameters, while the modal lasts. A confirmation without a
/// renderer of its own hands its answer to the parameters itself.
template <class Parameters, class Renderer = void>
class ConfirmOpener final : public App::Modal::IRenderable<Parameters> {
 public:
  explicit ConfirmOpener(App::Modal::IModalSystem& modals) : modals_(modals) {}

  void Render(std::shared_ptr<Parameters> parameters) override {
    // The modal is chosen by the type of the parameters. Without a modal nothing is subscribed,
    // and the parameters get no answer.
    auto* modal = modals_.Open(parameters);
    if (!modal) return;
    // Has to be decided at compile time: with Renderer as void, the calls on view below would not
    // compile.
    if constexpr (!std::is_void_v<Renderer>) {
      // The modal system returns a general modal, so the cast finds out whether it offers the
      // Renderer interface; one that doesn't is left without subscriptions.
      auto* view = dynamic_cast<Renderer*>(modal);
      if (!view) return;
      // The lambda holds the shared_ptr, so the parameters live as long as the subscription, and
      // that is tied to the modal. A caller may therefore drop its own pointer right after Render.
      view->OnReinforce().Subscribe(modal->GetLifetime(), [parameters] { parameters->Reinforce(); });
      view->OnClosed().Subscribe(modal->GetLifetime(), [parameters] { parameters->Close(); });
    } else {
      // Only the closing is passed on here, since the modal reports the reinforce answer to the
      // parameters directly.
      modal->OnClosed().Subscribe(modal->GetLifetime(), [parameters] { parameters->Close(); });
    }
  }

 private:
  App::Modal::IModalSystem& modals_;
};

using ModalUnitLevelUpConfirm = ConfirmOpener<Model::ModalUnitLevelUpConfirmParameters>;
using ModalSkillLevelUpConfirm =
    ConfirmOpener<Model::ModalSkillLevelUpConfirmParameters, View::IModalSkillLevelUpConfirmRenderer>;
using ModalClassLevelUpConfirm =
    ConfirmOpener<Model::ModalClassLevelUpConfirmParameters, View::IModalClassLevelUpConfirmRenderer>;

}  // namespace Vorlan::Presentation::Menu::UnitReinforceMenu::Presenter
