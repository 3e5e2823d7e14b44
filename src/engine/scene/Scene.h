#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;

// A loaded scene: a name and the root objects it owns. Scene objects live from the moment
// their load completes until they are unloaded; hold them through Ref<Scene>.
class Scene final : public Object {
 public:
  Scene(std::string name, int handle);
  ~Scene() override;

  int handle() const { return handle_; }
  bool isLoaded() const { return loaded_; }
  bool isPersistent() const { return persistent_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  size_t rootCount() const { return roots_.size(); }
  // While a scene builder runs, its objects hold back their life cycle; it starts for all of
  // them once the builder returns.
  bool constructing() const { return constructing_; }

 private:
  friend class GameObject;
  friend class Transform;
  friend class Lifecycle;
  friend class SceneManager;
  friend struct SceneRegistry;

  int handle_;
  bool loaded_ = false;
  bool persistent_ = false;
  bool constructing_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
