/*
 * Tracks whether an effect is playing and for how long in game time; Play restarts the clock, and
 * Update ends a non-looping run at `duration`.
 */
#include "platform/ParticleSystem.h"

#include "platform/Time.h"

namespace qm {

void ParticleSystem::Play() {
  playing_ = true;
  time_ = 0;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Awake() {
  if (playOnAwake) Play();
}

void ParticleSystem::Update() {
  if (!playing_) return;
  time_ += Time::deltaTime;
  if (!loop && time_ >= duration) playing_ = false;
}

}  // namespace qm
