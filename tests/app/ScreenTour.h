// Every screen and popup of the game opened the way a player meets it, each on a fresh
// launch of a headless engine in one language, and the texts each one shows, read from the
// draw list the engine lays out.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle/BattleLoopFixture.h"
#include "battle/popups/SettleMentBase.h"
#include "framework/ComPanelType.h"
#include "framework/PanelManager.h"
#include "platform/core/DrawList.h"
#include "platform/world/WorldCanvas.h"
#include "services/AppLogManager.h"

namespace qmtest {

// A text as a screen shows it.
struct ShownText {
  // Holds "?" when the draw item's object id matches no Text component found in the scene.
  std::string path;  // its object
  std::string text;  // without rich-text tags
  // Already cut to the 1080 x 1920 canvas and to the item's own clip, so it covers only the part
  // that can be seen.
  qm::Rect box;      // canvas units: its letters, or its rectangle when no font measures them
  bool inWorld = false;  // on a canvas standing in the 3D view
};

// Screens() supplies the entries; a caller runs an entry's open and then reads ShownTexts(), which
// takes whatever the current engine draws. The engine is replaced on each open, so pointers into
// the game taken before one are dead after it.
class ScreenTour : public BattleLoopTest {
 public:
  struct Screen {
    std::string name;
    std::string shows;  // a shown text lies under this path: the screen opened its face
    // Each opener begins with Relaunch(), directly or through Merge or Battle, so entries can run
    // in any order or alone. The closures capture the fixture and must not be called after it is
    // gone.
    std::function<void()> open;
  };

 protected:
  void SetUp() override {
    BattleLoopTest::SetUp();
    // Set once for the whole test: Relaunch hands this same backend to each new engine, and
    // ShownTexts reads the list from there on.
    backend.keepDrawList = true;
  }

  // Later launches speak `language` ("English", "ChineseSimplified").
  void UseLanguage(const std::string& language) { language_ = language; }

