/*
 * Directs a battle from its first spawn to the result panel. OnCreate collects and shuffles the
 * points; Start arms the aircraft and then calls Init, which picks the level row, fixes the number
 * of deaths needed and starts the first wave. After that wave, Update lets Creat send replacements
 * whenever `isDie` is raised, with `index` marking the last place used in the shuffled list. The
 * battle ends when the deaths equal the total. The tutorial scene skips Init and ends after three
 * deaths.
 */
#include "enemies/EnemyManager.h"

#include <optional>
#include <set>

#include "battle/UIManager.h"
#include "enemies/EnemyBase.h"
#include "enemies/EnemyKinds.h"
#include "enemies/EnemyPlane.h"
#include "framework/AudioType.h"
#include "framework/BattleReward.h"
#include "framework/ComAudio.h"
#include "framework/CompoundObjectPool.h"
#include "framework/GameManager.h"
#include "framework/GetAssetData.h"
#include "framework/ObjectPool.h"
#include "framework/PointManager.h"
#include "framework/SaveDataCom.h"
#include "platform/core/RunState.h"
#include "platform/world/Camera.h"
#include "platform/Engine.h"
#include "services/LogServerManager.h"

using qm::Entity;
using qm::Handle;

namespace {

constexpr const char* kTutorialScene = "Level0";
constexpr int kTutorialEnemies = 3;
constexpr float kResultDelay = 2.0f;
constexpr float kPartnerDelay = 1.5f;
constexpr int kEnemyLayer = 11;
constexpr const char* kFieldTemplates[] = {"头套匪", "头套迷彩匪", "墨镜匪", "防毒面具匪"};

std::vector<Handle<Entity>> Tagged(const char* tag) {
  std::vector<Handle<Entity>> out;
  for (Entity* e : Entity::FindAllTagged(tag)) out.emplace_back(e);
  return out;
}

PointManager* Marker(const Handle<Entity>& point) { return point ? point->Get<PointManager>() : nullptr; }

}  // namespace

void EnemyManager::OnCreate() {
  instance = this;
  // The director is looked up at each call and not captured, so the hook returns an empty tally
  // once the director is gone.
  UIManager::readKillTally = [] {
    const EnemyManager* d = GetInstance();
    return d ? UIManager::KillTally{d->DieEnemyCount, d->TotalEnemyCount} : UIManager::KillTally{};
  };
  LastEnterTime = qm::DateTime::Now();
  // The event log's level time counts from this battle's start.
  LogServerManager::battleEnterTime = []() -> std::optional<qm::DateTime> {
    const EnemyManager* d = GetInstance();
    if (!d) return std::nullopt;
    return d->LastEnterTime;
  };
  // One before the first, so the first NextStartPoint gives 0.
  StartPoint = -1;
  CreateTime = 0.5f;
  EnemyList.clear();
  EnemyStartPoint = Tagged("startPoint");
  EnemyPointArray = Tagged("EnemyPoint");
  SortArray();
  KniefPointArray = Tagged("KniefEnemyPoint");
}

// On an aircraft level the scene's aircraft flies when it has what it needs. (At start:
// the scene sets the aircraft on the director after making it.)
void EnemyManager::ArmAircraft() {
  const SaveDataCom& save = SaveDataCom::Instance();
  if (save.NowLevel == save.IsEnemyPlaneLevel && EnemyPlane) {
    // The upper bound is excluded: 2 to 6 bandits.
    const int count = qm::Random::Range(2, 7);
    // The leading `::` is needed because the member `EnemyPlane` hides the class of that name.
    const auto* plane = EnemyPlane->Get<::EnemyPlane>();
    const std::string missing = plane ? plane->MissingFor(count) : "no aircraft component";
    if (missing.empty()) {
      // Set only for an aircraft that can fly, because Init adds it to the deaths needed for
      // victory.
      PlaneEnemyCount = count;
      EnemyPlane->SetShown(true);
    } else {
      // Its bandits would never land: the level goes on without them.
      qm::Trace::LogError("the troop aircraft cannot fly (" + missing + "): this level has no aircraft");
    }
  }
}

