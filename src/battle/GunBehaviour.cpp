/*
 * Loads the gun's stats when created, then links the fire loop to the animation. FirePhases raises
 * isHaveAim, Update answers by playing the "Fire" state, and the OpenFire cue has the PlayerWeapon
 * controller shoot. The SetIsReload cue reports the reload's progress the same way, and SetBool
 * passes animation flags to the motion player.
 */
#include "battle/GunBehaviour.h"

#include "battle/GunArming.h"
#include "battle/PlayerWeapon.h"
#include "battle/UIManager.h"
#include "battle/WeaponType.h"
#include "framework/GameManager.h"
#include "framework/GetAssetData.h"
#include "framework/SaveDataCom.h"
#include "platform/Engine.h"
#include "platform/world/MotionPlayer.h"
#include "platform/world/Renderer.h"

using qm::Entity;

namespace {

// Returns a copy, so callers need no null check: a missing table or id logs an error and gives a
// default row.
GunTypeData RowOr(int id) {
  const GetAssetData* data = GetAssetData::Instance.get();
  const GunTypeData* row = data && data->gunTypePool ? GunArming::Row(*data->gunTypePool, id) : nullptr;
  if (row) return *row;
  qm::Trace::LogError("no gun row " + std::to_string(id));
  return {};
}

PlayerWeapon* Controller(const qm::Handle<Entity>& player) {
  // Falls back to a search by path while the handle is empty, as it is until Start fills it.
  return PlayerWeapon::On(player ? player.get() : Entity::Find("Game/Player"));
}

}  // namespace

GunBehaviour::GunBehaviour() {
  OnCueWithInt("OpenFire", [this](int i) { OpenFire(i); });
  OnCueWithInt("SetIsReload", [this](int i) { SetIsReload(i); });
  OnCueWithInt("SetJvJiOpen", [this](int a) { SetJvJiOpen(a); });
  OnCueWithInt("PlaySound", [this](int i) { PlaySound(i); });
  OnCueWithInt("OpenFireLightForShuangQiang", [this](int i) {
    // 0 picks the first light and any other number the second, so each of the two guns flashes on
    // its own.
    if (Entity* light = (i == 0 ? FireLight : FireLight2).get()) light->SetShown(true);
  });
  OnCueWithInt("CloseFireLightForShuangQiang", [this](int i) {
    if (Entity* light = (i == 0 ? FireLight : FireLight2).get()) light->SetShown(false);
  });
}

void GunBehaviour::OnCreate() {
  const SaveDataCom& save = SaveDataCom::Instance();
  const bool tutorialDone = save.XinShouLevel == 1;
  temp = RowOr(GunArming::StatsRowId(save.SelectGun, tutorialDone));
  BulletCount = temp.bulletCount;
  shotSpeed = temp.speed;
  ShotRange = temp.range;
  Attack = temp.attack;
  CurrentWeapenType = WeaponType::ForGun(save.SelectGun);
  if (CurrentWeapenType == WeaponType::GrenadeLauncher)
    if (GameManager* gm = GameManager::Instance.get()) gm->NumberThreeStar = true;
  gunAnimator = Get<qm::MotionPlayer>();
  JiLiGun();
}

// Mixes two rows: the attack comes from the best gun's row, tripled, the rest from row 50. With
// best gun 20 and a row attack of 30, the powerful gun deals 90 with row 50's magazine, speed and
// range.
void GunBehaviour::JiLiGun() {
  const SaveDataCom& save = SaveDataCom::Instance();
  temp1 = RowOr(GunArming::PowerfulAttackRowId(save.NowLevel, save.MaxGunLevel));
  temp2 = RowOr(GunArming::PowerfulRow);
  JiLiBulletCount = temp2.bulletCount;
  JiLishotSpeed = temp2.speed;
  JiLiShotRange = temp2.range;
  JiLiAttack = temp1.attack * 3;
}

