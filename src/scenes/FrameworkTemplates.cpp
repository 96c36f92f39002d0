/*
 * Builds the entity trees of the two sound sources, the toast and the spinner, and hands their
 * builders to the asset registry under template names. RegisterFrameworkTemplates builds nothing
 * itself: each registered function takes a parent transform and returns the root of a finished
 * tree. The two interface builders also put the panel component on the root and point it at the
 * children it works with.
 */
#include "scenes/FrameworkTemplates.h"

#include "framework/ComAudio.h"
#include "framework/JuHuaPanel.h"
#include "framework/TipsPanel.h"
#include "platform/Engine.h"

namespace game {

namespace {

// Serves both sound templates, which differ just in name and in whether the player loops; no clip
// is set here.
qm::Entity* SoundSource(const char* name, bool loop, qm::Transform* parent) {
  auto* go = qm::Entity::Create(name, parent);
  auto* source = go->Add<qm::SoundPlayer>();
  source->loop = loop;
  return go;
}

// Root "TipsPanel" → backdrop strip "Back" → content "Content" → text "text_Tips".
qm::Entity* BuildTipsPanel(qm::Transform* parent) {
  auto* root = qm::Entity::CreateUI("TipsPanel", parent);
  root->uiTransform()->SetSize({1080, 140});
  // The root starts at the hidden offset, so a new toast stays there until its position is
  // changed.
  root->uiTransform()->SetAnchorOffset({0, TipsPanel::kHiddenY});
  auto* back = qm::Entity::CreateUI("Back", root->transform());
  back->uiTransform()->SetSize({900, 120});
  auto* strip = back->Add<qm::Image>();
  strip->sprite = qm::Assets::LoadSprite("UI/tips_bar");
  strip->type = qm::Image::Type::Sliced;
  strip->color = qm::Color(0, 0, 0, 1);
  strip->takesPointer = false;  // the toast never takes a press
  auto* content = qm::Entity::CreateUI("Content", back->transform());
  content->uiTransform()->Stretch();
  auto* label = qm::Entity::CreateUI("text_Tips", content->transform());
  label->uiTransform()->SetSize({860, 100});
  auto* text = label->Add<qm::Text>();
  text->fontSize = 44;
  text->alignment = qm::Align::Center;
  // The panel is added last because its fields point at the text and the strip made above.
  auto* panel = root->Add<TipsPanel>();
  panel->tipsText = text;
  panel->tipsImage = strip;
  return root;
}

// Root "JuHuaPanel" with the turning child "JuHua".
qm::Entity* BuildJuHuaPanel(qm::Transform* parent) {
  auto* root = qm::Entity::CreateUI("JuHuaPanel", parent);
  root->uiTransform()->SetSize({200, 200});
  auto* child = qm::Entity::CreateUI("JuHua", root->transform());
  child->uiTransform()->SetSize({160, 160});
  auto* image = child->Add<qm::Image>();
  image->sprite = qm::Assets::LoadSprite("UI/juhua");
  image->takesPointer = false;
  // The component sits on the root but gets the child's transform, so the picture can turn without
  // its root.
  root->Add<JuHuaPanel>()->JuHua = child->transform();
  return root;
}

}  // namespace

void RegisterFrameworkTemplates() {
  qm::Assets::RegisterTemplate(ComAudio::kEffectTemplate,
                                [](qm::Transform* p) { return SoundSource("EffectClip", false, p); });
  qm::Assets::RegisterTemplate(ComAudio::kBgmTemplate,
                                [](qm::Transform* p) { return SoundSource("BgmClip", true, p); });
  qm::Assets::RegisterTemplate(kTipsPanelTemplate, BuildTipsPanel);
  qm::Assets::RegisterTemplate(kJuHuaPanelTemplate, BuildJuHuaPanel);
}

}  // namespace game
