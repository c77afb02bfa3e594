/*
 * Gives each constructed or copied object a new id and life record, and marks that record dead on
 * destruction so handles answer null.
 */
#include "engine/Object.h"

namespace engine {

namespace {
int g_nextInstanceId = 1;
}

Object::Object() : _instanceId(g_nextInstanceId++), _life(std::make_shared<ObjectLife>()) {}

Object::Object(const Object& other)
    : name(other.name), _instanceId(g_nextInstanceId++), _life(std::make_shared<ObjectLife>()) {}

Object& Object::operator=(const Object& other) {
  name = other.name;
  return *this;
}

Object::~Object() { _life->alive = false; }

}  // namespace engine
