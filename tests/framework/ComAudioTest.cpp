/*
 * Plays sounds through the sound manager on a headless backend and checks the log it keeps of each
 * start and stop. Effects draw their sources from a pool, so overlapping ones sound on separate
 * sources, while music stays on a single source of its own. The mute flags and volumes live in the
 * shared save data, which the tests set before they play and read back afterwards. Time passes
 * only through the driver's waits and the stepped seconds, and that decides when a source is free
 * again or a repeat is due.
 */
#include <set>
#include <string>
#include <vector>

#include "FrameworkScene.h"
#include "framework/CompoundObjectPool.h"
#include "framework/UIEventListener.h"

namespace {

using Record = qm::HeadlessBackend::AudioRecord;

class ComAudioTest : public qmtest::FrameworkScene {
 protected:
  ComAudio& Audio() { return *ComAudio::Instance(); }
  // Returns a copy of the starts so far, oldest first and without the stops, so it has to be
  // called again after further steps.
  std::vector<Record> Plays() {
    std::vector<Record> out;
    for (const auto& r : backend.audioLog)
      if (r.kind == Record::Kind::Play) out.push_back(r);
    return out;
  }
};

// The path is built from the type's name, so a new type needs a clip of exactly that name in the
// audio folder.
TEST_F(ComAudioTest, EveryAudioTypeHasItsClip) {
  for (int i = 0; i < kAudioTypeCount; ++i) {
    const auto type = static_cast<AudioType>(i);
    const qm::SoundClip& clip = Audio().Clip(type);
    EXPECT_TRUE(clip.valid()) << ToString(type);
    EXPECT_EQ(clip.path, "ComResources/Audio/" + ToString(type));
    EXPECT_GT(clip.length, 0.0f) << ToString(type);
  }
}

TEST_F(ComAudioTest, ClicksWithinTenSecondsTakeTheirOwnSourcesAndReuseThemAfter) {
  // A button that clicks on press, as the screens' buttons do.
  auto* btn = qm::Entity::CreateUI("btn_Buy", qm::Entity::Find("Canvas")->transform());
  btn->Add<qm::Image>();
  UIEventListener::Get(btn)->OnMouseDown.Add(
      [](qm::Entity*) { ComAudio::Instance()->PlaySound(AudioType::Click); });
  for (int i = 0; i < 3; ++i) {
    Drive("tap Canvas/btn_Buy");
    Drive("wait 3");
  }
  // The clicks fell at about 0, 3 and 6 s. At 11 s only the first source is past its ten seconds,
  // so the fourth click takes that one and the pool stays at three.
  Drive("wait 2");  // 11 s after the first click
  Drive("tap Canvas/btn_Buy");
  auto plays = Plays();
  ASSERT_EQ(plays.size(), 4u);
  std::set<int> sources{plays[0].source, plays[1].source, plays[2].source};
  EXPECT_EQ(sources.size(), 3u);
  EXPECT_EQ(plays[3].source, plays[0].source);
  EXPECT_EQ(plays[0].clip, "ComResources/Audio/Click");
  EXPECT_FLOAT_EQ(plays[0].volume, 1);
  EXPECT_FALSE(plays[0].loop);
  EXPECT_EQ(CompoundInterface::ObjectPool::Instance()->cache["Click"].size(), 3u);
  // Each source sits under the sound manager.
  auto* source = CompoundInterface::ObjectPool::Instance()->cache["Click"][0].get();
  EXPECT_EQ(source->transform()->parent(), Audio().transform());
}

TEST_F(ComAudioTest, MutedEffectsTakeNoSourceAndPlayNothing) {
  SaveDataCom::Instance().MuteEffect = true;
  Audio().PlaySound(AudioType::Compose);
  EXPECT_TRUE(Plays().empty());
  // Asks with count because indexing the cache could itself create the entry that must not be
  // there.
  EXPECT_EQ(CompoundInterface::ObjectPool::Instance()->cache.count("Compose"), 0u);
}

TEST_F(ComAudioTest, MuteEffectSilencesTheListedSources) {
  SaveDataCom::Instance().EffectVolume = 0.5f;
  Audio().PlaySound(AudioType::Sell);
  EXPECT_FLOAT_EQ(Plays().back().volume, 0.5f);
  Audio().MuteEffect(true);
  EXPECT_TRUE(SaveDataCom::Instance().MuteEffect);
  EXPECT_EQ(Audio().effects.back()->volume, 0);
  // Unmuting brings back the saved volume of 0.5, not full volume.
  Audio().MuteEffect(false);
  EXPECT_FLOAT_EQ(Audio().effects.back()->volume, 0.5f);
}

TEST_F(ComAudioTest, MutedMusicNeitherPlaysNorStoresAVolume) {
  SaveDataCom::Instance().MuteBgm = true;
  Audio().ChangeBgm(AudioType::BGM, true);
  Audio().ChangeBgmVolume(0.7f);
  EXPECT_TRUE(Plays().empty());
  EXPECT_FALSE(Audio().bgm);
  // The saved volume is still 1: the 0.7 asked for while muted is dropped.
  EXPECT_FLOAT_EQ(SaveDataCom::Instance().BgmVolume, 1);
}

TEST_F(ComAudioTest, BattleMusicAndUnmutingReuseTheOneMusicSource) {
  Audio().ChangeBgm(AudioType::BattleBGM, true);
  Audio().ChangeBgmVolume(0.7f);
  EXPECT_FLOAT_EQ(SaveDataCom::Instance().BgmVolume, 0.7f);
  ASSERT_TRUE(Audio().bgm);
  EXPECT_FLOAT_EQ(Audio().bgm->volume, 0.7f);
  // Twice the ten seconds after which an effect's source is free for reuse.
  StepSeconds(20);  // the music source is never collected
  EXPECT_TRUE(Audio().bgm->entity()->shownSelf());

  // The settings panel: mute, then unmute and start the merge music again.
  Audio().MuteBgm(true);
  EXPECT_EQ(Audio().bgm->volume, 0);
  Audio().MuteBgm(false);
  // Unmuting starts nothing by itself, so the music has to be asked for again; that is why the log
  // holds just two starts.
  Audio().ChangeBgm(AudioType::BGM, true);
  auto plays = Plays();
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].clip, "ComResources/Audio/BattleBGM");
  EXPECT_EQ(plays[1].clip, "ComResources/Audio/BGM");
  EXPECT_EQ(plays[1].source, plays[0].source);
  EXPECT_TRUE(plays[1].loop);
  EXPECT_FLOAT_EQ(plays[1].volume, 0.7f);
}

TEST_F(ComAudioTest, PauseAndResumeStopAndRestartTheMusic) {
  Audio().ChangeBgm(AudioType::BGM, true);
  Audio().PauseBGM();
  Audio().ResumeBGM();
  // Exactly start, stop, start: resuming is logged as a new start.
  ASSERT_EQ(backend.audioLog.size(), 3u);
  EXPECT_EQ(backend.audioLog[1].kind, Record::Kind::Stop);
  EXPECT_EQ(backend.audioLog[2].kind, Record::Kind::Play);
  EXPECT_TRUE(Audio().bgm->isPlaying());
}

TEST_F(ComAudioTest, ARepeatingSoundPlaysOncePerPeriodUntilStopped) {
  Audio().AudioPlay(AudioType::Rotate, true, 1);
  StepSeconds(2.5);
  // The first play comes at once and the others after 1 and 2 s, so 2.5 s hold three. The stop
  // comes before the one due at 3 s.
  EXPECT_EQ(Plays().size(), 3u);
  Audio().StopMusicPlay();
  StepSeconds(3);
  EXPECT_EQ(Plays().size(), 3u);
}

}  // namespace
