// The charts popup: fixed content and a close button.
#pragma once

#include "framework/PanelBase.h"

class ChartsPanel : public PanelBase {
 public:
  qm::Handle<qm::Entity> btn_Close;

  void Start() override;
  void Close();
};
