#pragma once
#include <string>
#include <vector>

namespace engine {

// Where a frame's time goes, added up while switched on (the benchmarks switch it on for a
// pass of their own; when off it costs one test per component call). A part is a component
// class (its per-frame callbacks and routines) or a section a system or game code names.
// Times are exclusive: a section inside a component's call counts for the section only.
class FrameProfile {
 public:
  struct Part {
    std::string name;  // the component class or the section
    double seconds = 0.0;
    long calls = 0;
  };

  static void SetEnabled(bool on);
  static bool enabled() { return enabled_; }
  // Every part seen since the last Clear, the longest first.
  static std::vector<Part> Parts();
  static void Clear();

  // `key` names the part and must outlive the profile: a string literal or a type's name.
  static void Begin(const char* key);
  static void End();

  // Counts the time of its scope for `name` (a string literal) while the profile is on.
  class Section {
   public:
    explicit Section(const char* name) : on_(enabled_) {
      if (on_) Begin(name);
    }
    ~Section() {
      if (on_) End();
    }
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;

   private:
    bool on_;
  };

 private:
  static inline bool enabled_ = false;
};

}  // namespace engine
