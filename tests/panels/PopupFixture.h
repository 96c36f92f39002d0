// The merge scene with its popups, driven as a player would: buttons of a popup by their
// path, the open popups of the stack and the rewarded videos of the ad stand-in.
#pragma once

#include <string>
#include <vector>

#include "merge/MergeHudFixture.h"
#include "platform/device/AdSdk.h"

namespace qmtest {

class PopupTest : public MergeHudTest {
 protected:
  void SetUp() override {
    MergeHudTest::SetUp();
  }
  void TearDown() override {
    MergeHudTest::TearDown();
  }

  // "Canvas/PopUpWindows/<kind>(Clone)/Back/Content/<child>".
  static std::string InPopup(const std::string& kind, const std::string& child) {
    return "Canvas/PopUpWindows/" + kind + "(Clone)/Back/Content/" + child;
  }
  static std::string Backdrop(const std::string& kind) { return "Canvas/PopUpWindows/" + kind + "(Clone)/Back"; }

  template <class T>
  T* Panel(ComPanelType kind) {
    return dynamic_cast<T*>(PanelManager::Instance()->GetUI(kind));
  }
  // A rewarded video shown now plays to its end (rewarded, then closed).
  void FinishVideo() {
    ASSERT_TRUE(qm::AdSdk::showing());
    Drive("ad finish");
    Step();
  }
};

}  // namespace qmtest
