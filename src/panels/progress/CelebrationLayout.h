// The parts of the player-level and unlock popups' templates that the two share: the
// reward row and the claim buttons.
#pragma once

#include "framework/popups/CnText.h"

namespace game::ui {

// A reward row: its icon and its label `label` ("+n").
inline qm::Entity* RewardRow(const char* name, qm::Transform* parent, const char* sprite, const char* label) {
  qm::Entity* row = Rect(name, parent, {520, 130});
  Picture(Rect("Icon", row->transform(), {110, 110}, {-150, 0}), sprite, false)->preserveAspect = true;
  qm::Text* text = BoldLabel(Rect(label, row->transform(), {300, 110}, {90, 0}), 64, kPopupTitle);
  text->alignment = qm::Align::Left;
  return row;
}

// The three collect and video buttons the two celebration popups share: the video button,
// the late collect button below it and the single collect button in the video button's place.
struct ClaimButtons {
  qm::Entity* video;
  qm::Entity* late;
  qm::Entity* single;
};
inline ClaimButtons MakeClaimButtons(qm::Transform* c) {
  return {CnVideoButton("btn_Ad", c, {460, 130}, {0, -300}, "Double", "双倍"),
          CnButton("btn_Get", c, "UI/btn_orange", {360, 110}, {0, -440}, "Collect", "领取", 40),
          CnButton("btn_Get1", c, "UI/btn_orange", {460, 130}, {0, -300}, "Collect", "领取")};
}

// The claim buttons, the corner close button and the level label of a popup of `size`.
template <class Panel>
void BindClaim(Panel* panel, qm::Transform* c, qm::Vec2 size, qm::Text* level) {
  ClaimButtons buttons = MakeClaimButtons(c);
  panel->btn_Ad = buttons.video;
  panel->btn_Get = buttons.late;
  panel->btn_Get1 = buttons.single;
  panel->btn_Close = CornerClose("btn_Close", c, size);
  panel->text_Level = level;
}

}  // namespace game::ui
