// Starting the game against a sandbox, and playing tricks with that.

#include "Config/Global.h"
#include "Core/Text.h"
#include "Driver/Command.h"
#include "Driver/Session.h"
#include "Installation/Game.h"
#include "sandbox/Host/Server.h"

namespace Vorlan::Driver {
namespace {

using Sandbox::Fault;
using SharedServer = std::optional<Sandbox::Server>;

/// The device's wall clock: the system's, until a flow sets it, as a player may set a phone's; from there it runs on.
class DeviceClock final : public IClock {
 public:
  // The shift is added at the moment of reading, so a clock that was set once keeps the system's
  // pace, and local and UTC time move by the same amount.
  [[nodiscard]] DateTime Now() const override { return system_.Now() + shift_; }
  [[nodiscard]] DateTime UtcNow() const override { return system_.UtcNow() + shift_; }
  // Measures from the system's time, not from the clock's own, so a second call replaces the first
  // shift. With the system at 10:00, setting 12:00 stores two hours, and a read five minutes later
  // gives 12:05.
  void Set(DateTime now) { shift_ = now - system_.Now(); }

 private:
  SystemClock system_;
  TimeSpan shift_ = TimeSpan::FromSeconds(0);
};

// Keeps the parsed settings beside the game. Members are built in the order of their declaration,
// so the settings are parsed before the game is made, and they go after it.
struct ConfiguredGame {
  // The project's own binding of IClock is taken out first, so that the device's clock stands in
  // its place. The clock is held by reference and must outlive the game, which it does as part of
  // the session's shared state.
  ConfiguredGame(const Sandbox::Server& server, std::uint64_t seed, std::string_view firstScene, DeviceClock& clock)
      : settings(Config::Settings::Parse(server.Settings())), game(firstScene, [&clock](Container& project) {
          project.Unbind<IClock>();
          project.BindInstance<IClock>(clock);
        }) {
    // Assigns through the resolved reference, so the generator that the project holds is replaced
    // in place. It can run only here, once the game and its project exist.
    game.Project().Resolve<SeededRandom>() = SeededRandom(seed);
  }

