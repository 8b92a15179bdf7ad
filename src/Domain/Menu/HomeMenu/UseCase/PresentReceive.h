#pragma once

#include <memory>
#include <string>

#include "Domain/Common/UseCase/CommonModals.h"
#include "Domain/Menu/HomeMenu/UseCase/PresentPorts.h"

namespace Vorlan::Domain::Menu::HomeMenu::UseCase {

/// Receives presents from the open box, tells the player what came of it and shows the page that the server returns. The box's
/// presenter owns it.
class PresentReceive : public Subscriber {
 public:
  using Box = std::shared_ptr<Model::ModalPresentBoxParameters>;

  PresentReceive(IModalPresentBoxRenderable& box, Common::UseCase::IModalAcquireRewardRenderable& rewards,
                 Common::UseCase::ICloseMessageRenderable& messages, IPresentService& service)
      : box_(box), rewards_(rewards), messages_(messages), service_(service) {}

  void Do(const Box& box, int presentId);
  /// Every entry of the page on show.
  void DoAll(const Box& box);

 private:
  void ShowRewards(const Model::Presents& page, bool isOver);
  void Tell(std::string message);
  /// After a receipt whose answer names no page: tells the player that it was made, and reads the page again.
  void ShowAgain(const Box& box);
  void ShowPage(const Box& box, const Model::Presents& page);

  IModalPresentBoxRenderable& box_;
  Common::UseCase::IModalAcquireRewardRenderable& rewards_;
  Common::UseCase::ICloseMessageRenderable& messages_;
  IPresentService& service_;
};

}  // namespace Vorlan::Domain::Menu::HomeMenu::UseCase
