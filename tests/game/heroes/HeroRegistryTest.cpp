/*
 * Checks how the hero registry builds its heroes, loads and saves their records, draws the bounty
 * of the day and prices the next hero. The fixture fixes the clock and builds a registry before
 * each test, because a load compares the save's last login with the current day. Tests make a save
 * with the helpers, give it to LoadData on the live instance and read the outcome through the
 * static getters. The round trips write with SaveData, replace the registry and load the same file
 * into the new one.
 */
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "game/base/resources/ResourceManager.h"
#include "game/heroes/AllItems.h"
#include "game/heroes/CharacterTalentData.h"
#include "game/heroes/HeroDataManager.h"
#include "game/shell/save/SaveClock.h"
#include "game/shell/save/SaveFile.h"
#include "support/EngineTest.h"

namespace {

using Base::HeroDataManager;

class Heroes_Registry : public engine::testing::EngineTest {
 protected:
  // Half past nine leaves room on both sides of midnight: ten hours earlier is 23:30 on the day
  // before, one hour earlier is 08:30 on the same day. The bounty test needs both.
  static inline const SaveClock::TimePoint kNow = SaveClock::Utc(2024, 5, 2, 9, 30);

  void SetUp() override {
    EngineTest::SetUp();
    // The time is fixed before the registry exists, so nothing the registry does can see the real
    // date.
    SaveClock::SetNow(kNow);
    NewRegistry();
  }
  void TearDown() override {
    // Some tests fill the static ring list through AllItems::Initialize; emptying it keeps their
    // rings out of the next test.
    AllItems::Set({});
    EngineTest::TearDown();
    SaveClock::SetNow(std::nullopt);
  }
  // A fresh registry in place of the current one, as the next visit of the base builds.
  static void NewRegistry() {
    // The old registry goes at once, which also clears inst, so the assertion below can only be
    // met by the new one. On the first call of a test there may be nothing to destroy.
    if (HeroDataManager::inst) engine::DestroyImmediate(&HeroDataManager::inst->gameObject());
    engine::GameObject::Create("Heroes").AddComponent<HeroDataManager>();
    // A fatal assertion returns only from this helper, which therefore has to return void; the
    // calling test runs on after a failure.
    ASSERT_TRUE(HeroDataManager::inst);
  }
  // A save last written at `lastLogin`, holding these hero records.
  static Base::SaveFile Save(SaveClock::TimePoint lastLogin, std::vector<CharacterSaveData> records,
                             std::string current = "Bob") {
    Base::SaveFile file;
    file.miscSaveFile.lastLogin = SaveClock::Format(lastLogin);
    file.characterSaveFile.currentCharacter = std::move(current);
    // Each record is filed under its own name, so the key and the name inside it agree.
    for (auto& r : records) file.characterSaveFile.characterData.Set(r.name, r);
    return file;
  }
  static CharacterSaveData Unlocked(const std::string& name, int level = 1) {
    CharacterSaveData r(name);
    r.isUnlocked = true;
    r.level = level;
    return r;
  }
  static std::vector<std::string> BountyHeroes() {
    std::vector<std::string> out;
    // The names come out in the registry's record order, so two results can be compared directly
    // as lists.
    for (const auto& [name, r] : HeroDataManager::inst->characterData) {
      if (r->hasBounty) out.push_back(name);
    }
    return out;
  }
};

TEST_F(Heroes_Registry, ABrandNewPlayerHasBobAndTheOtherHeroesLocked) {
  auto current = HeroDataManager::CurrentCharacter();
  ASSERT_NE(current, nullptr);
  EXPECT_EQ(current->name(), "Bob");
  auto unlocked = HeroDataManager::GetUnlockedCharacters();
  ASSERT_EQ(unlocked.size(), 1u);
  EXPECT_EQ(unlocked[0], current);
  // The price is 60 tokens per hero already unlocked: 60 with Bob alone, and the later tests
  // expect 120 for two heroes and 180 for three.
  EXPECT_EQ(HeroDataManager::GetHeroTokenCostOfNewHero(), 60);
  EXPECT_EQ(HeroDataManager::GetAllCharacters().size(), 6u) << "the mythic hero has no record yet";
  // A known hero may have no record, so saveData can be null on a valid hero, while an unknown
  // name gives no hero at all.
  EXPECT_EQ(HeroDataManager::GetCharacter("Lysander")->saveData, nullptr);
  EXPECT_EQ(HeroDataManager::GetCharacter("Nobody"), nullptr);
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty log.
  EXPECT_TRUE(log().entries().empty()) << log().entries().front().message;
}

TEST_F(Heroes_Registry, UnlockingAMythicHeroGivesItARecord) {
  auto lysander = HeroDataManager::GetCharacter("Lysander");
  // Unlocking creates the missing record and adds it after the existing ones, which is why
  // Lysander is then listed last.
  HeroDataManager::UnlockNewCharacter(lysander);
  ASSERT_NE(lysander->saveData, nullptr);
  EXPECT_TRUE(lysander->saveData->isUnlocked);
  EXPECT_EQ(lysander->saveData->name, "Lysander");
  EXPECT_EQ(HeroDataManager::GetAllCharacters().back(), lysander);
  EXPECT_EQ(HeroDataManager::GetHeroTokenCostOfNewHero(), 120);
}

TEST_F(Heroes_Registry, HeroObjectsOutliveTheRegistryAndLeaveTheAssetsAsAuthored) {
  auto bob = HeroDataManager::GetCharacter("Bob");
  // The pick and the level are changed on this instance only. The new Bob made below has an
  // inactive talent and no record, so neither change reached what instances are built from.
  bob->GetTalent(1, 0)->SetActiveSilently(true);
  bob->saveData->level = 5;
  // The pointer held by the test keeps the hero and its record alive beyond the registry, while
  // the static getters answer null once the registry is gone.
  engine::DestroyImmediate(&HeroDataManager::inst->gameObject());
  EXPECT_FALSE(HeroDataManager::inst);
  EXPECT_EQ(HeroDataManager::CurrentCharacter(), nullptr);
  EXPECT_EQ(bob->Level(), 5) << "the run keeps its hero";
  auto fresh = Character::Instantiate("Bob");
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->GetTalent(1, 0)->IsActive());
  EXPECT_EQ(fresh->saveData, nullptr);
  EXPECT_EQ(Character::Instantiate("Nobody"), nullptr);
}

