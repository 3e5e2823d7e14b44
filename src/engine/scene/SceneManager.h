#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/scene/Scene.h"

namespace engine {

class GameObject;

enum class LoadSceneMode { Single, Additive };

// A scene load or unload in flight. It completes on a later frame than the one that asked.
class AsyncOperation {
 public:
  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.0f : 0.0f; }
  // The scene the operation loaded (or unloaded); empty until done.
  Ref<Scene> scene() const { return scene_; }
  // A load: true from the Start pass of the frame the load completes, once every object of
  // the scene that was active when it loaded has run Start (a scene unloaded before then
  // never starts). An unload: as isDone.
  bool isStarted() const { return started_; }
  // Runs when the operation completes (at once if it already has).
  void OnCompleted(std::function<void(AsyncOperation&)> fn);

 private:
  friend class SceneManager;
  bool done_ = false;
  bool started_ = false;
  Ref<Scene> scene_;
  std::vector<std::function<void(AsyncOperation&)>> completed_;
};

using SceneBuilder = std::function<void(Scene&)>;

// Scenes are names plus C++ builders registered at start-up. Single-mode loads unload every
// other scene except the persistent one ("DontDestroyOnLoad") before building the new one.
class SceneManager {
 public:
  static void RegisterScene(std::string name, SceneBuilder builder);
  static bool IsRegistered(std::string_view name);

  // Throws std::invalid_argument for a name that is not registered.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const Ref<Scene>& scene);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

  // The scene new root objects go to. The first loaded scene becomes active; when the active
  // scene unloads, the first remaining one does.
  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneByName(std::string_view name);
  static int sceneCount();  // loaded scenes, not counting the persistent one
  static Scene* GetSceneAt(int index);
  static Scene& PersistentScene();

  // Moves a root object (or the root of a child) into the persistent scene.
  static void DontDestroyOnLoad(GameObject& go);

  // Raised when a load completes: after the scene's objects woke (Awake), before any Start.
  static Event<Scene&, LoadSceneMode>& sceneLoaded();
  // Raised once per loaded scene in the frame its load completes, after that frame's Start
  // pass: every object of the scene active at its load has run Start, none has run Update.
  static Event<Scene&>& sceneStarted();
  static Event<Scene&>& sceneUnloaded();

  // Engine side.
  static void ProcessPending();
  // After the frame's Start pass: marks the scenes loaded this frame as started.
  static void RaiseStarted();
  static void Reset();
  // The scene that a builder is filling, else the active scene.
  static Scene* SceneForNewObjects();
};

}  // namespace engine
