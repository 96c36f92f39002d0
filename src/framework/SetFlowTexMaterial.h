// Sweeps a band of light across an image every 4 s (game time) through a flow-light
// material. PauseFlow / ResumeFlow switch the sweeps off and on.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Script.h"
#include "platform/world/Tween.h"

namespace qm { class Image; }
namespace qm { struct Material; }

class SetFlowTexMaterial : public qm::Script {
 public:
  static constexpr float kSweepEvery = 4.0f;

  std::string shader = "UI/Flowlight";
  std::shared_ptr<qm::Material> imageMat;

  qm::Color color{1, 0.92f, 0.016f, 1};
  float power = 0.55f;
  float speed = 5;
  float largeWidth = 0.003f;
  float littleWidth = 0.0003f;
  float length = 0.1f;
  float skewRadio = 0.2f;
  float moveTime = 0;
  float delayTime = 0;
  float widthRate = 1, heightRate = 1;
  float xOffsetRate = 0, yOffsetRate = 0;

  bool canBuy = true;
  float time = 0;
  qm::Tween tw;

  void PauseFlow();
  void ResumeFlow();
  // Clamps skewRadio to 0..1 and length to 0..0.5, then writes every parameter.
  void SetShaderData();

  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Sweep();
  void EndSweep();
  void SetImageMaterial(bool on);

  qm::Handle<qm::Image> image_;
  // The material's parameter slots, looked up once per material: a sweep writes them every
  // frame. Held, so a new material can never take the old one's place unnoticed.
  std::shared_ptr<qm::Material> slotsOf_;
  qm::Color* colorSlot_ = nullptr;
  std::array<float*, 11> floatSlots_{};
  float moveFrom_ = 0;  // moveTime when the first sweep began; every sweep starts there
};
