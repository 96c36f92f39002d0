// The rating prompt: "like" logs and stays, "OK" opens the app's store page (the
// "store_url" setting), "not interested" and the corner button close it.
#pragma once

#include "framework/PanelBase.h"

class RatePanel : public PanelBase {
 public:
  static constexpr const char* kStoreSetting = "store_url";

  qm::Handle<qm::Entity> btn_like;
  qm::Handle<qm::Entity> btn_OK;
  qm::Handle<qm::Entity> btn_Close;
  qm::Handle<qm::Entity> btn_xClose;

  void Start() override;

  void likeclick();
  void clickURL();
  void not_();
  void xclose();
};
