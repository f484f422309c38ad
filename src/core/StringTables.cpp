/*
 * Maps a table index from 0 to 6 to its group and to the live vector behind it. Index 0 is the
 * common table, 1 to 3 are the galaxy side and 4 to 6 the sector side. The edition globals are
 * looked up anew on each call and nothing is cached, so the answers follow the scenes as they load
 * and unload.
 */
#include "core/StringTables.h"

#include "core/CommonGlobals.h"
#include "model/HalcyraGlobals.h"
#include "model/OrvennaGlobals.h"
#include "platform/engine/Find.h"

namespace {

// The registered or a loaded instance; never a new one, which would make a side present
// that the scene does not have.
template <class T>
T* Existing() {
    if (T::HasInstance()) {
        return T::Instance();
    }
    return engine::FindFirstObjectByType<T>();
}

}  // namespace

StringTables::Group StringTables::GroupOf(std::size_t index) {
    if (index == CommonIndex) {
        return Group::Common;
    }
    // Index 3 is still Galaxy and 4 is Sector. There is no upper check: 7 also gives Sector, while
    // Live returns null for it.
    return index < FirstOf(Group::Sector) ? Group::Galaxy : Group::Sector;
}

std::size_t StringTables::FirstOf(Group group) {
    switch (group) {
        case Group::Common:
            return 0;
        case Group::Galaxy:
            return 1;
        case Group::Sector:
            return 4;
    }
    return 0;
}

bool StringTables::IsPresent(Group group) {
    switch (group) {
        case Group::Common:
            return true;
        case Group::Galaxy:
            return Existing<OrvennaGlobals>() != nullptr;
        case Group::Sector:
            return Existing<HalcyraGlobals>() != nullptr;
    }
    return false;
}

// The pointer leads into the globals object itself, so it must not be kept beyond that object's
// life.
std::vector<std::string>* StringTables::Live(std::size_t index) {
    switch (index) {
        case 0:
            return &CommonGlobals::Instance()->CommonStrings;
        case 1:
        case 2:
        case 3: {
            OrvennaGlobals* galaxy = Existing<OrvennaGlobals>();
            if (galaxy == nullptr) {
                return nullptr;
            }
            // This order has to match Keys, or a table would be paired with another one's save
            // key. Index 2 picks element 1, the tip strings.
            std::vector<std::string>* tables[] = {&galaxy->GalaxyStrings, &galaxy->GalaxyTipStrings,
                                                  &galaxy->GalaxyTutorialStrings};
            return tables[index - 1];
        }
        case 4:
        case 5:
        case 6: {
            HalcyraGlobals* sector = Existing<HalcyraGlobals>();
            if (sector == nullptr) {
                return nullptr;
            }
            std::vector<std::string>* tables[] = {&sector->HalcyraStrings,
                                                  &sector->HalcyraTipStrings,
                                                  &sector->HalcyraTutorialStrings};
            return tables[index - 4];
        }
        default:
            return nullptr;
    }
}
