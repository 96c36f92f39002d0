/*
 * Handles the driver's "ad" command by matching the word count and first word, then acting on the
 * simulated SDK. Most forms drive AdSdk directly, while `request` goes through GameManager, as a
 * panel would. Each rejected input throws AutomationError, and success returns an empty text.
 */
#include "services/AdCommands.h"

#include <charconv>
#include <string>
#include <vector>

#include "framework/GameManager.h"
#include "platform/device/AdSdk.h"
#include "platform/automation/Automation.h"
#include "services/IronSourceManager.h"

using namespace qm;

namespace {

std::string AdCommand(const std::vector<std::string>& a) {
  // The ad manager has not started the stand-in yet.
  if (!AdSdk::initialized()) throw AutomationError("the rewarded-video stand-in is not part of this build yet");
  if (a.size() == 2 && a[0] == "ready" && (a[1] == "on" || a[1] == "off")) {
    AdSdk::SetAvailable(a[1] == "on");
  } else if (a.size() == 1 && a[0] == "finish") {
    // Checked here so that a script with its steps out of order gets an error instead of a silent
    // pass.
    if (!AdSdk::showing()) throw AutomationError("no video is playing");
    AdSdk::FinishVideo();
  } else if (a.size() == 1 && a[0] == "skip") {
    if (!AdSdk::showing()) throw AutomationError("no video is playing");
    AdSdk::SkipVideo();
  } else if (a.size() == 1 && a[0] == "fail") {
    // Needs no playing video, because it concerns the next show.
    AdSdk::FailNextShow();
  } else if (a.size() == 2 && a[0] == "request") {
    // As a panel asks: the reward code first, then the video.
    int code = 0;
    const char* end = a[1].data() + a[1].size();
    auto [p, ec] = std::from_chars(a[1].data(), end, code);
    // The whole word must be a number: "8x" parses as 8 but stops before the end, and an empty or
    // too large word sets `ec`.
    if (ec != std::errc() || p != end) throw AutomationError("not a reward code: " + a[1]);
    if (!IronSourceManager::Route(code))
      throw AutomationError("reward code " + a[1] + " is outside 1 to " +
                            std::to_string(IronSourceManager::LastRewardCode()));
    GameManager* game = GameManager::Instance.get();
    if (!game) throw AutomationError("no game manager");
    // Must be set before the show: the reward is chosen from WhitchAd when the video closes.
    game->WhitchAd = code;
    game->ShowAdVideo(code);
  } else {
    throw AutomationError("usage: ad ready on|off | ad request CODE | ad finish | ad skip | ad fail");
  }
  return {};
}

}  // namespace

void RegisterAdCommands() { Automation::RegisterCommand("ad", AdCommand); }
