// The base of every component record: plain data that content authors on an object and that systems read and write.
#pragma once

#include "base/fields.h"
#include "base/object.h"

namespace Velmora {

class Entity;

struct IComponent : Object {
    /// Null until the object that carries the record is made an entity.
    Ref<Entity> owner;
};

}  // namespace Velmora
