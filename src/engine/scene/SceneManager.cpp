/*
 * Queues scene loads and unloads and carries them out on a later frame, keeping the state in one
 * SceneRegistry. A request becomes a Pending entry; ProcessPending runs those from earlier frames,
 * wakes the new objects and completes the operations. RaiseStarted must come after the frame's
 * Start pass, since it marks as started the loads that ProcessPending left in awaitingStart. The
 * persistent scene is held apart from the scene list, so single loads, lookups and counts pass it
 * by.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/log/Debug.h"
#include "engine/time/Time.h"

namespace engine {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> fn) {
  if (done_) {
    fn(*this);
  } else {
    // Kept until ProcessPending, which sets done_ before it runs these, so a callback added from
    // inside another runs at once.
    completed_.push_back(std::move(fn));
  }
}

struct SceneRegistry {
  struct Pending {
    bool load = true;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    Ref<Scene> target;
    std::shared_ptr<AsyncOperation> op;
    uint64_t requestedFrame = 0;
  };

  std::map<std::string, SceneBuilder, std::less<>> builders;
  std::vector<std::unique_ptr<Scene>> scenes;
  std::unique_ptr<Scene> persistent;
  Scene* active = nullptr;
  // Set while a builder runs, so that SceneForNewObjects returns that scene even when another is
  // active.
  Scene* building = nullptr;
  std::vector<Pending> pending;
  int nextHandle = 1;
  Event<Scene&, LoadSceneMode> loaded;
  Event<Scene&> started;
  Event<Scene&> unloaded;
  // Loads completed this frame whose objects have not had their Start pass yet.
  std::vector<std::shared_ptr<AsyncOperation>> awaitingStart;

  static SceneRegistry& Get() {
    static SceneRegistry r;
    return r;
  }

  std::unique_ptr<Scene> NewScene(std::string name) {
    auto scene = std::make_unique<Scene>(std::move(name), nextHandle++);
    scene->loaded_ = true;
    return scene;
  }

  // Works from the front by pointer, as the list can change under it; the count stops the loop if
  // dying roots keep creating new ones.
  void DestroyRoots(Scene& scene) {
    // Roots may create or destroy others while they die; drain until empty.
    for (int guard = 0; guard < 100000 && !scene.roots_.empty(); ++guard) {
      GameObject* root = scene.roots_.front().get();
      Lifecycle::DestroyNow(*root);
      if (!scene.roots_.empty() && scene.roots_.front().get() == root) scene.roots_.erase(scene.roots_.begin());
    }
  }

  // The order matters: loaded_ drops first, so code run by dying objects sees an unloaded scene,
  // and listeners are told while the scene still exists. Once it is taken off the list it is freed
  // on return, so callers must not use the reference afterwards.
  void Unload(Scene& scene) {
    scene.loaded_ = false;
    DestroyRoots(scene);
    unloaded.Invoke(scene);
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](auto& s) { return s.get() == &scene; });
    if (it == scenes.end()) return;
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes.erase(it);
    if (active == owned.get()) active = scenes.empty() ? nullptr : scenes.front().get();
  }

  // Needs a registered name, which LoadSceneAsync has checked, since the builder is used without a
  // test. When a builder throws a std::exception it is logged, and the scene stays loaded with the
  // roots made so far.
  Scene& Load(const std::string& name, LoadSceneMode mode) {
    if (mode == LoadSceneMode::Single) {
      while (!scenes.empty()) Unload(*scenes.front());
    }
    scenes.push_back(NewScene(name));
    Scene& scene = *scenes.back();
    if (!active || mode == LoadSceneMode::Single) active = &scene;
    scene.constructing_ = true;
    Scene* previousBuilding = building;
    building = &scene;
    auto it = builders.find(name);
    try {
      it->second(scene);
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
    building = previousBuilding;
    scene.constructing_ = false;
    // A root that wakes may leave the scene (DontDestroyOnLoad) or add roots: wake the ones
    // the builder made, each once, whatever the list does meanwhile.
    std::vector<Ref<GameObject>> built;
    built.reserve(scene.roots_.size());
    for (const auto& root : scene.roots_) built.emplace_back(root.get());
    for (const auto& root : built) {
      if (GameObject* go = root.get()) Lifecycle::Refresh(*go);
    }
    loaded.Invoke(scene, mode);
    return scene;
  }
};

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) {
  SceneRegistry::Get().builders[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(std::string_view name) {
  auto& b = SceneRegistry::Get().builders;
  return b.find(name) != b.end();
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  if (!IsRegistered(name)) throw std::invalid_argument("scene '" + std::string(name) + "' is not registered");
  auto op = std::make_shared<AsyncOperation>();
  SceneRegistry::Pending p;
  p.load = true;
  p.name = std::string(name);
  p.mode = mode;
  p.op = op;
  // The frame stamp keeps this out of a ProcessPending run in the same frame: asked for in frame
  // 10, it is carried out in frame 11 at the earliest.
  p.requestedFrame = Time::frameCount();
  SceneRegistry::Get().pending.push_back(std::move(p));
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(const Ref<Scene>& scene) {
  auto op = std::make_shared<AsyncOperation>();
  SceneRegistry::Pending p;
  p.load = false;
  p.target = scene;
  p.op = op;
  p.requestedFrame = Time::frameCount();
  SceneRegistry::Get().pending.push_back(std::move(p));
  return op;
}

// The name is looked up now, not when the unload runs. Additive loads can give several scenes one
// name; the first in the list is taken.
std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  return UnloadSceneAsync(Ref<Scene>(GetSceneByName(name)));
}

void SceneManager::ProcessPending() {
  SceneRegistry& r = SceneRegistry::Get();
  const uint64_t frame = Time::frameCount();
  std::vector<SceneRegistry::Pending> due;
  // Due entries leave the queue before any of them runs, so builders and callbacks can queue more
  // without disturbing this pass.
  std::erase_if(r.pending, [&](SceneRegistry::Pending& p) {
    if (p.requestedFrame >= frame) return false;
    due.push_back(std::move(p));
    return true;
  });
  for (auto& p : due) {
    if (p.load) {
      // The sceneLoaded listeners run inside Load, when the operation is not yet done and its
      // scene is still empty.
      p.op->scene_ = Ref<Scene>(&r.Load(p.name, p.mode));
      r.awaitingStart.push_back(p.op);
    } else {
      // With no target, or with the persistent scene, nothing is unloaded, yet the operation still
      // completes.
      if (Scene* s = p.target.get(); s && !s->persistent_) {
        p.op->scene_ = p.target;
        r.Unload(*s);
      }
      p.op->started_ = true;
    }
    p.op->done_ = true;
    auto callbacks = std::move(p.op->completed_);
    for (auto& cb : callbacks) Lifecycle::Guard([&] { cb(*p.op); });
  }
}

void SceneManager::RaiseStarted() {
  SceneRegistry& r = SceneRegistry::Get();
  if (r.awaitingStart.empty()) return;
  std::vector<std::shared_ptr<AsyncOperation>> due;
  due.swap(r.awaitingStart);
  for (auto& op : due) {
    Scene* scene = op->scene_.get();
    // Unloaded again within the frame (a single load after it): its objects never started.
    if (!scene || !scene->loaded_) continue;
    op->started_ = true;
    r.started.Invoke(*scene);
  }
}

Scene* SceneManager::GetActiveScene() { return SceneRegistry::Get().active; }

// Refuses null, unloaded and persistent scenes, leaving the active scene as it was.
bool SceneManager::SetActiveScene(Scene* scene) {
  SceneRegistry& r = SceneRegistry::Get();
  if (!scene || !scene->loaded_ || scene->persistent_) return false;
  r.active = scene;
  return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
  for (auto& s : SceneRegistry::Get().scenes) {
    if (s->name() == name) return s.get();
  }
  return nullptr;
}

int SceneManager::sceneCount() { return static_cast<int>(SceneRegistry::Get().scenes.size()); }

Scene* SceneManager::GetSceneAt(int index) {
  auto& scenes = SceneRegistry::Get().scenes;
  if (index < 0 || index >= static_cast<int>(scenes.size())) return nullptr;
  return scenes[static_cast<size_t>(index)].get();
}

Scene& SceneManager::PersistentScene() {
  SceneRegistry& r = SceneRegistry::Get();
  if (!r.persistent) {
    r.persistent = r.NewScene("DontDestroyOnLoad");
    r.persistent->persistent_ = true;
  }
  return *r.persistent;
}

void SceneManager::DontDestroyOnLoad(GameObject& go) { Lifecycle::MoveToScene(go, PersistentScene()); }

Event<Scene&, LoadSceneMode>& SceneManager::sceneLoaded() { return SceneRegistry::Get().loaded; }
Event<Scene&>& SceneManager::sceneStarted() { return SceneRegistry::Get().started; }
Event<Scene&>& SceneManager::sceneUnloaded() { return SceneRegistry::Get().unloaded; }

// During an additive load this gives the scene being built, while the active scene stays the old
// one.
Scene* SceneManager::SceneForNewObjects() {
  SceneRegistry& r = SceneRegistry::Get();
  if (r.building) return r.building;
  if (!r.active) {
    // Code that makes objects before any load gets a plain scene, as an editor would.
    r.scenes.push_back(r.NewScene("Untitled"));
    r.active = r.scenes.back().get();
  }
  return r.active;
}

// Pending operations are dropped without completing, and builders stay registered. The persistent
// scene goes after the listed ones.
void SceneManager::Reset() {
  SceneRegistry& r = SceneRegistry::Get();
  // Teardown notifies nobody: listeners may already be gone.
  r.loaded.Clear();
  r.started.Clear();
  r.unloaded.Clear();
  r.pending.clear();
  r.awaitingStart.clear();
  while (!r.scenes.empty()) r.Unload(*r.scenes.front());
  if (r.persistent) {
    r.DestroyRoots(*r.persistent);
    r.persistent.reset();
  }
  r.active = nullptr;
  r.building = nullptr;
}

}  // namespace engine
