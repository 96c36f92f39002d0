#include "scenes/RunServices.h"

#include "framework/ComAudio.h"
#include "framework/GameManager.h"
#include "framework/LanguageManager.h"
#include "framework/PanelManager.h"
#include "framework/SaveManagerCom.h"
#include "platform/Entity.h"
#include "platform/World.h"
#include "services/AppLogManager.h"
#include "services/DeepLink.h"
#include "services/IronSourceManager.h"
#include "services/LogServerManager.h"

namespace game {

void EnsureRunServices() {
  if (qm::Entity::Find("GameRoot")) return;
  // The host survives scene loads (the panel stack marks it when it starts; done here too
  // so that a scene loaded in the first frame keeps it).
  auto* root = qm::Entity::Create("GameRoot");
  qm::KeepAcrossScenes(root);
  root->AddComponent<LanguageManager>();
  root->AddComponent<SaveManagerCom>();
  root->AddComponent<GameManager>();
  root->AddComponent<PanelManager>();
  root->AddComponent<ComAudio>();
  root->AddComponent<IronSourceManager>();
  root->AddComponent<LogServerManager>();
  root->AddComponent<AppLogManager>();
  root->AddComponent<DeepLink>();
}

}  // namespace game
