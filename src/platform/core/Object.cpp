/*
 * Numbers objects from 1 upwards and creates the token whose end turns their handles null.
 */
#include "platform/core/Object.h"

namespace qm {

namespace {
int nextId = 1;
}

Object::Object() : alive_(std::make_shared<char>(0)), id_(nextId++) {}
Object::~Object() = default;

}  // namespace qm
