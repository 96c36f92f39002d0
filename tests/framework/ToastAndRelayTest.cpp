/*
 * Plays two framework panels and the pointer relay through the running engine, one frame step at a
 * time. A toast is asked for by a broadcast, and the tests then read the panel's height, alpha and
 * scale at chosen moments. The relay tests send driver lines to a real button, and its listener
 * appends to one shared list, so the order of events is checked along with their number. The last
 * test covers the spinner's turn and its time limit. Elapsed times add up across the steps of a
 * test, so changing one step shifts the checks after it.
 */
#include <string>
#include <vector>

#include "FrameworkScene.h"
#include "framework/ComEventCenter.h"
#include "framework/JuHuaPanel.h"
#include "framework/TipsPanel.h"
#include "framework/UIEventListener.h"

namespace {

class ToastTest : public qmtest::FrameworkScene {
 protected:
  void Toast(const std::string& text) { ComEventCenter::Broadcast(ComEventTypeEnum::ShowTips, text); }
  TipsPanel* Tips() {
    return dynamic_cast<TipsPanel*>(Panels().GetUI(ComPanelType::TipsPanel));
  }
  float Y() { return Tips()->uiTransform()->anchorOffset().y; }
  // A hidden toast stays in the tree with scale zero, so the scale tells whether it shows, not the
  // active flag.
  bool Shown() { return Tips()->transform()->localScale() == qm::Vec3::one(); }
};

TEST_F(ToastTest, SlidesHoldsAndLeavesOnRealTimeDuringAPause) {
  // Game time stands still from here on, so the toast can only move if it runs on real time.
  qm::Time::SetScale(0);
  Toast("体力不足");
  ASSERT_NE(Tips(), nullptr);
  EXPECT_TRUE(Shown());
  EXPECT_FLOAT_EQ(Y(), TipsPanel::kHiddenY);
  StepSeconds(1);
  EXPECT_NEAR(Y(), TipsPanel::kShownY, 0.5);
  EXPECT_FLOAT_EQ(Tips()->tipsText->color.a, 1);
  EXPECT_TRUE(Shown());
  // 1 + 0.55 = 1.55 s after the broadcast, when the slide out and the fade are over.
  StepSeconds(0.55);
  EXPECT_NEAR(Y(), TipsPanel::kLeaveY, 0.5);
  EXPECT_NEAR(Tips()->tipsText->color.a, 0, 1e-3);
  EXPECT_NEAR(Tips()->tipsImage->color.a, 0, 1e-3);
  EXPECT_EQ(Tips()->transform()->localScale(), qm::Vec3::zero());
}

TEST_F(ToastTest, ASecondToastRestartsAndIsNotHiddenByTheFirst) {
  Toast("first");
  StepSeconds(1.2);  // the first toast is fading out
  Toast("second");
  EXPECT_EQ(Tips()->tipsText->text, "second");
  EXPECT_FLOAT_EQ(Y(), TipsPanel::kHiddenY);
  EXPECT_FLOAT_EQ(Tips()->tipsText->color.a, 1);
  // 1.2 + 0.5 = 1.7 s after the first toast but only 0.5 s into the second, so a hide left over
  // from the first would show here.
  StepSeconds(0.5);  // past the first toast's end
  EXPECT_TRUE(Shown());
  EXPECT_FLOAT_EQ(Tips()->tipsText->color.a, 1);
  StepSeconds(1.05);
  EXPECT_FALSE(Shown());
}

TEST_F(ToastTest, TwoToastsCloseTogetherShowTheSecondText) {
  Toast("first");
  StepSeconds(0.3);
  EXPECT_GT(Y(), TipsPanel::kHiddenY);
  Toast("second");
  EXPECT_EQ(Tips()->tipsText->text, "second");
  EXPECT_FLOAT_EQ(Y(), TipsPanel::kHiddenY);
  // Both toasts used the same panel object; a second copy would make this 2.
  EXPECT_EQ(qm::Entity::Find("Canvas/PopUpWindows")->transform()->childCount(), 1);
}

// A button with a listener that records every relayed event.
class RelayTest : public qmtest::EngineTest {
 public:
  void OnPress(qm::Entity* go) { events.push_back(go->name + ".method"); }

 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* canvas = qm::Entity::CreateUI("Canvas");
    canvas->Add<qm::Canvas>();
    button = qm::Entity::CreateUI("btn_Buy", canvas->transform());
    button->uiTransform()->SetSize({200, 100});
    button->Add<qm::Image>();
    auto* far = qm::Entity::CreateUI("Far", canvas->transform());
    far->uiTransform()->SetAnchorOffset({0, 600});
    auto* l = UIEventListener::Get(button);
    auto rec = [this](const char* what) {
      // Only the pointer is captured, so the name must outlive the listener; the string literals
      // passed below do.
      return [this, what](qm::Entity* go) { events.push_back(go->name + "." + what); };
    };
    l->OnMouseDown.Add(rec("down"));
    l->OnMouseUp.Add(rec("up"));
    l->OnClick.Add(rec("click"));
    Step();
  }
  void Drive(const std::string& line) {
    std::ostringstream out;
    qm::Driver(*engine, out).Execute(line);
  }
  qm::Entity* button = nullptr;
  std::vector<std::string> events;
};

