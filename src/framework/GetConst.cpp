#include "framework/GetConst.h"

#include "platform/device/App.h"

using namespace qm;

// Read each time: tests point the data folder elsewhere between runs.
std::string GetConst::SAVEDATA_DIRECTORY() { return App::dataFolder() + "/ComData"; }

std::string GetConst::SAVEDATA_FILENAME() { return SAVEDATA_DIRECTORY() + "/ComSave"; }