  // Every screen and popup, each with the state that shows its face.
  std::vector<Screen> Screens() {
    std::vector<Screen> out;
    out.push_back({"loading screen", "Canvas", [this] {
                     Relaunch();
                     // No save is written here, unlike the openers that go through Merge or
                     // Battle.
                     engine->LoadSceneNow("start");
                     StepSeconds(0.5);
                   }});
    out.push_back({"merge screen", "Canvas/Compose/UI", [this] { Merge(MergeRecord()); }});
    out.push_back({"merge screen before the first battle", "Canvas/Compose/UI", [this] {
                     SaveDataCom r = MergeRecord();
                     r.NowLevel = 0;
                     Merge(r);
                   }});
    out.push_back({"merge tutorial", Popup("TutorialPanel"), [this] {
                     // The default record has the tutorial still to do, so the panel comes up by
                     // itself and nothing is pushed.
                     SaveDataCom r = SaveDataCom::GetDefaultSaveData();
                     Merge(r);
                     StepSeconds(2);
                   }});
    // The kind is captured by value, because the openers run long after the loop variable is gone.
    for (ComPanelType kind : kMergePopups)
      out.push_back({"popup " + ToString(kind), Popup(ToString(kind)), [this, kind] { MergePopup(MergeRecord(), kind); }});
    out.push_back({"prize banner", Popup("RewardTipsPanel"), [this] {
                     Merge(MergeRecord());
                     // Pushed directly, because OpenPopup's 3.5 s wait is far longer than the
                     // moment in which the banner can be read.
                     PanelManager::Instance()->PushPanel(ComPanelType::RewardTipsPanel);
                     StepSeconds(0.8);  // slid in, not yet folded away
                   }});
    out.push_back({"popup SignInPanel, claimed today", InPopup("SignInPanel", "text_Welcome"), [this] {
                     SaveDataCom r = MergeRecord();
                     r.SignInTimes = 2;
                     r.LastSignInDay = qm::DateTime::Now();
                     MergePopup(r, ComPanelType::SignInPanel);
                   }});
    out.push_back({"popup WuRenJiPanel, drone owned", InPopup("WuRenJiPanel", "HuoDePanel"), [this] {
                     SaveDataCom r = MergeRecord();
                     r.SignPetWolfDay = 2;
                     // Exactly one day before the clock Relaunch sets, 15 June 2026 at 10:00. With
                     // two days already claimed, the tap below makes the third claim, 2 + 1.
                     r.LastSignWolfDay = qm::DateTime(2026, 6, 14, 10, 0, 0);
                     MergePopup(r, ComPanelType::WuRenJiPanel);
                     Drive("tap " + InPopup("WuRenJiPanel", "WeiHuoDePanel/Btn_Ad"));
                     // The claim waits for the video, so the finish has to follow the tap.
                     Drive("ad finish");
                     StepSeconds(1);  // the third day claimed: the drone is the player's
                   }});
    out.push_back({"popup MissionPanel, achievements", InPopup("MissionPanel", "AchievementPanel"), [this] {
                     MergePopup(MergeRecord(), ComPanelType::MissionPanel);
                     // The panel opens on another face; this tab button brings up the
                     // achievements.
                     Drive("tap " + InPopup("MissionPanel", "btn_Achievement"));
                     StepSeconds(0.5);
                   }});
    out.push_back({"popup StorePanel, cards", InPopup("StorePanel", "PrivilegePanel"), [this] {
                     MergePopup(MergeRecord(), ComPanelType::StorePanel);
                     Drive("tap " + InPopup("StorePanel", "btn_Privilege"));
                     StepSeconds(0.5);
                   }});
    out.push_back({"popup TaskPanel, offer", InPopup("TaskPanel", "BeTaskPanel"), [this] {
                     Merge(MergeRecord());
                     // Set between the launch and the push: before Merge it would go to the game
                     // that the relaunch discards, and after OpenPopup the panel would already
                     // have chosen its face.
                     Game().isCanCheckTask = true;
                     OpenPopup(ComPanelType::TaskPanel);
                   }});
    out.push_back({"popup TaskPanel, running, give up?", InPopup("TaskPanel", "GiveUpPanel"), [this] {
                     SaveDataCom r = MergeRecord();
                     r.RankTaskID = 1;
                     // Progress of 1 leaves task 1 running. The claim entry below uses the same
                     // task with 1000, which is enough to finish it.
                     r.RankTaskNowNum = 1;
                     MergePopup(r, ComPanelType::TaskPanel);
                     // The question shows only after this tap; the popup itself opens on the
                     // running task.
                     Drive("tap btn_GiveUp");
                     StepSeconds(0.5);
                   }});
    out.push_back({"popup TaskPanel, claim", InPopup("TaskPanel", "RewardPanel"), [this] {
                     SaveDataCom r = MergeRecord();
                     r.RankTaskID = 1;
                     r.RankTaskNowNum = 1000;
                     MergePopup(r, ComPanelType::TaskPanel);
                   }});
    for (ComPanelType kind : {ComPanelType::AddTiLiPanel, ComPanelType::SuperRewardPanel})
      out.push_back({"popup " + ToString(kind) + ", layout A", Popup(ToString(kind)), [this, kind] {
                       Merge(MergeRecord());
                       // The layout choice must be in place before the popup opens, and after
                       // Merge, since a relaunch starts such state afresh.
                       if (AppLogManager* log = AppLogManager::Instance()) log->GunAbcVersion = "A";
                       OpenPopup(kind);
                     }});

    out.push_back({"battle", "Canvas/MainUI", [this] { Battle(Record(3, 20), "Level2"); }});
    out.push_back({"battle with the star result", "Canvas/MainUI", [this] { Battle(Record(11, 20), "1"); }});
    out.push_back({"battle tutorial", "Canvas/TutorialPanelForZhanDou", [this] { Battle(NewPlayer(), "Level0"); }});
    out.push_back({"swipe tutorial", "Canvas/TutorialForLevel2", [this] { Battle(Record(2, 20), "TutorialForLevel2"); }});
    out.push_back({"endless battle", "Canvas/MainUI", [this] { Endless(); }});
    out.push_back({"collection-book battle", "Canvas/MainUI", [this] {
                     Battle(Record(3, 20), "westren");
                     // Set after Battle, which relaunches; only frames stepped from here on see
                     // it, beginning with the one ShownTexts runs.
                     Game().isBook = true;
                   }});
    out.push_back({"pause", Popup("PausePanel"), [this] {
                     Battle(Record(3, 20), "Level2");
                     Drive("tap GamePause");
                     StepSeconds(1);
                   }});
    for (ComPanelType kind : {ComPanelType::EndlessPanel, ComPanelType::MinLevelPanel})
      out.push_back({"popup " + ToString(kind), Popup(ToString(kind)), [this, kind] {
                       Battle(Record(3, 20), "Level2");
                       OpenPopup(kind);
                     }});
    // Scene "1" gives the star result and "Level2" the plain one. Capturing the bare pointer by
    // value works because it points to a string literal, which outlives the loop.
    for (const char* scene : {"Level2", "1"}) {
      const std::string variant = std::string(scene) == "1" ? "star result" : "result";
      out.push_back({variant + ", victory", InPopup("SettleMentPanel", "Vectory"), [this, scene] {
                       Battle(Record(11, 20), scene);
                       Win();
                     }});
      // Revive and defeat come from the same loss and differ only in the wait: 0.5 s catches the
      // video button, 5 s lets the revive offer pass.
      out.push_back({variant + ", revive", InPopup("SettleMentPanel", "CommonCon/movieButton"), [this, scene] {
                       Battle(Record(11, 20), scene);
                       LoseByBandits();
                       StepSeconds(0.5);
                     }});
      out.push_back({variant + ", defeat", InPopup("SettleMentPanel", "CommonCon"), [this, scene] {
                       Battle(Record(11, 20), scene);
                       LoseByBandits();
                       StepSeconds(5);
                     }});
    }
    out.push_back({"result of the battle tutorial", InPopup("SettleMentPanel", "Vectory"), [this] {
                     Battle(NewPlayer(), "Level0");
                     Win();
                   }});
    // An endless battle ends by losing, yet its result is expected under the same node as a
    // victory.
    out.push_back({"endless result", InPopup("SettleMentPanel", "Vectory"), [this] {
                     Endless();
                     LoseByBandits();
                     StepSeconds(5);
                   }});
    return out;
  }

