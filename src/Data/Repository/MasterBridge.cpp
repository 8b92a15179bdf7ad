/*
 * Compares the server's version list with the one saved by the last finished run, reads unchanged
 * tables from the cache and downloads the rest by group. LoadMaster leads: it fetches and checks
 * the list, lets LoadLocalMasters import the cache and sort out what is left, then downloads,
 * imports and saves group by group. Answers are checked inside the request's parser, so a bad one
 * fails the request instead of the run. The new version list is written after all table writes
 * have ended.
 */
#include "Data/Repository/MasterBridge.h"

#include <algorithm>

#include "Data/Api/Response/SafeParse.h"
#include "Data/Api/UrlDefine.h"
#include "Engine/Device/Application.h"

namespace Vorlan::Data::Repository {
namespace {

using Api::UrlDefine;
using Api::Response::MasterApiResponse;
using Api::Response::MasterVersionApiResponse;
using DataStore::Master::IMasterTable;
using MasterVersion = Api::Response::MasterVersionApiResponseVersion;

/// Only the first entry of a name counts.
const MasterVersion* FindVersion(const std::vector<MasterVersion>& versions, const IMasterTable& table) {
  const auto found = std::ranges::find(versions, table.GetTableName(), &MasterVersion::Name);
  return found == versions.end() ? nullptr : &*found;
}

/// A GET whose successful answer also goes through `read`. If that throws, the answer counts as unreadable, and the request
/// fails.
template <class Answer>
Api::ConnectOne CheckedGet(std::string url, std::function<void(const Answer&)> read) {
  const auto parser = [read = std::move(read)](std::string_view text) {
    auto answer = std::make_unique<Answer>(Api::Response::SafeParse<Answer>(text));
    const auto check = [&] { answer->Result ? read(*answer) : Fail("The master answer has no Result."); };
    // JsonData marks an answer as unreadable, so one already marked by SafeParse, or one that
    // reports no success, skips the check. Setting it here gives a failed check the same standing
    // as broken JSON.
    if (!answer->JsonData && answer->IsSucceeded() && !Contain(check)) answer->JsonData = text;
    return answer;
  };
  return {.ConnectType = Api::ConnectType::Get, .Url = std::move(url), .Parser = parser};
}

/// Runs on a worker thread. Gives nothing for an entry that is missing or cannot be read.
IMasterTable::ParsedRows ReadCache(const ZqLibrary::TableHandling::LocalMasterStorage& storage, std::string_view name,
                                   IMasterTable::RowReader read) {
  const std::string json = storage.Load(name).value_or("");
  try {
    // Null makes LoadLocalMasters put the table up for download, so a lost cache entry costs only
    // a request.
    return json.empty() ? nullptr : read(json);
  } catch (const Json::Error& error) {
    Log::Warning("The cached table {} cannot be read and is downloaded again: {}", name, error.what());
    return nullptr;
  }
}

IMasterTable::ParsedRows ReadDownload(const Api::Response::MasterResponseData& lists, const IMasterTable& table) {
  const auto list = lists.find(table.GetTableName());
  try {
    // A table that the answer leaves out is read as an empty list, so it is imported without rows
    // and does not fail its group.
    return table.GetRowReader()(list == lists.end() ? "[]" : Json::Write(list->second));
  } catch (const Json::Error& error) {
    Fail("The table {} cannot be read: {}", table.GetTableName(), error.what());
  }
}

}  // namespace

MasterBridge::MasterBridge(Api::IAPIConnector& client, Api::IAPIConnectorObserbable& clientEvents,
                           ZqLibrary::TableHandling::LocalMasterStorage& storage, std::vector<IMasterTable*> tables,
                           FrameLoop& loop, Engine::Application& application)
    : client_(client),
      clientEvents_(clientEvents),
      storage_(storage),
      tables_(std::move(tables)),
      loop_(loop),
      application_(application) {
  // Groups are later formed in this order, each taking the place of its first table. With table A
  // in group g2 and B in g1, g2 is downloaded first.
  std::ranges::sort(tables_, {}, &IMasterTable::GetTableName);
}

Task<bool> MasterBridge::LoadMaster(OnProgress onProgress) {
  Lifetime awake;
  application_.SetKeepAwake(true);
  // Tied to the lifetime so that the device may sleep again on every way out, including an early
  // co_return or an exception.
  awake.OnEnd([this] { application_.SetKeepAwake(false); });

  // Shared with the request's reader, which may outlast this coroutine's frame in the queue.
  const auto list = std::make_shared<MasterVersionApiResponse>();
  const auto keepList = [list](const MasterVersionApiResponse& answer) {
    if (!answer.Result->VersionList) Fail("The master answer has no VersionList.");
    *list = answer;
  };
  const std::string url = UrlDefine::PathOf(UrlDefine::Kind::MasterVersionList);
  if (!co_await Send(CheckedGet<MasterVersionApiResponse>(url, keepList))) co_return false;
  Versions& versions = *list->Result->VersionList;
  // Comes before any table is touched, so a refused list leaves both tables and cache as they
  // were.
  AssertMasterVersionGroup(versions);

  const std::vector<MasterGroup> groups = co_await LoadLocalMasters(versions, onProgress);
  // Counts groups here, not tables: five tables in two groups give a LoadMax of 2.
  Domain::Master::Model::DownloadProgress progress{.LoadMax = static_cast<int>(groups.size())};
  if (!groups.empty()) onProgress(progress);
  std::vector<std::pair<const IMasterTable*, Engine::Files::Written>> saved;
  for (const MasterGroup& group : groups) {
    // Leaving here keeps the old version list, so tables with a new version are downloaded again
    // next time, even if their group was already saved.
    if (!co_await Download(group)) co_return false;
    for (const IMasterTable* table : group.tables) {
      // A full writer would hold the frame until the disk had synced a table; the download's screen goes on meanwhile.
      co_await Next(loop_.Until(Engine::Files::HasRoom));
      saved.emplace_back(table, storage_.Save(table->GetListJson(), table->GetTableName()));
    }
    ++progress.LoadCount;
    onProgress(progress);
  }
  // A table that could not be cached must not be recorded as up to date.
  co_await Next(
      loop_.Until([&saved] { return std::ranges::all_of(saved, [](const auto& table) { return table.second->IsDone(); }); }));
  for (const auto& [table, written] : saved) {
    if (!written->IsFailed()) continue;
    // Without an entry in the saved list the table counts as changed next time. Every entry of the
    // name goes, since a second one would otherwise become the first that FindVersion meets.
    std::erase_if(versions, [&](const MasterVersion& version) { return version.Name == table->GetTableName(); });
  }
  // The versions are a reference into list, so the entries erased above are missing from what is
  // written.
  storage_.Save(Json::Write(*list), OldVersionListFileName);
  co_return true;
}

void MasterBridge::DeleteAll() {
  storage_.DeleteAll();
  for (IMasterTable* table : tables_) table->DeleteData();
}

/// Waits through failures and re-sends, until the request succeeds or is dropped.
Task<bool> MasterBridge::Send(Api::ConnectOne request) {
  co_return co_await Callback<bool>([&](const Emitter<bool>& done) {
    // Subscribed before the request is sent, so that a clearing of the queue cannot slip in
    // between and leave the wait without an end.
    clientEvents_.OnCleared().Subscribe(done.Scope(), [done] { done.OnNext(false); });
    request.Succeeded = [done](const Api::Response::JsonResponseBase&) { done.OnNext(true); };
    request.IsMultiRegist = true;  // An abandoned run's request may still be queued.
    client_.WWW(done.Scope(), std::move(request));
  });
}

void MasterBridge::AssertMasterVersionGroup(const Versions& versions) {
  if (std::ranges::none_of(versions, [](const MasterVersion& version) { return version.Group.empty(); })) return;
  // Must precede Fail, which throws: listeners are told through the stream, and the exception then
  // stops the run.
  error_.OnNext(Api::ErrorCode::MasterVersionGroupIsNullOrEmpty);
  Fail("MasterVersion: Group is null (or Empty)");
}

MasterBridge::Versions MasterBridge::GetLocalMasterVersions() const {
  // A missing, unreadable or incomplete list counts as empty, so every listed table is downloaded.
  const auto saved = Json::TryParse<MasterVersionApiResponse>(storage_.Load(OldVersionListFileName).value_or(""));
  return saved && saved->Result ? saved->Result->VersionList.value_or(Versions()) : Versions();
}

/// Imports what the cache has of the listed tables, empties the others and gives them in their download groups.
Task<std::vector<MasterBridge::MasterGroup>> MasterBridge::LoadLocalMasters(Versions versions, OnProgress onProgress) {
  // Tables that the server does not list are left out altogether, neither imported nor emptied.
  std::vector<IMasterTable*> listed;
  std::ranges::copy_if(tables_, std::back_inserter(listed),
                       [&](auto* table) { return FindVersion(versions, *table) != nullptr; });
  Domain::Master::Model::DownloadProgress progress{.IsLoadLocalMaster = true, .LoadMax = static_cast<int>(listed.size())};
  if (!listed.empty()) onProgress(progress);

  const Versions oldVersions = GetLocalMasterVersions();
  // Sized in advance so that each worker fills its own slot and the vector never grows under them.
  // An unfilled slot stays null.
  const auto cached = std::make_shared<std::vector<IMasterTable::ParsedRows>>(listed.size());
  int runningThreadCount = 0;
  // Declared after runningThreadCount and so destroyed before it, as the completions bound to this
  // lifetime refer to that count.
  Lifetime reads;
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const MasterVersion* old = FindVersion(oldVersions, *listed[i]);
    // Any difference counts as a change, even a lower version. The second search cannot give null,
    // because listed holds only tables found in versions.
    if (old != nullptr && old->Version == FindVersion(versions, *listed[i])->Version) {
      ++runningThreadCount;
      // Copies the storage, name and reader, so the worker does not depend on this coroutine's
      // locals.
      const auto read = [cached, i, storage = storage_, name = old->Name, reader = listed[i]->GetRowReader()] {
        (*cached)[i] = ReadCache(storage, name, reader);
      };
      loop_.RunInBackground(reads, read, [&] { --runningThreadCount; });
    }
    // Counts a table once its read is started or found needless, so the progress can be full while
    // workers are still reading.
    ++progress.LoadCount;
    onProgress(progress);
  }
  co_await Next(loop_.Until([&] { return runningThreadCount == 0; }));

