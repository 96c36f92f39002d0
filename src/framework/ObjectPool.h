// The battle pool: copies are filed by object name, templates come from "Prefabs/" +
// name, and a copy is free only once it is handed back with RecycleObj. Belongs to the
// battle scene; the last pool created is the one in use.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Script.h"
#include "platform/core/Assets.h"

class ObjectPool : public qm::Script {
 public:
  static constexpr const char* kTemplateFolder = "Prefabs/";
  static constexpr const char* kHostName = "MyObjectPool";

  static inline qm::Handle<ObjectPool> instance;
  // The registered pool; else one found in the loaded scenes; else a new "MyObjectPool".
  static ObjectPool* Instance();
  static ObjectPool* GetInstance() { return Instance(); }

  // Free (handed-back, inactive) copies by name.
  std::map<std::string, std::vector<qm::Handle<qm::Entity>>> pool;

  // A free copy, activated; else a new copy without a parent, named `objName`. Null (and a
  // log line) when there is no template of that name.
  qm::Entity* GetObj(const std::string& objName);
  // As above, placed under `pos`: a free copy and its child "SKIN" at local position 0.
  qm::Entity* GetObj(const std::string& objName, qm::Transform* pos);
  // Deactivates `obj` and files it as free under its name (once, however often it is
  // handed back). It keeps its parent.
  void RecycleObj(qm::Entity* obj);

  void OnCreate() override;

 private:
  qm::Entity* TakeFree(const std::string& objName);
  qm::Entity* MakeCopy(const std::string& objName, qm::Transform* parent);

  std::map<std::string, qm::Template> templates_;
};