TEST_F(Heroes_Registry, ASaveLacksANewHeroAndHoldsAMythicOne) {
  CharacterSaveData lysander = Unlocked("Lysander", 4);
  // Three heroes are unlocked in this save, so the price becomes 3 x 60 = 180. The load merges by
  // name: six starting records plus the one for Lysander make seven, and heroes the save leaves
  // out are not removed.
  HeroDataManager::inst->LoadData(Save(kNow, {Unlocked("Bob", 3), Unlocked("Bertha", 2), lysander}, "Lysander"));

  auto matilda = HeroDataManager::GetCharacter("Matilda");
  ASSERT_NE(matilda->saveData, nullptr) << "a hero the save does not know keeps its fresh record";
  EXPECT_FALSE(matilda->saveData->isUnlocked);
  EXPECT_EQ(matilda->Level(), 1);
  auto all = HeroDataManager::GetAllCharacters();
  ASSERT_EQ(all.size(), 7u) << "the mythic hero's record is listed";
  EXPECT_EQ(all.back()->name(), "Lysander") << "records keep the order they were first added in";
  EXPECT_EQ(HeroDataManager::CurrentCharacter()->name(), "Lysander");
  EXPECT_EQ(HeroDataManager::CurrentCharacter()->Level(), 4);
  EXPECT_EQ(HeroDataManager::GetUnlockedCharacters().size(), 3u);
  EXPECT_EQ(HeroDataManager::GetHeroTokenCostOfNewHero(), 180);
}

