#include "scenes/FrameworkTemplates.h"

#include "framework/ComAudio.h"
#include "framework/JuHuaPanel.h"
#include "framework/TipsPanel.h"
#include "platform/Engine.h"

namespace game {

namespace {

qm::Entity* SoundSource(const char* name, bool loop, qm::Transform* parent) {
  auto* go = qm::Entity::Create(name, parent);
  auto* source = go->AddComponent<qm::AudioSource>();
  source->loop = loop;
  return go;
}

// Root "TipsPanel" → backdrop strip "Back" → content "Content" → text "text_Tips".
qm::Entity* BuildTipsPanel(qm::Transform* parent) {
  auto* root = qm::Entity::CreateUI("TipsPanel", parent);
  root->uiTransform()->SetSizeDelta({1080, 140});
  root->uiTransform()->SetAnchoredPosition({0, TipsPanel::kHiddenY});
  auto* back = qm::Entity::CreateUI("Back", root->transform());
  back->uiTransform()->SetSizeDelta({900, 120});
  auto* strip = back->AddComponent<qm::Image>();
  strip->sprite = qm::Assets::LoadSprite("UI/tips_bar");
  strip->type = qm::Image::Type::Sliced;
  strip->color = qm::Color(0, 0, 0, 1);
  strip->raycastTarget = false;  // the toast never takes a press
  auto* content = qm::Entity::CreateUI("Content", back->transform());
  content->uiTransform()->Stretch();
  auto* label = qm::Entity::CreateUI("text_Tips", content->transform());
  label->uiTransform()->SetSizeDelta({860, 100});
  auto* text = label->AddComponent<qm::Text>();
  text->fontSize = 44;
  text->alignment = qm::TextAnchor::MiddleCenter;
  auto* panel = root->AddComponent<TipsPanel>();
  panel->tipsText = text;
  panel->tipsImage = strip;
  return root;
}

// Root "JuHuaPanel" with the turning child "JuHua".
qm::Entity* BuildJuHuaPanel(qm::Transform* parent) {
  auto* root = qm::Entity::CreateUI("JuHuaPanel", parent);
  root->uiTransform()->SetSizeDelta({200, 200});
  auto* child = qm::Entity::CreateUI("JuHua", root->transform());
  child->uiTransform()->SetSizeDelta({160, 160});
  auto* image = child->AddComponent<qm::Image>();
  image->sprite = qm::Assets::LoadSprite("UI/juhua");
  image->raycastTarget = false;
  root->AddComponent<JuHuaPanel>()->JuHua = child->transform();
  return root;
}

}  // namespace

void RegisterFrameworkTemplates() {
  qm::Assets::RegisterPrefab(ComAudio::kEffectTemplate,
                                [](qm::Transform* p) { return SoundSource("EffectClip", false, p); });
  qm::Assets::RegisterPrefab(ComAudio::kBgmTemplate,
                                [](qm::Transform* p) { return SoundSource("BgmClip", true, p); });
  qm::Assets::RegisterPrefab(kTipsPanelTemplate, BuildTipsPanel);
  qm::Assets::RegisterPrefab(kJuHuaPanelTemplate, BuildJuHuaPanel);
}

}  // namespace game
