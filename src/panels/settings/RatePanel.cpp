#include "panels/settings/RatePanel.h"

#include "merge/PopupCalls.h"
#include "platform/device/App.h"
#include "platform/core/Entity.h"
#include "platform/io/Settings.h"
#include "platform/ui/UI.h"
#include "services/LogServerManager.h"

namespace {
LogServerManager* Log() { return LogServerManager::Instance(); }

// Runs `handler` of `panel` on a click (press and release over the button).
void OnClick(const qm::Handle<qm::Entity>& button, RatePanel* panel, void (RatePanel::*handler)()) {
  qm::Button* b = button ? button->Get<qm::Button>() : nullptr;
  if (!b) return;
  qm::Handle<RatePanel> self(panel);
  b->onClick.AddListener([self, handler] {
    if (self) (self.get()->*handler)();
  });
}
}  // namespace

void RatePanel::Start() {
  OnClick(btn_like, this, &RatePanel::likeclick);
  OnClick(btn_OK, this, &RatePanel::clickURL);
  OnClick(btn_Close, this, &RatePanel::not_);
  OnClick(btn_xClose, this, &RatePanel::xclose);
}

void RatePanel::likeclick() {
  popup::Sound(AudioType::Click);
  if (LogServerManager* log = Log()) log->LogLike();
}

// The address goes to the platform as it stands; nothing runs it through a shell.
void RatePanel::clickURL() {
  popup::Sound(AudioType::Click);
  const std::string url = qm::Settings::GetString(kStoreSetting, "");
  if (!url.empty()) qm::App::OpenAddress(url);
  if (LogServerManager* log = Log()) log->LogOK();
  CloseSelf();
}

void RatePanel::not_() {
  popup::Sound(AudioType::Click);
  if (LogServerManager* log = Log()) log->LogNotInterested();
  CloseSelf();
}

void RatePanel::xclose() {
  popup::Sound(AudioType::Click);
  CloseSelf();
}
