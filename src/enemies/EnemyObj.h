// The references a bandit template sets on its body "SKIN": muzzles, knives, the agent,
// the label and icon, and the sounds.
#pragma once

#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Entity.h"
#include "platform/NavAgent.h"
#include "platform/Script.h"
#include "platform/UI.h"

class EnemyObj : public qm::Script {
 public:
  qm::Handle<qm::Transform> AKFirePoint, AKFireEffectParent, HandGunFirePoint, HandGunEffectParent, ShouLeiPoint;
  qm::Handle<qm::Entity> BiShou, ZhongJiBiShou, XiuXianBiShou;
  qm::Handle<qm::NavAgent> Agent;
  qm::Handle<qm::Text> EnemyName;
  qm::Handle<qm::Image> EnemyIcon;
  qm::AudioClip AKSound, HandGunSound, KniefSound;
  qm::Handle<qm::AudioSource> EnemyAudioSouce;
  qm::AudioClip Die1Sound, Die2Sound, Die3Sound;
};
