// Everything authored, read from text into assets and templates. content/README.md describes the format.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_set>
#include <vector>

#include "base/type_registry.h"
#include "engine/assets/asset.h"

namespace Velmora {

struct ContentFile {
    /// Relative to the content folder; it names the file in messages.
    std::string path;
    std::string text;
};

/// Every file below a folder, sorted by path. Throws when the folder cannot be read.
std::vector<ContentFile> ReadContentFolder(const std::string& folder);

class Content {
public:
    /// `types` must outlive the content.
    explicit Content(const TypeRegistry& types);
    ~Content();

    /// Reads, links and validates the files, once. An entry in `overrides` is merged over the entries of its name (and
    /// type, when it gives one) in `files`, or added when there is none. Gives one line for each mistake, with its
    /// file and place.
    [[nodiscard]] std::vector<std::string> Load(const std::vector<ContentFile>& files,
                                                const std::vector<ContentFile>& overrides = {});

    const TypeRegistry& Types() const { return types; }
    std::vector<Asset*> Named(std::string_view name) const;
    /// In order of file and place, those written inside another included.
    const std::vector<Asset*>& AllAssets() const { return assetList; }
    Ref<SceneObject> FindTemplate(std::string_view name) const;
    /// Whether a field anywhere in the content names the asset.
    bool IsReferenced(const Asset& asset) const { return referenced.contains(&asset); }
    std::vector<std::string> TemplateNames() const;

private:
    friend class ContentLoader;

    const TypeRegistry& types;
    std::vector<std::unique_ptr<Asset>> assets;
    std::vector<Asset*> assetList;
    std::multimap<std::string, Asset*, std::less<>> assetsByName;
    std::map<std::string, std::unique_ptr<SceneObject>, std::less<>> templates;
    std::unordered_set<const Asset*> referenced;
    std::jthread lettingGo;
};

}  // namespace Velmora
