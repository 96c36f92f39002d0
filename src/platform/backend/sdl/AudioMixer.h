// Plays the engine's sound players through SDL_mixer: one mixer channel per playing
// sound, looping sounds repeat, volumes and mutes follow the sources every frame. Without
// an audio device it stays silent.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/DrawList.h"

namespace qm {


class AudioMixer {
 public:
  AudioMixer() = default;
  ~AudioMixer();
  AudioMixer(const AudioMixer&) = delete;
  AudioMixer& operator=(const AudioMixer&) = delete;

  // Opens the audio device; false with `why` when there is none (then every call is a no-op).
  bool Open(std::string* why);
  void Close();
  bool isOpen() const { return open_; }

  // `source` is the object id of the sound player (negative for the sounds it plays once).
  void Play(int source, const SoundClip& clip, float volume, bool loop);
  void Stop(int source);
  void Pause(int source, bool paused);
  // Volumes and mutes of the playing sources; forgets finished sounds.
  void Sync(const std::vector<AudioLevel>& levels);

  // What the mixer does for `source` now: playing (paused counts), and its channel volume
  // 0..128 (-1 when not playing).
  bool IsPlaying(int source) const;
  int VolumeOf(int source) const;

 private:
  Mix_Chunk* Load(const std::string& resourcePath);
  void Reap();

  struct Voice {
    int source = 0;
    bool active = false;
    float volume = 0;  // sounds played once: the volume they started with
  };
  bool open_ = false;
  std::map<std::string, Mix_Chunk*> chunks_;  // by resource path; null when the file did not load
  std::vector<Voice> voices_;                 // by channel
};

}  // namespace qm
