#pragma once
#include <cstdlib>
#include <new>
#include <execinfo.h>
#include <cstdio>
#include <cstring>
#include <map>
#include <vector>
#include <string>
#include <algorithm>

long g_allocations = 0;
bool g_countAllocations = false;
namespace tmpalloc {
struct Key { void* f[24]; int n; bool operator<(const Key& o) const { if (n != o.n) return n < o.n; return std::memcmp(f, o.f, sizeof(void*) * n) < 0; } };
inline std::map<Key, long>* stacks = nullptr;
inline bool inside = false;
inline void Dump() {
  if (!stacks) return;
  inside = true;
  FILE* out = std::fopen("/tmp/alloc-stacks.txt", "w");
  for (auto& [k, c] : *stacks) {
    std::fprintf(out, "=== %ld\n", c);
    char** s = backtrace_symbols(k.f, k.n);
    for (int j = 1; j < k.n; ++j) std::fprintf(out, "  %s\n", s[j]);
  }
  std::fclose(out);
}
struct AtExit { ~AtExit() { Dump(); } } atexit_;
}

void* operator new(std::size_t size) {
  if (g_countAllocations && !tmpalloc::inside) {
    ++g_allocations;
    tmpalloc::inside = true;
    if (!tmpalloc::stacks) tmpalloc::stacks = new std::map<tmpalloc::Key, long>();
    tmpalloc::Key k;
    k.n = backtrace(k.f, 24);
    (*tmpalloc::stacks)[k]++;
    tmpalloc::inside = false;
  }
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
