// Paths of the save file and of the resource folders.
#pragma once

#include <string>

struct GetConst {
  // The persistent data folder + "/ComData", and the save file in it.
  static std::string SAVEDATA_DIRECTORY();
  static std::string SAVEDATA_FILENAME();

  static constexpr const char* RESOURCE_ICONPATH = "ComResources/2DPrefabs/";
  static constexpr const char* RESOURCE_MODELPATH = "ComResources/3DPrefabs/";
  static constexpr const char* RESOURCE_PARTICLEPATH = "ComResources/3DPrefabs/";
  static constexpr const char* RESOURCE_GUNUIPATH = "ComResources/Gun/";
  static constexpr const char* RESOURCE_3DITEM = "ComResources/New3DItemCaiZhi/";
  static constexpr const char* PREFAB_DIRECTORY_SOUND = "ComResources/Sound/";
  static constexpr const char* AUDIO_DIRECTORY = "ComResources/Audio/";
};
