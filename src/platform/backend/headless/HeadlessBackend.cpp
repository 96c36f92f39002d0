#include "platform/backend/headless/HeadlessBackend.h"

#include "platform/Assets.h"
#include "platform/Time.h"

namespace qm {

double HeadlessBackend::BeginFrame(FrameInput& input, FrameEvents& events) {
  TakeInjected(input, events);
  return frameSeconds;
}

void HeadlessBackend::PlayAudio(int source, const AudioClip& clip, float volume, float pitch, bool loop) {
  audioLog.push_back({AudioRecord::Kind::Play, Time::frameCount, source, clip.path, volume, pitch, loop});
}

void HeadlessBackend::StopAudio(int source) {
  audioLog.push_back({AudioRecord::Kind::Stop, Time::frameCount, source, {}, 0, 1, false});
}

void HeadlessBackend::PauseAudio(int source, bool paused) {
  audioLog.push_back(
      {paused ? AudioRecord::Kind::Pause : AudioRecord::Kind::Resume, Time::frameCount, source, {}, 0, 1, false});
}

}  // namespace qm
