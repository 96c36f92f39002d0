// The backend without a window: a virtual clock of exactly 1/60 s per frame, input only
// from the automation driver, nothing drawn, and a record of every sound that would play.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Backend.h"

namespace qm {

class HeadlessBackend final : public Backend {
 public:
  double frameSeconds = 1.0 / 60.0;

  struct AudioRecord {
    enum class Kind { Play, Stop, Pause, Resume } kind;
    int64_t frame;
    int source;
    std::string clip;  // resource path
    float volume = 0;
    float pitch = 1;
    bool loop = false;
  };
  // The latest sounds: past kMaxAudioRecords the oldest quarter is dropped (and counted),
  // so a long run holds a bounded record.
  static constexpr size_t kMaxAudioRecords = 4096;
  std::vector<AudioRecord> audioLog;
  size_t audioDropped = 0;
  std::vector<std::string> openedUrls;

  // Tests that read the draw list switch it on; headless runs draw nothing.
  bool keepDrawList = false;

  bool isHeadless() const override { return true; }
  bool drawsFrames() const override { return keepDrawList; }
  double BeginFrame(FrameInput& input, FrameEvents& events) override;
  void Present(const FrameData&) override {}
  void PlayAudio(int source, const SoundClip& clip, float volume, float pitch, bool loop) override;
  void StopAudio(int source) override;
  void PauseAudio(int source, bool paused) override;
  void OpenAddress(const std::string& url) override { openedUrls.push_back(url); }

 private:
  void Record(AudioRecord record);
};

}  // namespace qm
