/*
 * Borrows a pointer to the level pool inside GetAssetData at start, leaving it unset when either
 * is absent.
 */
#include "framework/TestLevel.h"

#include "framework/GetAssetData.h"
#include "platform/core/Input.h"

using namespace qm;

void TestLevel::Start() {
  if (GetAssetData* data = GetAssetData::Instance.get(); data && data->gameLevelPool)
    gameLevelPool = &*data->gameLevelPool;
}

void TestLevel::Update() { (void)Input::KeyPressed(KeyCode::X); }
