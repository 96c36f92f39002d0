/*
 * Gives an image its own light-band material and runs timed sweeps on it. Start plays the first
 * sweep, and Update plays another whenever its clock passes kSweepEvery. Sweep puts the material
 * on, tweens moveTime and writes it to the shader each frame, then hands over to EndSweep, which
 * fades the band and takes the material off.
 */
#include "framework/SetFlowTexMaterial.h"

#include "platform/core/Time.h"
#include "platform/ui/UI.h"

using namespace qm;

namespace {
constexpr float kMoveSeconds = 1.0f;
constexpr float kEndSeconds = 0.5f;
// The alpha the band gets back after its fade, about 0.59; later sweeps start with it instead of
// the alpha first set in color.
constexpr float kEndAlpha = 150.0f / 255.0f;
}  // namespace

void SetFlowTexMaterial::OnCreate() {
  image_ = Get<Image>();
  imageMat = std::make_shared<Material>();
  imageMat->shader = shader;
  // A sprite is a whole picture of its own: it fills its texture.
  widthRate = heightRate = 1;
  xOffsetRate = yOffsetRate = 0;
  SetImageMaterial(false);
}

void SetFlowTexMaterial::SetImageMaterial(bool on) {
  if (image_) image_->material = on ? imageMat : nullptr;
}

void SetFlowTexMaterial::SetShaderData() {
  skewRadio = Calc::Clamp(skewRadio, 0.0f, 1.0f);
  length = Calc::Clamp(length, 0.0f, 0.5f);
  if (!imageMat) return;
  // The slots are looked up again only when imageMat has been replaced.
  if (slotsOf_ != imageMat) {
    // Map entries stay where they are while the map lives, and nothing removes them.
    static const char* const kNames[] = {"_Power",          "_MoveSpeed", "_LargeWidth", "_LittleWidth",
                                         "_SkewRadio",      "_Lengthlitandlar", "_MoveTime", "_WidthRate",
                                         "_HeightRate",     "_XOffset",   "_YOffset"};
    colorSlot_ = &imageMat->vectors["_FlowlightColor"];
    for (size_t i = 0; i < floatSlots_.size(); ++i) floatSlots_[i] = &imageMat->floats[kNames[i]];
    slotsOf_ = imageMat;
  }
  *colorSlot_ = color;
  // Must keep the order of kNames, since index i pairs each value with its slot; a new parameter
  // also needs a longer floatSlots_.
  const float values[] = {power,     speed,    largeWidth, littleWidth, skewRadio,  length,
                          moveTime,  widthRate, heightRate, xOffsetRate, yOffsetRate};
  for (size_t i = 0; i < floatSlots_.size(); ++i) *floatSlots_[i] = values[i];
}

void SetFlowTexMaterial::Start() {
  SetShaderData();
  moveFrom_ = moveTime;
  Sweep();
}

// One sweep: moveTime to 1 and back over 2 s after the delay, then the band fades out.
void SetFlowTexMaterial::Sweep() {
  // Ends an earlier sweep that is still running, so that two do not write moveTime at once.
  StopTweens(this);
  moveTime = moveFrom_;
  Handle<SetFlowTexMaterial> self(this);
  tw = Tweens::To([this] { return moveTime; }, [this](float v) { moveTime = v; }, 1.0f, kMoveSeconds, this)
           .Repeat(2, RepeatMode::BackAndForth)
           .StartAfter(delayTime)
           .WhenStarted([self] {
             if (self) self->SetImageMaterial(true);
           })
           .EachFrame([self] {
             if (self) self->SetShaderData();
           })
           .WhenDone([self] {
             if (self) self->EndSweep();
           });
}

void SetFlowTexMaterial::EndSweep() {
  Handle<SetFlowTexMaterial> self(this);
  Tweens::To([this] { return color.a; }, [this](float v) { color.a = v; }, 0.0f, kEndSeconds, this)
      .Easing(Ease::OutCubic)
      .WhenDone([self] {
        if (self) self->color.a = kEndAlpha;
      });
  // Carries the band on to 1 again while it fades. The alpha tween writes nothing to the material
  // itself; the falling alpha reaches the shader through this tween's SetShaderData.
  Tweens::To([this] { return moveTime; }, [this](float v) { moveTime = v; }, 1.0f, kEndSeconds, this)
      .EachFrame([self] {
        if (self) self->SetShaderData();
      })
      .WhenDone([self] {
        if (self) self->SetImageMaterial(false);
      });
}

void SetFlowTexMaterial::Update() {
  if (!canBuy) return;
  time += Time::Delta();
  // The clock also runs during a sweep: with no delay, 2 s of sweep and 0.5 s of fade leave about
  // 1.5 s of rest.
  if (time > kSweepEvery) {
    Sweep();
    time = 0;
  }
}

void SetFlowTexMaterial::OnDisable() { SetImageMaterial(false); }

void SetFlowTexMaterial::PauseFlow() {
  if (!canBuy) return;
  canBuy = false;
  StopTweens(this);
  moveTime = moveFrom_;
  SetImageMaterial(false);
}

void SetFlowTexMaterial::ResumeFlow() {
  if (canBuy) return;
  canBuy = true;
  // The next sweep comes a full interval after the resume, whatever the clock showed at the pause.
  time = 0;
}
