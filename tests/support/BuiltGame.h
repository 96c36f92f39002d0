// Every part of the game built on one headless engine, one after another, for checks that
// go over all of them (pictures, models): each scene, run a few frames so that its
// behaviours start, with one bandit of every kind in the first battle scene; then every
// template under the merge screen. The visitor sees each object with where it was built.
#pragma once

#include <functional>
#include <string>

#include "enemies/EnemyManager.h"
#include "framework/GetConst.h"
#include "framework/IOHelper.h"
#include "framework/LoadSceneManager.h"
#include "framework/SaveDataCom.h"
#include "merge/ComposeGameController.h"
#include "platform/core/EngineCore.h"
#include "platform/core/Objects.h"
#include "scenes/BattleScenes.h"

namespace qmtest {

// Where: "scene Level1", "template ComResources/2DPrefabs/Gun".
using BuiltObjectVisitor = std::function<void(const std::string& where, qm::Entity* object)>;

inline void VisitTree(qm::Entity* root, const std::string& where, const BuiltObjectVisitor& visit) {
  visit(where, root);
  for (qm::Transform* child : root->transform()->children()) VisitTree(child->entity(), where, visit);
}

// Builds the game (registered beforehand) on `engine` and visits every object it builds.
inline void ForEachBuiltObject(qm::Engine& engine, const BuiltObjectVisitor& visit) {
  // A player past both tutorials with money to spend, so that every screen builds in full.
  SaveDataCom record = SaveDataCom::GetDefaultSaveData();
  record.HaveComputeEnterGame = true;
  record.XinShouLevel = 1;
  record.MaxGunLevel = 50;
  IOHelper::CreateDirectory(GetConst::SAVEDATA_DIRECTORY());
  IOHelper::SetData(GetConst::SAVEDATA_FILENAME(), record);
  auto step = [&](int frames) {
    for (int i = 0; i < frames; ++i) engine.Step();
  };
  const std::string firstBattle = game::BattleSceneNames().front();
  for (const std::string& scene : qm::SceneLoader::SceneNames()) {
    engine.LoadSceneNow(scene);
    step(3);
    if (scene == firstBattle)
      if (EnemyManager* director = EnemyManager::GetInstance()) {
        for (const char* kind :
             {"AKEnemy", "HandGunEnemy", "KniefEnemy", "ShouLeiEnemy", "SniperEnemy", "RPGEnemy", "JvJiEnemy"})
          director->CreatEnemy(kind, 0);
        step(3);
      }
    engine.ForEachObject(true, [&](qm::Entity* e) {
      visit("scene " + scene, e);
      return true;
    });
  }
  engine.LoadSceneNow(LoadSceneManager::ComposeScene);
  step(3);
  qm::Transform* holder = qm::Entity::CreateUI("BuiltTemplates", qm::Entity::Find("Canvas")->transform())->transform();
  for (const auto& [path, builder] : engine.templates) {
    qm::Entity* made = qm::CloneTemplate(qm::Template{path, builder}, holder, false);
    if (made) VisitTree(made, "template " + path, visit);
  }
  step(1);
}

}  // namespace qmtest
