// The web pages. Their texts come from the game data alone, never from the request.

#include <algorithm>

#include "Core/Log.h"
#include "Core/Text.h"
#include "sandbox/Game/Endpoint.h"

namespace Vorlan::Sandbox {
namespace {

// Goes into the page as an argument of the format, not as part of it, so its braces need no
// doubling.
constexpr std::string_view Style = R"(
  body { margin: 0; padding: 20px 32px; background: #161d3f; color: #e8edff; font: 22px/1.6 "M PLUS 2", sans-serif; }
  h1 { margin: 0 0 16px; padding-bottom: 8px; border-bottom: 2px solid #39d5ff; font-size: 30px; }
  h2 { margin: 24px 0 4px; color: #39d5ff; font-size: 24px; }
  p { margin: 0 0 12px; }
  small { display: block; color: #39d5ff; font-size: 18px; }
  a { display: block; margin: 14px 0; padding: 14px 24px; border: 2px solid #4a5ba6; border-radius: 12px; background: #232d5c;
      color: #ffffff; text-decoration: none; }
)";

// Title and body are put in as they are: the body has to be finished HTML, which the callers
// build.
std::string Document(std::string_view title, std::string_view body) {
  return fmt::format(
      R"(<!DOCTYPE html><html lang="ja"><head><meta charset="utf-8"><title>{}</title><style>{}</style></head><body>{}</body></html>)",
      title, Style, body);
}

// Only the day is shown, whatever time the notice's date carries.
std::string DayOf(const Call& call, const Row& notice) {
  return DateTime::Parse(call.Dated(notice).Text("Date")).ToString("yyyy/MM/dd");
}

/// A page of plain sections. The first gives the page's title, which the game's window over the page shows already, so its
/// text leads the page without a heading.
struct PlainText {
  // Stays empty when the game data has no section for the page.
  std::string title;
  // The finished HTML of all the sections, in the order of the data.
  std::string body;
};

// Finds the sections by the request's path without its first part: "Webview/Help" reads the rows
// whose Page is "Help". ProbabilityPage uses it too, to put its odds below the text.
PlainText PlainBody(const Call& call) {
  PlainText page;
  bool isFirst = true;
  for (const Row& section : call.data["Pages"].Where({{"Page", Text::Cut(call.path, "/").second}})) {
    if (isFirst) {
      page.title = section.Text("Heading");
      page.body += fmt::format("<p>{}</p>", section.Text("Body"));
      isFirst = false;
    } else {
      page.body += fmt::format("<h2>{}</h2><p>{}</p>", section.Text("Heading"), section.Text("Body"));
    }
  }
  return page;
}

// Serves each page that is text alone, and stands in for DetailPage when no lineup is found.
Json::Value PlainPage(Call& call) {
  const PlainText page = PlainBody(call);
  return Document(page.title, page.body);
}

// Heroes' item types are ItemType::Hero plus the rarity, so this number also gives the type of the
// best heroes.
constexpr Int TopRarity = 5;

/// A weight in ten-thousandths as a percentage with two decimals.
std::string Percent(Int weight) { return fmt::format("{}.{:02}%", weight / 100, weight % 100); }

std::string Stars(Int rarity) {
  std::string stars;
  for (Int i = 0; i < rarity; ++i) stars += "★";
  return stars;
}

std::string NameOf(const Call& call, const Item& prize) {
  // The types from Hero upwards are heroes, whose id is looked up among the units; they are named
  // without an amount. A unit that the data lacks gives an empty name.
  if (prize.type >= ItemType::Hero) {
    const Row* unit = call.data["Units"].Find({{"UnitId", prize.id}});
    return unit ? fmt::format("{} {}", unit->Text("Name"), unit->Text("FormName")) : "";
  }
  const auto& items = call.data["ItemInformations"];
  const Row* item = items.Find({{"ItemType", static_cast<Int>(prize.type)}, {"ItemId", prize.id}});
  // A type without a row for this very id falls back to its row with id 0, which names the type as
  // a whole.
  if (!item) item = items.Find({{"ItemType", static_cast<Int>(prize.type)}, {"ItemId", 0}});
  return fmt::format("{} ×{}", item ? item->Text("Name") : "", prize.amount);
}

/// How one roll of a setting is paid for, and what limits it.
std::string CostOf(const Row& setting) {
  const Int amount = setting.Number("CostAmount");
  const Int draws = setting.Number("OutPerRoll");
  std::string text;
  // An unknown cost type gives an empty text, which DetailPage leaves out. The free and advert
  // ways name no amount.
  switch (setting.Number("CostType")) {
    case 1:
      text = fmt::format("クリスタル{}個で{}回", amount, draws);
      break;
    case 2:
      text = fmt::format("有償クリスタル{}個で{}回", amount, draws);
      break;
    case 3:
      text = fmt::format("ガチャチケット{}枚で{}回", amount, draws);
      break;
    case 4:
      text = fmt::format("無料で{}回", draws);
      break;
    case 5:
      text = fmt::format("広告を見て{}回", draws);
      break;
    default:
      return "";
  }
  // A limit of 0 means that there is none and is not mentioned. A daily limit of 1 with a total of
  // 10 appends both, as "（1日1回、全10回まで）".
  const Int daily = setting.Number("DailyRollCountLimit");
  const Int total = setting.Number("RollCountLimit");
  if (daily > 0 && total > 0) return fmt::format("{}（1日{}回、全{}回まで）", text, daily, total);
  if (daily > 0) return fmt::format("{}（1日{}回まで）", text, daily);
  if (total > 0) return fmt::format("{}（{}回まで）", text, total);
  return text;
}

/// A lineup's name, period, featured heroes and ways to roll, before the rules that every lineup shares.
Json::Value DetailPage(Call& call) {
  // A missing or unreadable id becomes 0, which is then looked up like any other.
  const Int lineupId = Text::ParseNumber<Int>(call.fields["GachaLineupId"]).value_or(0);
  // Kept in a variable because the pointer found below points into this table and is used to the
  // end of the method.
  const Table lineups = call.Dated(call.data["GachaLineups"]);
  const Row* lineup = lineups.Find({{"GachaLineupId", lineupId}});
  // Without a lineup the page still shows the shared rules, as PlainPage reads the same sections
  // by the same path.
  if (!lineup) return PlainPage(call);
  std::string body = fmt::format("<h1>{}</h1><p>{}</p>", lineup->Text("Name"), lineup->Text("Description"));
  const auto start = DateTime::TryParse(lineup->Text("StartDate"));
  const auto end = DateTime::TryParse(lineup->Text("EndDate"));
  // The period is shown only when both dates can be read; a lineup with an open end has no such
  // section.
  if (start && end) {
    body +=
        fmt::format("<h2>開催期間</h2><p>{} ～ {}</p>", start->ToString("yyyy/MM/dd HH:mm"), end->ToString("yyyy/MM/dd HH:mm"));
  }
  std::string featured;
  // The lineup's own column holds one featured hero, or 0 for none; GachaFeatures adds the further
  // ones. NameOf needs only a type that counts as a hero, so the plain Hero type will do whatever
  // the rarity.
  if (const Int unitId = lineup->Number("FeatureUnitId"); unitId != 0)
    featured += fmt::format("<p>{}</p>", NameOf(call, {ItemType::Hero, 1, unitId}));
  for (const Row& more : call.data["GachaFeatures"].Where({{"GachaLineupId", lineupId}}))
    featured += fmt::format("<p>{}</p>", NameOf(call, {ItemType::Hero, 1, more.Number("FeatureUnitId")}));
  // The heading is added last, so that it never stands over an empty section. The costs below do
  // the same.
  if (!featured.empty()) body += "<h2>ピックアップ</h2>" + featured;
  std::string costs;
  for (const Row& setting : call.data["GachaSettings"].Where({{"GachaLineupId", lineupId}})) {
    if (const std::string cost = CostOf(setting); !cost.empty()) costs += fmt::format("<p>{}</p>", cost);
  }
  if (!costs.empty()) body += "<h2>引き方</h2>" + costs;
  if (lineup->Number("IsWish") == 1)
    body += "<h2>ウィッシュ</h2><p>最高レアリティのユニットを1体選ぶと、最高レアリティではそのユニットが登場します。</p>";
  // Here the first section keeps its heading too, unlike in PlainBody, since it follows the
  // lineup's own sections and does not lead the page.
  for (const Row& section : call.data["Pages"].Where({{"Page", Text::Cut(call.path, "/").second}}))
    body += fmt::format("<h2>{}</h2><p>{}</p>", section.Text("Heading"), section.Text("Body"));
  return Document(lineup->Text("Name"), body);
}

/// The odds of a lineup's prizes, the heroes by rarity from the highest and the items after them. The hero wished for takes the
/// whole share of the top rarity, as every draw of that rarity brings it; a wish that the lineup cannot draw changes nothing.
Json::Value ProbabilityPage(Call& call) {
  const Int lineupId = Text::ParseNumber<Int>(call.fields["GachaLineupId"]).value_or(0);
  // Without a wish in the request this is 0, and the odds are the ordinary ones unless a top prize
  // has that id.
  const Int wishUnitId = Text::ParseNumber<Int>(call.fields["WishUnitId"]).value_or(0);
  const Table prizes = call.data["GachaPrizes"].Where({{"GachaLineupId", lineupId}});
  // Each prize is read once into an item and its weight, as the loops below go over them once for
  // each rarity and once more for the items.
  std::vector<std::pair<Item, Int>> drawn;
  for (const Row& prize : prizes) drawn.emplace_back(call.data.ReadItem(prize.Text("Prize")), prize.Number("Weight"));
  const auto isTop = [](const Item& item) { return item.type == ItemType(static_cast<Int>(ItemType::Hero) + TopRarity); };
  // A wish counts only if the hero is among this lineup's prizes of the top rarity; one of a lower
  // rarity leaves the odds as they are.
  const bool isWished =
      std::ranges::any_of(drawn, [&](const auto& prize) { return isTop(prize.first) && prize.first.id == wishUnitId; });

  const PlainText page = PlainBody(call);
  std::string body = page.body;
  for (Int rarity = TopRarity; rarity >= 1; --rarity) {
    const ItemType type = ItemType(static_cast<Int>(ItemType::Hero) + rarity);
    // The sum of the weights of this rarity, shown in its heading.
    Int share = 0;
    std::string lines;
    for (const auto& [item, weight] : drawn) {
      if (item.type != type) continue;
      share += weight;
      // With a wish, the top heroes lose their own lines, but their weights have already gone into
      // the share.
      if (!isWished || !isTop(item)) lines += fmt::format("<p>{} {}</p>", NameOf(call, item), Percent(weight));
    }
    // A rarity that the lineup cannot draw gets no heading.
    if (share == 0) continue;
    // Top weights of 100 and 200 make a share of 300, so the one line left gives the wished hero
    // 3.00%.
    if (isWished && rarity == TopRarity) lines = fmt::format("<p>{} {}</p>", NameOf(call, {type, 1, wishUnitId}), Percent(share));
    body += fmt::format("<h2>{} {}</h2>{}", Stars(rarity), Percent(share), lines);
  }
  std::string items;
  for (const auto& [item, weight] : drawn) {
    // Items have no rarity and no common share; each shows its own weight, so 5 reads 0.05%.
    if (item.type < ItemType::Hero) items += fmt::format("<p>{} {}</p>", NameOf(call, item), Percent(weight));
  }
  if (!items.empty()) body += "<h2>アイテム</h2>" + items;
  return Document(page.title, body);
}

Json::Value Notices(Call& call) {
  std::string newestFirst;
  for (const Row& notice : call.data["Notices"]) {
    // Each notice goes in front of those before it, so the data must list them from oldest to
    // newest. The link is relative and works because the list and the detail page share the folder
    // "Webview/".
    newestFirst.insert(0, fmt::format(R"(<a href="NoticeDetail?NoticeId={}"><small>{}</small>{}</a>)", notice.Number("Id"),
                                      DayOf(call, notice), notice.Text("Title")));
  }
  return Document("お知らせ", newestFirst);
}

Json::Value NoticeDetail(Call& call) {
  const Row* notice = call.data["Notices"].Find({{"Id", Text::ParseNumber<Int>(call.fields["NoticeId"]).value_or(0)}});
  // A notice that is missing or not named answers the list instead of an error.
  if (!notice) return Notices(call);
  // The button hands the game a message in JSON. It is URL-encoded below because its quotes would
  // otherwise end the href attribute.
  const Json::Value link = Row{{"action", "InAppLink"}, {"data", notice->Text("Link")}};
  return Document(
      notice->Text("Title"),
      fmt::format(R"(<small>{}</small><h1>{}</h1><p>{}</p><a href="message:{}">見に行く</a><a href="Notice">一覧へ戻る</a>)",
                  DayOf(call, *notice), notice->Text("Title"), notice->Text("Body"), Text::UrlEncode(Json::Write(link))));
}

// A further plain page needs only a line here with PlainPage and rows in the Pages data under the
// same name.
const Endpoint Endpoints[] = {
    {Method::Get, "Webview/Notice", Notices, Access::Page},
    {Method::Get, "Webview/NoticeDetail", NoticeDetail, Access::Page},
    {Method::Get, "Webview/TermsOfService", PlainPage, Access::Page},
    {Method::Get, "Webview/PrivacyPolicy", PlainPage, Access::Page},
    {Method::Get, "Webview/PaymentService", PlainPage, Access::Page},
    {Method::Get, "Webview/Trade", PlainPage, Access::Page},
    {Method::Get, "Webview/Kenri", PlainPage, Access::Page},
    {Method::Get, "Webview/Help", PlainPage, Access::Page},
    {Method::Get, "Webview/Inquiry", PlainPage, Access::Page},
    {Method::Get, "Webview/Gacha/Detail", DetailPage, Access::Page},
    {Method::Get, "Webview/Gacha/Probability", ProbabilityPage, Access::Page},
};

}  // namespace
}  // namespace Vorlan::Sandbox
