// The ranges a stored record's members must keep. A file read with a member outside its
// range (a damaged or hand-edited save) has the member brought back into it here, so that
// purchases, read-outs and the board never meet a value the game cannot hold.
#pragma once

#include <string>
#include <vector>

#include "framework/BattleReward.h"
#include "framework/SaveDataCom.h"

namespace SaveRanges {

inline constexpr int kSpaces = 12;  // board spaces: the length of SpaceUseList
inline constexpr int kGuns = 50;    // gun ids 0..49: the length of BeiList
// The campaign level past the last one, where the start button says "Coming soon!".
inline constexpr int kMaxNowLevel = BattleReward::kLastLevel + 1;

// Brings each member of `record` into its range: coins a finite number of 0 or more (0
// otherwise), diamonds and diamonds owed 0 or more, NowLevel 0..kMaxNowLevel, SpaceUseList
// ids -1..49 (-1 otherwise) on at most kSpaces entries, BeiList at most kGuns entries. One
// note per member changed, "<member> held <stored text>, read as <new text>"; none for a
// sound record, which is left exactly as it was.
[[nodiscard]] std::vector<std::string> BringIntoRange(SaveDataCom& record);

}  // namespace SaveRanges