void GunBehaviour::Start() {
  SetGunPosition();
  audiosource = Get<qm::SoundPlayer>();
  if (audiosource) audiosource->playOnCreate = false;
  Player = Entity::Find("Game/Player");
}

void GunBehaviour::Update() {
  if (JiaTeLin) {
    const float dt = qm::Time::Delta();
    // Falls by half a unit per second and rises by one, so going from 1 to 0 takes two seconds and
    // coming back takes one. The clamps keep the value sent to the material between 0 and 1.
    redTime = JiaTeLinIsRed ? std::max(0.0f, redTime - 0.5f * dt) : std::min(1.0f, redTime + dt);
    SetJiaTeLinColor(redTime);
  }
  if (isHaveAim) {
    // Set before the clip plays, because OpenFire ignores its cue without it. Clearing isHaveAim
    // makes one request start the clip once.
    isCanShot = true;
    isHaveAim = false;
    if (gunAnimator) gunAnimator->PlayState("Fire", 0);
  }
}

void GunBehaviour::SetIsReload(int i) {
  isReload = i;
  // Only the start is passed to the controller; the end is just stored, and FirePhases::GateTick
  // picks it up by polling.
  if (i == 1)
    if (PlayerWeapon* weapon = Controller(Player)) weapon->ReloadClipStarted();
}

bool GunBehaviour::InReloadState() const { return gunAnimator && gunAnimator->IsInState("Reload"); }

void GunBehaviour::PlaySound(int i) {
  const SaveDataCom& save = SaveDataCom::Instance();
  // The save is read at each call, so a changed mute or volume setting applies from the next
  // sound.
  if (save.MuteEffect || !audiosource) return;
  audiosource->volume = save.EffectVolume;
  audiosource->pitch = 1;
  if (i == 2) {
    // Played as a one-off without replacing the player's clip, whereas the reload sound takes the
    // clip over and any other number empties it.
    audiosource->PlayOnce(FireSound);
    isPlayFireSound = true;
    return;
  }
  isPlayFireSound = false;
  if (i == 1) {
    audiosource->clip = ReloadSound;
    audiosource->loop = false;
    audiosource->Play();
    return;
  }
  audiosource->clip = {};
  audiosource->loop = false;
}

void GunBehaviour::OpenFire(int i) {
  if (!isCanShot) return;
  isHaveAim = false;
  if (PlayerWeapon* weapon = Controller(Player)) weapon->AutoFires(i);
  // Twin pistols move the crosshair for every cue value and leave their lights to the separate
  // light cues; other guns move it only for 1.
  const bool twin = CurrentWeapenType == WeaponType::TwinPistols;
  if (i == 1 || twin)
    if (UIManager* hud = UIManager::GetInstance()) hud->SetAimerScale();
  if (!twin) SetFireLight(0);
}

void GunBehaviour::SetFireLight(int i) {
  // Here 0 means lit and any other number dark.
  const bool on = i == 0;
  if (FireLight) FireLight->SetShown(on);
  if (FireLight2) FireLight2->SetShown(on);
}

void GunBehaviour::ReloadToIdel(bool b) {
  // Puts the muzzle lights out whichever value b has.
  SetFireLight(1);
  SetBool("ReloadToIdel", b);
}

void GunBehaviour::SetJiaTeLinColor(float v) {
  if (!JiaTeLin) return;
  if (auto* r = JiaTeLin->Get<qm::Renderer>()) r->SetFloat("_MixValue", v);
}

void GunBehaviour::SetGunPosition() {
  if (qm::Transform* parent = transform()->parent()) {
    // Zeroing the parent's offset and rotation leaves the gun placed by its own local transform
    // within the holder.
    parent->SetLocalPosition({});
    parent->SetLocalEulerAngles({});
  }
}

void GunBehaviour::SetBool(const char* name, bool on) {
  if (gunAnimator) gunAnimator->SetFlag(name, on);
}