  // Where a drawn text's letters lie in its local units; none when nothing shows.
  using Measure = std::function<std::optional<qm::Rect>(const qm::DrawItem2D&)>;

  // The texts the screen shows now: those of the popup on top and what is drawn over it, or
  // those of the screen under a popup that does not darken it, leaving out texts that a
  // later picture hides whole. Without `measure` a text's box is its rectangle.
  std::vector<ShownText> ShownTexts(const Measure& measure = {}) {
    // One more frame, so the draw list includes whatever the opener changed last.
    Step();
    const std::vector<qm::DrawItem2D>& items = engine->frameData().draw.items2d;
    // Draw items carry only an object id; this map leads back to the entity, whose path and canvas
    // are needed below.
    std::unordered_map<int, qm::Entity*> byId;
    for (qm::Text* t : qm::FindAll<qm::Text>()) byId[t->entity()->objectId()] = t->entity();
    const qm::Rect canvas(0, 0, 1080, 1920);
    // The screen starts at the backdrop of the popup on top, when it darkens what lies under.
    size_t from = 0;
    // The manager, the top popup and its "Back" child may each be absent; the list is then read
    // from its start.
    if (PanelBase* top = PanelManager::Instance() ? PanelManager::Instance()->GetPopPeek() : nullptr)
      if (qm::Transform* back = top->transform()->Find("Back"))
        for (size_t i = 0; i < items.size(); ++i)
          if (items[i].object == back->entity()->objectId() && items[i].alpha >= 0.5f) from = i;
    std::vector<ShownText> out;
    for (size_t i = from; i < items.size(); ++i) {
      const qm::DrawItem2D& item = items[i];
      if (item.kind != qm::DrawItem2D::Kind::Text || item.alpha < 0.05f) continue;
      ShownText shown;
      shown.text = Plain(item.text.text);
      // Tested after the tags are gone, so "<b> </b>" counts as blank.
      if (shown.text.find_first_not_of(" \n\t") == std::string::npos) continue;
      qm::Rect local = item.rect;
      if (measure) {
        // The measured rectangle is in the item's local units, like item.rect, so both go through
        // the same matrix below.
        std::optional<qm::Rect> ink = measure(item);
        if (!ink) continue;
        local = *ink;
      }
      // Text that runs off the canvas keeps its visible part: 1000 to 1200 across becomes 1000 to
      // 1080.
      qm::Rect box = Intersect(Bounds(item.matrix, local), canvas);
      if (item.clipped) box = Intersect(box, item.clip);
      // Intersect returns zero size for rectangles that do not meet, so texts off the canvas or
      // scrolled out of their clip end here, along with slivers.
      if (box.width <= 0.5f || box.height <= 0.5f) continue;
      // Comes after the clipping, so a picture needs to cover only the visible part of the text to
      // hide it.
      if (HiddenLater(items, i, box)) continue;
      shown.box = box;
      auto found = byId.find(item.object);
      qm::Entity* e = found == byId.end() ? nullptr : found->second;
      shown.path = e ? qm::Driver::PathOf(e) : "?";
      shown.inWorld = e && InWorld(e);
      out.push_back(shown);
    }
    return out;
  }

