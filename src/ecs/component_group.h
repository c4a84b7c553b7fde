// A group is a query over entities: one instance for each matching entity, with handles to the records that a system
// works on. An entity matches on the first type alone, so `data2` and later may be null. A named group is one line:
//
//     struct RiderGroup : ComponentGroupOf<RiderComponent, MoveComponent> {};
#pragma once

#include "ecs/entity.h"

namespace Velmora {

class ComponentGroup : public Object {
public:
    Ref<Entity> entity;
    /// False while the instance waits to be reused.
    bool isActivated = true;

    /// The id of the record that an entity needs to match.
    virtual int GetTargetId() const = 0;
    /// Takes the records of an entity that joins.
    virtual void Init(Ref<Entity> joining) = 0;
};

template <class T1, class T2 = void, class T3 = void, class T4 = void, class T5 = void, class T6 = void,
          class T7 = void, class T8 = void>
class ComponentGroupOf : public ComponentGroup {
    struct Unused {};
    template <class T>
    using Data = std::conditional_t<std::is_void_v<T>, Unused, Ref<T>>;

public:
    Ref<T1> data1;
    Data<T2> data2;
    Data<T3> data3;
    Data<T4> data4;
    Data<T5> data5;
    Data<T6> data6;
    Data<T7> data7;
    Data<T8> data8;

    int GetTargetId() const override { return ECSDefinition::GetComponentId<T1>(); }
    void Init(Ref<Entity> joining) override { Take(*joining, data1, data2, data3, data4, data5, data6, data7, data8); }

private:
    static void Take(const Entity& source, auto&... data) { (TakeOne(source, data), ...); }
    static void TakeOne(const Entity&, Unused&) {}
    template <class T>
    static void TakeOne(const Entity& source, Ref<T>& data) {
        data = source.GetComponent<T>();
    }
};

}  // namespace Velmora
