/*
 * Repairs a record in place, one member at a time. Each member has a small fix function that
 * corrects the value and returns whether it changed it; Keep runs the fix and turns a true result
 * into a note for the caller. A new bounded member needs such a function and a Keep line in
 * BringIntoRange.
 */
#include "framework/SaveRanges.h"

#include <algorithm>
#include <cmath>

#include "framework/JsonText.h"

namespace SaveRanges {

namespace {

std::string Text(double v) { return FormatJsonNumber(v); }
std::string Text(int v) { return std::to_string(v); }
template <class T>
std::string Text(const std::vector<T>& list) {
  return WriteJsonText(nlohmann::ordered_json(list));
}

// Runs `fix` on the member; when it changed the value, notes what was held and what is read.
template <class T, class Fix>
void Keep(const char* name, T& member, Fix fix, std::vector<std::string>& notes) {
  // Copied before the fix runs, since the fix overwrites the member and the note shows both
  // values.
  const T held = member;
  if (fix(member)) notes.push_back(std::string(name) + " held " + Text(held) + ", read as " + Text(member));
}

bool AtLeastZero(int& v) {
  if (v >= 0) return false;
  v = 0;
  return true;
}

// A NaN never compares, so a balance that is no finite number is read as none.
bool FiniteCoins(double& v) {
  if (std::isfinite(v) && v >= 0) return false;
  v = 0;
  return true;
}

bool CampaignLevel(int& v) {
  const int kept = std::clamp(v, 0, kMaxNowLevel);
  if (kept == v) return false;
  v = kept;
  return true;
}

bool BoardIds(std::vector<int>& spaces) {
  bool changed = false;
  if (spaces.size() > static_cast<size_t>(kSpaces)) {
    // Only a list that is too long is cut; a shorter one keeps its length.
    spaces.resize(kSpaces);
    changed = true;
  }
  // With 50 guns, ids -1 and 49 pass, while -2 and 50 both become -1.
  for (int& id : spaces)
    if (id < -1 || id >= kGuns) {
      id = -1;
      changed = true;
    }
  return changed;
}

bool PerGun(std::vector<double>& list) {
  if (list.size() <= static_cast<size_t>(kGuns)) return false;
  list.resize(kGuns);
  return true;
}

}  // namespace

std::vector<std::string> BringIntoRange(SaveDataCom& record) {
  std::vector<std::string> notes;
  Keep("CoinsNum", record.CoinsNum, FiniteCoins, notes);
  Keep("DiamondNum", record.DiamondNum, AtLeastZero, notes);
  Keep("NowLevel", record.NowLevel, CampaignLevel, notes);
  // An unset list stays unset and gets no note.
  if (record.SpaceUseList) Keep("SpaceUseList", *record.SpaceUseList, BoardIds, notes);
  if (record.BeiList) Keep("BeiList", *record.BeiList, PerGun, notes);
  Keep("NeedSendDiamondNum", record.NeedSendDiamondNum, AtLeastZero, notes);
  return notes;
}

}  // namespace SaveRanges
