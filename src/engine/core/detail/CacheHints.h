#pragma once
// Engine-internal: hints for the walks over many scattered objects (the update phases, the
// physics walks), asking for objects a few entries ahead so that their loads overlap. They
// change nothing. Always inlined: a call to a function that only prefetches reads as free of
// effects and may be dropped.
#include "engine/core/Transform.h"

namespace engine::detail {

struct CacheHints {
  // The first `lines` cache lines of an object.
  [[gnu::always_inline]] static void Object(const void* p, int lines = 1) {
    for (int i = 0; i < lines; ++i) __builtin_prefetch(static_cast<const char*>(p) + 64 * i);
  }
  // What reading a transform's world values touches first.
  [[gnu::always_inline]] static void World(const Transform& t) {
    __builtin_prefetch(&t.parent_);
    __builtin_prefetch(&t.world_.lossyScale);
  }
};

}  // namespace engine::detail
