/*
 * Keeps one file-wide generator state, which every draw advances through Next, so the order of
 * calls decides what each caller gets. InitState restarts the sequence, and GetState with SetState
 * lets a caller save and restore it.
 */
#include "engine/random/Random.h"

#include <cmath>

namespace engine {

namespace {
Random::State g_state{0x853c49e6748fea9bULL, 0xda3e39cb94b95bdbULL, 0};

uint32_t Next() {
  uint64_t old = g_state.state;
  g_state.state = old * 6364136223846793005ULL + (g_state.inc | 1u);
  auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<uint32_t>(old >> 59u);
  // The mask turns a rotation of 0 into a shift by 0; a shift by 32 would be undefined.
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}
}  // namespace

void Random::InitState(uint64_t seed) {
  g_state.seed = seed;
  g_state.state = 0;
  g_state.inc = (seed << 1u) | 1u;
  Next();
  g_state.state += 0x853c49e6748fea9bULL ^ seed;
  Next();
}

uint64_t Random::Seed() { return g_state.seed; }
uint32_t Random::NextUInt() { return Next(); }

int Random::Range(int a, int b) {
  if (b <= a) return a;
  auto span = static_cast<uint32_t>(static_cast<int64_t>(b) - a);
  // Rejection keeps every value equally likely.
  uint32_t limit = (0xFFFFFFFFu / span) * span;
  // With a span of 10 the limit is 4294967290, so the six highest draws are thrown away.
  uint32_t r;
  do {
    r = Next();
  } while (r >= limit);
  return a + static_cast<int>(r % span);
}

float Random::value() {
  // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
  return static_cast<float>(Next() >> 8) / 16777215.0f;
}

float Random::Range(float a, float b) { return a + (b - a) * value(); }

Vector2 Random::insideUnitCircle() {
  float angle = value() * 2.0f * Mathf::PI;
  // Area grows with the radius squared; without the root, points would crowd the centre.
  float radius = std::sqrt(value());
  return {std::cos(angle) * radius, std::sin(angle) * radius};
}

Vector2 Random::onUnitCircle() {
  float angle = value() * 2.0f * Mathf::PI;
  return {std::cos(angle), std::sin(angle)};
}

Random::State Random::GetState() { return g_state; }
void Random::SetState(const State& s) { g_state = s; }

}  // namespace engine
