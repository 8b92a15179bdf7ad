/*
 * Loads a page over HTTP, lays it out at once with whatever linked files are there, and lays it
 * out again as more arrive. `LoadURL` resets the state and sends the request, `OnPage` stores the
 * answer, and `LayOut` builds a new `WebPage`, which asks `FetchLinked` for each file. Files that
 * arrive only raise a flag, which `Update` turns into one new layout. `url_` is the switch for all
 * this: while it is empty, `LayOut` does nothing.
 */
#include "Engine/Web/WebView.h"

#include <algorithm>

#include "Core/Log.h"
#include "Engine/Device/Platform.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Scene/Stage.h"
#include "Engine/Template/Template.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/ScrollView.h"
#include "Engine/Web/WebPageGraphic.h"

namespace Vorlan::Engine {
namespace {

constexpr std::string_view MessageScheme = "message:";
// Counts the distinct addresses that one page has asked for, failed ones included.
constexpr std::size_t MaxLinkedFiles = 32;
/// What a page and all the files that it links may take between them, after decompression. A notice with its pictures takes a
/// few hundred kilobytes; the layout parses what it links anew each time.
constexpr std::int64_t PageBudget = 4 << 20;

}  // namespace

/// The objects of the template "Device/WebView".
class WebViewFrame final : public Component {
 public:
  enum class State { Loading, Failed, Shown };

  // Empties the page and scrolls to the top in every state, so a page has to be set after this
  // call. A layout after a resize or a late file skips it, and so does not send the reader back to
  // the top.
  void Show(State state) {
    loading_->SetActive(state == State::Loading);
    failure_->SetActive(state == State::Failed);
    page_->SetPage(nullptr);
    scroll_->SetOffset({});
  }

  [[nodiscard]] WebPageGraphic& Page() const { return *page_; }
  [[nodiscard]] Stream<> OnRetry() const { return retryButton_->OnClick(); }
  [[nodiscard]] Stream<> OnResized() const { return resized_; }

 private:
  void OnRectResized() override { resized_.OnNext(); }

