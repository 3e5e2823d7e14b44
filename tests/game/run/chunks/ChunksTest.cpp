/*
 * Checks how the ground around the player is laid out, which variant each chunk shows and how the
 * window of chunks follows the player. The first two tests call the pure functions that map a
 * level to a layout and an offset to a variant. The others build a real manager over the plains'
 * biome, move the player, and compare the manager's position and its chunks with the expected
 * ones. Offsets are measured from the start point, which the manager takes from the player, so the
 * player must be placed before Build is called.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/run/chunks/ChunkManager.h"
#include "game/world/BiomeData.h"
#include "game/world/WorldData.h"
#include "../RunFixture.h"

namespace {

using Layout = ChunkManager::ChunkLevelType;
using Type = Chunk::Type;

TEST(Run_Chunks, LevelsTakeTheirLayouts) {
  // Levels 2 and 3 share the corridor, so five levels give four layouts.
  const Layout want[] = {Layout::Open, Layout::Top, Layout::TopBot, Layout::TopBot, Layout::All};
  for (int level = 0; level < 5; ++level) EXPECT_EQ(ChunkManager::LayoutFor(level), want[level]) << level;
}

TEST(Run_Chunks, AChunkShowsTheVariantOfItsPlaceUnderTheLayout) {
  struct Case {
    Layout layout;
    float dx, dy;
    Type type;
  };
  // A chunk is 48 units wide. Special needs odd multiples on both axes: (-144, 240) is (-3, 5)
  // chunks and counts, while (96, 48) is (2, 1) and stays Basic. Under a wall only the first row
  // above the start is closed off; the row at 96 is Basic again. Because halves round to even,
  // 47.5 and 48.5 both become 48.
  const Case cases[] = {
      // The open field's diagonals at odd multiples of a chunk are special.
      {Layout::Open, 48, 48, Type::Special},
      {Layout::Open, -48, 48, Type::Special},
      {Layout::Open, -48, -48, Type::Special},
      {Layout::Open, 144, -48, Type::Special},
      {Layout::Open, -144, 240, Type::Special},
      {Layout::Open, 0, 0, Type::Basic},
      {Layout::Open, 48, 0, Type::Basic},
      {Layout::Open, 0, -48, Type::Basic},
      {Layout::Open, 96, 48, Type::Basic},
      {Layout::Open, 96, 96, Type::Basic},
      {Layout::Open, 47.6f, 48.4f, Type::Special},  // offsets are rounded first
      // A wall above the start row.
      {Layout::Top, 96, 0, Type::Top},
      {Layout::Top, 0, 48, Type::BasicOff},
      {Layout::Top, 0, -48, Type::Basic},
      {Layout::Top, 0, 96, Type::Basic},
      {Layout::Top, 0, 0.5f, Type::Top},       // halves round to even: 0
      {Layout::Top, 0, 47.5f, Type::BasicOff},  // 48
      {Layout::Top, 0, 48.5f, Type::BasicOff},  // 48
      // The corridor.
      {Layout::TopBot, -48, 0, Type::TopBot},
      {Layout::TopBot, 0, 48, Type::BasicOff},
      {Layout::TopBot, 48, -48, Type::BasicOff},
      {Layout::TopBot, 0, -96, Type::Basic},
      // One closed chunk.
      {Layout::All, 0, 0, Type::All},
      {Layout::All, 48, 0, Type::All},
      {Layout::All, 0, 48, Type::BasicOff},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChunkManager::VariantFor(c.layout, {c.dx, c.dy, 0}), c.type)
        << engine::EnumName(c.layout) << " (" << c.dx << ", " << c.dy << ")";
  }
}

// The ground of the plains around the player, who starts at (5, 7).
class Run_ChunkWindow : public run_testing::PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    // An uneven start away from the origin shows up code that measures offsets from (0, 0) instead
    // of from the start.
    player->transform().SetPosition({5, 7, 0});
    const auto* world = engine::Resources::Load<WorldData>("WorldData/Plains");
    ASSERT_TRUE(world);
    // Borrowed from the loaded world data; the fixture does not own it.
    biome = world->biomeData.get();
    ASSERT_TRUE(biome);
  }
  ChunkManager& Build(int level) {
    auto& m = engine::GameObject::Create("ChunkManager").AddComponent<ChunkManager>();
    m.Initialize(biome, level);
    return m;
  }
  static std::vector<Type> Variants(const ChunkManager& m) {
    std::vector<Type> out;
    // An empty slot reads as Basic here, so a test that cares whether a chunk exists has to check
    // the slot itself.
    for (const auto& c : m.chunks) out.push_back(c ? c->current : Type::Basic);
    return out;
  }
  // A chunk without a collider counts as open, the same as one whose collider is switched off.
  static bool Closed(const Chunk& c) { return c.chunkCollider && c.chunkCollider->enabled(); }
  const BiomeData* biome = nullptr;
};

TEST_F(Run_ChunkWindow, AnOpenFieldIsNineChunksAroundTheStartWithSpecialDiagonals) {
  ChunkManager& m = Build(0);
  ASSERT_TRUE(m.initialized);
  EXPECT_EQ(m.center, (engine::Vector3{5, 7, 0}));
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      // Slots run row by row from the bottom left: slot 0 is at (5 - 48, 7 - 48) = (-43, -41) and
      // slot 8 at (53, 55).
      const Chunk* c = m.chunks[3 * row + col].get();
      ASSERT_TRUE(c);
      EXPECT_EQ(c->transform().position(), (engine::Vector3{5 + (col - 1) * 48.0f, 7 + (row - 1) * 48.0f, 0}));
    }
  }
  const std::vector<Type> want{Type::Special, Type::Basic, Type::Special, Type::Basic, Type::Basic,
                               Type::Basic,   Type::Special, Type::Basic, Type::Special};
  EXPECT_EQ(Variants(m), want);
}

TEST_F(Run_ChunkWindow, WalkingIntoANeighbourMovesTheWholeWindowOneChunk) {
  ChunkManager& m = Build(2);  // the corridor
  // Holds references to the same chunks, so the comparison after the move tells moved chunks from
  // rebuilt ones.
  const std::vector<engine::Ref<Chunk>> before(m.chunks.begin(), m.chunks.end());
  EXPECT_EQ(Variants(m), (std::vector<Type>{Type::BasicOff, Type::BasicOff, Type::BasicOff, Type::TopBot, Type::TopBot,
                                            Type::TopBot, Type::BasicOff, Type::BasicOff, Type::BasicOff}));
  // Slot 7 is the middle of the upper row, a BasicOff chunk that blocks the way; slot 4 is the
  // corridor under the player.
  EXPECT_TRUE(Closed(*m.chunks[7]));
  EXPECT_FALSE(Closed(*m.chunks[4]));

  // Along the corridor to the right, walking through the window's edge.
  player->transform().SetPosition({5 + 24 + 3, 7, 0});
  // The player stands 27 units right of the centre, 3 past the half chunk of 24. Nothing calls the
  // manager here, so the move has to come from the frames themselves.
  Step(3);
  EXPECT_EQ(m.transform().position(), (engine::Vector3{5 + 48, 7, 0}));
  EXPECT_EQ(std::vector<engine::Ref<Chunk>>(m.chunks.begin(), m.chunks.end()), before) << "moved, not rebuilt";
  EXPECT_EQ(m.chunks[4]->transform().position(), (engine::Vector3{5 + 48, 7, 0}));
  EXPECT_EQ(m.chunks[4]->current, Type::TopBot);

  // A move up out of the corridor: every variant follows the new offsets.
  player->transform().SetPosition(m.transform().position() + engine::Vector3{10, 10, 0});
  // The player is only 10 units away, so this direct call moves the window without waiting for
  // half a chunk of distance.
  m.MoveTowardsPlayer();  // equal offsets count as vertical
  EXPECT_EQ(m.transform().position(), (engine::Vector3{5 + 48, 7 + 48, 0}));
  // With the manager one chunk up, the rows lie at offsets 0, 48 and 96: corridor, closed row,
  // plain ground.
  EXPECT_EQ(Variants(m), (std::vector<Type>{Type::TopBot, Type::TopBot, Type::TopBot, Type::BasicOff, Type::BasicOff,
                                            Type::BasicOff, Type::Basic, Type::Basic, Type::Basic}));
}

TEST_F(Run_ChunkWindow, UnderAWallTheWindowMovesSidewaysOnlyAtOrBelowTheStartRow) {
  ChunkManager& m = Build(1);
  struct Move {
    engine::Vector3 toward;  // from the manager
    engine::Vector3 managerAfter;  // from the start
  };
  // The moves run in order on one manager, so each starts where the last one ended and
  // managerAfter adds up. Changing one row changes what the rows after it must expect.
  const Move moves[] = {
      {{30, 0, 0}, {48, 0, 0}},     // right along the start row
      {{0, -30, 0}, {48, -48, 0}},  // down
      {{-30, 0, 0}, {0, -48, 0}},   // left below the start row
      {{0, 30, 0}, {0, 0, 0}},      // up
      {{0, 30, 0}, {0, 48, 0}},     // up above the start row: always
      {{30, 0, 0}, {0, 48, 0}},     // then no side move
      {{0, -30, 0}, {0, 48, 0}},    // nor down
  };
  for (const Move& mv : moves) {
    player->transform().SetPosition(m.transform().position() + mv.toward);
    m.MoveTowardsPlayer();
    EXPECT_EQ(m.transform().position() - m.center, mv.managerAfter)
        << "toward (" << mv.toward.x << ", " << mv.toward.y << ")";
  }
}

TEST_F(Run_ChunkWindow, AClosedArenaIsOneChunkThatNeverMoves) {
  ChunkManager& m = Build(4);
  // The flag stays false for the closed layout even though its chunk has been made, so it does not
  // tell whether Initialize has run.
  EXPECT_FALSE(m.initialized);
  ASSERT_TRUE(m.chunks[0]);
  for (size_t i = 1; i < m.chunks.size(); ++i) EXPECT_FALSE(m.chunks[i]) << i;
  EXPECT_EQ(m.chunks[0]->transform().position(), (engine::Vector3{5, 7, 0}));
  EXPECT_EQ(m.chunks[0]->current, Type::All);
  const engine::Vector3 at = m.transform().position();
  // 60 units is well past half a chunk and would shift an open window. Both ways to a move are
  // tried: the direct call and the frames.
  player->transform().SetPosition({5 + 60, 7, 0});
  m.MoveTowardsPlayer();
  Step(3);
  EXPECT_EQ(m.transform().position(), at);
  EXPECT_EQ(m.chunks[0]->transform().position(), (engine::Vector3{5, 7, 0}));
}

TEST_F(Run_ChunkWindow, EachEndlessWorldClosesTheLayoutOneStepUntilTheArena) {
  auto& m = engine::GameObject::Create("ChunkManager").AddComponent<ChunkManagerEndless>();
  m.Initialize(biome, 0);
  const auto* world = engine::Resources::Load<WorldData>("WorldData/Desert");
  ASSERT_TRUE(world);
  // The manager starts at level 0, the open field, so the first new world already gives Top. The
  // fourth repeats All: the last layout is kept, not passed.
  const Layout want[] = {Layout::Top, Layout::TopBot, Layout::All, Layout::All};
  for (Layout layout : want) {
    m.LoadNewChunkData(*world);
    // Read before the wait, as the layout changes within the call while the chunks are replaced
    // over the following frames.
    EXPECT_EQ(m.chunkLevelType, layout);
    StepSeconds(1.0);  // the rebuild waits a frame per old chunk and a moment per new one
  }
  ASSERT_TRUE(m.chunks[0]);
  EXPECT_EQ(m.chunks[0]->current, Type::All);
  // Counts the filled slots: the chunks of the earlier layouts must be gone and the arena's single
  // one left.
  int live = 0;
  for (const auto& c : m.chunks) live += c ? 1 : 0;
  EXPECT_EQ(live, 1);
}

}  // namespace
