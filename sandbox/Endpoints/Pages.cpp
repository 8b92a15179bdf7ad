// The web pages. Their texts come from the game data alone, never from the request.

#include "Core/Log.h"
#include "Core/Text.h"
#include "sandbox/Game/Endpoint.h"

namespace Vorlan::Sandbox {
namespace {

constexpr std::string_view Style = R"(
  body { margin: 0; padding: 20px 32px; background: #161d3f; color: #e8edff; font: 22px/1.6 "M PLUS 2", sans-serif; }
  h1 { margin: 0 0 16px; padding-bottom: 8px; border-bottom: 2px solid #39d5ff; font-size: 30px; }
  h2 { margin: 24px 0 4px; color: #39d5ff; font-size: 24px; }
  p { margin: 0 0 12px; }
  small { display: block; color: #39d5ff; font-size: 18px; }
  a { display: block; margin: 14px 0; padding: 14px 24px; border: 2px solid #4a5ba6; border-radius: 12px; background: #232d5c;
      color: #ffffff; text-decoration: none; }
)";

std::string Document(std::string_view body) {
  return fmt::format(
      R"(<!DOCTYPE html><html lang="ja"><head><meta charset="utf-8"><style>{}</style></head><body>{}</body></html>)", Style,
      body);
}

std::string DayOf(const Call& call, const Row& notice) {
  return DateTime::Parse(call.Dated(notice).Text("Date")).ToString("yyyy/MM/dd");
}

Json::Value PlainPage(Call& call) {
  std::string body;
  for (const Row& section : call.data["Pages"].Where({{"Page", Text::Cut(call.path, "/").second}})) {
    body += fmt::format("<{0}>{1}</{0}><p>{2}</p>", body.empty() ? "h1" : "h2", section.Text("Heading"), section.Text("Body"));
  }
  return Document(body);
}

Json::Value Notices(Call& call) {
  std::string newestFirst;
  for (const Row& notice : call.data["Notices"]) {
    newestFirst.insert(0, fmt::format(R"(<a href="NoticeDetail?NoticeId={}"><small>{}</small>{}</a>)", notice.Number("Id"),
                                      DayOf(call, notice), notice.Text("Title")));
  }
  return Document("<h1>お知らせ</h1>" + newestFirst);
}

Json::Value NoticeDetail(Call& call) {
  const Row* notice = call.data["Notices"].Find({{"Id", Text::ParseNumber<Int>(call.fields["NoticeId"]).value_or(0)}});
  if (!notice) return Notices(call);
  const Json::Value link = Row{{"action", "InAppLink"}, {"data", notice->Text("Link")}};
  return Document(
      fmt::format(R"(<small>{}</small><h1>{}</h1><p>{}</p><a href="message:{}">見に行く</a><a href="Notice">一覧へ戻る</a>)",
                  DayOf(call, *notice), notice->Text("Title"), notice->Text("Body"), Text::UrlEncode(Json::Write(link))));
}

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
    {Method::Get, "Webview/Gacha/Detail", PlainPage, Access::Page},
    {Method::Get, "Webview/Gacha/Probability", PlainPage, Access::Page},
};

}  // namespace
}  // namespace Vorlan::Sandbox
