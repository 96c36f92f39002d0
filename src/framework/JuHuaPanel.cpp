#include "framework/JuHuaPanel.h"

#include "platform/GameObject.h"

using namespace qm;

namespace {
const char* const kHideRoutine = "HideLater";
}

void JuHuaPanel::Awake() {
  if (!JuHua && transform()->childCount() > 0) JuHua = transform()->GetChild(0);
}

void JuHuaPanel::OnEnable() {
  if (JuHua) JuHua->SetLocalRotation(Quaternion::identity());
  StopCoroutine(kHideRoutine);
  StartCoroutine(kHideRoutine, HideLater());
}

Routine JuHuaPanel::HideLater() {
  co_await WaitForSeconds(kShowSeconds);
  gameObject()->SetActive(false);
}

void JuHuaPanel::Update() {
  if (JuHua) JuHua->Rotate(vector);
}

void JuHuaPanel::CloseMySelf() {
  StopCoroutine(kHideRoutine);
  gameObject()->SetActive(false);
}