void EnemyManager::OnDestroy() {
  // A newer director may already have taken `instance`; the old one must not clear it.
  if (instance.get() == this) instance = nullptr;
}

void EnemyManager::SortArray() {
  const int n = static_cast<int>(EnemyPointArray.size());
  // Swaps each place with a random one from there to the end. Init and Creat use half the number
  // of points, and Creat looks only at the first half, so this shuffle decides which markers steer
  // the spawning.
  for (int i = 0; i < n; ++i) std::swap(EnemyPointArray[i], EnemyPointArray[qm::Random::Range(i, n)]);
  if (qm::Camera* cam = qm::Camera::main())
    for (auto& p : EnemyPointArray)
      if (p) p->transform()->LookAt(cam->transform()->position());
}

void EnemyManager::Start() {
  CompoundInterface::ObjectPool::Instance()->ClearAll();
  if (ComAudio* audio = ComAudio::Instance()) {
    audio->bgm = nullptr;
    audio->ChangeBgm(AudioType::BattleBGM, true);
    audio->ChangeBgmVolume(0.7f);
  }
  LastEnterTime = qm::DateTime::Now();
  // Must come before Init, which reads PlaneEnemyCount for the total.
  ArmAircraft();
  if (InTutorialScene()) {
    TotalEnemyCount = kTutorialEnemies;
    return;
  }
  Init();
  if (GameManager* gm = GameManager::Instance.get()) gm->IsVictory = false;
}

bool EnemyManager::InTutorialScene() const {
  const qm::Scene* s = entity()->scene();
  return s && s->name() == kTutorialScene;
}

// Counts the whole list but shows only its first half: of 6, places 0 to 2 appear now and 3 to 5
// stay for ShowSceneEnemy. The hidden ones still belong to the deaths needed.
void EnemyManager::SetSceneEnemy() {
  if (SceneEnemyList.empty()) return;
  SceneEnemyCount = static_cast<int>(SceneEnemyList.size());
  for (int i = 0; i < SceneEnemyCount / 2; ++i)
    if (SceneEnemyList[static_cast<size_t>(i)]) SceneEnemyList[static_cast<size_t>(i)]->SetShown(true);
}

// Repeats each kind name by its count: 2 knife and 1 rifle bandits give knife, knife, rifle. A
// count of 0 adds nothing.
std::vector<std::string> EnemyManager::KindsOf(const GameLevelData& row) {
  std::vector<std::string> kinds;
  for (auto [count, kind] : {std::pair{row.KniefEnemy, "KniefEnemy"},
                             {row.HandGunEnemy, "HandGunEnemy"},
                             {row.ShouLeiEnemy, "ShouLeiEnemy"},
                             {row.AKEnemy, "AKEnemy"},
                             {row.SniperEnemy, "SniperEnemy"},
                             {row.RPGEnemy, "RPGEnemy"}})
    for (int i = 0; i < count; ++i) kinds.emplace_back(kind);
  return kinds;
}

std::vector<std::string> EnemyManager::RandomSortList(const std::vector<std::string>& list) {
  std::vector<std::string> out;
  for (const std::string& kind : list) {
    // The range includes the place after the last element, so a kind can land anywhere, the end
    // included.
    const int at = qm::Random::Range(0, static_cast<int>(out.size()) + 1);
    out.insert(out.begin() + at, kind);
  }
  return out;
}

