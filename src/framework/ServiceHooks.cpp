/*
 * Holds the single hook set, created on the first Get call.
 */
#include "framework/ServiceHooks.h"

ServiceHooks& ServiceHooks::Get() {
  static ServiceHooks hooks;
  return hooks;
}
