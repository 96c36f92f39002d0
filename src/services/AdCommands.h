// Automation driver commands for the simulated rewarded video:
//   ad ready on|off   the video is available or not
//   ad finish         the playing video ends with its reward
//   ad skip           the playing video is closed without reward
//   ad fail           the next show reports a failure
#pragma once

void RegisterAdCommands();
