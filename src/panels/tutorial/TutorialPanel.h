// The merge screen's first-run guide, over the HUD until the tutorial is finished: enter
// the battle tutorial, quick buy, merge, collect the new gun, quick buy again. Each step
// raises one control above the backdrop, switches the others' input off, shows a hand and
// a pulsing hint and waits for the controller's NowStep, which the screen's own handlers
// raise. At 6 it finishes, saves and closes itself.
#pragma once

#include <vector>

#include "framework/PanelBase.h"
#include "platform/world/Tween.h"
#include "platform/ui/UI.h"

class TutorialPanel : public PanelBase {
 public:
  static constexpr const char* kStartButton = "Canvas/Compose/UI/StartButton";
  static constexpr const char* kBuyButton = "Canvas/Compose/UI/BottomButtonBar/AddButton";
  static constexpr const char* kTiLiDisplay = "Canvas/Compose/UI/Top/TiLiDisplay";
  static constexpr const char* kHud = "Canvas/Compose";
  static constexpr int kNormalOrder = 1;
  static constexpr int kRaisedOrder = 11;

  qm::Handle<qm::Entity> Step1Obj, Step2Obj, Step3Obj, Step5Obj;
  qm::Handle<qm::Entity> Finger1, Finger2, Finger3, Finger5;
  qm::Handle<qm::Text> Tip1, Tip2, Tip3, Tip4;
  qm::Sprite fingerSprite1, fingerSprite2;
  qm::Tween tw1, tw2, tw3, tw4;
  qm::Tween move, moveAnXia, moveTaiQi;

  void Start() override;
  void Update() override;

  // Drawing order and input of one HUD element (it gets a canvas and an input switch of
  // its own when it has none).
  static void SetOrder(qm::Entity* element, int order);
  static void SetInput(qm::Entity* element, bool on);

 private:
  qm::Routine Steps();
  static qm::detail::WaitAwaiter WaitForStep(int value);
  qm::Routine WaitForMerge();
  qm::Routine WaitForCollect();
  void Step1();
  void Step2();
  void Step3();
  void Step4();
  void Step5();
  void Finish();
  void Lift();
  void Press();
  void Swipe();
  void HandBob(qm::Entity* hand);
  void RaiseGuns(bool raised);
  void Guide(int id, const char* name);
  static qm::Tween Pulse(qm::Text* tip);
  static int NowStep();
  static void Advance();

  qm::Entity* start_ = nullptr;
  qm::Entity* buy_ = nullptr;
  qm::Entity* tiLi_ = nullptr;
  bool buyHelps_ = false;  // the quick buy is raised in the merge step (no pair to merge)
};
