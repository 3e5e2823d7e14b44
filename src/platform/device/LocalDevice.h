#pragma once
#include <string>

#include "platform/device/Device.h"

namespace platform {

// No vibration motor: each pulse is a log line and counted.
class NoDeviceHaptics final : public Haptics {
 public:
  bool hasDevice() const override { return false; }
  void Pulse(HapticStrength strength) override;
  int pulses() const { return pulses_; }

 private:
  int pulses_ = 0;
};

// A clipboard of this process only: what headless runs use.
class MemoryClipboard final : public Clipboard {
 public:
  void SetText(const std::string& text) override { text_ = text; }
  std::string GetText() const override { return text_; }

 private:
  std::string text_;
};

// Reachability from a setting (default reachable), changeable at run time.
class SettingReachability final : public Reachability {
 public:
  explicit SettingReachability(bool reachable = true) : reachable_(reachable) {}
  NetworkReachability Current() const override {
    return reachable_ ? NetworkReachability::ReachableViaLocalArea : NetworkReachability::NotReachable;
  }
  void SetReachable(bool reachable) { reachable_ = reachable; }

 private:
  bool reachable_;
};

// Headless: logs the link instead of opening it; remembers the last one.
class HeadlessLinkOpener final : public LinkOpener {
 public:
  const std::string& lastOpened() const { return last_; }

 protected:
  bool DoOpen(const std::string& url) override;

 private:
  std::string last_;
};

}  // namespace platform
