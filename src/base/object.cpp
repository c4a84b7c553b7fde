#include "base/object.h"

#include <algorithm>

#include "base/log.h"

namespace Velmora {
namespace {

// Plain data, so that the table works before and after every other static. Slot 0 is the null handle's.
AnyRef::Slot nullSlot{nullptr, 0};
uint32_t* freeSlots = nullptr;
uint32_t freeCount = 0;
uint32_t slotCount = 1;
uint32_t capacity = 1;

void Grow() {
    capacity = std::max(4096u, capacity * 2);
    auto* grown = new AnyRef::Slot[capacity]{};
    std::copy_n(AnyRef::table, slotCount, grown);
    if (AnyRef::table != &nullSlot) delete[] AnyRef::table;
    AnyRef::table = grown;
    // The table only grows when no slot is free, so there is nothing to carry over.
    delete[] freeSlots;
    freeSlots = new uint32_t[capacity];
}

uint32_t TakeSlot() {
    if (freeCount > 0) return freeSlots[--freeCount];
    if (slotCount == capacity) Grow();
    return slotCount++;
}

}  // namespace

AnyRef::Slot* AnyRef::table = &nullSlot;

Object::Object() {
    handle.slot = TakeSlot();
    AnyRef::table[handle.slot].object = this;
    handle.generation = AnyRef::table[handle.slot].generation;
}

Object::~Object() { Expire(); }

void Object::Expire() {
    if (!IsAlive()) return;
    AnyRef::table[handle.slot] = {nullptr, handle.generation + 1};
    freeSlots[freeCount++] = handle.slot;
}

void ThrowNullReference(TypeId type) { throw TracedError(fmt::format("Followed a null reference to {}", type->name)); }

}  // namespace Velmora
