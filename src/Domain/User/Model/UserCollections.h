#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Domain/Master/Model/QuestType.h"
#include "Domain/User/Model/SeenList.h"

namespace Vorlan::Domain::User::Model {

// What the player has already looked at, so that "new" marks and the home badges go away. None of it reaches the server.

/// The units that the player has seen.
class UserUnits {
 public:
  explicit UserUnits(Engine::Preferences& store) : units_(store, "USER_UNIT") {}

  [[nodiscard]] const std::vector<std::string>& RegisteredUserUnits() const { return units_.Entries(); }
  void RegisterUserUnit(std::int64_t unitId) { units_.Register(EntryOf(unitId)); }
  [[nodiscard]] bool IsRegisteredUserUnit(std::int64_t unitId) const { return units_.Contains(EntryOf(unitId)); }

 private:
  static std::string EntryOf(std::int64_t unitId);

  SeenList<std::string> units_;
};

/// The gadgets that the player has seen.
class UserGadgets {
 public:
  explicit UserGadgets(Engine::Preferences& store) : gadgets_(store, "USER_GADGET") {}

  [[nodiscard]] const std::vector<int>& RegisteredUserGadgets() const { return gadgets_.Entries(); }
  void RegisterUserGadget(int id) { gadgets_.Register(id); }
  [[nodiscard]] bool IsRegisteredUserGadget(int id) const { return gadgets_.Contains(id); }

 private:
  SeenList<int> gadgets_;
};

/// The sub-skills that the player has seen.
class UserSubSkills {
 public:
  explicit UserSubSkills(Engine::Preferences& store) : subSkills_(store, "USER_SUBSKILL") {}

  [[nodiscard]] const std::vector<int>& RegisteredUserSubSkills() const { return subSkills_.Entries(); }
  void RegisterUserSubSkill(int id) { subSkills_.Register(id); }
  [[nodiscard]] bool IsRegisteredUserSubSkill(int id) const { return subSkills_.Contains(id); }

 private:
  SeenList<int> subSkills_;
};

/// The emblems that the player has seen.
class UserEmblems {
 public:
  explicit UserEmblems(Engine::Preferences& store) : emblems_(store, "USER_EMBLEM") {}

  [[nodiscard]] const std::vector<int>& EmblemIDs() const { return emblems_.Entries(); }
  void SetEmblemID(int emblemId) { emblems_.Register(emblemId); }
  [[nodiscard]] bool IsEmblem(int emblemId) const { return emblems_.Contains(emblemId); }

 private:
  SeenList<int> emblems_;
};

/// The quests that the player has seen. The quest comes before the chapter; a cycle event's id stands for the chapter.
class UserQuests {
 public:
  using QuestType = Master::Model::QuestType;

  explicit UserQuests(Engine::Preferences& store) : quests_(store, "USER_QUEST") {}

  [[nodiscard]] const std::vector<std::string>& RegisteredUserQuests() const { return quests_.Entries(); }
  void RegisterUserQuest(QuestType type, int questId, int chapterId) { quests_.Register(EntryOf(type, questId, chapterId)); }
  [[nodiscard]] bool IsRegisteredUserQuest(QuestType type, int questId, int chapterId) const {
    return quests_.Contains(EntryOf(type, questId, chapterId));
  }

 private:
  static std::string EntryOf(QuestType type, int questId, int chapterId);

  SeenList<std::string> quests_;
};

/// The gacha lineups that the player has seen, and the one whose home badge was last dismissed.
class UserGachas {
 public:
  explicit UserGachas(Engine::Preferences& store) : lineups_(store, "USER_GACHA"), newest_(store, "USER_NEWGACHA") {}

  [[nodiscard]] const std::vector<int>& RegisteredUserGachas() const { return lineups_.Entries(); }
  void RegisterUserGacha(int id) { lineups_.Register(id); }
  [[nodiscard]] bool IsRegisteredUserGacha(int id) const { return lineups_.Contains(id); }

