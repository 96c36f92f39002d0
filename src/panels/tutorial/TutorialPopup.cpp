// The merge tutorial's panel: a dark backdrop and one group per step with its hand and
// its hint, placed by the control that the step raises.
#include "panels/tutorial/Popups.h"

#include "framework/popups/CnText.h"
#include "framework/popups/PopupBuild.h"
#include "framework/popups/RegisterPopup.h"
#include "panels/tutorial/TutorialPanel.h"

namespace game {

namespace {

using namespace ui;
using qm::Color;
using qm::Entity;
using qm::Transform;
using qm::Vec2;

const Color kHint = Color::FromBytes(255, 236, 120);

struct StepParts {
  Entity* group;
  Entity* hand;
  qm::Text* tip;
};

// A hidden group with a hint text at `tipAt` and a hand whose fingertip is at `handAt` in
// a holder at `anchor`; the hand draws above the raised control it points at.
StepParts Step(const char* name, Transform* parent, const char* hand, Vec2 anchor, Vec2 handAt, Vec2 tipAt,
               const char* text, const char* chinese) {
  Entity* group = Stretched(name, parent);
  group->SetShown(false);
  qm::Text* tip = BoldLabel(Rect("Tip", group->transform(), {900, 110}, tipAt), 58, kHint);
  tip->text = text;
  ui::Cn(tip, chinese);
  tip->wrap = true;
  Entity* holder = Rect("HandAnchor", group->transform(), {10, 10}, anchor);
  Entity* finger = Rect(hand, holder->transform(), {150, 150}, handAt);
  Picture(finger, "Icon/finger_open", false);
  finger->uiTransform()->SetPivot({0.3f, 0.9f});
  auto* above = finger->Add<qm::Canvas>();
  above->ownDrawOrder = true;
  above->drawOrder = TutorialPanel::kRaisedOrder + 1;
  return {group, finger, tip};
}

Entity* BuildTutorialPanel(Transform* parent) {
  Entity* root = Stretched("TutorialPanel", parent);
  Entity* back = Stretched("Back", root->transform());
  // Laid out dark already: the panel is shown without the opening animation.
  Picture(back, "UI/popup_backdrop", true)->color = Color(0, 0, 0, PanelBase::kBackdropAlpha);
  Transform* c = Stretched("Content", back->transform())->transform();

  // The start button stands at (0, -715), the quick buy at (-170, -870); the merge step's
  // hand is put on the first gun when the step begins.
  const StepParts s1 = Step("Step1Obj", c, "Finger1", {0, -715}, {223, 39}, {0, -480}, "Tap to enter the battle",
                              "点击进入战斗");
  const StepParts s2 = Step("Step2Obj", c, "Finger2", {-170, -870}, {40, 170}, {0, -560}, "Tap to buy a gun", "点击购买一把枪");
  const StepParts s3 = Step("Step3Obj", c, "Finger3", {}, {}, {0, 220}, "Drag a gun onto the same gun to merge",
                              "把枪拖到相同的枪上合成");
  const StepParts s5 = Step("Step5Obj", c, "Finger5", {-170, -870}, {40, 170}, {0, -560}, "Tap to buy another gun",
                              "点击再买一把枪");

  auto* panel = root->Add<TutorialPanel>();
  panel->Step1Obj = s1.group;
  panel->Step2Obj = s2.group;
  panel->Step3Obj = s3.group;
  panel->Step5Obj = s5.group;
  panel->Finger1 = s1.hand;
  panel->Finger2 = s2.hand;
  panel->Finger3 = s3.hand;
  panel->Finger5 = s5.hand;
  panel->Tip1 = s1.tip;
  panel->Tip2 = s2.tip;
  panel->Tip3 = s3.tip;
  panel->Tip4 = s5.tip;
  panel->fingerSprite1 = qm::Assets::LoadSprite("Icon/finger_open");
  panel->fingerSprite2 = qm::Assets::LoadSprite("Icon/finger_press");
  return root;
}

}  // namespace

void RegisterTutorialPopup() { RegisterPopup(ComPanelType::TutorialPanel, BuildTutorialPanel); }

}  // namespace game
