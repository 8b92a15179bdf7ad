#pragma once

#include <functional>
#include <string>

#include "Core/Lifetime.h"
#include "Domain/Api/Model/Reading.h"

namespace Vorlan::Data::Api {
class IAPIConnector;
}

/// One small class for each feature, whose operations each queue one request. Any callback may be empty, and none runs once its
/// lifetime has ended. `IAPIConnector` tells when a request is dropped without a callback.
namespace Vorlan::Data::Api::Connector {

using Done = std::function<void()>;
using Failed = std::function<void()>;
using Domain::Api::Model::Reading;

/// Receives the answer, whose `Result` may be absent.
template <class Answer>
using Succeeded = std::function<void(const Answer&)>;

class ConnectorBase {
 public:
  explicit ConnectorBase(IAPIConnector& client) : client_(client) {}

 protected:
  IAPIConnector& client_;
};

}  // namespace Vorlan::Data::Api::Connector
