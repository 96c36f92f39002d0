// What the board (its spaces, guns and boxes) asks of the merge screen it stands on: where
// it registers its two managers, the board's tables, the gun pictures, the effects, the
// player's experience, the tutorial step, the free level-up offer and the recycle button.
// The merge controller answers; the board sees this and never the controller.
#pragma once

namespace qm {
class Entity;
class Image;
class Script;
}  // namespace qm

namespace CompoundInterface {
class BowsManager;
class SpacesManager;
}  // namespace CompoundInterface

class GunArt;
class MergeEffects;
class MergeTables;
class PlayerExperience;

class BoardContext {
 public:
  // The context of the running merge scene, or null.
  [[nodiscard]] static BoardContext* Current();

  // Each board manager registers itself when it is created.
  virtual void Register(CompoundInterface::SpacesManager* spaces) = 0;
  virtual void Register(CompoundInterface::BowsManager* bows) = 0;
  [[nodiscard]] virtual CompoundInterface::SpacesManager* Spaces() const = 0;
  [[nodiscard]] virtual CompoundInterface::BowsManager* Bows() const = 0;

  [[nodiscard]] virtual const MergeTables& Tables() const = 0;
  [[nodiscard]] virtual const GunArt& Art() const = 0;
  [[nodiscard]] virtual MergeEffects& Effects() = 0;
  [[nodiscard]] virtual PlayerExperience& Experience() = 0;

  // The merge tutorial's step, and its next step.
  [[nodiscard]] virtual int TutorialStep() const = 0;
  virtual void AdvanceTutorialStep() = 0;
  // A free level-up offer after a purchase: the bought gun, the gun offered instead, the
  // space kept for either, and whether the purchase came from the shop.
  virtual void OfferFreeLevelUp(int boughtId, int offeredId, qm::Entity* space, bool storeBuy) = 0;
  // The recycle button's picture (the HUD hands it over), or null.
  [[nodiscard]] virtual qm::Image* RecycleButton() const = 0;

 protected:
  virtual ~BoardContext() = default;
  // Makes `context` the running one while `owner` lives.
  static void Publish(BoardContext* context, qm::Script* owner);
  // Withdraws `context` if it is the running one.
  static void Withdraw(const BoardContext* context);
};
