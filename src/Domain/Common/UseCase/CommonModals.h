#pragma once

#include "Domain/Common/Model/MessageParameters.h"
#include "Domain/Common/Model/ModalAcquireRewardParameters.h"

/// The ports of the modals that every screen uses. The project container binds them all.
namespace Vorlan::Domain::Common::UseCase {

using ICloseMessageRenderable = App::Modal::IRenderable<Model::CloseMessageParameters>;
using ICloseMessageSmallRenderable = App::Modal::IRenderable<Model::CloseMessageSmallParameters>;
using IConfirmMessageRenderable = App::Modal::IRenderable<Model::ConfirmMessageParameters>;
using IModalAcquireRewardRenderable = App::Modal::IRenderable<Model::ModalAcquireRewardParameters>;

}  // namespace Vorlan::Domain::Common::UseCase
