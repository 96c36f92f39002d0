// The references a bandit template sets on its body "SKIN": muzzles, knives, the agent,
// the label and icon, and the sounds.
#pragma once

#include "platform/core/Assets.h"
#include "platform/core/Sound.h"
#include "platform/core/Entity.h"
#include "platform/world/NavAgent.h"
#include "platform/core/Script.h"
#include "platform/ui/UI.h"

class EnemyObj : public qm::Script {
 public:
  qm::Handle<qm::Transform> AKFirePoint, AKFireEffectParent, HandGunFirePoint, HandGunEffectParent, ShouLeiPoint;
  qm::Handle<qm::Entity> BiShou, ZhongJiBiShou, XiuXianBiShou;
  qm::Handle<qm::NavAgent> Agent;
  qm::Handle<qm::Text> EnemyName;
  qm::Handle<qm::Image> EnemyIcon;
  qm::SoundClip AKSound, HandGunSound, KniefSound;
  qm::Handle<qm::SoundPlayer> EnemyAudioSouce;
  qm::SoundClip Die1Sound, Die2Sound, Die3Sound;
};
