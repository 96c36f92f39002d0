// A row of the unused enemy table.
#pragma once

#include <string>

class ZombieData {
 public:
  int m_level = 0;
  std::string m_name;
  int m_type = 0;
  float m_hp = 0;
  float m_maxhp = 0;
  float m_hpIndex = 1;
  float m_damage = 0;
  float m_atkIndex = 1;
  float m_moveSpeed = 0;
  float m_atkSpan = 0;
  float m_scale = 0;
};
