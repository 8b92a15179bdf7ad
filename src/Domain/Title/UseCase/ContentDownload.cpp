/*
 * Runs the download as a chain of awaited steps: catalogue, missing locations, size, question,
 * transfer. The downloader and the modal answer through event streams, and `OutcomeOf` turns each
 * answer into a value that a coroutine can await. Any step may end the chain early with its own
 * outcome.
 */
#include "Domain/Title/UseCase/ContentDownload.h"

#include <set>

#include "Core/Format.h"
#include "Domain/InGame/Model/Value/DataSizeUnit.h"

namespace Vorlan::Domain::Title::UseCase {
namespace {

/// The first of `outcomes` after `begin`, which may well give it at once.
template <class T, class Begin>
auto OutcomeOf(Stream<T> outcomes, Begin begin) {
  return Callback<T>([outcomes, begin](const Emitter<T>& done) {
    // Subscribing comes before `begin`; the other way round, an answer given at once would be
    // missed and the awaiting step would never go on.
    outcomes.Subscribe(done.Scope(), [done](const T& value) { done.OnNext(value); });
    begin();
  });
}

Stream<bool> Either(const Stream<>& yes, const Stream<>& no) {
  return Merge(yes.Select([] { return true; }), no.Select([] { return false; }));
}

}  // namespace

Task<ContentDownload::Outcome> ContentDownload::Do(int contentVersion) {
  const Locations missing = KeepMissing(co_await LoadCatalog(contentVersion));
  if (missing.empty()) co_return Outcome::NothingToDo;
  const std::int64_t bytes = co_await GetDownloadSize(missing);
  if (bytes <= 0) co_return Outcome::NothingToDo;
  if (!co_await Confirm(bytes)) co_return Outcome::Refused;
  co_return co_await DownloadDependencies(missing);
}

Task<ContentDownload::Locations> ContentDownload::LoadCatalog(int contentVersion) {
  // A failed catalogue becomes an empty list, which `Do` reports as `NothingToDo`.
  const auto none = events_.OnFailedCatalog().Select([] { return Locations(); });
  co_return co_await OutcomeOf(Merge(events_.OnLoadedCatalog(), none), [&] { downloader_.LoadContentCatalog(contentVersion); });
}

ContentDownload::Locations ContentDownload::KeepMissing(const Locations& locations) const {
  Locations missing;
  std::set<decltype(locations.front().DependencyHashCode())> seen;
  for (const auto& location : locations) {
    // The hash is recorded even if the size turns out to be 0, so each hash is measured once. With
    // hashes A, A, B and sizes 5, 5, 0, only the first A is kept.
    const bool isFirst = seen.insert(location.DependencyHashCode()).second;
    if (isFirst && downloader_.GetLocationSize(location) > 0) missing.push_back(location);
  }
  return missing;
}

// Taken by value so that the coroutine holds its own copy while it is suspended; the lambda refers
// to it.
Task<std::int64_t> ContentDownload::GetDownloadSize(Locations locations) {
  co_return co_await OutcomeOf(events_.OnCompletedGetSize(), [&] { downloader_.GetDownloadSize(locations); });
}

Task<bool> ContentDownload::Confirm(std::int64_t bytes) {
  const float megaBytes = InGame::Model::DataSizeUnit::CreateBytes(static_cast<float>(bytes)).MegaBytes();
  const auto question = std::make_shared<Common::Model::ConfirmMessageParameters>(
      "ダウンロード確認", Format("ダウンロードサイズ: {0}MB\nダウンロードしますか？", megaBytes), "OK", "キャンセル");
  // Closing the modal without a choice counts as a no, so the wait ends either way.
  const Stream<> declined = Merge(question->OnCanceled(), question->OnClosed());
  co_return co_await OutcomeOf(Either(question->OnConfirmed(), declined), [&] { questions_.Render(question); });
}

Task<ContentDownload::Outcome> ContentDownload::DownloadDependencies(Locations locations) {
  using App::AssetDownloader::ErrorCode;
  const auto failed = events_.OnFailedDownload().Select(
      [](ErrorCode error) { return error == ErrorCode::CantWriteData ? Outcome::NotStored : Outcome::Failed; });
  const auto downloaded = events_.OnDownloadedAllFiles().Select([] { return Outcome::Downloaded; });
  co_return co_await OutcomeOf(Merge(downloaded, failed), [&] { downloader_.DownloadSeparateAsync(locations); });
}

}  // namespace Vorlan::Domain::Title::UseCase
