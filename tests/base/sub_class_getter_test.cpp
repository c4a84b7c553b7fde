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

TEST(SubClassGetter, ListsDescendantsInOrderWithoutTheBaseTemplatesOrExclusions) {
    TypeRegistry types;
    types.Add<Tool, Shovel, Hat, Wrapped<Hat>, Axe, GoldenAxe>();
    EXPECT_THAT(SubClassGetter<Tool>(types).typeNames, testing::ElementsAre("Shovel", "Axe", "GoldenAxe"));
    EXPECT_THAT(SubClassGetter<Tool>(types, {TypeOf<Axe>()}).typeNames, testing::ElementsAre("Shovel", "GoldenAxe"));
}

}  // namespace
}  // namespace Velmora
