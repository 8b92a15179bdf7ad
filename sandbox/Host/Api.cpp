/*
 * Turns one request into the text of one answer. Answer opens a transaction and calls Handle,
 * which identifies the caller, runs the checks that the endpoint's access asks for, runs the
 * handler through Envelope, and saves the player together with the answer. Identify fills
 * call.player, which the token, the nonce and the day are then checked against, so it comes first.
 * A refusal thrown at any of these steps leaves through the transaction and becomes an error
 * answer.
 */
#include "sandbox/Host/Api.h"

#include "Core/Log.h"
#include "Core/Text.h"
#include "sandbox/Game/Identity.h"
#include "sandbox/Game/TakeOver.h"

namespace Vorlan::Sandbox {
namespace {

constexpr int Success = 200;
constexpr int ContentVersion = 100001;

void CheckToken(const Request& request, const Call& call) {
  Require(request.token == TokenOf(call.player), "the request token is wrong", Code::BadStatus);
}

// An account without a noted login passes, so that its first login is not turned away.
void CheckDay(Call& call) {
  const Table& logins = call.player.Notes("LastLogin");
  Require(logins.empty() || logins.Find({{"Day", call.Today()}}), "a new day has begun", Code::DailySessionExpired);
}

/// The fields in a fixed order, and so that none can pass for another.
std::string QueryOf(const Call::Fields& fields) {
  std::vector<std::string> pairs;
  // Encoding keeps the separators out of names and values: a field a with the value "1&b=2" gives
  // "a=1%26b%3D2", which differs from the two fields a=1 and b=2.
  for (const auto& [name, value] : fields) pairs.push_back(Text::UrlEncode(name) + "=" + Text::UrlEncode(value));
  return Text::Join(pairs, "&");
}

}  // namespace

Api::Api(const std::filesystem::path& database, Start start, std::uint64_t seed)
    : accounts_(database), start_(start), random_(seed) {
  for (const Row& version : data_["MasterVersions"]) masterVersionSum_ += version.Number("Version");
}

std::string Api::Answer(const Endpoint& endpoint, const Request& request, DateTime now) {
  Call call{.path = request.path, .fields = request.fields, .now = now, .data = data_, .random = random_, .accounts = accounts_};
  try {
    std::string answer;
    // The answer is returned only once Transact has returned, so a failure to finish the
    // transaction is answered as an error too.
    accounts_.Transact([&] { answer = Handle(endpoint, request, call); });
    return answer;
  } catch (const Refusal& refusal) {
    // A refusal is an expected outcome: it keeps its own code and is not logged, unlike the faults
    // below.
    return ErrorAnswer(refusal.code, refusal.what(), now);
  } catch (const std::exception& fault) {
    Log::Error("The sandbox failed on {}: {}", request.path, fault.what());
    return ErrorAnswer(Code::Common, fault.what(), now);
  }
}

std::string Api::ErrorAnswer(Code code, std::string_view message, DateTime now) {
  return Json::Write(Json::Value(Row{{"Code", static_cast<int>(code)}, {"Message", message}, {"ServerTime", now.ToString()}}));
}

bool Api::GivePassword(Int userId, const std::string& password) {
  std::optional<Player> player = accounts_.Find(userId);
  if (!player) return false;
  SetPassword(*player, password);
  accounts_.Transact([&] { accounts_.Save(*player); });
  return true;
}

std::optional<std::string> Api::Stored(Int userId, const std::string& store) {
  std::optional<Player> player = accounts_.Find(userId);
  if (!player) return std::nullopt;
  return Json::Write(Json::Value(player->Store(store)));
}

std::string Api::Handle(const Endpoint& endpoint, const Request& request, Call& call) {
  // Pages and endpoints for anyone return before Identify: they have no player, need no nonce, and
  // nothing of theirs is saved or kept here.
  if (endpoint.access == Access::Page) return endpoint.handler(call).AsString();
  if (endpoint.access == Access::Anyone) return Json::Write(Json::Value(Envelope(call, endpoint)));

  Identify(request, endpoint.access, call);
  if (endpoint.access == Access::LoggedIn || endpoint.access == Access::Tokened) CheckToken(request, call);
  // The game sends a request again, with its nonce, when the answer was lost on the way. Its nonce comes from the game's clock,
  // which starts again with the game, so only the same fields make it the same request.
  Require(!request.nonce.empty(), "the nonce is missing");
  const std::string attempt = fmt::format("{} {}?{}", request.nonce, request.path, QueryOf(request.fields));
  // A repeated request gets the kept text without its handler running, so it changes nothing a
  // second time.
  if (auto earlier = accounts_.EarlierAnswer(call.player.id, attempt)) return *earlier;
  // Comes after the look for an earlier answer, so that a request repeated after the day has
  // changed still gets the answer it lost.
  if (endpoint.access == Access::LoggedIn) CheckDay(call);

  // A game that has only just introduced itself knows nothing yet.
  const Player known = endpoint.access == Access::Newcomer ? Player(0, "") : call.player;
  // The handler runs in here and may change call.player, so the state to compare with is taken
  // before it and the update read after it.
  Row envelope = Envelope(call, endpoint);
  envelope["UserUpdate"] = call.player.UpdateSince(known);
  std::string answer = Json::Write(Json::Value(std::move(envelope)));
  // An exception above skips both calls, so a refused request is not kept and is handled afresh
  // when it comes again.
  accounts_.Save(call.player);
  accounts_.KeepAnswer(call.player.id, attempt, answer);
  return answer;
}

void Api::Identify(const Request& request, Access access, Call& call) {
  Require(!request.uuid.empty() && request.hash == HashOf(request.uuid), "the UUID and its hash do not agree",
          Code::UuidNotFound);
  const bool isUnnamed = request.userId.empty() && access == Access::Newcomer;
  // A user id that is no number gives none here and is refused below, also for a newcomer.
  const auto id = isUnnamed ? accounts_.IdOf(request.uuid) : Text::ParseNumber<Int>(request.userId);
  if (isUnnamed && !id) {
    // The new player is stored with its equipment by the save at the end of Handle.
    call.player = accounts_.Create(request.uuid);
    return Equip(call, start_);
  }
  Require(id.has_value(), "the user id is missing", Code::UserIdNotFound);
  auto player = accounts_.Find(*id);
  Require(player.has_value(), "there is no such user", Code::UserNotFound);
  Require(player->uuid == request.uuid, "the account is another device's", Code::UserIdMismatch);
  call.player = std::move(*player);
}

Row Api::Envelope(Call& call, const Endpoint& endpoint) const {
  // The steps in After get the result before it is moved into the envelope, and the announcements
  // are merged last, so that those made up to then are included.
  Json::Value result = endpoint.handler(call);
  After::RunAll(call, result);
  Row envelope{{"Status", "ok"}, {"Code", Success}, {"ServerTime", call.now.ToString()}, {"FeatureShowUntilVersion", "99.0.0"}};
  // Until "User" has told the game the versions, a differing one would end its session.
  if (endpoint.access != Access::Anyone) {
    envelope.Update({{"MasterVersionSum", masterVersionSum_}, {"AssetBundleVersion", ContentVersion}});
  }
  if (!result.IsNull()) envelope["Result"] = std::move(result);
  // The notice ends at the start itself: for a maintenance at 12:00, an answer at 11:59 has it and
  // one at 12:00 does not.
  if (maintenance_ && call.now < *maintenance_) envelope["MaintenanceTelop"] = maintenance_->ToString();
  return envelope.Update(call.announcements);
}

}  // namespace Vorlan::Sandbox
