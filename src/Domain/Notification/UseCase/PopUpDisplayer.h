#pragma once

#include "App/Modal/IModalSystem.h"
#include "App/SceneManager/ISceneSystem.h"
#include "Core/FrameLoop.h"
#include "Domain/Gadget/UseCase/GadgetDisplayers.h"
#include "Domain/Notification/UseCase/PopUpQueues.h"
#include "Domain/Unit/Model/UnitParameters.h"
#include "Domain/Unit/UseCase/UnitPorts.h"
#include "Domain/User/Model/Wallet.h"

namespace Vorlan::Domain::Notification::UseCase {

/// Queues the units obtained, the awakenings and the conversions that the server announces, and shows their pop-ups one at a
/// time. A kind waits until the queues before it are empty. The project container owns it.
class PopUpDisplayer final : public IUnitNewGetNotificationTutorial, public Subscriber {
 public:
  /// What opens each pop-up.
  struct Screens {
    Screens(App::Modal::IRenderable<Unit::Model::ModalUnitAcquireCloseUpParameters>& newUnit,
            App::Modal::IRenderable<Unit::Model::ModalUnitAwakingLevelUpParameters>& awaking,
            App::Modal::IRenderable<Unit::Model::ModalUnitAwakingLevelUpCloseUpParameters>& awakingCloseUp,
            App::Modal::IRenderable<Unit::Model::ModalConversionAwakingStoneParameters>& stoneConversion,
            Gadget::UseCase::IGadgetAwakingLevelUpDisplayer& gadgetAwaking,
            Gadget::UseCase::IGadgetConversionDisplayer& gadgetConversion)
        : NewUnit(newUnit),
          Awaking(awaking),
          AwakingCloseUp(awakingCloseUp),
          StoneConversion(stoneConversion),
          GadgetAwaking(gadgetAwaking),
          GadgetConversion(gadgetConversion) {}

    App::Modal::Displayer<Unit::Model::ModalUnitAcquireCloseUpParameters> NewUnit;
    App::Modal::Displayer<Unit::Model::ModalUnitAwakingLevelUpParameters> Awaking;
    App::Modal::Displayer<Unit::Model::ModalUnitAwakingLevelUpCloseUpParameters> AwakingCloseUp;
    App::Modal::Displayer<Unit::Model::ModalConversionAwakingStoneParameters> StoneConversion;
    /// The game's own, which any screen may also ask for.
    Gadget::UseCase::GadgetAwakingLevelUpDisplayer& GadgetAwaking;
    Gadget::UseCase::GadgetConversionDisplayer& GadgetConversion;
  };

  PopUpDisplayer(Screens& screens, Unit::UseCase::ILocalDataService& announced, const App::Modal::IModalSystem& modals,
                 const User::Model::Wallet& wallet, IUnitNewGetNotificationDisplayer& newUnits,
                 IUnitAwakingLevelUpNotificationDisplayer& unitAwakings, IUnitConvertAwakingStoneDisplayer& stoneConversions,
                 IGadgetAwakingLevelUpNotificationDisplayer& gadgetAwakings,
                 IGadgetConversionNotificationDisplayer& gadgetConversions, const FrameLoop& loop);

  /// Switches all the queues.
  void SetIsActive(bool isActive);
  void AddNewUnitId(std::int64_t newUnitId) override;

 private:
  void TakeAnnounced();
  /// Starts the queue's first pop-up if it may, and tells whether it has one.
  template <class Item>
  bool Serve(PopUpQueue<Item>& queue);
  Routine Show(Unit::Model::NewUnit item);
  Routine Show(Unit::Model::UnitAwakingLevelUp item);
  Routine Show(Unit::Model::UnitAwakingConvertItem item);
  Routine Show(Gadget::Model::GadgetLevelUp item);
  Routine Show(Gadget::Model::ConvertGadget item);
  /// Ends when the modal has closed, was cleared away or never opened, and tells whether it closed.
  Task<bool> UntilGone(std::shared_ptr<App::Modal::ClosableParameters> parameters);

  Screens& screens_;
  Unit::UseCase::ILocalDataService& announced_;
  const App::Modal::IModalSystem& modals_;
  const User::Model::Wallet& wallet_;
  IUnitNewGetNotificationDisplayer& newUnits_;
  IUnitAwakingLevelUpNotificationDisplayer& unitAwakings_;
  IUnitConvertAwakingStoneDisplayer& stoneConversions_;
  IGadgetAwakingLevelUpNotificationDisplayer& gadgetAwakings_;
  IGadgetConversionNotificationDisplayer& gadgetConversions_;
  const FrameLoop& loop_;
  Subscription showing_;
};

/// Allows the pop-ups in the home scene and in battles only.
class NotificationActiveChanger final : public Subscriber {
 public:
  NotificationActiveChanger(App::SceneManager::ISceneSystemObservable& scenes, PopUpDisplayer& popUps);
};

}  // namespace Vorlan::Domain::Notification::UseCase
