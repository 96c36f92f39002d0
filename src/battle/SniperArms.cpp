/*
 * Loads gun models and copies their numbers, fire points and muzzle holders into the shared fields
 * that shots read. InitGun arms the selected gun once; FollowBoost then switches between ChangeGun
 * and RecoverGun as the boost flag turns. Models are hidden rather than destroyed, so a later swap
 * only shows them again. FindHolders must come first, because models go under gunRoot.
 */
#include "battle/SniperArms.h"

#include "battle/GunArming.h"
#include "battle/GunBehaviour.h"
#include "battle/UIManager.h"
#include "battle/WeaponType.h"
#include "framework/ObjectPool.h"
#include "framework/SaveDataCom.h"
#include "platform/world/Camera.h"
#include "platform/Engine.h"

using qm::Entity;

namespace {

constexpr float kSniperSliding = 0.1f;
constexpr float kNormalSliding = 0.4f;
constexpr int kPowerfulMagazine = 1000;
constexpr qm::Vec3 kFallenView{-40, 0, 0};
constexpr float kFallSeconds = 1;

// Returns null when there is no such template, which callers must check; id 50 loads
// "GunsPrefab/50".
Entity* MakeModel(int id, qm::Transform* parent) {
  qm::Template tpl = qm::Assets::LoadTemplate("GunsPrefab/" + std::to_string(id));
  if (!tpl.valid()) {
    qm::Trace::LogError("no gun model GunsPrefab/" + std::to_string(id));
    return nullptr;
  }
  return qm::CloneTemplate(tpl, parent);
}

Entity* MakeMuzzle(qm::Transform* under) {
  qm::Template tpl = qm::Assets::LoadTemplate("Prefabs/QiangKouToShow");
  if (!tpl.valid() || !under) return nullptr;
  return qm::CloneTemplate(tpl, under);
}

// Shows or hides the button's parent, and so whatever else sits under it.
void SetReloadButton(bool shown) {
  UIManager* hud = UIManager::GetInstance();
  if (hud && hud->ReloadBullet)
    if (qm::Transform* parent = hud->ReloadBullet->transform()->parent()) parent->entity()->SetShown(shown);
}

}  // namespace

void SniperArms::FindHolders(qm::Transform& self) {
  gunRoot = self.Find("GunRoot");
  DaoJu = self.Find("DaoJu");
  // Searched in the whole scene, unlike the two holders, which are looked up under `self`.
  if (Entity* trails = Entity::Find("BulletPool")) BulletPool = trails->transform();
}

void SniperArms::FollowBoost(bool boostOn) {
  if (boostOn && isChangeGun) {
    // The flag flips before the swap, so a swap that gives up early, for example without a model,
    // isn't tried again every frame.
    isChangeGun = false;
    ChangeGun();
  } else if (!boostOn && !isChangeGun) {
    isChangeGun = true;
    RecoverGun();
  }
}

void SniperArms::HoldFirePointsUnder(qm::Transform& holder) {
  // During the boost CurrentGun is hidden, so the powerful gun's fire points stay on its model.
  if (!CurrentGun || !CurrentGun->shownSelf() || !gunBehaviour) return;
  for (qm::Transform* fp : {firePoint.get(), firePoint2.get()})
    if (fp && fp->parent() != &holder) fp->SetParent(&holder, true);
}

void SniperArms::ShowMagazine() {
  if (UIManager* hud = UIManager::GetInstance()) hud->SetCurrentBulletCount(bulletCount);
}

void SniperArms::PlaceMuzzleUnder(const qm::Handle<qm::Transform>& holder) {
  if (!KaiHuoEffect || !holder) return;
  qm::Transform* t = KaiHuoEffect->transform();
  // Joined without keeping the world pose, then zeroed, so the flash sits exactly on the holder
  // wherever it was before.
  t->SetParent(holder.get(), false);
  t->SetLocalPosition({});
  t->SetLocalRotation(qm::Quat());
  t->SetLocalScale({1, 1, 1});
}

// An early return leaves isInit false, and Sniper::Released then skips its aim release.
void SniperArms::InitGun() {
  const SaveDataCom& save = SaveDataCom::Instance();
  const bool tutorialDone = save.XinShouLevel == 1;
  Entity* model = MakeModel(GunArming::ModelId(save.SelectGun, save.MaxGunLevel, tutorialDone), gunRoot.get());
  if (!model) return;
  CurrentGun = model;
  GunBehaviour* gun = model->GetInTree<GunBehaviour>(true);
  if (!gun) return;
  if (tutorialDone) {
    if (save.SelectGun == 50) SetReloadButton(false);
    CurrentWeapenType = gun->CurrentWeapenType;
    shotRange = gun->ShotRange;
    time2 = gun->shotSpeed;
    bulletAttack = gun->Attack;
  } else {
    shotRange = 50;
    // Written into the gun itself, so the copy below and a later RecoverGun both read 1000.
    gun->BulletCount = kPowerfulMagazine;
    bulletAttack = 10;
    time2 = 0.1f;
  }
  bulletMessage = gun->Bullet;
  firePoint = gun->FirePoint;
  allBulletCount = gun->BulletCount;
  FireTeXiao2 = gun->KaiHuo;
  // Twin pistols get no muzzle display here; ChangeGun makes one if the boost needs it.
  if (CurrentWeapenType != WeaponType::TwinPistols) {
    KaiHuoEffect = MakeMuzzle(FireTeXiao2.get());
    PlaceMuzzleUnder(FireTeXiao2);
  }
  gunBehaviour = gun;
  if (gun->FirePoint2) {
    firePoint2 = gun->FirePoint2;
    bulletMessage2 = gun->Bullet2;
    FireTeXiao1 = gun->KaiHuo2;
  }
  // A quarter of the normal rate: 10 pixels turn the view 1 degree instead of 4.
  if (CurrentWeapenType == WeaponType::SniperRifle) MouseSliding = kSniperSliding;
  isInit = true;
  bulletCount = allBulletCount;
  if (UIManager* hud = UIManager::GetInstance()) {
    hud->SetAllBulletCount(allBulletCount);
    hud->SetCurrentBulletCount(allBulletCount);
  }
}

