// The settings toggles (record, saved file, music and click sounds), the rating prompt's
// buttons and store address, and the charts' close.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/ComAudio.h"
#include "panels/PopupFixture.h"
#include "platform/device/AttributionSdk.h"

using qmtest::PopupTest;

namespace {

// Opens the settings, the rating prompt and the charts over the merge scene, taps their buttons by
// path and checks the effect outside the popup. Toggles are followed into the saved file, the
// audio log and the music source, and the rating buttons into the tracked events and opened
// addresses. Each Open helper clears the log its tests count in, so a test sees what its own taps
// caused.
class SettingsTest : public PopupTest {
 protected:
  static constexpr const char* kKind = "SettingPanel";
  void Open(const SaveDataCom& r) {
    StartHud(r);
    Drive("tap btn_Setting");
    StepSeconds(0.3);
    ASSERT_EQ(Stack(), std::vector<std::string>{kKind});
    // Discards the sounds made while opening, or the silent first tap on Effects could not be told
    // apart.
    TakeSounds();
  }
  std::string Switch(const char* row) { return InPopup(kKind, std::string(row) + "/Switch"); }
  // Whether the indicator pair of `row` shows "on" (and only that face).
  bool ShowsOn(const char* row, const char* on, const char* off) {
    const bool a = Active(Switch(row) + "/" + on);
    // The two faces must differ: both shown or both hidden fails here, before the caller looks at
    // the result.
    EXPECT_NE(a, Active(Switch(row) + "/" + off)) << row;
    return a;
  }
  // The music source's plays (starts) and volume in the audio log.
  int MusicStarts() {
    // Counts Play records alone, so a change of volume does not count as a start.
    return static_cast<int>(std::count_if(backend.audioLog.begin(), backend.audioLog.end(), [](const auto& r) {
      return r.kind == qm::HeadlessBackend::AudioRecord::Kind::Play && r.clip.ends_with("/BGM");
    }));
  }
};

TEST_F(SettingsTest, TheIndicatorsShowTheRecordAndEachToggleFlipsItsMemberIntoTheSavedFile) {
  SaveDataCom r = Record(Spaces({0}));
  // One member starts muted, so the indicators are checked in both states from the outset.
  r.MuteVibrate = true;
  Open(r);
  EXPECT_TRUE(ShowsOn("Music", "onObj", "offObj"));
  EXPECT_TRUE(ShowsOn("Effects", "onObj2", "offObj2"));
  EXPECT_FALSE(ShowsOn("Vibration", "onObj3", "offObj3"));
  struct Case {
    const char* row;
    const char* on;
    const char* off;
    const char* member;
  } cases[] = {{"Music", "onObj", "offObj", "MuteBgm"},
               {"Effects", "onObj2", "offObj2", "MuteEffect"},
               {"Vibration", "onObj3", "offObj3", "MuteVibrate"}};
  for (const Case& c : cases) {
    const bool before = SavedFile()[c.member];
    Drive("tap " + Switch(c.row));
    EXPECT_EQ(SavedFile()[c.member], !before) << c.row;
    // The members are mute flags, so the face is their opposite. Music starts with `before` false:
    // the tap saves true, and "on" must no longer show, which again equals `before`.
    EXPECT_EQ(ShowsOn(c.row, c.on, c.off), before) << c.row;
    // The second tap covers the other direction and leaves the record as the case found it.
    Drive("tap " + Switch(c.row));
    EXPECT_EQ(SavedFile()[c.member], before) << c.row;
  }
}

TEST_F(SettingsTest, MusicOffSilencesItAndMusicOnStartsItAgainFromTheBeginning) {
  Open(Record(Spaces({0})));
  ComAudio* audio = ComAudio::Instance();
  ASSERT_TRUE(audio && audio->bgm);
  const int starts = MusicStarts();
  Drive("tap " + Switch("Music"));
  EXPECT_TRUE(Save().MuteBgm);
  // Muting leaves the source in place at volume 0, while switching on adds a Play and takes the
  // volume from the record.
  EXPECT_EQ(audio->bgm->volume, 0.0f);
  EXPECT_EQ(MusicStarts(), starts);  // only silenced
  Drive("tap " + Switch("Music"));
  EXPECT_FALSE(Save().MuteBgm);
  EXPECT_EQ(MusicStarts(), starts + 1);
  EXPECT_EQ(audio->bgm->volume, Save().BgmVolume);
  EXPECT_TRUE(audio->bgm->loop);
}

// The new setting applies before the click is played: switching off is already silent, and
// switching on is already heard.
TEST_F(SettingsTest, TheEffectsClickSoundsOnlyWhenEffectsAreOnAfterTheChange) {
  Open(Record(Spaces({0})));
  Drive("tap " + Switch("Effects"));  // now off: silent
  EXPECT_TRUE(TakeSounds().empty());
  Drive("tap " + Switch("Effects"));  // now on: a click
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"Click"});
  Drive("tap " + InPopup(kKind, "btn_Close"));
  StepSeconds(0.3);
  EXPECT_TRUE(Stack().empty());
}

