/*
 * Loads small JSON texts and checks what comes of them. One test spawns an object and reads back
 * its inherited, merged and referenced values; the other feeds in broken texts and compares the
 * problems reported. Both rely on two sample types, which have to be registered before content
 * that names them is loaded.
 */
#include <gmock/gmock.h>

#include "base/curve.h"
#include "base/fields.h"
#include "support/test_engine.h"

namespace Velmora {
namespace {

enum class Grade { None = -1, Low, High };
// The names must keep the order of the enum, as "None=-1" gives the value from which the next ones
// count on: Low is 0 and High is 1.
constexpr const char* NamesOf(Grade) { return "None=-1 Low High"; }

struct Gem : Asset {
    int price = 0;
    Grade grade = Grade::None;
    Color color;
    Curve shine;
    Ref<Gem> twin;

    void Describe(Fields& fields) override {
        fields("price", price)("grade", grade)("color", color)("shine", shine)("twin", twin);
    }
    void Validate(std::vector<std::string>& problems) override {
        if (price < 0) problems.push_back("the price is negative");
    }
};

struct Socket : Behaviour {
    Ref<Gem> gem;
    Ref<SceneObject> glow;

    void Describe(Fields& fields) override { fields("gem", gem)("glow", glow); }
};

void RegisterTypes(TypeRegistry& types) { types.Add<Gem, Socket>(); }

TEST(Content, EntriesInheritMergeAndReferToEachOther) {
    TestEngine test{R"({
        "Ring": {"extends": "Band", "Socket": {"gem": "Ruby"}, "children": {"Glow": {"scale": 2}, "Tag": null}},
        "Band": {"abstract": true, "Socket": {"glow": "Glow"}, "children": {"Glow": {"position": [0, 1, 0]}, "Tag": {}}},
        "Colors": {"type": "Palette", "colors": {"red": "#FF0000"}},
        "Plain": {"type": "Gem", "price": 3, "grade": "High", "shine": [[0, 0], [1, 4]]},
        "Ruby": {"extends": "Plain", "color": "red", "twin": {"price": 9}}
    })",
                    RegisterTypes};
    const Ref<Socket> socket = test.Spawn("Ring")->Get<Socket>();
    // The null in Ring takes Tag away again, so one of Band's two children is left.
    EXPECT_EQ(socket->Self().ChildCount(), 1);
    // Glow keeps Band's position and gains Ring's scale: (0, 1, 0) + (2, 2, 2) = (2, 3, 2).
    EXPECT_EQ(socket->glow->LocalPosition() + socket->glow->LocalScale(), Vec3(2, 3, 2));
    const Gem& ruby = *socket->gem;
    EXPECT_EQ(std::tuple(ruby.price, ruby.grade, ruby.color, ruby.twin->price),
              std::tuple(3, Grade::High, Color{1, 0, 0, 1}, 9));
    // Before the first key and after the last the curve holds their values; halfway from 0 to 4 it
    // gives 2.
    EXPECT_EQ(std::tuple(ruby.shine.Evaluate(-1), ruby.shine.Evaluate(0.5f), ruby.shine.Evaluate(2)),
              std::tuple(0, 2, 4));
}

TEST(Content, AMistakeNamesItsFileAndPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"A\": }", "bad.json: parse error at line 2"},
        {R"({"A": {}, "A": {}})", R"(bad.json: the key "A" stands twice)"},
        {R"({"A": {"type": "Jewel"}})", R"(bad.json: A: unknown type "Jewel")"},
        {R"({"A": {"type": "Gem", "cost": 1}})", R"(bad.json: A: unknown field "cost")"},
        {R"({"A": {"type": "Gem", "shine": [[0, "x"]]}})", "bad.json: A.shine[0].value: expected a number"},
        {R"({"A": {"type": "Gem", "twin": {"price": -1}}})", "bad.json: A.twin: the price is negative"},
        {R"({"A": {"children": {"B": {"Socket": {"gem": "C"}}}}})", R"(bad.json: A/B Socket.gem: no Gem is named "C")"},
        {R"({"A": {"extends": "B"}, "B": {"extends": "A"}})", "bad.json: A: extends itself"},
    };
    TypeRegistry types;
    RegisterEngineTypes(types);
    RegisterTypes(types);
    // A new Content for each case keeps one mistake out of the next, and a single matcher in
    // ElementsAre also demands that no second problem is reported.
    for (const auto& [json, mistake] : cases)
        EXPECT_THAT(Content(types).Load({{"bad.json", json}}), testing::ElementsAre(testing::StartsWith(mistake)));
}

}  // namespace
}  // namespace Velmora
