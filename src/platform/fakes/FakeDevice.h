#pragma once
#include <string>
#include <vector>

#include "platform/device/Device.h"

namespace platform {

class FakeHaptics final : public Haptics {
 public:
  bool device = true;
  std::vector<HapticStrength> pulses;
  bool hasDevice() const override { return device; }
  void Pulse(HapticStrength strength) override { pulses.push_back(strength); }
};

// Keeps the links it was asked to open (after the common check); answers `succeed`.
class FakeLinkOpener final : public LinkOpener {
 public:
  bool succeed = true;
  std::vector<std::string> opened;

 protected:
  bool DoOpen(const std::string& url) override {
    opened.push_back(url);
    return succeed;
  }
};

}  // namespace platform
