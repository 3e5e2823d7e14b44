#pragma once

// A closable panel of the base camp; PanelCloserOpener keeps at most one of them open.
class IClose {
 public:
  virtual ~IClose() = default;
  virtual void Close() = 0;
};
