// The interface sounds and the one music channel. Every effect plays on a source taken
// from the string-keyed pool (under the sound's name) and returned 10 s later; the music
// plays on one source that stays until the next scene start. Mutes and volumes are the
// player record's. Lives for the whole run, on the run's persistent host.
#pragma once

#include <map>
#include <vector>

#include "framework/AudioType.h"
#include "platform/core/Sound.h"
#include "platform/core/Script.h"
#include "platform/core/Assets.h"
#include "platform/world/Tween.h"

class ComAudio : public qm::Script {
 public:
  static constexpr const char* kClipFolder = "ComResources/Audio/";
  static constexpr const char* kEffectTemplate = "ComResources/Sound/EffectClip";
  static constexpr const char* kBgmTemplate = "ComResources/Sound/BgmClip";
  static constexpr float kEffectSeconds = 10.0f;

  static inline qm::Handle<ComAudio> instance;
  // The sound manager, or null before it is created.
  static ComAudio* Instance() { return instance.get(); }

  std::map<AudioType, qm::SoundClip> clipDic;
  qm::Template effectClip;
  qm::Template bgmClip;
  qm::Handle<qm::SoundPlayer> bgm;
  std::vector<qm::Handle<qm::SoundPlayer>> effects;  // played since the last merge-board start
  qm::Tween AudioTween;
  float AudioPlayTime = 0;

  // One effect, unless effects are muted. The last two parameters are not used.
  void PlaySound(AudioType type, qm::Transform* m_transform = nullptr, int idnex = 0);
  void PlaySound(AudioType type, float speed);
  // The effect on a given source.
  void PlaySound(AudioType type, qm::SoundPlayer* source);
  // Music on the music source (made from the pool when there is none), unless muted.
  void ChangeBgm(AudioType type, bool f);
  // Music on a new pool source, looping as the template says.
  void ChangeBgm(AudioType type);
  void ChangeBgmVolume(float vol);
  void ChangeEffectVolume(float vol);
  void MuteBgm(bool mute);
  void MuteEffect(bool mute);
  void PauseBGM();
  void ResumeBGM();
  void ReduceBGM();
  void AddBGM();
  // Plays `audioType`, and again every `time` seconds when `IsLoop`.
  void AudioPlay(AudioType audioType, bool IsLoop, float time);
  void StopMusicPlay();

  // The clip of `type`, loaded on first use.
  const qm::SoundClip& Clip(AudioType type);

  void OnCreate() override;

 private:
  qm::SoundPlayer* MusicSource(AudioType type);
};
