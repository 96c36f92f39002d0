// Plays a list of pictures on an image as a frame animation (game time), once or
// repeating after a pause. Starts whenever its element is enabled.
#pragma once

#include <vector>

#include "platform/core/Script.h"
#include "platform/core/Assets.h"

namespace qm { class Image; }

class SpriteAnim : public qm::Script {
 public:
  qm::Handle<qm::Image> image;  // its own image when unset
  std::vector<qm::Sprite> animationSprites;
  float Speed = 0.03f;     // seconds per picture
  float TimeSpan = 10.0f;  // pause before repeating
  bool isonce = false;

  int AnimationAmount() const { return static_cast<int>(animationSprites.size()); }
  void PlayAnimation();

  void OnEnable() override;

 private:
  qm::Routine Frames();
};
