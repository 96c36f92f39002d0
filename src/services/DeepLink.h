// Receives the address the game was launched with from the launch-address bridge and
// reports it once to the attribution SDK (the setting "attribution_token_DeepLink"),
// remembering it in the player record so the same address is not reported again.
#pragma once

#include <cstddef>
#include <string>

#include "platform/core/Messages.h"
#include "platform/core/Script.h"

class DeepLink : public qm::Script, public qm::MessageReceiver {
 public:
  // Longer addresses are outside input we do not keep.
  static constexpr size_t kMaxUriBytes = 2048;

  void OnCreate() override;
  void Start() override;
  // Called by the bridge through a message to this object.
  void ReceiveURI(const std::string& uri);
  bool OnMessage(const std::string& method, const std::string& argument) override;

  // `text` for one console line: control characters written as \xNN, cut after
  // kMaxUriBytes bytes.
  static std::string Printable(const std::string& text);
};
