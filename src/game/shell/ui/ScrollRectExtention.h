#pragma once
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"

// A scroll view inside other scroll views: a drag mostly along an axis it does not scroll
// goes to the views around it instead (every handler of that drag event on each ancestor,
// from the parent up, in component order). The potential-drag event goes to both.
class ScrollRectExtention final : public engine::ScrollRect {
 public:
  // The current drag belongs to the surrounding views.
  bool routeToParent = false;

  void OnInitializePotentialDrag(engine::PointerEventData& e) override;
  void OnBeginDrag(engine::PointerEventData& e) override;
  void OnDrag(engine::PointerEventData& e) override;
  void OnEndDrag(engine::PointerEventData& e) override;

 private:
  template <typename Handler, typename Fn>
  void DoForParents(Fn&& fn) {
    for (engine::GameObject* g = gameObject().parent(); g; g = g->parent()) {
      std::vector<engine::Ref<engine::Component>> handlers;
      for (const auto& c : g->components()) {
        if (dynamic_cast<Handler*>(c.get())) handlers.emplace_back(c.get());
      }
      for (const auto& c : handlers) {
        if (auto* h = dynamic_cast<Handler*>(c.get())) fn(*h);
      }
    }
  }
};
