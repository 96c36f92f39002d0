// Scripts reach every object of a battle: each path that `tree` prints leads back, through
// `get`, to that one object, although bandits of one kind and their parts share names.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "battle/BattleSceneFixture.h"
#include "scenes/ScriptedPlay.h"

using qmtest::BattleSceneTest;

TEST_F(BattleSceneTest, TreePathsLeadBackToTheirObjectsThroughGet) {
  Start(Record(3), "Level3");
  StepSeconds(3);  // the first wave is out
  const nlohmann::json tree = Query("tree");
  std::ostringstream sink;
  const qm::Driver driver(*engine, sink);
  int objects = 0, indexed = 0;
  std::function<void(const nlohmann::json&, qm::Entity*)> visit = [&](const nlohmann::json& node, qm::Entity* go) {
    const std::string path = node["path"];
    ASSERT_EQ(node["name"], go->name) << path;
    EXPECT_EQ(Query("get " + game::ScriptedPlay::Quoted(path))["path"], path);
    EXPECT_EQ(driver.Resolve(path), go) << path;
    ++objects;
    indexed += path.find('#') != std::string::npos;
    const auto& children = go->transform()->children();
    ASSERT_EQ(node["children"].size(), children.size()) << path;
    for (size_t i = 0; i < children.size(); ++i) visit(node["children"][i], children[i]->entity());
  };
  std::vector<qm::Entity*> roots;
  for (qm::Scene* s : engine->loadedScenes())
    for (qm::Entity* r : s->roots()) roots.push_back(r);
  ASSERT_EQ(tree["roots"].size(), roots.size());
  for (size_t i = 0; i < roots.size(); ++i) visit(tree["roots"][i], roots[i]);
  EXPECT_GT(objects, 500);
  EXPECT_GT(indexed, 40) << "the bandits' parts, the spawn and cover points share names";
}