  Ref<ScrollView> scroll_{this, "scroll"};
  Ref<WebPageGraphic> page_{this, "page"};
  Ref<SceneObject> loading_{this, "loading"};
  Ref<SceneObject> failure_{this, "failure"};
  Ref<Button> retryButton_{this, "retryButton"};
  Subject<> resized_;
};

VORLAN_COMPONENT(WebView);
VORLAN_COMPONENT(WebViewFrame);

Platform& WebView::Device() const {
  Platform* device = GetStage().Device();
  if (!device) Fail("The stage of {} has no device to load pages with.", Object().Name());
  return *device;
}

void WebView::Start() {
  if (builtInPage_->empty()) return;
  const auto html = Assets::Read(*builtInPage_);
  if (!html) Fail("There is no page {}", *builtInPage_);
  SetVisibility(true);
  // Enters where a finished request would. The address is needed although nothing is loaded from
  // the network for the page itself: `LayOut` wants one, and links are resolved against it.
  OnPage({.body = *html, .url = "https://built-in.invalid/"});
}

// The frame is made on first use and subscribed to just once. The subscriptions live as long as
// the view, not the page, so they go on working from one page to the next.
WebViewFrame& WebView::GetFrame() {
  if (frame_) return *frame_;
  frame_ = Template::Load("Device/WebView")->Instantiate<WebViewFrame>(Object());
  frame_->Page().OnLink().Subscribe(lifetime_, [this](const std::string& link) { Follow(link); });
  frame_->OnRetry().Subscribe(lifetime_, [this] { LoadURL(requested_); });
  frame_->OnResized().Subscribe(lifetime_, [this] { LayOut(); });
  return *frame_;
}

void WebView::SetVisibility(bool visible) { GetFrame().SetActive(visible); }

bool WebView::IsVisible() const { return frame_ && frame_->Object().ActiveSelf(); }

void WebView::SetMargins(int left, int top, int right, int bottom) {
  if (LocalToScreen(Object()).Bounds({0, 0, 1, 1}).IsEmpty()) return;  // Scaled to nothing, as when a modal starts to open.
  const auto toLocal = [this](int x, int y) { return ScreenToLocal(Object(), {static_cast<float>(x), static_cast<float>(y)}); };
  const Rect own = Object().LocalRect();
  // On a screen of 1000 by 800, margins of left 10, top 20, right 30 and bottom 40 give the
  // corners (10, 40) and (970, 780). Offsets count from the object's own corners, hence the
  // subtraction.
  GetFrame().Object().SetOffsets(toLocal(left, bottom) - own.Min(),
                                 toLocal(Screen::Width() - right, Screen::Height() - top) - own.Max());
}

void WebView::EvaluateJS(std::string_view script) const {
  Log::Warning("The web view ignores a script of {} bytes.", script.size());
}

void WebView::LoadURL(const std::string& url) {
  requested_ = url;
  // Requests of the previous page run under this lifetime. It ends before the fields below are
  // reset, so that a late answer cannot land among the new page's files.
  page_.Clear();
  // Keeps a resize during loading from laying out the old HTML, which is still in `html_`.
  url_.reset();
  linked_.clear();
  budget_ = std::make_shared<HttpBudget>(PageBudget);
  isStale_ = false;
  GetFrame().Show(WebViewFrame::State::Loading);
  Get(url, std::nullopt, [this](const HttpResponse& response) { OnPage(response); });
}

bool WebView::IsTrusted(const std::optional<Url>& url) const { return url && trusted_ && url->Origin() == trusted_->Origin(); }

void WebView::AddMessageOrigin(std::string_view url) {
  if (const auto parsed = Url::Parse(url)) heardOrigins_.push_back(parsed->Origin());
}

bool WebView::IsHeard(const std::optional<Url>& url) const {
  return IsTrusted(url) || (url && std::ranges::find(heardOrigins_, url->Origin()) != heardOrigins_.end());
}

void WebView::Get(const std::string& url, const std::optional<Url>& linkedFrom, IHttpClient::OnDone onDone) {
  // A file that a stranger's page links to goes without the custom headers, even to the trusted site, which would tell the
  // stranger who the player is.
  const bool isTrusted = IsTrusted(Url::Parse(url)) && (!linkedFrom || IsTrusted(linkedFrom));
  Device().Http().Send(page_, {.url = url, .headers = isTrusted ? headers_ : HttpFields(), .budget = budget_},
                       lifetime_.Guard(std::move(onDone)));
}

// Takes the address from the response rather than from the request; links are resolved and
// messages judged by it. `loaded_` fires only from here and after a layout that worked, so later
// layouts of the same page do not repeat it.
void WebView::OnPage(const HttpResponse& response) {
  GetFrame().Show(response.IsSuccess() ? WebViewFrame::State::Shown : WebViewFrame::State::Failed);
  if (!response.IsSuccess()) return Log::Warning("A web page did not load: {}", response.error);
  url_ = Url::Parse(response.url);
  html_ = response.body;
  if (LayOut()) loaded_.OnNext(response.url);
}

void WebView::Update() {
  // Files that come together cost one layout.
  if (std::exchange(isStale_, false)) LayOut();
}

bool WebView::LayOut() {
  if (!url_) return false;
  const auto fetch = [this](const std::string& link) { return FetchLinked(link); };
  try {
    GetFrame().Page().SetPage(std::make_shared<WebPage>(html_, frame_->Object().Size(), fetch));
    return true;
  } catch (const Failure& failure) {
    Log::Warning("A web page cannot be shown: {}", failure.what());
    // Stops the page's remaining requests and, with `url_` gone, any further layout of the same
    // HTML. `requested_` stays, so the retry button can load it again.
    page_.Clear();
    url_.reset();
    GetFrame().Show(WebViewFrame::State::Failed);
    return false;
  }
}

// Never waits: a file's first request returns null, and a layout after its arrival gets the text.
// The pointer leads into `linked_`, whose entries stay in place when others are added, as in any
// `std::map`.
const std::string* WebView::FetchLinked(const std::string& link) {
  const auto url = url_->Resolve(link);
  if (!url || !url_->MayLeadTo(*url)) return nullptr;
  const std::string& address = url->ToString();
  if (const auto known = linked_.find(address); known != linked_.end()) return known->second ? &*known->second : nullptr;
  // Comes after the lookup, so a full map still answers for known files, while a 33rd address is
  // neither requested nor noted.
  if (linked_.size() == MaxLinkedFiles) return nullptr;
  // Noted before the request, so that a second link to the same file, or a layout after it failed,
  // does not ask again.
  linked_[address] = std::nullopt;
  Get(address, url_, [this, address](const HttpResponse& response) {
    if (!response.IsSuccess()) return Log::Warning("A file of a web page did not load: {}", response.error);
    linked_[address] = response.body;
    isStale_ = true;
  });
  return nullptr;
}

// A link "message:close" sends "close", provided that the page showing it is heard. A link that
// starts with "#" does nothing. `url_` is set whenever a page can be tapped, since the page is
// taken off the screen wherever the address is dropped.
void WebView::Follow(const std::string& link) {
  if (link.starts_with(MessageScheme)) {
    if (IsHeard(url_)) message_.OnNext(link.substr(MessageScheme.size()));
  } else if (const auto target = link.starts_with('#') ? std::nullopt : url_->Resolve(link)) {
    if (target->Origin() == url_->Origin())
      LoadURL(target->ToString());
    else
      Device().GetBrowser().Open(target->ToString());
  }
}

}  // namespace Vorlan::Engine
