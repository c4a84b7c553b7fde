/*
 * Gathers the content files from disk, has a ContentLoader fill the assets and templates, and then
 * answers lookups by name. The functions in Assets pass their questions on to the content of the
 * current engine.
 */
#include "engine/assets/content.h"

#include "engine/assets/content_loader.h"
#include "engine/engine.h"
#include "engine/platform/file_system.h"
#include "engine/scene/behaviour.h"

namespace Velmora {
namespace {

// `below` is empty or ends in a slash, so "ui/" and "menu.json" give the path "ui/menu.json".
void ReadFolder(const std::string& root, const std::string& below, std::vector<ContentFile>& found) {
    FileSystem& files = NativeFileSystem();
    const std::string folder = root + "/" + below;
    for (const std::string& name : files.ListFiles(folder)) found.push_back({below + name, files.Read(folder + name)});
    for (const std::string& name : files.ListFolders(folder)) ReadFolder(root, below + name + "/", found);
}

}  // namespace

std::vector<ContentFile> ReadContentFolder(const std::string& folder) {
    std::vector<ContentFile> found;
    ReadFolder(folder, "", found);
    // Entries are added in this order, so it must not hang on how folders are listed.
    std::ranges::sort(found, {}, &ContentFile::path);
    return found;
}

Content::Content(const TypeRegistry& types) : types(types) {}

// Defaulted here because the header only declares SceneObject, which the templates own and must
// delete.
Content::~Content() = default;

std::vector<std::string> Content::Load(const std::vector<ContentFile>& files,
                                       const std::vector<ContentFile>& overrides) {
    // On the heap so that the thread can take it over and free it there. `lettingGo` is the last
    // member, so it is destroyed, and joined, before the rest of the content.
    auto loader = std::make_unique<ContentLoader>(*this);
    std::vector<std::string> mistakes = loader->Load(files, overrides);
    // The loader's own copy of every entry takes a while to let go of, and nothing needs to wait for that.
    lettingGo = std::jthread([finished = std::move(loader)] {});
    return mistakes;
}

std::vector<Asset*> Content::Named(std::string_view name) const {
    std::vector<Asset*> found;
    // Namesakes come in the order in which they were added.
    for (auto [asset, end] = assetsByName.equal_range(name); asset != end; ++asset) found.push_back(asset->second);
    return found;
}

Ref<SceneObject> Content::FindTemplate(std::string_view name) const {
    const auto found = templates.find(name);
    return found == templates.end() ? nullptr : found->second.get();
}

std::vector<std::string> Content::TemplateNames() const {
    std::vector<std::string> names;
    for (const auto& entry : templates) names.push_back(entry.first);
    return names;
}

std::vector<Asset*> Assets::Named(std::string_view name) { return Engine::Current().GetContent().Named(name); }

const std::vector<Asset*>& Assets::All() { return Engine::Current().GetContent().AllAssets(); }

Ref<SceneObject> Assets::FindTemplate(std::string_view name) {
    return Engine::Current().GetContent().FindTemplate(name);
}

}  // namespace Velmora