// The rounds left in the selected gun aren't kept: a boost taken with 3 left ends with a full
// magazine.
void SniperArms::ChangeGun() {
  SetReloadButton(false);
  // Undoes the sniper rifle's slow turning for the time of the boost.
  MouseSliding = kNormalSliding;
  UIManager* hud = UIManager::GetInstance();
  if (hud) hud->SetAimTaiQiShow();
  if (CurrentGun) CurrentGun->SetShown(false);
  // Built at the first boost only; later ones show the same model again.
  if (!DaoJuGun) DaoJuGun = MakeModel(GunArming::PowerfulModel, gunRoot.get());
  else DaoJuGun->SetShown(true);
  if (!DaoJuGun) return;
  GunBehaviour* gun = DaoJuGun->GetInTree<GunBehaviour>(true);
  if (!gun) return;
  bulletCount = allBulletCount = kPowerfulMagazine;
  time2 = gun->JiLishotSpeed;
  bulletAttack = gun->JiLiAttack;
  shotRange = gun->JiLiShotRange;
  bulletMessage = gun->Bullet;
  firePoint = gun->FirePoint;
  FireTeXiao2 = gun->KaiHuo;
  // Has to be asked before the type is overwritten below.
  if (CurrentWeapenType == WeaponType::TwinPistols) {
    // Twin pistols have no muzzle display of their own; the powerful gun gets one, once.
    if (firePoint2) firePointPos1 = firePoint2->position();
    if (!KaiHuoEffect) KaiHuoEffect = MakeMuzzle(FireTeXiao2.get());
  }
  // One muzzle display serves both guns and moves to whichever is in hand.
  PlaceMuzzleUnder(FireTeXiao2);
  // As a submachine gun, the powerful gun takes ResolveShot's single-ray path whatever gun was
  // selected.
  CurrentWeapenType = WeaponType::SubmachineGun;
  gunBehaviour = gun;
  if (hud) {
    hud->SetCurrentBulletCount(kPowerfulMagazine);
    hud->SetAllBulletCount(kPowerfulMagazine);
  }
}

void SniperArms::RecoverGun() {
  SetReloadButton(true);
  const int selected = SaveDataCom::Instance().SelectGun;
  // Taken from the save, since ChangeGun overwrote the type in hand.
  CurrentWeapenType = WeaponType::AfterBoost(selected);
  UIManager* hud = UIManager::GetInstance();
  if (CurrentWeapenType == WeaponType::Shotgun && hud) hud->SetAimerColor(true, false);
  // Other types need nothing here, as ChangeGun already set the normal rate.
  if (CurrentWeapenType == WeaponType::SniperRifle) MouseSliding = kSniperSliding;
  if (DaoJuGun) DaoJuGun->SetShown(false);
  if (!CurrentGun) return;
  CurrentGun->SetShown(true);
  GunBehaviour* gun = CurrentGun->GetInTree<GunBehaviour>(true);
  if (!gun) return;
  bulletCount = allBulletCount = gun->BulletCount;
  bulletMessage = gun->Bullet;
  time2 = gun->shotSpeed;
  bulletAttack = gun->Attack;
  firePoint = gun->FirePoint;
  shotRange = gun->ShotRange;
  if (CurrentWeapenType != WeaponType::TwinPistols) {
    FireTeXiao2 = gun->KaiHuo;
    PlaceMuzzleUnder(FireTeXiao2);
  }
  if (gun->FirePoint2) {
    bulletMessage2 = gun->Bullet2;
    FireTeXiao1 = gun->KaiHuo2;
    if (firePoint2 && FireTeXiao1) {
      // A shot may have moved this point under the player, so it goes back beside the second
      // muzzle and onto its position.
      firePoint2->SetParent(FireTeXiao1->parent(), true);
      firePoint2->SetPosition(FireTeXiao1->position());
    }
  }
  gunBehaviour = gun;
  // A reload cut short by the boost must not carry over to the gun now shown.
  gun->SetIsReload(0);
  if (hud) {
    hud->SetCurrentBulletCount(bulletCount);
    hud->SetAllBulletCount(allBulletCount);
  }
}

// Changes the type and what is shown, not the magazine or damage. Sniper::Touching stops before
// its fire styles for this type.
void SniperArms::ChangeHuoJianTong() {
  CurrentWeapenType = WeaponType::RocketLauncher;
  if (gunRoot) gunRoot->entity()->SetShown(false);
  if (DaoJu) DaoJu->entity()->SetShown(true);
}

void SniperArms::PlayerDie() {
  // Both gun models hang under this holder, so hiding it works with or without the boost.
  if (gunRoot) gunRoot->entity()->SetShown(false);
  if (qm::Camera* eye = qm::Camera::main()) qm::TweenLocalRotate(eye->transform(), kFallenView, kFallSeconds);
}

// Hides the guns the same way but shows nothing in their place.
void SniperArms::ChangeShowLei() {
  if (gunRoot) gunRoot->entity()->SetShown(false);
}

void SniperArms::AutoRecycle() {
  if (bullet) ObjectPool::Instance()->RecycleObj(bullet.get());
}