TEST_F(RelayTest, PressAndReleaseRaiseDownUpThenClick) {
  Drive("tap Canvas/btn_Buy");
  EXPECT_EQ(events, (std::vector<std::string>{"btn_Buy.down", "btn_Buy.up", "btn_Buy.click"}));
}

TEST_F(RelayTest, APressDraggedOffTheElementGivesNoClick) {
  Drive("drag Canvas/btn_Buy Canvas/Far");
  EXPECT_EQ(events, (std::vector<std::string>{"btn_Buy.down", "btn_Buy.up"}));
}

TEST_F(RelayTest, AMethodCallbackCanBeRemovedAgain) {
  auto* l = UIEventListener::Get(button);
  // SetUp already called Get on this button, so a second call must hand back the same listener
  // instead of adding one.
  EXPECT_EQ(button->GetAll<UIEventListener>().size(), 1u);
  l->OnMouseDown.Add(UIEventProxy(this, &RelayTest::OnPress));
  Drive("tap Canvas/btn_Buy");
  // This proxy is a new object, so removal has to match by target and method and not by the
  // proxy's identity.
  l->OnMouseDown.Remove(UIEventProxy(this, &RelayTest::OnPress));
  Drive("tap Canvas/btn_Buy");
  EXPECT_EQ(events, (std::vector<std::string>{"btn_Buy.down", "btn_Buy.method", "btn_Buy.up", "btn_Buy.click",
                                              "btn_Buy.down", "btn_Buy.up", "btn_Buy.click"}));
}

using SpinnerTest = qmtest::EngineTest;

TEST_F(SpinnerTest, TurnsWhileShownAndHidesAfterSixSecondsOfGameTime) {
  game::RegisterFrameworkTemplates();
  qm::Entity* spinner = qm::CloneTemplate(qm::Assets::LoadTemplate(game::kJuHuaPanelTemplate));
  ASSERT_NE(spinner, nullptr);
  auto* juhua = spinner->Get<JuHuaPanel>();
  Step(45);
  EXPECT_NEAR(juhua->JuHua->localRotation().eulerAngles().z, 270, 0.5);  // 45 frames of -2 degrees
  qm::Time::SetScale(0);
  // Ten paused seconds are more than the six-second limit, so real time must not count.
  StepSeconds(10);
  EXPECT_TRUE(spinner->shownSelf());
  qm::Time::SetScale(1);
  // The 45 frames above took 0.75 s, and 0.75 + 5.3 = 6.05 s of game time just passes the limit.
  StepSeconds(5.3);
  EXPECT_FALSE(spinner->shownSelf());

  // Shown again: the turn starts from 0 and the six seconds count anew.
  spinner->SetShown(true);
  EXPECT_EQ(juhua->JuHua->localRotation(), qm::Quat::identity());
  StepSeconds(5.9);
  EXPECT_TRUE(spinner->shownSelf());
  juhua->CloseMySelf();
  EXPECT_FALSE(spinner->shownSelf());
}

}  // namespace