TEST_F(Heroes_Registry, OneBountyHeroPerNewDayAndTheSameOnALaterVisitThatDay) {
  const std::vector<CharacterSaveData> records = {Unlocked("Bob"), Unlocked("Bertha"), Unlocked("Brasse"),
                                                  CharacterSaveData("Bosse")};
  std::map<std::string, int> drawn;
  // Thirty seeds give each of the three unlocked heroes a chance to be drawn, and a new registry
  // per seed keeps marks from carrying over.
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    engine::Random::InitState(seed);
    NewRegistry();
    std::vector<CharacterSaveData> yesterday = records;
    yesterday[1].hasBounty = true;  // yesterday's bounty hero
    yesterday[3].hasBounty = true;  // and a locked hero marked by a damaged save
    // The last login at 23:30 makes this the first load of a new day, so the old marks on Bertha
    // and Bosse go and one hero is drawn. Bertha may be drawn again: the final count of three
    // includes her.
    HeroDataManager::inst->LoadData(Save(kNow - std::chrono::hours(10), yesterday));
    auto bounty = BountyHeroes();
    ASSERT_EQ(bounty.size(), 1u) << "seed " << seed;
    EXPECT_NE(bounty[0], "Bosse") << "only an unlocked hero";
    ++drawn[bounty[0]];

    // Saved and loaded again later that day: nothing changes.
    Base::SaveFile saved = Save(kNow, {});
    HeroDataManager::inst->SaveData(saved);
    // With the login moved to 08:30 no midnight lies between the two visits, so the load must keep
    // the stored mark instead of drawing again.
    saved.miscSaveFile.lastLogin = SaveClock::Format(kNow - std::chrono::hours(1));
    NewRegistry();
    HeroDataManager::inst->LoadData(saved);
    EXPECT_EQ(BountyHeroes(), bounty) << "seed " << seed;
  }
  EXPECT_EQ(drawn.size(), 3u) << "any unlocked hero may be drawn";
}

TEST_F(Heroes_Registry, SavingAndLoadingGivesTheSameRegistry) {
  // The ring types have to be registered, as the ring worn by Bertha counts in the stats compared
  // at the end.
  AllItems::Initialize();
  auto bertha = HeroDataManager::GetCharacter("Bertha");
  HeroDataManager::UnlockNewCharacter(bertha);
  HeroDataManager::UnlockNewCharacter(HeroDataManager::GetCharacter("Lysander"));
  bertha->saveData->level = 6;
  bertha->saveData->experience = 1500.5f;
  bertha->saveData->threatLevel = 40;
  bertha->saveData->equipedItems[0] = Item("ring_ember", 2, {0.6f, 0.4f});
  bertha->GetTalent(0, 1)->SetActive(true, false);
  bertha->GetTalent(1, 2)->SetActive(true, false);
  auto bob = HeroDataManager::GetCharacter("Bob");
  bob->GetTalent(0, 1)->SetActive(true, false);
  bob->ResetTalents();  // unpicked before the save: stored as unpicked

  Base::SaveFile file = Save(kNow, {});
  HeroDataManager::inst->SaveData(file);
  const auto& stored = file.characterSaveFile.characterData;
  ASSERT_EQ(stored.size(), 7u);
  EXPECT_EQ(stored.at("Bob").talents, engine::Grid2D<bool>(7, 3, false));
  EXPECT_EQ(stored.at("Bertha").talents, bertha->CreateTalentData()->talents) << "the picks as the talents hold them";
  EXPECT_TRUE(stored.at("Bertha").talents.Get(1, 2));

  std::vector<CharacterSaveData> before;
  // The records are copied by value, so the later comparison sees the state at the time of the
  // save and not objects that could still change.
  for (const auto& [name, r] : HeroDataManager::inst->characterData) before.push_back(*r);
  NewRegistry();
  HeroDataManager::inst->LoadData(file);
  std::vector<CharacterSaveData> after;
  for (const auto& [name, r] : HeroDataManager::inst->characterData) after.push_back(*r);
  EXPECT_EQ(after, before);
  auto loaded = HeroDataManager::GetCharacter("Bertha");
  EXPECT_TRUE(loaded->GetTalent(1, 2)->IsActive());
  EXPECT_EQ(loaded->GetNumberOfPickedTalents(), 2);
  for (auto stat : {ItemStatTypes::Health, ItemStatTypes::Damage, ItemStatTypes::Crit}) {
    // The first Bertha outlives her registry and still wears the ring, so both heroes can be
    // compared stat by stat.
    EXPECT_FLOAT_EQ(loaded->GetStat(stat), bertha->GetStat(stat)) << "the ring is worn again";
  }
  // A worked value catches the case where both heroes are wrong in the same way: 1 + 0.1 x 2 x 0.6
  // = 1.12.
  EXPECT_FLOAT_EQ(loaded->GetStat(ItemStatTypes::Damage), 1 + 0.1f * 2 * 0.6f);
}

