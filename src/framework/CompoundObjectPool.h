// The string-keyed pool of the merge board and the sound manager. Copies are filed under
// a key chosen by the caller; a copy is free while it is inactive, and a collect routine
// can deactivate it a given number of seconds (game time) after it was handed out.
// Lives for the whole run: its host is kept across scene loads.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/MonoSingleton.h"
#include "platform/core/Math.h"
#include "platform/core/Assets.h"

namespace CompoundInterface {

class ObjectPool : public MonoSingleton<ObjectPool> {
 public:
  // Copies by key, in the order made. Copies that were destroyed with their scene read as
  // gone and are dropped when the key is next searched.
  std::map<std::string, std::vector<qm::Handle<qm::Entity>>> cache;
  int i = 0;  // copies made by the placing form

  // The first inactive copy under `key`, unchanged; else a new copy without a parent.
  // Deactivated again `time` seconds later.
  qm::Entity* CreateObject(const std::string& key, const qm::Template& go, float time);
  // As above; a new copy goes under `parent`. No collect routine when `time` is 0.
  qm::Entity* CreateObject(const std::string& key, const qm::Template& go, qm::Transform* parent, float time);
  // A copy placed at `position` / `rotation` and activated; never collected.
  qm::Entity* CreateObject(const std::string& key, const qm::Template& go, qm::Vec3 position,
                               qm::Quat rotation);
  // Deactivates `go` after `delay` seconds, unless it was handed out again meanwhile.
  void CollectObject(qm::Entity* go, float delay);
  void CollectObject(qm::Entity* go);
  // Destroys every copy under `key` and forgets the key.
  void Clear(const std::string& key);
  void ClearAll();

  void OnCreate() override;

 private:
  qm::Entity* FindFree(const std::string& key);
  // Counts a hand-out of `go`; a collect routine of an earlier hand-out then does nothing.
  unsigned Issue(qm::Entity* go);
  void StartCollect(qm::Entity* go, float time);
  qm::Routine Collect(qm::Handle<qm::Entity> go, float time, unsigned ticket);

  std::unordered_map<int, unsigned> issued_;  // by object id
};

}  // namespace CompoundInterface
