// Sound sources. The backend plays them: the headless backend records what would play,
// the window backend plays it through the mixer.
#pragma once

#include <vector>

#include "platform/Script.h"
#include "platform/Subsystem.h"
#include "platform/Assets.h"

namespace qm {

class AudioSource;

// The audio subsystem: the sources that exist, and each frame their levels for the mixer.
class AudioSystem final : public Subsystem {
 public:
  explicit AudioSystem(Engine& engine) : engine_(engine) {}
  void AddSteps(FrameLoop& loop) override;
  void Add(AudioSource* source);
  // Forgets a source and stops what it plays.
  void Remove(AudioSource* source);
  [[nodiscard]] const std::vector<AudioSource*>& sources() const { return sources_; }

 private:
  Engine& engine_;
  std::vector<AudioSource*> sources_;
};

class AudioSource : public Script {
 public:
  AudioClip clip;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(const AudioClip& c, float volumeScale = 1);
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
