// The cell ids that have a meaning of their own (the player, minecart routes, bridges), and the template of every id.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "model/declarations.h"

namespace Velmora {

struct FloorGridSettings : Asset {
    struct TemplateID {
        std::string id;
        /// "template" in content.
        Ref<SceneObject> objectTemplate;

        void Describe(Fields& fields);
    };

    struct MinecartRootSettings {
        Ref<EntityComponent> minecartTemplate;
        Ref<EntityComponent> railwayRootTemplate;
        std::string startID;
        Ref<SceneObject> startTemplate;
        std::string railID;
        Ref<SceneObject> railTemplate;
        std::string goalID;
        Ref<SceneObject> goalTemplate;

        void Describe(Fields& fields);
    };

    struct BrokenBridgesSettings {
        std::string northID;
        Ref<SceneObject> northTemplate;
        std::string eastID;
        Ref<SceneObject> eastTemplate;
        std::string southID;
        Ref<SceneObject> southTemplate;
        std::string westID;
        Ref<SceneObject> westTemplate;

        bool IsBridge(const std::string& id) const;
        void Describe(Fields& fields);
    };

    TemplateID playerID;
    MinecartRootSettings minecartSettings;
    BrokenBridgesSettings bridgeSettings;
    /// Ids for which no template is looked up.
    std::vector<std::string> ignoreIDs;
    std::vector<TemplateID> templateIDs;

    /// Looks in `templateIDs` only, and warns of an id that is neither there nor ignored.
    bool TryGetTemplate(const std::string& id, Ref<SceneObject>& found) const;
    /// Every id with its template. A special id wins over an entry of `templateIDs`.
    std::map<std::string, TemplateID> GetTemplateIDDictionary() const;

    void Describe(Fields& fields) override;
    void Validate(std::vector<std::string>& problems) override;

private:
    /// Those that have been given an id.
    std::vector<TemplateID> SpecialIDs() const;
};

}  // namespace Velmora
