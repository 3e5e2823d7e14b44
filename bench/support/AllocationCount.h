#pragma once
// Counts allocations through operator new while `g_countAllocations` is set. It replaces the
// global operators, so a benchmark program includes it in exactly one of its files.
#include <cstdlib>
#include <new>

long g_allocations = 0;
bool g_countAllocations = false;

void* operator new(std::size_t size) {
  if (g_countAllocations) ++g_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// GCC pairs the replaced operators with free() and warns; they do match here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop
