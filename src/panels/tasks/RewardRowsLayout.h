// The template of a row of the rank and achievement lists.
#pragma once

#include "platform/core/Math.h"

namespace qm {
class Entity;
class Transform;
}  // namespace qm

namespace game::ui {

inline constexpr qm::Vec2 kRewardRowSize{920, 190};
inline constexpr float kRewardRowSpacing = 12;

// A reward row: icon, title, description, bar with its "(n/m)" text, the claim button with
// its diamonds and the claimed mark.
qm::Entity* BuildRewardRow(qm::Transform* parent);

}  // namespace game::ui
