/*
 * Plays clips through the engine's backend and tracks each source's start and pause on the
 * real-time clock, so isPlaying is computed here without asking the backend. Sources join the
 * AudioSystem list when added and leave it when removed; a draw-list step copies their levels into
 * the frame data.
 */
#include "platform/Audio.h"

#include <algorithm>

#include "platform/EngineCore.h"
#include "platform/Frame.h"
#include "platform/Time.h"

namespace qm {

void AudioSource::Play() {
  if (!clip.valid()) return;
  playing_ = true;
  paused_ = false;
  startedAt_ = Time::RealElapsed();
  entity()->engine().backend().PlayAudio(GetInstanceID(), clip, effectiveVolume(), pitch, loop);
}

void AudioSource::PlayOneShot(const AudioClip& c, float volumeScale) {
  if (!c.valid()) return;
  // The negated id keeps a one-shot apart from the source's main clip, whose Stop and Pause pass
  // the plain id.
  entity()->engine().backend().PlayAudio(-GetInstanceID(), c, (mute ? 0.0f : volume) * volumeScale, pitch, false);
}

void AudioSource::Stop() {
  if (!playing_) return;
  playing_ = false;
  paused_ = false;
  entity()->engine().backend().StopAudio(GetInstanceID());
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  pausedAt_ = Time::RealElapsed();
  entity()->engine().backend().PauseAudio(GetInstanceID(), true);
}

void AudioSource::UnPause() {
  if (!playing_ || !paused_) return;
  paused_ = false;
  // Moves the start by the paused time: started at 10, paused at 12 and resumed at 20, it becomes
  // 18, leaving 2 seconds played.
  startedAt_ += Time::RealElapsed() - pausedAt_;
  entity()->engine().backend().PauseAudio(GetInstanceID(), false);
}

bool AudioSource::isPlaying() const {
  if (!playing_ || paused_) return false;
  if (loop || clip.length <= 0) return true;
  // The floor prevents division by zero or a negative pitch; 3 seconds at pitch 1.5 last 2.
  float p = pitch > 0.01f ? pitch : 0.01f;
  return Time::RealElapsed() - startedAt_ < clip.length / p;
}

void AudioSystem::AddSteps(FrameLoop& loop) {
  loop.Add(Phase::DrawList, "audio levels", [this] {
    auto& out = engine_.frameData().audio;
    out.clear();
    for (const AudioSource* a : sources_) out.push_back({a->GetInstanceID(), a->effectiveVolume(), a->mute});
  });
}

void AudioSystem::Add(AudioSource* source) { sources_.push_back(source); }

void AudioSystem::Remove(AudioSource* source) {
  auto it = std::find(sources_.begin(), sources_.end(), source);
  if (it == sources_.end()) return;
  sources_.erase(it);
  engine_.backend().StopAudio(source->GetInstanceID());
}

void AudioSource::OnAdded(Engine& engine) {
  Script::OnAdded(engine);
  engine.audio().Add(this);
}

void AudioSource::OnRemoved(Engine& engine) {
  Script::OnRemoved(engine);
  engine.audio().Remove(this);
}

void AudioSource::OnCreate() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace qm
