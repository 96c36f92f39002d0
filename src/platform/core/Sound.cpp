/*
 * Tracks each source's play state here while the backend makes the sound. Play, Pause, Resume and
 * Stop update the state and pass the change on under the source's object id, and isPlaying works
 * from real time without asking the backend. SoundSystem lists the sources and publishes their
 * levels each frame, so volume and mute changes reach sounds already playing.
 */
#include "platform/core/Sound.h"

#include <algorithm>

#include "platform/core/EngineCore.h"
#include "platform/core/Frame.h"
#include "platform/core/Time.h"

namespace qm {

void SoundPlayer::Play() {
  if (!clip.valid()) return;
  playing_ = true;
  paused_ = false;
  startedAt_ = Time::RealElapsed();
  entity()->engine().backend().PlayAudio(objectId(), clip, effectiveVolume(), pitch, loop);
}

void SoundPlayer::PlayOnce(const SoundClip& c, float volumeScale) {
  if (!c.valid()) return;
  // The negated id keeps one-off sounds apart from the source's main clip, so they neither replace
  // it nor change isPlaying. Their volume is set here: 0.5 with a scale of 0.5 plays at 0.25.
  entity()->engine().backend().PlayAudio(-objectId(), c, (mute ? 0.0f : volume) * volumeScale, pitch, false);
}

void SoundPlayer::Stop() {
  if (!playing_) return;
  playing_ = false;
  paused_ = false;
  entity()->engine().backend().StopAudio(objectId());
}

void SoundPlayer::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  pausedAt_ = Time::RealElapsed();
  entity()->engine().backend().PauseAudio(objectId(), true);
}

void SoundPlayer::Resume() {
  if (!playing_ || !paused_) return;
  paused_ = false;
  // Moves the start forward by the length of the pause. Started at 10, paused at 12 and resumed at
  // 15, the start becomes 13, which leaves 2 seconds played.
  startedAt_ += Time::RealElapsed() - pausedAt_;
  entity()->engine().backend().PauseAudio(objectId(), false);
}

bool SoundPlayer::isPlaying() const {
  if (!playing_ || paused_) return false;
  // A clip without a positive length has no known end, so it counts as playing until stopped.
  if (loop || clip.length <= 0) return true;
  // Pitch shortens the clip: 4 seconds at pitch 2 last 2. The floor avoids dividing by zero or a
  // negative pitch.
  float p = pitch > 0.01f ? pitch : 0.01f;
  return Time::RealElapsed() - startedAt_ < clip.length / p;
}

void SoundSystem::AddSteps(FrameLoop& loop) {
  loop.Add(Phase::DrawList, "audio levels", [this] {
    auto& out = engine_.frameData().audio;
    out.clear();
    for (const SoundPlayer* a : sources_) out.push_back({a->objectId(), a->effectiveVolume(), a->mute});
  });
}

void SoundSystem::Add(SoundPlayer* source) { sources_.push_back(source); }

void SoundSystem::Remove(SoundPlayer* source) {
  auto it = std::find(sources_.begin(), sources_.end(), source);
  // A source that is not listed is ignored, so removing it twice is harmless.
  if (it == sources_.end()) return;
  sources_.erase(it);
  engine_.backend().StopAudio(source->objectId());
}

void SoundPlayer::OnAdded(Engine& engine) {
  Script::OnAdded(engine);
  engine.sounds().Add(this);
}

void SoundPlayer::OnRemoved(Engine& engine) {
  Script::OnRemoved(engine);
  engine.sounds().Remove(this);
}

void SoundPlayer::OnCreate() {
  if (playOnCreate) Play();
}

// Enabling the source again does not restart the clip, as only OnCreate plays it automatically.
void SoundPlayer::OnDisable() { Stop(); }

}  // namespace qm
