// The battle pool: copies are filed by object name, templates come from "Prefabs/" +
// name, and a copy is free only once it is handed back with RecycleObj. Belongs to the
// battle scene; the last pool created is the one in use.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/MonoBehaviour.h"
#include "platform/Resources.h"

namespace qm {

class ObjectPool : public MonoBehaviour {
 public:
  static constexpr const char* kTemplateFolder = "Prefabs/";
  static constexpr const char* kHostName = "MyObjectPool";

  static inline Handle<ObjectPool> instance;
  // The registered pool; else one found in the loaded scenes; else a new "MyObjectPool".
  static ObjectPool* Instance();
  static ObjectPool* GetInstance() { return Instance(); }

  // Free (handed-back, inactive) copies by name.
  std::map<std::string, std::vector<Handle<GameObject>>> pool;

  // A free copy, activated; else a new copy without a parent, named `objName`. Null (and a
  // log line) when there is no template of that name.
  GameObject* GetObj(const std::string& objName);
  // As above, placed under `pos`: a free copy and its child "SKIN" at local position 0.
  GameObject* GetObj(const std::string& objName, Transform* pos);
  // Deactivates `obj` and files it as free under its name (once, however often it is
  // handed back). It keeps its parent.
  void RecycleObj(GameObject* obj);

  void Awake() override;

 private:
  GameObject* TakeFree(const std::string& objName);
  GameObject* MakeCopy(const std::string& objName, Transform* parent);

  std::map<std::string, Prefab> templates_;
};

}  // namespace qm