  static qm::Rect Intersect(const qm::Rect& a, const qm::Rect& b) {
    // Rectangles that do not meet give width or height 0, not a negative size: 0 to 10 against 20
    // to 30 yields x0 = 20, x1 = 10 and width 0.
    const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return qm::Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
  }

 private:
  // Popups that show their face on a plain MergeRecord(). A kind added here is expected at
  // Popup(ToString(kind)); one that needs more state gets its own entry in Screens(), as TaskPanel
  // has.
  static constexpr ComPanelType kMergePopups[] = {
      ComPanelType::LevelUpPanel,     ComPanelType::PlayerLevelPanel,
      ComPanelType::UnlockPanel,      ComPanelType::SpeedPanel,       ComPanelType::TimePropPanel,
      ComPanelType::OfflinePanel,     ComPanelType::SettingPanel,     ComPanelType::RatePanel,
      ComPanelType::ChartsPanel,      ComPanelType::SignInPanel,      ComPanelType::RotateWheelPanel,
      ComPanelType::StorePanel,       ComPanelType::SuperRewardPanel, ComPanelType::New3DSelectPanel,
      ComPanelType::SelectPanel,      ComPanelType::RankPanel,        ComPanelType::MissionPanel,
      ComPanelType::DailyADPanel,     ComPanelType::PigPanel,         ComPanelType::WuRenJiPanel,
      ComPanelType::AirDropPanel,     ComPanelType::AddTiLiPanel,
  };

  // A new launch: every run-long state starts afresh.
  void Relaunch() {
    // The old engine must be gone before the next is built; assigning the new one alone would
    // construct it while the old still lives.
    engine.reset();
    // Read here and nowhere else, so UseLanguage has no effect on an engine already running.
    qm::App::Configure(data.path(), language_);
    engine = std::make_unique<qm::Engine>(backend);
    game::RegisterGame();
    // A fixed day keeps date-dependent screens the same on each run; the drone entry counts its
    // last claim back from it.
    qm::DeviceClock::SetLocal(qm::DateTime(2026, 6, 15, 10, 0, 0));
  }

  // Past the merge tutorial at campaign level 3, guns on the board, today's drone gift seen.
  static SaveDataCom MergeRecord() {
    // Returned by value, so each opener can alter its copy without touching the others.
    SaveDataCom r = LoopRecord(3);
    r.PlayerLevel = 6;
    r.MaxGunLevel = 12;
    r.MergeTimes = 1;
    return r;
  }

