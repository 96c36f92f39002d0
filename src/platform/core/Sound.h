// Sound sources. The backend plays them: the headless backend records what would play,
// the window backend plays it through the mixer.
#pragma once

#include <vector>

#include "platform/core/Script.h"
#include "platform/core/Subsystem.h"
#include "platform/core/Assets.h"

namespace qm {

class SoundPlayer;

// The audio subsystem: the sources that exist, and each frame their levels for the mixer.
class SoundSystem final : public Subsystem {
 public:
  explicit SoundSystem(Engine& engine) : engine_(engine) {}
  void AddSteps(FrameLoop& loop) override;
  void Add(SoundPlayer* source);
  // Forgets a source and stops what it plays.
  void Remove(SoundPlayer* source);
  [[nodiscard]] const std::vector<SoundPlayer*>& sources() const { return sources_; }

 private:
  Engine& engine_;
  std::vector<SoundPlayer*> sources_;
};

class SoundPlayer : public Script {
 public:
  SoundClip clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnCreate = false;

  void Play();
  void Stop();
  void Pause();
  void Resume();
  void PlayOnce(const SoundClip& c, float volumeScale = 1);
  // Playing, and (unless looping) not yet past the clip's end in real time.
  bool isPlaying() const;
  // The volume the mixer should use now (0 while muted).
  float effectiveVolume() const { return mute ? 0.0f : volume; }

  void OnCreate() override;
  void OnDisable() override;

 protected:
  void OnAdded(Engine& engine) override;
  void OnRemoved(Engine& engine) override;

 private:
  bool playing_ = false;
  bool paused_ = false;
  double startedAt_ = 0;
  double pausedAt_ = 0;
};

}  // namespace qm