void EnemyManager::Init() {
  SetSceneEnemy();
  const GetAssetData* data = GetAssetData::Instance.get();
  const int level = SaveDataCom::Instance().NowLevel;
  bool found = false;
  if (data && data->gameLevelPool)
    for (const GameLevelData& row : data->gameLevelPool->gameLevelDatas)
      if (row.game_level == level) {
        LevelData = row;
        found = true;
        break;
      }
  if (!found) {
    qm::Trace::LogError("no level row " + std::to_string(level) + ": no bandits spawn");
    return;
  }
  if (LevelData.KniefEnemy > 0 && KniefPointArray.empty())
    qm::Trace::LogError("scene has no knife points (\"KniefEnemyPoint\"): knife bandits fight as rifle bandits");
  TotalCount = LevelData.TotalCount;
  // Everything that must die for victory: 10 from the row, 4 from the aircraft and 6 in the scene
  // make 20.
  TotalEnemyCount = TotalCount + PlaneEnemyCount + SceneEnemyCount;
  EnemyList = RandomSortList(KindsOf(LevelData));
  // With 12 points and 10 bandits the first wave has 6; with just 4 bandits it has 4.
  EnemyCountInWava = std::min(static_cast<int>(EnemyPointArray.size()) / 2, TotalCount);
  StartRoutine("FirstWave", FirstWave());
}

// Cycles through 0 to `count` - 1: for 3 the order is 0, 1, 2, 0. A count of 0 or 1 stays at 0.
int EnemyManager::NextStartPoint(int current, int count) { return current < count - 1 ? current + 1 : 0; }

void EnemyManager::SpawnNext(const std::string& kind) {
  StartPoint = NextStartPoint(StartPoint, LevelData.StartPoint);
  CreatEnemy(kind, StartPoint);
}

qm::Routine EnemyManager::FirstWave() {
  for (int i = 0; i < EnemyCountInWava; ++i) {
    // No wait before the first bandit: at 0.5 s apart, six of them take 2.5 s.
    if (i > 0) co_await qm::WaitSeconds(CreateTime);
    index = i;
    if (static_cast<size_t>(i) < EnemyList.size()) SpawnNext(EnemyList[static_cast<size_t>(i)]);
    // Raised with the last spawn, so Creat cannot draw from the list while this routine is still
    // using `index`.
    if (i + 1 == EnemyCountInWava) isInitFinish = true;
  }
}

void EnemyManager::Update() {
  if (InTutorialScene()) {
    if (DieEnemyCount == kTutorialEnemies) {
      // Zeroed so that the next frame does not start the result routine again.
      DieEnemyCount = 0;
      StartRoutine(DelayShowSettleMentPanel());
    }
    return;
  }
  // Latches: it stays true after the aircraft is hidden again.
  if (EnemyPlane && EnemyPlane->shownInTree()) PlaneCame = true;
  Creat();
  // The test against 0 keeps a battle with no enemies counted yet from ending at once, and also
  // holds after the reset below.
  if (DieEnemyCount == TotalEnemyCount && DieEnemyCount != 0) {
    if (GameManager* gm = GameManager::Instance.get()) gm->IsVictory = true;
    if (UIManager* hud = UIManager::GetInstance()) hud->SetArrow("die", false);
    DieEnemyCount = 0;
    StartRoutine(DelayShowSettleMentPanel());
  }
}

void EnemyManager::Creat() {
  if (DieEnemyCount == TotalEnemyCount || !isInitFinish || !isDie) return;
  // `index` is the last list place used, so there are bandits left while it is below TotalCount -
  // 1.
  if (index < TotalCount - 1) {
    const size_t firstHalf = EnemyPointArray.size() / 2;
    for (size_t i = 0; i < firstHalf; ++i) {
      PointManager* marker = Marker(EnemyPointArray[i]);
      if (!marker || !marker->IsEmptyPoint) continue;
      // One bandit goes out per free marker. With `index` at 5, a TotalCount of 8 and three free
      // markers, places 6 and 7 spawn; the third step reaches 8 and is stopped by the bound. The
      // markers are not claimed here.
      ++index;
      if (index < TotalCount && static_cast<size_t>(index) < EnemyList.size())
        SpawnNext(EnemyList[static_cast<size_t>(index)]);
    }
  }
  // Lowered after the pass, so the free markers are not filled again on each frame.
  isDie = false;
}

