#pragma once

#include <optional>
#include <string>

#include "App/Time/IGameTime.h"
#include "Core/Callback.h"
#include "Installation/Installer/Data/MenuDataInstaller.h"
#include "Installation/Installer/Data/QuestDataInstaller.h"
#include "Support/Logs/Logs.h"
#include "Support/Server/PlayerFixture.h"

namespace Vorlan::Testing {

/// A `PlayerFixture` with the services of quests, home, gacha, shops and passes. For tests/Installation.
class MenuDataFixture : public PlayerFixture {
 protected:
  MenuDataFixture() {
    Installation::Installer::InstallQuestData(*container_);
    Installation::Installer::InstallMenuData(*container_);
    container_->Start();
  }

  /// Runs a request whose last two arguments are its callbacks. None when it failed; answering neither way fails the test.
  template <class Service, class Result, class... Parameters, class... Arguments>
  std::optional<Result> Ask(void (Service::*request)(Lifetime&, Parameters...), std::type_identity<Result>,
                            Arguments&&... arguments) {
    std::optional<Result> result;
    int answers = 0;
    (Get<Service>().*request)(
        lifetime_, std::forward<Arguments>(arguments)..., [&](const Result& answer) { result = answer, ++answers; },
        [&] { ++answers; });
    Settle();
    EXPECT_EQ(answers, 1);
    return result;
  }

  /// The game clock's date so far ahead, as the server writes it.
  std::string In(TimeSpan span) { return (Get<App::Time::IGameTime>().Now() + span).ToString(); }
};

/// Names what `Ask` is answered with.
template <class Result>
constexpr std::type_identity<Result> For{};

}  // namespace Vorlan::Testing
