/*
 * Builds the content in stages. Load parses the files, adds them in order, expands the entries and
 * makes an object for each one that is not abstract. Fields are read only after that, so that a
 * field can name an object from any file, whatever the order. `authored` carries the work between
 * stages: each element pairs an object with the JSON it still has to read and the place to name in
 * messages. Mistakes are collected instead of stopping the load, and Finish runs only when there
 * are none.
 */
#include "engine/assets/content_loader.h"

#include <cctype>
#include <filesystem>
#include <set>
#include <typeindex>

#include "base/log.h"
#include "base/side_by_side.h"
#include "engine/assets/palette.h"
#include "engine/scene/template_builder.h"

namespace Velmora {
namespace {

/// The keys of a template that are not behaviours or children.
struct ObjectFields {
    bool active = true;
    std::string tag;
    int layer = 0;
    Vec3 position{0};
    Vec3 rotation{0};
    Vec3 scale{1};

    void Describe(Fields& fields) {
        fields("active", active)("tag", tag)("layer", layer)("position", position)("rotation", rotation)("scale",
                                                                                                         scale);
    }
};

}  // namespace

// Walks up the parents, so the text is put together only when it is asked for. An element of a
// list has an empty key: key "items" and then index 2 under "ui.json: menu" give "ui.json:
// menu.items[2]".
std::string ContentLoader::Place::Text() const {
    if (!parent) return std::string(key);
    return key.empty() ? fmt::format("{}[{}]", parent->Text(), index) : fmt::format("{}.{}", parent->Text(), key);
}

void ContentLoader::Report(const Place& place, std::string_view problem) {
    mistakes.push_back(fmt::format("{}: {}", place.Text(), problem));
}

std::vector<std::string> ContentLoader::Load(const std::vector<ContentFile>& files,
                                             const std::vector<ContentFile>& overrides) {
    // Parsing takes most of the reading, and files parse apart from one another.
    std::vector<const ContentFile*> all;
    // The overrides come after all files, so that an index of files.size() or more marks one
    // below, and the entries they change are already there.
    for (const std::vector<ContentFile>* list : {&files, &overrides})
        for (const ContentFile& file : *list) all.push_back(&file);
    std::vector<ContentJson> parsed(all.size());
    // Each file has its own slot for result and mistakes, so parallel parsing shares nothing, and
    // the messages come out in file order whichever parse ends first.
    std::vector<std::vector<std::string>> parseMistakes(all.size());
    SideBySide(all.size(), [&](size_t index) {
        if (std::filesystem::path(all[index]->path).extension() == ".json")
            parsed[index] = ContentEntries::Parse(*all[index], parseMistakes[index]);
    });
    for (size_t index = 0; index < all.size(); ++index) {
        mistakes.insert(mistakes.end(), parseMistakes[index].begin(), parseMistakes[index].end());
        AddFile(*all[index], std::move(parsed[index]), index >= files.size());
    }
    // Waits for all files, as an entry may extend one from a later file. Build keeps pointers into
    // the entries' values, so no entry may change from here on.
    for (const ContentEntry& entry : entries.Expand()) Build(entry);
    // Any other field may name a colour.
    for (size_t index = 0; index < authored.size(); ++index) {
        if (const auto* palette = dynamic_cast<Palette*>(authored[index].object)) {
            palettes.push_back(palette);
            // This clears the palette's JSON pointer, so the loop over everything below passes it
            // by.
            ReadFields(authored[index]);
        }
    }
    // The list grows by the objects that are written inside others.
    for (size_t index = 0; index < authored.size(); ++index) ReadFields(authored[index]);
    // Half-read objects would only repeat the mistakes in other words.
    if (mistakes.empty()) Finish();
    // A member is not moved out by a plain return; it would be copied.
    return std::move(mistakes);
}

void ContentLoader::AddFile(const ContentFile& file, ContentJson parsed, bool isOverride) {
    const std::filesystem::path path = file.path;
    if (path.extension() == ".json") return entries.Add(file, std::move(parsed), isOverride);

    const std::string_view type = path.extension() == ".svg"   ? "Sprite"
                                  : path.extension() == ".map" ? "CharacterMap"
                                                               : "";
    if (type.empty()) return;
    // The folder plays no part in the name: "art/hero.svg" gives "hero".
    const std::string name = path.stem();
    Asset* asset = nullptr;
    // An override keeps the existing asset and replaces its text, so there is still one asset of
    // that name and type.
    for (Asset* namesake : content.Named(name))
        if (isOverride && content.types.Of(*namesake).name == type) asset = namesake;
    // There is no JSON to read for such a file, but it is listed so that Finish loads and
    // validates it too.
    if (!asset && (asset = AddAsset(type, name, {nullptr, file.path}))) authored.push_back({asset, nullptr, file.path});
    if (auto* fileAsset = dynamic_cast<FileAsset*>(asset)) fileAsset->text = file.text;
}

std::unique_ptr<Object> ContentLoader::Make(std::string_view typeName, TypeId base, const Place& place) {
    const RegisteredType* type = content.types.Find(typeName);
    const RegisteredType* baseType = content.types.Find(base);
    // A type can be known and still have no way to be made, which is the case of a mere base.
    // fmt::runtime is needed because the format text is chosen while running.
    if (!type || !type->make) {
        Report(place, fmt::format(fmt::runtime(type ? "\"{}\" is only a base; name a type" : "unknown type \"{}\""),
                                  typeName));
    } else if (!baseType) {
        // An object of the wrong type is destroyed again when this chain ends.
        Report(place, fmt::format("the field's type {} is not registered", base->name));
    } else if (std::unique_ptr<Object> made = type->Make(); baseType->isInstance(*made)) {
        return made;
    } else {
        Report(place, fmt::format("\"{}\" is no {}", typeName, base->name));
    }
    return nullptr;
}

Asset* ContentLoader::AddAsset(std::string_view type, std::string name, const Place& place) {
    // The duplicate is reported but still made, so that its own mistakes come out in the same
    // load.
    for (const Asset* namesake : content.Named(name))
        if (content.types.Of(*namesake).name == type)
            Report(place, fmt::format("there is another {} of this name", type));
    // The cast holds because Make returns nothing that is not an instance of the base. The content
    // takes ownership just below.
    auto* asset = static_cast<Asset*>(Make(type, TypeOf<Asset>(), place).release());
    if (!asset) return nullptr;
    content.assets.emplace_back(asset);
    content.assetList.push_back(asset);
    // Nameless assets are in the list but cannot be looked up. The name is copied here and moved
    // on the next line, so the order matters.
    if (!name.empty()) content.assetsByName.emplace(name, asset);
    asset->assetName = std::move(name);
    return asset;
}

void ContentLoader::Build(const ContentEntry& entry) {
    // The key alone decides, whatever its value. Expanded drops it from what is inherited, so the
    // entries that extend this one are built.
    if (entry.value.contains("abstract")) return;
    const std::string place = entry.Place();
    if (const std::string type = TextMember(entry.value, "type"); !type.empty()) {
        if (Asset* asset = AddAsset(type, entry.name, {nullptr, place}))
            authored.push_back({asset, &entry.value, place});
    } else if (auto [slot, isNew] = content.templates.try_emplace(entry.name); isNew) {
        // try_emplace keeps the first template of a name; a second one ends in the report below.
        slot->second = TemplateBuilder::NewRoot(entry.name);
        BuildObject(*slot->second, entry.value, place);
    } else {
        Report({nullptr, place}, "there is another template of this name");
    }
}

void ContentLoader::BuildObject(SceneObject& object, const ContentJson& json, const std::string& place) {
    if (!json.is_object()) return Report({nullptr, place}, "expected an object");
    // Collects what belongs to the object itself, so that it can be read in one go after the loop.
    ContentJson plainKeys = ContentJson::object();
    for (const auto& [key, value] : json.items()) {
        // A null is how an override or an extending entry takes a key away.
        if (value.is_null()) continue;
        if (key == "children" && value.is_object()) {
            // A child's place is a path, such as "doors.json: door/hinge".
            for (const auto& [name, child] : value.items())
                if (!child.is_null()) BuildObject(TemplateBuilder::NewChild(object, name), child, place + "/" + name);
        } else if (!std::isupper(static_cast<unsigned char>(key[0]))) {
            // Keys that begin with a capital name behaviours; the rest are fields of the object.
            // isupper needs the cast, as it is undefined for negative characters.
            plainKeys[key] = value;
        } else if (value.is_array()) {
            // A list attaches several behaviours of one type.
            for (const ContentJson& one : value) BuildBehaviour(object, key, one, place);
        } else {
            BuildBehaviour(object, key, value, place);
        }
    }

    ObjectFields read;
    ReadMembers(Fields::Of(read), plainKeys, {nullptr, place});
    object.SetActive(read.active);
    object.tag = read.tag;
    object.layer = read.layer;
    object.SetLocalPosition(read.position);
    object.SetLocalEulerAngles(read.rotation);
    object.SetLocalScale(read.scale);
}

void ContentLoader::BuildBehaviour(SceneObject& object, const std::string& type, const ContentJson& json,
                                   const std::string& place) {
    std::unique_ptr<Behaviour> made(
        static_cast<Behaviour*>(Make(type, TypeOf<Behaviour>(), {nullptr, place}).release()));
    if (!made) return;
    // Only a literal false disables; a null left by a merge counts as enabled.
    if (const auto enabled = json.find("enabled"); enabled != json.end()) made->SetEnabled(*enabled != false);
    // The behaviour is attached now and read later. The pointer must therefore lead into the
    // entry's own value, which lives as long as the loader's entries, and not into a local copy
    // such as `plainKeys`.
    authored.push_back({&object.Attach(std::move(made)), &json, place + " " + type, &object});
}

void ContentLoader::ReadFields(Authored& one) {
    // Taking the pointer away makes sure that an object is read once, however often the list is
    // walked. Assets from .svg and .map files start without one.
    if (one.json) ReadObject(*one.object, *std::exchange(one.json, nullptr), {nullptr, one.place, one.scope});
}

namespace {

using UsedIds = std::set<std::pair<std::type_index, std::string>>;

/// Ids key the save, so two assets of one type must not share one.
void ClaimId(Asset& asset, UsedIds& used, std::vector<std::string>& problems) {
    for (const Field& field : Fields::Of(asset)) {
        if (field.name != "id" || field.type->kind != FieldKind::String) continue;
        const std::string& id = field.As<std::string>();
        // Empty ids may repeat, and so may an id across types, since the exact type is part of the
        // key.
        if (!id.empty() && !used.emplace(typeid(asset), id).second)
            problems.push_back(fmt::format("another asset of this type has the id \"{}\"", id));
    }
}

}  // namespace

// Goes through all objects twice, so that Validate can count on OnLoaded having run for every
// asset.
void ContentLoader::Finish() {
    const auto forEachAuthored = [this](auto step) {
        for (const Authored& one : authored) {
            std::vector<std::string> problems;
            // An exception becomes a mistake of the one object, after any problems it had already
            // listed, and the others still get their turn.
            try {
                step(*one.object, problems);
            } catch (const std::exception& failure) {
                problems.emplace_back(failure.what());
            }
            for (const std::string& problem : problems) Report({nullptr, one.place}, problem);
        }
    };
    forEachAuthored([](Object& object, auto&) {
        if (auto* asset = dynamic_cast<Asset*>(&object)) asset->OnLoaded();
    });
    // An asset whose OnLoaded failed may be half prepared, so nothing is validated then.
    if (!mistakes.empty()) return;
    UsedIds usedIds;
    forEachAuthored([&](Object& object, auto& problems) {
        if (auto* asset = dynamic_cast<Asset*>(&object)) ClaimId(*asset, usedIds, problems);
        // Behaviours are validated as well, while OnLoaded and ids concern assets alone.
        object.Validate(problems);
    });
}

}  // namespace Velmora