  std::vector<MasterGroup> groups;
  for (std::size_t i = 0; i < listed.size(); ++i) {
    if ((*cached)[i]) {
      listed[i]->Import((*cached)[i]);
      continue;
    }
    // Emptied before the download, so that rows of an outdated version do not linger if it never
    // finishes.
    listed[i]->DeleteData();
    const std::string& name = FindVersion(versions, *listed[i])->Group;
    // Tables A, B and C of groups g1, g2 and g1 become g1 with A and C, then g2 with B.
    const auto group = std::ranges::find(groups, name, &MasterGroup::group);
    (group != groups.end() ? *group : groups.emplace_back(MasterGroup{name})).tables.push_back(listed[i]);
  }
  co_return groups;
}

Task<bool> MasterBridge::Download(MasterGroup group) {
  std::vector<std::string> names;
  for (const IMasterTable* table : group.tables) names.emplace_back(table->GetTableName());
  // One request serves the whole group: tables A and C give "?Name=A,C".
  const std::string url = UrlDefine::PathOf(UrlDefine::Kind::GetMasterData) + "?Name=" + Text::Join(names, ",");

  const auto rows = std::make_shared<std::vector<IMasterTable::ParsedRows>>();
  const auto readRows = [rows, tables = group.tables](const MasterApiResponse& answer) {
    // The parser may run again when the request is re-sent. Rows left from a half-read answer
    // would shift the positions that the import below relies on.
    rows->clear();
    for (const IMasterTable* table : tables) rows->push_back(ReadDownload(*answer.Result, *table));
  };
  if (!co_await Send(CheckedGet<MasterApiResponse>(url, readRows))) co_return false;
  // Imports only once every table of the group has been read, so an unreadable one leaves the
  // whole group untouched. Rows and tables share their order, hence the common index.
  for (std::size_t i = 0; i < group.tables.size(); ++i) group.tables[i]->Import((*rows)[i]);
  co_return true;
}

}  // namespace Vorlan::Data::Repository
