#pragma once

#include <string>
#include <vector>

#include "model/GalacticObject.h"
#include "model/RecordTypes.h"
#include "model/Singleton.h"
#include "model/SpriteAtlas.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Sprite.h"

// The edition globals of the galaxy side: the parsed galactic structures and the bloom
// setting in static fields (they live for the whole run), the scene's string tables, image
// atlases, pin icons and hand-made templates on the instance.
class OrvennaGlobals : public Singleton<OrvennaGlobals> {
public:
    // --- Set in scene data
    std::vector<std::string> GalaxyStrings;
    std::vector<std::string> GalaxyTipStrings;
    std::vector<std::string> GalaxyTutorialStrings;
    std::vector<SpriteAtlasPtr> GalacticAtlases;
    engine::SpritePtr defaultDwarfGalaxySprite;
    std::vector<engine::SpritePtr> PinIcons;
    std::vector<engine::SpritePtr> GalaxyTypes;
    engine::Ref<engine::GameObject> MilkyWayPrefab;
    engine::Ref<engine::GameObject> SuperMassiveBlackHolePrefab;
    engine::Ref<engine::GameObject> AndromedaPrefab;

    // Every static field with its default, so that a reset is one assignment.
    struct Statics {
        NullableList<GalacticObject> GalacticObjects;
        bool bloomEffect = false;
    };
    static Statics statics;

    // Absent until the first LoadLocalDB.
    static inline NullableList<GalacticObject>& GalacticObjects = statics.GalacticObjects;
    static inline bool& bloomEffect = statics.bloomEffect;

    // Parses the galactic structures again and replaces GalacticObjects. A document that
    // does not parse raises its error and keeps the previous list, or leaves an empty one
    // when there was none, so readers always find a list after the call.
    static void LoadLocalDB();

    // The sprite of that name from the first atlas that holds one; null when none does.
    static engine::SpritePtr GetSprite(const std::string& name,
                                       const std::vector<SpriteAtlasPtr>& currentAtlases);
    // The pin icon that CommonGlobals::ObjectTypes names for an object; null when there is
    // no entry or no icon of that name.
    static engine::SpritePtr GetIconType(const std::string& name);
    // The galactic atlases whose name starts with name and ends with a tag, once per tag.
    static std::vector<SpriteAtlasPtr> GetAtlas(const std::string& name,
                                                const std::vector<std::string>& tags);
    // Gives the object the image of its last image name found in its type's atlases.
    static void setSprites(GalacticObject& galObj);

    static void ResetStatics() {
        Singleton::ResetStatics();
        statics = Statics{};
    }
};

inline OrvennaGlobals::Statics OrvennaGlobals::statics;