TEST_F(Heroes_Registry, AStoredCurrentHeroWithoutAnAssetGivesWayToBob) {
  CharacterSaveData ghost = Unlocked("Ghost");
  // Ghost is unlocked and current in the save, yet no hero can be built for it. The load falls
  // back to Bob with a warning, still takes the record of Bertha, and holds on to the Ghost record
  // so that the next save writes it again.
  HeroDataManager::inst->LoadData(Save(kNow, {Unlocked("Bertha"), ghost}, "Ghost"));
  EXPECT_EQ(HeroDataManager::CurrentCharacter()->name(), "Bob");
  EXPECT_TRUE(HeroDataManager::GetCharacter("Bertha")->saveData->isUnlocked);
  EXPECT_EQ(HeroDataManager::GetAllCharacters().size(), 6u) << "no hero to list for the unknown record";
  EXPECT_TRUE(log().Contains("no hero asset 'Ghost' for the current hero", engine::LogType::Warning));
  EXPECT_EQ(log().Count(engine::LogType::Error), 0);

  Base::SaveFile file = Save(kNow, {});
  HeroDataManager::inst->SaveData(file);
  EXPECT_TRUE(file.characterSaveFile.characterData.contains("Ghost")) << "kept for a release that has the hero";
}

TEST_F(Heroes_Registry, TheNextHeroIsPaidForWithTokensOrNotAtAll) {
  auto& wallet = engine::GameObject::Create("Wallet").AddComponent<Base::ResourceManager>();
  // The price counts Bob too. With 200 coins and two heroes it is 120 and 80 remain; with 119
  // coins the payment is refused and all 119 stay.
  const struct {
    int coins;
    int unlocked;  // besides Bob
    bool paid;
    int left;
  } cases[] = {{60, 0, true, 0}, {59, 0, false, 59}, {200, 1, true, 80}, {119, 1, false, 119}, {1000, 2, true, 820}};
  for (const auto& c : cases) {
    // Without a new registry the heroes unlocked by earlier cases would add up and raise the
    // price.
    NewRegistry();
    const char* others[] = {"Bertha", "Bosse"};
    for (int i = 0; i < c.unlocked; ++i) HeroDataManager::UnlockNewCharacter(HeroDataManager::GetCharacter(others[i]));
    wallet.coins = c.coins;
    EXPECT_EQ(HeroDataManager::UnlockCharacterWithTokens(), c.paid) << c.coins << " tokens, " << c.unlocked + 1 << " heroes";
    EXPECT_EQ(wallet.coins, c.left);
    EXPECT_EQ(HeroDataManager::GetUnlockedCharacters().size(), static_cast<size_t>(c.unlocked + 1)) << "paying unlocks nothing";
  }
}

TEST_F(Heroes_Registry, ANewGameUnlocksBobAsTheCurrentHero) {
  // A new registry already starts with Bob as current, so the pointer is cleared first to show
  // that NewGame sets it.
  HeroDataManager::inst->currentCharacter = nullptr;
  HeroDataManager::inst->NewGame();
  EXPECT_EQ(HeroDataManager::CurrentCharacter()->name(), "Bob");
  EXPECT_TRUE(HeroDataManager::CurrentCharacter()->saveData->isUnlocked);
  EXPECT_EQ(HeroDataManager::inst->LoadIndex(), 1);
}

}  // namespace