  Config::Global settings;
  Installation::Game game;
};

/// What `word` stands for among the `choices`.
template <class T>
T Choose(std::string_view word, const OrderedMap<std::string, T>& choices) {
  const T* choice = choices.Find(word);
  // Lists the valid words, so a typing error in a flow explains itself. The dereference below
  // relies on Fail not returning.
  if (!choice) Fail("\"{}\" is none of {}", word, Text::Join(choices.Keys(), ", "));
  return *choice;
}

// Takes whole numbers from 1 upwards: "0" and "-2" fail just as a word does.
int ToCount(std::string_view word) {
  const auto count = Text::ParseNumber<int>(word);
  if (!count || *count < 1) Fail("\"{}\" is no count", word);
  return *count;
}

// Shared makes an empty optional on its first use, so a command that comes before start is told so
// here instead of reading through the empty optional.
Sandbox::Server& ServerOf(Session& session) {
  SharedServer& server = session.Shared<SharedServer>();
  if (!server) Fail("there is no server before start");
  return *server;
}

// Puts the server into the session's shared state and hands the session a launcher that builds the
// game against it. A restart runs that launcher again on the same server, so the account lives on
// while the game is new.
void StartGame(Session& session, const Arguments& arguments) {
  using Sandbox::Start;
  SharedServer& server = session.Shared<SharedServer>();
  // A second emplace would destroy the server that the running game still talks to.
  if (server) Fail("a flow starts once; restart keeps the account");
  const std::uint64_t seed = session.GetOptions().seed;
  // The server begins at a fixed moment, whatever the system's time is, while the device's clock
  // follows the system until it is set. The seed is the one that the launcher also gives the game.
  server.emplace(Sandbox::Options{.start = Choose<Start>(arguments[0], {{"new", Start::New},
                                                                        {"cadet", Start::Cadet},
                                                                        {"apprentice", Start::Apprentice},
                                                                        {"rookie", Start::Rookie},
                                                                        {"graduate", Start::Graduate},
                                                                        {"veteran", Start::Veteran}}),
                                  .seed = seed,
                                  .time = DateTime(2030, 4, 1, 12)});
  // Must come before Launch, which hands the watcher to the new robot; set afterwards, it would
  // take effect from the next launch.
  session.WatchServer([&server] { return server->IsAnswering(); });
  // The launcher outlives this command, so it keeps the scene as its own string. The server and
  // the clock are references into the session's shared state, which is cleared after the game has
  // stopped.
  session.Launch(
      [&server, seed, scene = arguments.size() > 1 ? arguments[1] : std::string("Boot"), &clock = session.Shared<DeviceClock>()] {
        return std::make_shared<ConfiguredGame>(*server, seed, scene, clock);
      });
}

// A date and its time arrive as two arguments and are joined with a space for parsing. No server
// is needed: set before start, the clock is already shifted when the game first reads it.
void SetClock(Session& session, const Arguments& arguments) {
  const std::string date = arguments.size() > 1 ? arguments[0] + " " + arguments[1] : arguments[0];
  const auto now = DateTime::TryParse(date);
  if (!now) Fail("\"{}\" is no date", date);
  session.Shared<DeviceClock>().Set(*now);
}

/// A span such as 90s, 5m, 2h or 1d.
TimeSpan ToSpan(std::string_view span) {
  // The unit begins at the first character that is no digit. For "90" the search finds none, and
  // min turns that into the length, so the unit is empty and Choose reports it, where substr would
  // throw an unhelpful error.
  const std::size_t unit = std::min(span.find_first_not_of("0123456789"), span.size());
  const auto seconds = Choose<std::int64_t>(span.substr(unit), {{"s", 1}, {"m", 60}, {"h", 3600}, {"d", 86400}});
  // For 5m this is 60 times 5, or 300 seconds. The factor has 64 bits, so even the largest count
  // of days does not overflow.
  return TimeSpan::FromSeconds(seconds * ToCount(span.substr(0, unit)));
}

void Advance(Session& session, const Arguments& arguments) { ServerOf(session).Advance(ToSpan(arguments[0])); }

void ScheduleMaintenance(Session& session, const Arguments& arguments) {
  ServerOf(session).ScheduleMaintenance(ToSpan(arguments[0]));
}

void Spoil(Session& session, const Arguments& arguments) {
  using enum Fault::Kind;
  const auto code = Text::ParseNumber<int>(arguments[0]);
  // A number is itself the error code: "500" gives the kind Error with code 500. Any other word
  // leaves the code at 0 and must name a kind.
  Fault fault{.kind = Error, .code = code.value_or(0)};
  if (!code)
    fault.kind = Choose<Fault::Kind>(arguments[0], {{"down", Down},
                                                    {"lost", Lost},
                                                    {"garbage", Garbage},
                                                    {"truncated", Truncated},
                                                    {"silent", Silent},
                                                    {"outdated", Outdated},
                                                    {"empty", Empty}});
  // Arguments go by position, so a count needs a path before it. What is left out keeps the
  // default that Fault declares.
  if (arguments.size() > 1) fault.path = arguments[1];
  if (arguments.size() > 2) fault.count = ToCount(arguments[2]);
  ServerOf(session).Spoil(fault);
}

// Reseeds the server alone; the game's own generator goes on from the seed of its launch.
void Reseed(Session& session, const Arguments& arguments) {
  const auto seed = Text::ParseNumber<std::uint64_t>(arguments[0]);
  if (!seed) Fail("\"{}\" is no seed", arguments[0]);
  ServerOf(session).Reseed(*seed);
}

void GivePassword(Session& session, const Arguments& arguments) {
  const auto userId = Text::ParseNumber<std::int64_t>(arguments[0]);
  // The id is tested first, so it is dereferenced only if it parsed.
  if (!userId || !ServerOf(session).GivePassword(*userId, arguments[1])) Fail("there is no account {}", arguments[0]);
}

/// Waits until what the server keeps in an account's store holds the text, as a request that the game sends may take a while.
void ExpectStored(Session& session, const Arguments& arguments) {
  const auto userId = Text::ParseNumber<std::int64_t>(arguments[0]);
  // Asked once up front, so that a wrong account fails at once and not after the whole wait.
  if (!userId || !ServerOf(session).Stored(*userId, arguments[1])) Fail("there is no account {}", arguments[0]);
  // Lives outside the condition, so that the failure can show the text that was read last.
  std::string stored;
  const bool isThere = session.Player().StepUntil([&] {
    stored = ServerOf(session).Stored(*userId, arguments[1]).value_or("");
    return Text::Contains(stored, arguments[2]);
  });
  if (!isThere) Fail("the server's {} hold no \"{}\":\n    {}", arguments[1], arguments[2], stored);
}

// The handlers test the size for the bracketed arguments and index the others directly, so a row's
// usage text and its handler must change together.
const Command Commands[] = {
    {"start", "ACCOUNT [SCENE]",
     "starts a sandbox and the game, for a new player, a cadet before the second guided battle, a rookie past all four, a "
     "graduate past the whole first-run tutorial, an apprentice past the lessons before the gadgets' or a veteran; from Boot, "
     "or from a development scene",
     StartGame},
    {"password", "USERID PASSWORD", "gives an account a take-over password, as its old device would have asked for",
     GivePassword},
    {"expect-stored", "USERID STORE TEXT", "waits until what the server keeps in an account's store, as JSON, holds the text",
     ExpectStored},
    {"advance", "SPAN", "moves the server's clock on: 90s, 5m, 2h, 1d", Advance},
    {"clock", "DATE [TIME]", "sets the device's clock, which runs on from there, as a player may set a phone's", SetClock},
    {"maintenance", "SPAN", "announces a maintenance that starts SPAN from the server's present moment", ScheduleMaintenance},
    {"draws", "SEED", "makes the server's drops and draws from here on those of the seed, such as what the next summon brings",
     Reseed},
    {"fault", "KIND [PATH] [COUNT]",
     "spoils the next answers whose path has PATH in it: down, lost, garbage, truncated, silent, outdated, empty or an error "
     "code",
     Spoil},
};

}  // namespace
}  // namespace Vorlan::Driver
