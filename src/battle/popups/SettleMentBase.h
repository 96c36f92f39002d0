// What the two result screens share (the plain `SettleMentPanel` and the star
// `SettleMentPanelStar`, one of which the battle scene's "SettleMentPanel" template
// carries): the choice of face (victory, revive with its 4.5 s countdown on real time,
// final defeat, endless result), the labels, the ways out and the level bookkeeping. The
// screen pays nothing: it leaves the hand-off state the merge screen reads.
#pragma once

#include <optional>
#include <string>

#include "framework/GameLevelData.h"
#include "framework/PanelBase.h"
#include "merge/PopupCalls.h"
#include "platform/world/Tween.h"

namespace qm {
class Slider;
class Text;
class Image;
}  // namespace qm

class SettleMentBase : public PanelBase {
 public:
  static constexpr int kReviveCode = 8;
  static constexpr int kDoubleCode = 9;

  int FuHuoCount = 0;  // revive faces shown in endless mode in this scene
  float count_down = 4;
  bool isCountDown = false;
  qm::Tween Tween1;  // the countdown value
  qm::Tween Tween;   // the countdown bar; its end is the expiry
  std::optional<GameLevelData> LevelData;

  qm::Handle<qm::Text> TryAgaainnText, CurrentScoreText, MaxScoreText, DaoJiShiText, DiamondCount;
  qm::Handle<qm::Slider> countDownSlider;
  qm::Handle<qm::Image> DiamondImage;
  qm::Handle<qm::Entity> homeButton, NextLevel, GetButton, ThreeTimeButton, movieButton;
  qm::Handle<qm::Entity> CommonCon, Vectory, VectoryBg, VectoryWenZi, SKIP, HeadLine, Movie, restartButton;

  void OnEnter() override;
  void OnExit() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ShowData();
  void UILoadInfo();
  void ClickHome();
  void ClickGet();
  void Revive();
  void ReviveCallBack();
  void ClickAD();
  void ADCallBack();
  void Restart();

 protected:
  // Initialisation step 2 and the variant's own button bindings.
  virtual void InitVariant() = 0;
  // The plain variant's level labels "level009".
  virtual void FillLevelLabels(const std::string&) {}
  // Victory face step 1 in the tutorial scene.
  virtual void TutorialVictory() = 0;
  // Victory face steps 2 (the variant's part) and 4.
  virtual void VictoryEntrance() = 0;
  virtual void ReviveFaceShown() {}
  virtual void FinalDefeatFace() = 0;
  virtual void BeforeRevive() {}
  virtual void BeforeRestart() {}
  // "x" or "x " before an amount.
  [[nodiscard]] virtual const char* AmountPrefix() const = 0;

  [[nodiscard]] static bool InTutorialScene();
  static void Show(const qm::Handle<qm::Entity>& e, bool on);
  static void ShowGraphic(const qm::Graphic* g, bool on);
  static void PlaySound(AudioType type);

 private:
  void VictoryFace();
  void ReviveFace();
  void Expire();
  void EndlessResult();
  void CountAircraft();
  void EndPlay(const char* result);
  void ResumeCountdown();
  [[nodiscard]] std::string PlayType() const;
  [[nodiscard]] int PlayId() const;

  int playedLevel_ = 0;  // the level of this opening, before a victory raises it
  bool listening_ = false;
  bool reviveVideo_ = false;  // the countdown waits for the revive video
  popup::VideoOffer revive_, double_;
};
