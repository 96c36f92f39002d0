/*
 * Plays sounds and music on pooled sources, with mute flags and volumes taken from the player
 * record. Clips are kept by type in clipDic, effect sources are remembered in effects so that
 * later volume and mute changes reach them, and bgm holds the current music source. OnCreate has
 * to run before any playing, since it loads both source templates. Pausing, resuming and dimming
 * do nothing while bgm is empty.
 */
#include "framework/ComAudio.h"

#include <algorithm>

#include "framework/CompoundObjectPool.h"
#include "framework/SaveDataCom.h"
#include "platform/io/Trace.h"
#include "platform/core/Entity.h"

using namespace qm;

std::string ToString(AudioType type) {
  static constexpr const char* kNames[kAudioTypeCount] = {
      "Click", "Compose", "Drop", "Medal", "Rotate", "Sell", "StoreBuy", "BuyFail", "Box", "UnlockGun",
      "Exchange", "StartLevel", "LevelUp", "BGM", "BattleBGM", "Victory", "Fail", "Star", "GetCoin"};
  // The value is the index into the names, so their order must follow the enum; a value outside
  // the table comes back as digits.
  const auto v = static_cast<int>(type);
  if (v >= 0 && v < kAudioTypeCount) return kNames[v];
  return std::to_string(v);
}

void ComAudio::OnCreate() {
  instance = this;
  effects.clear();
  effectClip = Assets::LoadTemplate(kEffectTemplate);
  bgmClip = Assets::LoadTemplate(kBgmTemplate);
}

// An invalid clip is cached too, so a failed load is logged once and not tried again. The returned
// reference stays good as clips are added, because map nodes do not move.
const SoundClip& ComAudio::Clip(AudioType type) {
  auto it = clipDic.find(type);
  if (it == clipDic.end()) {
    SoundClip clip = Assets::LoadSoundClip(kClipFolder + ToString(type));
    if (!clip.valid()) Trace::LogError("ComAudio: no clip \"" + std::string(kClipFolder) + ToString(type) + "\"");
    it = clipDic.emplace(type, std::move(clip)).first;
  }
  return it->second;
}

void ComAudio::PlaySound(AudioType type, Transform*, int) {
  SaveDataCom& record = SaveDataCom::Instance();
  if (record.MuteEffect) return;
  Entity* go =
      CompoundInterface::ObjectPool::Instance()->CreateObject(ToString(type), effectClip, transform(), kEffectSeconds);
  if (!go) return;
  go->SetShown(true);
  auto* source = go->Get<SoundPlayer>();
  if (!source) return;
  source->pitch = 1;
  source->clip = Clip(type);
  source->volume = record.EffectVolume;
  source->Play();
  // Drops handles whose source is gone. A reused source may be listed twice, which only sets the
  // same volume twice.
  std::erase_if(effects, [](const Handle<SoundPlayer>& h) { return !h; });
  effects.emplace_back(source);
}

void ComAudio::PlaySound(AudioType type, float) { PlaySound(type); }

void ComAudio::PlaySound(AudioType type, SoundPlayer* source) {
  SaveDataCom& record = SaveDataCom::Instance();
  if (record.MuteEffect || !source) return;
  source->pitch = 1;
  source->clip = Clip(type);
  source->volume = record.EffectVolume;
  source->Play();
  effects.emplace_back(source);
}

SoundPlayer* ComAudio::MusicSource(AudioType type) {
  // Time 0 tells the pool not to schedule a return, so the source stays shown and is not handed
  // out again meanwhile.
  Entity* go = CompoundInterface::ObjectPool::Instance()->CreateObject(ToString(type), bgmClip, transform(), 0);
  if (!go) return nullptr;
  go->SetShown(true);
  return go->Get<SoundPlayer>();
}

void ComAudio::ChangeBgm(AudioType type, bool f) {
  SaveDataCom& record = SaveDataCom::Instance();
  if (record.MuteBgm) return;
  // An existing source is kept and gets the new clip, so the new track replaces the old one
  // instead of playing beside it.
  if (!bgm) bgm = MusicSource(type);
  if (!bgm) return;
  bgm->clip = Clip(type);
  bgm->volume = record.BgmVolume;
  bgm->loop = f;
  bgm->Play();
}

void ComAudio::ChangeBgm(AudioType type) {
  SaveDataCom& record = SaveDataCom::Instance();
  if (record.MuteBgm) return;
  bgm = MusicSource(type);
  if (!bgm) return;
  bgm->clip = Clip(type);
  bgm->volume = record.BgmVolume;
  bgm->Play();
}

void ComAudio::ChangeBgmVolume(float vol) {
  SaveDataCom& record = SaveDataCom::Instance();
  if (record.MuteBgm) return;
  record.BgmVolume = vol;
  if (bgm) bgm->volume = vol;
}

void ComAudio::ChangeEffectVolume(float vol) {
  SaveDataCom::Instance().EffectVolume = vol;
  for (auto& s : effects)
    if (s) s->volume = vol;
}

void ComAudio::MuteBgm(bool mute) {
  SaveDataCom& record = SaveDataCom::Instance();
  record.MuteBgm = mute;
  // Silences by volume and does not stop the source; BgmVolume stays in the record, so unmuting
  // can restore it.
  if (bgm) bgm->volume = mute ? 0.0f : record.BgmVolume;
}

void ComAudio::MuteEffect(bool mute) {
  SaveDataCom& record = SaveDataCom::Instance();
  record.MuteEffect = mute;
  for (auto& s : effects)
    if (s) s->volume = mute ? 0.0f : record.EffectVolume;
}

void ComAudio::PauseBGM() {
  if (bgm) bgm->Stop();
}

void ComAudio::ResumeBGM() {
  if (bgm) bgm->Play();
}

void ComAudio::ReduceBGM() {
  // Changes the source only, not the record, so AddBGM can bring the stored volume back.
  if (bgm) bgm->volume = 0;
}

void ComAudio::AddBGM() {
  if (bgm) bgm->volume = SaveDataCom::Instance().BgmVolume;
}

void ComAudio::AudioPlay(AudioType audioType, bool IsLoop, float time) {
  // Ends an earlier repeat first, so one sound at most repeats at a time; a call without looping
  // ends it too.
  StopMusicPlay();
  PlaySound(audioType);
  if (!IsLoop) return;
  AudioPlayTime = 0;
  Handle<ComAudio> self(this);
  // The tween serves as a timer, counting AudioPlayTime from 0 to time. With time = 3 the sound
  // plays at about 0, 3 and 6 s, until StopMusicPlay ends it.
  AudioTween = Tweens::To([this] { return AudioPlayTime; }, [this](float v) { AudioPlayTime = v; }, time, time, this)
                   .Easing(Ease::Linear)
                   .WhenDone([self, audioType, time] {
                     if (self) self->AudioPlay(audioType, true, time);
                   });
}

void ComAudio::StopMusicPlay() { AudioTween.Stop(); }