std::string EnemyManager::TemplateFor(const std::string& kind, int draw) {
  // The mask keeps `draw` within the four field templates: 5 & 3 is 1.
  if (kind == "AKEnemy" || kind == "HandGunEnemy" || kind == "KniefEnemy") return kFieldTemplates[draw & 3];
  if (kind == "ShouLeiEnemy") return "手雷匪";
  if (kind == "JvJiEnemy") return "狙击匪";
  return "火箭筒匪";
}

namespace {
// Each kind without a behaviour is reported once per run.
std::set<std::string> warnedKinds;
const qm::RunState::Registrar kClearWarned{[] { warnedKinds.clear(); }};
}  // namespace

// Settles the kind first, since both the template and the behaviour follow from it, then checks
// the spawn point, takes a host from the pool and equips its body. A missing point, host or "SKIN"
// ends the call without a bandit.
void EnemyManager::CreatEnemy(const std::string& type, int pos) {
  std::string kind = type;
  // Without knife points a knife bandit could never reach the player: it fights with a rifle.
  if (kind == "KniefEnemy" && KniefPointArray.empty()) kind = "AKEnemy";
  if (!EnemyKinds::HasBehaviour(kind)) {
    // A kind without its own behaviour fights as a rifle bandit, so the level stays winnable.
    if (warnedKinds.insert(kind).second) qm::Trace::LogWarning("no behaviour for " + kind + ": spawning AKEnemy");
    kind = "AKEnemy";
  }
  if (pos < 0 || static_cast<size_t>(pos) >= EnemyStartPoint.size() || !EnemyStartPoint[static_cast<size_t>(pos)]) {
    qm::Trace::LogError("no spawn point " + std::to_string(pos));
    return;
  }
  ObjectPool* pool = ObjectPool::Instance();
  Entity* host = pool->GetObj(TemplateFor(kind, qm::Random::Range(0, 4)),
                              EnemyStartPoint[static_cast<size_t>(pos)]->transform());
  if (!host) return;
  // A pooled host may come back with another scale.
  host->transform()->SetLocalScale({1, 1, 1});
  qm::Transform* skin = host->transform()->Find("SKIN");
  if (!skin) return;
  EnemyBase* bandit = EnemyKinds::Equip(skin->entity(), kind);
  // Death moved the colliders to layer 0, so a reused body has to be put back on the living layer.
  if (bandit) bandit->SetCollider(kEnemyLayer);
}

// The level is read for the log before RaiseLevel runs, so the event carries the level just
// played. Without a HUD, 1 star is logged.
qm::Routine EnemyManager::DelayShowSettleMentPanel() {
  co_await qm::WaitSeconds(kResultDelay);
  if (UIManager* hud = UIManager::GetInstance()) {
    if (InTutorialScene())
      hud->OpenResultOnce();
    else
      hud->ClickSettleMentPanel();
  }
  SaveDataCom& save = SaveDataCom::Instance();
  if (LogServerManager* log = LogServerManager::Instance())
    log->LogMissionPassEvent(std::to_string(save.NowLevel), UIManager::GetInstance() ? UIManager::GetInstance()->StarCount : 1);
  BattleReward::RaiseLevel();
}

void EnemyManager::ShowSceneEnemy(int id) {
  // Other ids are ignored; 0 to 2 stand for the three places after the first three.
  if (id >= 0 && id <= 2) StartRoutine(RevealPartner(id));
}

qm::Routine EnemyManager::RevealPartner(int id) {
  co_await qm::WaitSeconds(kPartnerDelay);
  const size_t at = static_cast<size_t>(id + 3);
  // Checked after the wait, because the list or the entity may have changed meanwhile.
  if (at < SceneEnemyList.size() && SceneEnemyList[at]) SceneEnemyList[at]->SetShown(true);
}
