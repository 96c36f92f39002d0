#include "services/AdCommands.h"

#include <string>
#include <vector>

#include "platform/AdSdk.h"
#include "platform/Automation.h"

using namespace qm;

namespace {

std::string AdCommand(const std::vector<std::string>& a) {
  // The ad manager has not started the stand-in yet.
  if (!AdSdk::initialized()) throw AutomationError("the rewarded-video stand-in is not part of this build yet");
  if (a.size() == 2 && a[0] == "ready" && (a[1] == "on" || a[1] == "off")) {
    AdSdk::SetAvailable(a[1] == "on");
  } else if (a.size() == 1 && a[0] == "finish") {
    if (!AdSdk::showing()) throw AutomationError("no video is playing");
    AdSdk::FinishVideo();
  } else if (a.size() == 1 && a[0] == "skip") {
    if (!AdSdk::showing()) throw AutomationError("no video is playing");
    AdSdk::SkipVideo();
  } else if (a.size() == 1 && a[0] == "fail") {
    AdSdk::FailNextShow();
  } else {
    throw AutomationError("usage: ad ready on|off | ad finish | ad skip | ad fail");
  }
  return {};
}

}  // namespace

void RegisterAdCommands() { Automation::RegisterCommand("ad", AdCommand); }
