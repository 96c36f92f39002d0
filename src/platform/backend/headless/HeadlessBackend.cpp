/*
 * Feeds injected input to the frame loop and turns audio calls into log records stamped with the
 * frame count.
 */
#include "platform/backend/headless/HeadlessBackend.h"

#include "platform/core/Assets.h"
#include "platform/core/KeepLatest.h"
#include "platform/core/Time.h"

#include <utility>

namespace qm {

double HeadlessBackend::BeginFrame(FrameInput& input, FrameEvents& events) {
  TakeInjected(input, events);
  return frameSeconds;
}

void HeadlessBackend::Record(AudioRecord record) {
  // Trimming comes before the append, so the newest record is never the one dropped.
  audioDropped += KeepLatest(audioLog, kMaxAudioRecords);
  audioLog.push_back(std::move(record));
}

void HeadlessBackend::PlayAudio(int source, const SoundClip& clip, float volume, float pitch, bool loop) {
  Record({AudioRecord::Kind::Play, Time::Frames(), source, clip.path, volume, pitch, loop});
}

// Stop, pause and resume records carry an empty clip; the source number links them to their play
// record.
void HeadlessBackend::StopAudio(int source) { Record({AudioRecord::Kind::Stop, Time::Frames(), source, {}, 0, 1, false}); }

void HeadlessBackend::PauseAudio(int source, bool paused) {
  Record({paused ? AudioRecord::Kind::Pause : AudioRecord::Kind::Resume, Time::Frames(), source, {}, 0, 1, false});
}

}  // namespace qm
