/*
 * Builds the loading screen in code and leaves a LoadManager on its canvas to drive it. The
 * builder first sees to the run's services, then lays out backdrop, title, bar and percentage, and
 * finally gives the LoadManager the fill image and the label, the two objects through which
 * progress reaches the player. Registration ties the builder to the scene's name, so the scene
 * loader can call it.
 */
#include "scenes/StartScene.h"

#include "framework/LoadManager.h"
#include "platform/Engine.h"
#include "scenes/RunServices.h"

namespace game {

namespace {

// Returns the text component rather than its object, so callers can set the words at once or keep
// it for later updates.
qm::Text* Label(const char* name, qm::Transform* parent, qm::Vec2 size, qm::Vec2 at, int fontSize) {
  auto* go = qm::Entity::CreateUI(name, parent);
  go->uiTransform()->SetSize(size);
  go->uiTransform()->SetAnchorOffset(at);
  auto* text = go->Add<qm::Text>();
  text->fontSize = fontSize;
  text->font = qm::Font{"NotoSansHans-Bold"};
  text->alignment = qm::Align::Center;
  text->color = qm::Color(1, 1, 1, 1);
  return text;
}

}  // namespace

// Canvas → background, title "Quellmark", bar (back and fill) and the percentage text
// "ProgressSliderText"; the LoadManager sits on the canvas.
void BuildStartScene() {
  EnsureRunServices();
  auto* canvas = qm::Entity::CreateUI("Canvas");
  canvas->Add<qm::Canvas>();
  auto* back = qm::Entity::CreateUI("Background", canvas->transform());
  back->uiTransform()->Stretch();
  back->Add<qm::Image>()->color = qm::Color(0.09f, 0.11f, 0.14f, 1);

  Label("Title", canvas->transform(), {900, 200}, {0, 300}, 110)->text = "Quellmark";

  auto* bar = qm::Entity::CreateUI("ProgressBar", canvas->transform());
  bar->uiTransform()->SetSize({800, 44});
  bar->uiTransform()->SetAnchorOffset({0, -500});
  bar->Add<qm::Image>()->color = qm::Color(0.22f, 0.25f, 0.3f, 1);
  auto* fill = qm::Entity::CreateUI("Fill", bar->transform());
  fill->uiTransform()->Stretch();
  auto* fillImage = fill->Add<qm::Image>();
  fillImage->color = qm::Color(0.96f, 0.72f, 0.2f, 1);
  // The fill spans the whole bar and shows the share given by fillAmount: 0.5 would show 400 of
  // the 800 units.
  fillImage->type = qm::Image::Type::Filled;
  fillImage->fillMethod = qm::Image::FillMethod::Horizontal;
  fillImage->fillAmount = 0;

  auto* percent = Label("ProgressSliderText", canvas->transform(), {600, 90}, {0, -420}, 48);

  auto* loader = canvas->Add<LoadManager>();
  loader->ProgressSliderText = percent;
  loader->ProgressBar = fillImage;
  // Value, fill and label all start at zero, so the screen agrees with itself before loading moves
  // on.
  loader->value = 0;
  percent->text = LoadManager::PercentText(loader->value, 0);
}

void RegisterStartScene() { qm::SceneLoader::RegisterScene(kStartScene, BuildStartScene); }

}  // namespace game
