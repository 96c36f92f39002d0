// Every 3D thing that a scene, a template or a table names is drawn by a model of its own:
// built, each scene and template is searched for things shown as a plain placeholder shape
// (a painted collider on anything that acts, moves or belongs to something that does: only
// the level's inert walls, ground and buildings are their colliders), effects with nothing
// to show, and models that are missing, empty, faulty or hung on nodes that do not exist.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/BowsPool.h"
#include "framework/GunTypePool.h"
#include "framework/LoadSceneManager.h"
#include "platform/world/Collider.h"
#include "platform/core/EngineCore.h"
#include "platform/world/Light.h"
#include "platform/world/NavGraph.h"
#include "platform/world/Particles.h"
#include "platform/world/Renderer.h"
#include "scenes/BattleScenes.h"
#include "scenes/GunShapes.h"
#include "scenes/TutorialScenes.h"
#include "support/DrivenTest.h"

namespace {

using qm::Entity;

std::string PathOf(const Entity* e) {
  std::string path = e->name;
  for (const qm::Transform* t = e->transform()->parent(); t; t = t->parent()) path = t->entity()->name + "/" + path;
  return path;
}

// True when the object and everything above it only are where they are: no component but
// its shapes, its plain look, a light or the walking graph.
bool Inert(const Entity* e) {
  for (const qm::Transform* t = e->transform(); t; t = t->parent())
    for (const qm::Component* c : t->entity()->GetAll<qm::Component>())
      if (c != t && !dynamic_cast<const qm::Collider*>(c) && !dynamic_cast<const qm::Renderer*>(c) &&
          !dynamic_cast<const qm::NavGraph*>(c) && !dynamic_cast<const qm::Light*>(c))
        return false;
  return true;
}

class ModelDrawings : public qmtest::DrivenTest {
 protected:
  // Each fault once, with the first place it was seen and how often.
  std::vector<std::string> faults;
  std::map<std::string, int> seen;

  void Add(const std::string& fault, const std::string& where) {
    if (seen[fault]++ == 0) faults.push_back(fault + " (" + where + ")");
  }

  void Fault(const std::string& where, const Entity* e, const std::string& what) {
    Add(e->name + ": " + what, where + ": " + PathOf(e));
  }

  // `inTemplate`: everything a template makes is a thing of its own, never level scenery.
  void Inspect(const std::string& where, const Entity* e, bool inTemplate) {
    if (e->uiTransform()) return;  // interface pictures are checked with the pictures
    const auto* r = e->Get<qm::Renderer>();
    if (r && !r->modelName().empty()) {
      if (!r->model()) Fault(where, e, "no model file \"Models/" + r->modelName() + ".json\"");
      else if (r->model()->parts.empty()) Fault(where, e, "the model \"" + r->modelName() + "\" has no parts");
      if (r->model())
        for (const std::string& p : r->model()->problems) Fault(where, e, "model " + p);
      for (const std::string& node : r->MissingNodes())
        Fault(where, e, "the model \"" + r->modelName() + "\" hangs on \"" + node + "\", which is not there");
    } else if (r && e->Get<qm::Collider>() && (inTemplate || !Inert(e))) {
      Fault(where, e, "drawn as a plain placeholder shape, with no model of its own");
    }
    if (e->Get<qm::Particles>() && !(r && r->model()))
      Fault(where, e, "an effect with no model to show while it plays");
    for (const qm::Transform* child : e->transform()->children()) Inspect(where, child->entity(), inTemplate);
  }
};

TEST_F(ModelDrawings, EverySceneTemplateAndTableModelHasADrawingOfItsOwn) {
  SaveDataCom record = SaveDataCom::GetDefaultSaveData();
  record.HaveComputeEnterGame = true;
  record.XinShouLevel = 1;
  record.NowLevel = 1;
  WriteSave(record);

  // The templates, each built on its own.
  for (const auto& [path, build] : engine->templates) {
    Entity* holder = Entity::Create("Holder");
    if (Entity* made = build(holder->transform())) Inspect("template " + path, made, true);
    qm::Destroy(holder);
    Step();
  }

  // The scenes, with the objects that only show at some moments switched on by the search.
  std::vector<std::string> scenes = {LoadSceneManager::StartScene, LoadSceneManager::ComposeScene,
                                     game::kBattleTutorialScene, game::kSwipeTutorialScene};
  for (const std::string& name : game::BattleSceneNames()) scenes.push_back(name);
  for (const std::string& scene : scenes) {
    ASSERT_TRUE(qm::SceneLoader::HasScene(scene)) << scene;
    engine->LoadSceneNow(scene);
    Step(2);
    std::vector<Entity*> roots;
    engine->ForEachObject(true, [&](Entity* e) {
      if (!e->transform()->parent()) roots.push_back(e);
      return true;
    });
    for (Entity* root : roots) Inspect("scene " + scene, root, false);
  }

  // The tables: every gun the battle table and the merge table name has its templates.
  std::set<std::string> named;
  if (auto guns = GunTypePool::Load("Data/GunTypePool"))
    for (const GunTypeData& row : guns->gunTypeDatas) named.insert("GunsPrefab/" + std::to_string(row.id));
  else
    Add("the battle gun table does not load", "Data/GunTypePool");
  named.insert("GunsPrefab/51");  // the powerful gun
  if (auto bows = CompoundInterface::BowsPool::Load("ComResources/Data/BowsPool"))
    for (const CompoundInterface::Bow& bow : bows->allBows) named.insert(bow.displayPrefab.path);
  else
    Add("the merge gun table does not load", "ComResources/Data/BowsPool");
  for (const std::string& path : named)
    if (!qm::Assets::LoadTemplate(path).valid()) Add("\"" + path + "\" has no template", "the gun tables");
  for (int id = 1; id <= 51; ++id)
    if (!qm::Model::Load(game::GunFinishOf(id).model))
      Add("gun " + std::to_string(id) + " has no model \"" + game::GunFinishOf(id).model + "\"", "Models/Guns/levels");

  std::string list;
  for (const std::string& f : faults) list += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << faults.size() << " things without a drawing of their own:" << list;
}

}  // namespace
