// Every interface picture that the game's scenes, templates and code name has a drawing of
// its own in the assets, and the drawing draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/ui/UI.h"
#include "support/BuiltGame.h"
#include "support/DrivenTest.h"

#ifdef QM_HAVE_WINDOW
#include "platform/backend/sdl/SvgDrawing.h"
#endif

namespace {

class Pictures : public qmtest::DrivenTest {
 protected:
  // Each picture name the game uses, with the first place it was seen.
  std::map<std::string, std::string> NamesInUse() {
    std::map<std::string, std::string> names;
    qmtest::ForEachBuiltObject(*engine, [&](const std::string& where, qm::Entity* e) {
      for (qm::Image* image : e->GetAll<qm::Image>())
        if (image->sprite.valid()) names.emplace(image->sprite.name, where);
    });
    // The pictures that code keeps in lists and swaps in later (gun icons, rank stars,
    // button looks, the bandits' kind icons).
    for (const std::string& name : qm::Assets::LoadedSpriteNames()) names.emplace(name, "loaded by code");
    return names;
  }
};

std::string Listed(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += "\n  " + line;
  return out;
}

TEST_F(Pictures, EveryPictureTheGameNamesHasADrawingOfItsOwnThatDraws) {
  const std::map<std::string, std::string> names = NamesInUse();
  // The walk reached the battle HUD, the merge controller's gun list and the bandit kinds.
  for (const char* expected : {"UI/btn_pause_dark", "UI/btn_reload_orange", "ComResources/Gun/50", "UI/手枪匪", "UI/刀匪",
                               "Icon/Rank_10", "UI/scope_ring_black"})
    EXPECT_TRUE(names.count(expected)) << expected << " was not seen";

  std::vector<std::string> missing, broken;
  for (const auto& [name, where] : names) {
    const auto file = qm::Assets::SpriteDrawing(name);
    if (!file) {
      missing.push_back(name + "  (" + where + ")");
      continue;
    }
#ifdef QM_HAVE_WINDOW
    std::string error;
    auto drawing = qm::SvgDrawing::Open(*file, &error);
    if (!drawing) {
      broken.push_back(name + ": " + error);
      continue;
    }
    const qm::Vec2 size = drawing->size();
    const int w = std::max(8, static_cast<int>(64 * size.x / std::max(size.x, size.y)));
    const int h = std::max(8, static_cast<int>(64 * size.y / std::max(size.x, size.y)));
    const qm::Painter picture = drawing->Render(w, h);
    size_t seen = 0;
    for (uint32_t px : picture.pixels()) seen += (px >> 24) > 64;
    if (seen < picture.pixels().size() / 50) broken.push_back(name + ": draws (almost) nothing");
#endif
  }
  EXPECT_TRUE(missing.empty()) << missing.size() << " pictures without a drawing:" << Listed(missing);
  EXPECT_TRUE(broken.empty()) << Listed(broken);
}

TEST_F(Pictures, ADrawingIsFoundByItsNameInsideTheAssetsOnly) {
  EXPECT_TRUE(qm::Assets::SpriteDrawing("UI/btn_pause_dark"));
  for (const char* name : {"", "UI/no_such_picture", "../assets/UI/btn_pause_dark", "/UI/btn_pause_dark", "UI"})
    EXPECT_FALSE(qm::Assets::SpriteDrawing(name)) << name;
}

}  // namespace