  void Merge(const SaveDataCom& record) {
    Relaunch();
    // After the relaunch and before the scene loads, so that the scene starts from this record.
    WriteSave(record);
    engine->LoadSceneNow("demo");
    StepSeconds(1.5);
  }
  void OpenPopup(ComPanelType kind) {
    // The manager is used unchecked: a scene that has one must be loaded first, as Merge and
    // Battle do.
    PanelManager::Instance()->PushPanel(kind);
    StepSeconds(3.5);  // opened, and the late collect buttons shown
  }
  void MergePopup(const SaveDataCom& record, ComPanelType kind) {
    Merge(record);
    OpenPopup(kind);
  }
  void Battle(const SaveDataCom& record, const std::string& scene) {
    Relaunch();
    Start(record, scene);
    StepSeconds(3);
  }
  void Endless() {
    Battle(Record(3, 20), "korvel");
    // Battle relaunches, so the endless flags can only be set once it returns, and before the
    // result is brought up.
    Game().isWuJin = true;
    Game().EndlessDiamondReward = 12;
  }
  void Win() {
    // Declares the win without a fight. It has to precede the call below, which brings up the
    // result screen for the state it finds.
    Game().IsVictory = true;
    Hud().ClickSettleMentPanel();
    StepSeconds(3.5);
  }

  // Popup("StorePanel") gives "Canvas/PopUpWindows/StorePanel(Clone)"; opened panels carry the
  // suffix of an instantiated copy.
  static std::string Popup(const std::string& kind) { return "Canvas/PopUpWindows/" + kind + "(Clone)"; }
  static std::string InPopup(const std::string& kind, const std::string& child) {
    return Popup(kind) + "/Back/Content/" + child;
  }

  static std::string Plain(const std::string& rich) {
    // Turns "<size=40>1</size>/5" into "1/5". Tags outside this list, or written in capitals, stay
    // in the text. Static, so the pattern is compiled once.
    static const std::regex tag("</?(color|b|i|size)(=[^>]*)?>");
    return std::regex_replace(rich, tag, "");
  }
  static qm::Rect Bounds(const qm::Mat4& m, const qm::Rect& r) {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    // All four corners are needed because the matrix may rotate: a 100 x 20 rectangle turned by 90
    // degrees comes out 20 x 100, which two transformed corners would not give for every angle.
    for (qm::Vec2 c : {r.min(), qm::Vec2{r.xMax(), r.yMin()}, qm::Vec2{r.xMin(), r.yMax()}, qm::Vec2{r.xMax(), r.yMax()}}) {
      const qm::Vec3 p = m.ApplyToPoint({c.x, c.y, 0});
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
    return qm::Rect(x0, y0, x1 - x0, y1 - y0);
  }
  static bool Covers(const qm::Rect& outer, const qm::Rect& inner) {
    // Each side may fall short by up to 2 units: an outer left edge at 12 still covers an inner
    // one at 10, but 13 does not.
    return outer.xMin() <= inner.xMin() + 2 && outer.yMin() <= inner.yMin() + 2 && outer.xMax() >= inner.xMax() - 2 &&
           outer.yMax() >= inner.yMax() - 2;
  }
  // A picture drawn after item `i` that is all but solid and lies over the whole `box`; the
  // glows and flashes over the whole screen are see-through.
  static bool HiddenLater(const std::vector<qm::DrawItem2D>& items, size_t i, const qm::Rect& box) {
    const qm::Rect canvas(0, 0, 1080, 1920);
    for (size_t j = i + 1; j < items.size(); ++j) {
      const qm::DrawItem2D& over = items[j];
      // Only pictures hide a text; a later text never does. Each picture is judged alone, so two
      // that cover half each leave the text counted as shown.
      if (over.kind != qm::DrawItem2D::Kind::Image || over.alpha < 0.9f) continue;
      qm::Rect r = Bounds(over.matrix, over.rect);
      // Checked before the clip is applied: a picture as large as the canvas is passed over even
      // when its clip leaves only a part of it visible.
      if (Covers(r, canvas)) continue;
      if (over.clipped) r = Intersect(r, over.clip);
      if (Covers(r, box)) return true;
    }
    return false;
  }
  static bool InWorld(qm::Entity* e) {
    // Starts at the text's own entity and climbs to the root, so a WorldCanvas at any height
    // counts.
    for (qm::Transform* t = e->transform(); t; t = t->parent())
      if (t->entity()->Get<qm::WorldCanvas>()) return true;
    return false;
  }

  // Takes effect at the next Relaunch().
  std::string language_ = "English";
};

}  // namespace qmtest
