#include "scenes/FrameworkTemplates.h"

#include "framework/ComAudio.h"
#include "framework/JuHuaPanel.h"
#include "framework/TipsPanel.h"
#include "platform/Engine.h"

namespace game {

namespace {

qm::GameObject* SoundSource(const char* name, bool loop, qm::Transform* parent) {
  auto* go = qm::GameObject::Create(name, parent);
  auto* source = go->AddComponent<qm::AudioSource>();
  source->loop = loop;
  return go;
}

// Root "TipsPanel" → backdrop strip "Back" → content "Content" → text "text_Tips".
qm::GameObject* BuildTipsPanel(qm::Transform* parent) {
  auto* root = qm::GameObject::CreateUI("TipsPanel", parent);
  root->rectTransform()->sizeDelta = {1080, 140};
  root->rectTransform()->anchoredPosition = {0, TipsPanel::kHiddenY};
  auto* back = qm::GameObject::CreateUI("Back", root->transform());
  back->rectTransform()->sizeDelta = {900, 120};
  auto* strip = back->AddComponent<qm::Image>();
  strip->sprite = qm::Resources::LoadSprite("UI/tips_back");
  strip->type = qm::Image::Type::Sliced;
  strip->color = qm::Color(0, 0, 0, 1);
  strip->raycastTarget = false;  // the toast never takes a press
  auto* content = qm::GameObject::CreateUI("Content", back->transform());
  content->rectTransform()->Stretch();
  auto* label = qm::GameObject::CreateUI("text_Tips", content->transform());
  label->rectTransform()->sizeDelta = {860, 100};
  auto* text = label->AddComponent<qm::Text>();
  text->fontSize = 44;
  text->alignment = qm::TextAnchor::MiddleCenter;
  auto* panel = root->AddComponent<TipsPanel>();
  panel->tipsText = text;
  panel->tipsImage = strip;
  return root;
}

// Root "JuHuaPanel" with the turning child "JuHua".
qm::GameObject* BuildJuHuaPanel(qm::Transform* parent) {
  auto* root = qm::GameObject::CreateUI("JuHuaPanel", parent);
  root->rectTransform()->sizeDelta = {200, 200};
  auto* child = qm::GameObject::CreateUI("JuHua", root->transform());
  child->rectTransform()->sizeDelta = {160, 160};
  auto* image = child->AddComponent<qm::Image>();
  image->sprite = qm::Resources::LoadSprite("UI/juhua");
  image->raycastTarget = false;
  root->AddComponent<JuHuaPanel>()->JuHua = child->transform();
  return root;
}

}  // namespace

void RegisterFrameworkTemplates() {
  qm::Resources::RegisterPrefab(ComAudio::kEffectTemplate,
                                [](qm::Transform* p) { return SoundSource("EffectClip", false, p); });
  qm::Resources::RegisterPrefab(ComAudio::kBgmTemplate,
                                [](qm::Transform* p) { return SoundSource("BgmClip", true, p); });
  qm::Resources::RegisterPrefab(kTipsPanelTemplate, BuildTipsPanel);
  qm::Resources::RegisterPrefab(kJuHuaPanelTemplate, BuildJuHuaPanel);
}

}  // namespace game