  [[nodiscard]] int RegisteredUserNewGacha() const { return newest_.Id(); }
  void RegisterUserNewGacha(int id) { newest_.Register(id); }
  [[nodiscard]] bool IsRegisteredUserNewGacha(int id) const { return newest_.Id() == id; }

 private:
  SeenList<int> lineups_;
  SeenNewest newest_;
};

/// The shop items and exchange lineups that the player has seen, and those whose home badges were last dismissed.
class UserShops {
 public:
  explicit UserShops(Engine::Preferences& store);

  /// The seen items of the lineup last asked about; none before the first question.
  [[nodiscard]] std::optional<std::vector<int>> RegisteredUserShopLineups() const;
  void RegisterUserShop(int lineupId, int id) { ItemsOf(lineupId).Register(id); }
  [[nodiscard]] bool IsRegisteredUserShopLineup(int lineupId, int id) const { return ItemsOf(lineupId).Contains(id); }

  [[nodiscard]] const std::vector<int>& RegisteredUserExchangeGachaPointLineups() const { return gachaPoint_.Entries(); }
  void RegisterUserGachaPointLineup(int id) { gachaPoint_.Register(id); }
  [[nodiscard]] bool IsRegisteredUserGachaPointLineup(int id) const { return gachaPoint_.Contains(id); }

  [[nodiscard]] const std::vector<int>& RegisteredUserExchangeUnitCoinLineups() const { return unitCoin_.Entries(); }
  void RegisterUserUnitCoinLineup(int id) { unitCoin_.Register(id); }
  [[nodiscard]] bool IsRegisteredUserUnitCoinLineup(int id) const { return unitCoin_.Contains(id); }

  [[nodiscard]] int RegisteredUserNewShopLineup() const { return newestShop_.Id(); }
  void RegisterUserNewShopLineup(int id) { newestShop_.Register(id); }
  [[nodiscard]] bool IsRegisteredUserNewShopLineup(int id) const { return newestShop_.Id() == id; }

  [[nodiscard]] int RegisteredUserNewExchangeGachaPointLineup() const { return newestGachaPoint_.Id(); }
  void RegisterUserNewExchangeGachaPointLineup(int id) { newestGachaPoint_.Register(id); }
  [[nodiscard]] bool IsRegisteredUserNewExchangeGachaPointLineup(int id) const { return newestGachaPoint_.Id() == id; }

  [[nodiscard]] int RegisteredUserNewExchangeUnitCoinLineup() const { return newestUnitCoin_.Id(); }
  void RegisterUserNewExchangeUnitCoinLineup(int id) { newestUnitCoin_.Register(id); }
  [[nodiscard]] bool IsRegisteredUserNewExchangeUnitCoinLineup(int id) const { return newestUnitCoin_.Id() == id; }

 private:
  SeenList<int>& ItemsOf(int lineupId) const;

  Engine::Preferences& store_;
  mutable std::optional<SeenList<int>> lastLineup_;
  SeenList<int> gachaPoint_;
  SeenList<int> unitCoin_;
  SeenNewest newestShop_;
  SeenNewest newestGachaPoint_;
  SeenNewest newestUnitCoin_;
};

/// The newest notice that the player has seen.
class UserNotice {
 public:
  explicit UserNotice(Engine::Preferences& store) : newest_(store, "USER_NOTICE_NEW") {}

  [[nodiscard]] int RegisteredUserNewNotice() const { return newest_.Id(); }
  void RegisterUserNewNotice(int id) { newest_.Register(id); }
  [[nodiscard]] bool IsRegisteredUserNewNotice(int id) const { return newest_.Id() == id; }

 private:
  SeenNewest newest_;
};

using IUserUnits = UserUnits;
using IUserGadgets = UserGadgets;
using IUserSubSkills = UserSubSkills;
using IUserEmblems = UserEmblems;
using IUserQuests = UserQuests;
using IUserGachas = UserGachas;
using IUserShops = UserShops;
using IUserNotice = UserNotice;

}  // namespace Vorlan::Domain::User::Model
