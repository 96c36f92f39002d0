#include "scenes/RunServices.h"

#include "framework/ComAudio.h"
#include "framework/GameManager.h"
#include "framework/LanguageManager.h"
#include "framework/PanelManager.h"
#include "framework/SaveManagerCom.h"
#include "platform/core/Entity.h"
#include "platform/core/Objects.h"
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
  root->Add<LanguageManager>();
  root->Add<SaveManagerCom>();
  root->Add<GameManager>();
  root->Add<PanelManager>();
  root->Add<ComAudio>();
  root->Add<IronSourceManager>();
  root->Add<LogServerManager>();
  root->Add<AppLogManager>();
  root->Add<DeepLink>();
}

}  // namespace game
