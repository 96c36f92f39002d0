/*
 * Plays more sounds than the headless backend's record can hold, then checks that its size stays
 * within the limit, the dropped entries are counted and the newest remain at the end.
 */
#include <gtest/gtest.h>

#include "platform/core/Assets.h"
#include "platform/backend/headless/HeadlessBackend.h"

namespace {

TEST(HeadlessBackendTest, TheSoundRecordStaysBoundedAndKeepsTheLatest) {
  qm::HeadlessBackend backend;
  qm::SoundClip clip{"Click", "ComResources/Audio/Click", 0.1f};
  const size_t plays = 3 * qm::HeadlessBackend::kMaxAudioRecords + 7;
  for (size_t i = 0; i < plays; ++i) backend.PlayAudio(static_cast<int>(i), clip, 1, 1, false);
  backend.StopAudio(-1);
  EXPECT_LE(backend.audioLog.size(), qm::HeadlessBackend::kMaxAudioRecords);
  // The stop takes an entry of its own, hence the plus one.
  EXPECT_EQ(backend.audioDropped + backend.audioLog.size(), plays + 1);
  EXPECT_EQ(backend.audioLog.back().kind, qm::HeadlessBackend::AudioRecord::Kind::Stop);
  EXPECT_EQ(backend.audioLog[backend.audioLog.size() - 2].source, static_cast<int>(plays - 1));
}

}  // namespace
