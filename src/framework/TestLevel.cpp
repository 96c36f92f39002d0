#include "framework/TestLevel.h"

#include "framework/GetAssetData.h"
#include "platform/Input.h"

namespace qm {

void TestLevel::Start() {
  if (GetAssetData* data = GetAssetData::Instance.get(); data && data->gameLevelPool)
    gameLevelPool = &*data->gameLevelPool;
}

void TestLevel::Update() { (void)Input::GetKeyDown(KeyCode::X); }

}  // namespace qm
