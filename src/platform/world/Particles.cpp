/*
 * Keeps a playing flag and a clock that Update advances until a non-looping effect reaches its
 * duration; replaying restarts it.
 */
#include "platform/world/Particles.h"

#include "platform/core/Time.h"

namespace qm {

void Particles::Play() {
  playing_ = true;
  time_ = 0;
}

void Particles::Stop() { playing_ = false; }

void Particles::OnCreate() {
  if (playOnCreate) Play();
}

void Particles::Update() {
  if (!playing_) return;
  time_ += Time::Delta();
  if (!loop && time_ >= duration) playing_ = false;
}

}  // namespace qm