class RateTest : public PopupTest {
 protected:
  static constexpr const char* kKind = "RatePanel";
  void Open() {
    StartHud(Record(Spaces({0})));
    // Events are collected outside the scene, so without the reset the second case of a loop would
    // count those of the first.
    qm::AttributionSdk::Reset();
    PanelManager::Instance()->PushPanel(ComPanelType::RatePanel);
    StepSeconds(0.3);
  }
  int Tracked(const std::string& name) {
    const auto& all = qm::AttributionSdk::tracked();
    return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const auto& e) { return e.name == name; }));
  }
};

TEST_F(RateTest, LikeLogsEveryTimeAndStays) {
  Open();
  Drive("tap " + InPopup(kKind, "btn_like"));
  Drive("tap " + InPopup(kKind, "btn_like"));
  EXPECT_EQ(Tracked("LogLike"), 2);
  EXPECT_EQ(Stack(), std::vector<std::string>{kKind});
  // A press without a release over the button is no click.
  Drive("down " + InPopup(kKind, "btn_like"));
  EXPECT_EQ(Tracked("LogLike"), 2);
}

TEST_F(RateTest, OkOpensTheStoreAddressFromTheSettingAndCloses) {
  // The characters &, $( ), ; and backticks mean something to a shell; the address must arrive as
  // one string, character for character.
  const std::string url = "https://store.example/app?id=1&x=$(touch /tmp/no);`id`";
  qm::Settings::Set("store_url", url);
  Open();
  Drive("tap " + InPopup(kKind, "btn_OK"));
  StepSeconds(0.3);
  EXPECT_EQ(backend.openedUrls, std::vector<std::string>{url});
  EXPECT_EQ(Tracked("LogOK"), 1);
  EXPECT_TRUE(Stack().empty());
}

TEST_F(RateTest, NotInterestedLogsAndTheCornerOnlyCloses) {
  struct Case {
    const char* button;
    // Both buttons close the prompt, but only btn_Close counts as an answer and is logged.
    int logged;
  } cases[] = {{"btn_Close", 1}, {"btn_xClose", 0}};
  for (const Case& c : cases) {
    Open();
    Drive("tap " + InPopup(kKind, c.button));
    StepSeconds(0.3);
    EXPECT_TRUE(Stack().empty()) << c.button;
    EXPECT_EQ(Tracked("LogNotInterested"), c.logged) << c.button;
    EXPECT_TRUE(backend.openedUrls.empty()) << c.button;
    // The next round opens the prompt on a fresh record.
    SaveDataCom::Unload();
  }
}

// Uses the base fixture directly, as a single tap and close need no helpers of their own.
TEST_F(PopupTest, TheChartsCloseWithTheirButton) {
  StartHud(Record(Spaces({0})));
  Drive("tap btn_Charts");
  StepSeconds(0.3);
  ASSERT_EQ(Stack(), std::vector<std::string>{"ChartsPanel"});
  Drive("tap " + InPopup("ChartsPanel", "btn_Close"));
  StepSeconds(0.3);
  EXPECT_TRUE(Stack().empty());
}

}  // namespace
