/*
 * Checks which registered types SubClassGetter lists for a base: descendants at any depth, in the
 * order of registration. The empty structs form a small family tree, with Hat as an outsider and
 * Wrapped as a template. Each test fills its own TypeRegistry.
 */
#include <gmock/gmock.h>

#include "base/sub_class_getter.h"

namespace Velmora {
namespace {

struct Tool : Object {};
struct Shovel : Tool {};
struct Axe : Tool {};
struct GoldenAxe : Axe {};
template <class>
struct Wrapped : Tool {};
struct Hat : Object {};
struct Blade : Tool {
    virtual void Cut() = 0;
};
struct Sword : Blade {
    void Cut() override {}
};

TEST(SubClassGetter, ListsDescendantsInOrderWithoutTheBaseTemplatesOrExclusions) {
    TypeRegistry types;
    types.Add<Tool, Shovel, Hat, Wrapped<Hat>, Axe, GoldenAxe>();
    EXPECT_THAT(SubClassGetter<Tool>(types).typeNames, testing::ElementsAre("Shovel", "Axe", "GoldenAxe"));
    // Excluding a type does not exclude its descendants: GoldenAxe stays although Axe is left out.
    EXPECT_THAT(SubClassGetter<Tool>(types, {TypeOf<Axe>()}).typeNames, testing::ElementsAre("Shovel", "GoldenAxe"));
}

TEST(SubClassGetter, ListsAbstractTypesThatCannotBeMade) {
    TypeRegistry types;
    types.Add<Blade, Hat, Sword, Axe>();
    const SubClassGetter<Tool> tools(types);
    EXPECT_THAT(tools.typeNames, testing::ElementsAre("Blade", "Sword", "Axe"));
    // Blade has a pure virtual method, so it is listed but has no function to make it.
    EXPECT_EQ(tools.targetTypes[0]->make, nullptr);
    EXPECT_THAT(SubClassGetter<Tool>(types, {TypeOf<Blade>()}).typeNames, testing::ElementsAre("Sword", "Axe"));
    EXPECT_THAT(SubClassGetter<Blade>(types).typeNames, testing::ElementsAre("Sword"));
}

}  // namespace
}  // namespace Velmora
