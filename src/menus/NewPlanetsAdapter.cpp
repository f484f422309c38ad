/*
 * Turns the unvisited additions in the shared planet log into list rows and opens the planet whose
 * row is clicked. VisitedPlanets counts the matching entries, writes the heading and starts a
 * routine that, a frame later, builds a model for each and hands them to the list. A model takes
 * its picture and type line from the tables and helpers at the top, and UpdateViewsHolder copies
 * it into a row's views. A click saves the planet's names, then signals the explore menu to close.
 */
#include "menus/NewPlanetsAdapter.h"

#include <array>
#include <chrono>
#include <regex>
#include <utility>

#include "core/CommonGlobals.h"
#include "menus/ListNames.h"
#include "model/AppSignals.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Transform.h"
#include "platform/save/SaveFile.h"
#include "platform/ui/Signals.h"

namespace Orvenna::SectorScene::S3 {
namespace {

namespace rows = menus::lists;

constexpr const char* kAdded = "ADD";
constexpr std::size_t kDefaultLook = 21;
constexpr std::size_t kSuperPuffLook = 32;

struct ZoneLook {
    const char* zone;
    const char* type;
    std::size_t sprite;
};

// Zone and planet type, first match only; the cold rocky planet's look needs a name that does
// not end in a lower-case letter (those are planets of a star, not free bodies).
constexpr std::array<ZoneLook, 8> kNewPlanetLooks = {{{"Hot", "Terrestrial", 9},
                                                      {"Unknown", "Terrestrial", 0},
                                                      {"Cold", "Giant planet", 2},
                                                      {"Cold", "Terrestrial", 19},
                                                      {"Unknown", "Giant planet", 11},
                                                      {"Warm", "Giant planet", 11},
                                                      {"Hot", "Giant planet", 10},
                                                      {"Ultra hot", "Giant planet", 10}}};
// Index of the Cold Terrestrial row above. It must move with that row, or the name test in LookOf
// would apply to another look.
constexpr std::size_t kColdRockyRow = 3;

struct TypeLook {
    const char* type;
    std::size_t sprite;
};
constexpr std::array<TypeLook, 5> kTypeLooks = {{{"Natural", 87},
                                                 {"Earthlike", 5},
                                                 {"Frozen world", 7},
                                                 {"Lava world", 13},
                                                 {"Water world", 24}}};

using rows::IsSet;

bool EndsInLowerCase(const std::string& name) {
    static const std::regex pattern("[a-z]$");
    return std::regex_search(name, pattern);
}

// Tries the zone and type pairs, then the single types, then the default. A Cold Terrestrial entry
// named "Kepler-22 b" ends in a lower-case letter and so misses sprite 19; with the subtype
// "Frozen world" it gets 7, with no listed subtype 21. Texts must match exactly, so a giant finds
// its row only once MakeModel has rewritten its type.
std::size_t LookOf(const PlanetLog& entry) {
    const std::string name = entry.OBJECTNAME.value_or("");
    for (std::size_t row = 0; row < kNewPlanetLooks.size(); ++row) {
        const ZoneLook& look = kNewPlanetLooks[row];
        if (entry.ZONECLASS == look.zone && entry.PLANETTYPE == look.type &&
            (row != kColdRockyRow || !EndsInLowerCase(name))) {
            return look.sprite;
        }
    }
    for (std::size_t row = 0; row < kTypeLooks.size(); ++row) {
        // The first look reads the planet type, the others the rocky subtype.
        const NullableString& field = row == 0 ? entry.PLANETTYPE : entry.TERRESTRIALTYPE;
        if (field == kTypeLooks[row].type) {
            return kTypeLooks[row].sprite;
        }
    }
    return kDefaultLook;
}

// Gives null when the entry has no planet type. A giant subtype wins over a rocky one when both
// are set.
NullableString TypeLine(const PlanetLog& entry) {
    if (!IsSet(entry.PLANETTYPE)) {
        return std::nullopt;
    }
    const NullableString subtype = IsSet(entry.GIANTTYPE) ? entry.GIANTTYPE : entry.TERRESTRIALTYPE;
    const std::string natural = CommonGlobals::CommonStringAt(rows::strings::Natural);
    std::string type = *entry.PLANETTYPE;
    // English swaps in the string-table word for "Natural" in every case. Other languages first
    // turn "Terrestrial" into "Rocky" and swap "Natural" only when there is no subtype.
    if (CommonGlobals::language == "en") {
        type = rows::ReplaceAll(type, "Natural", natural);
    } else {
        type = rows::ReplaceAll(type, "Terrestrial", "Rocky");
        if (!IsSet(subtype)) {
            type = rows::ReplaceAll(type, "Natural", natural);
        }
    }
    std::string line = rows::TranslatedTypeLine(type, IsSet(subtype) ? subtype : std::nullopt);
    // Tests the entry's own type because `type` may have been rewritten above; an exact "Natural"
    // discards the line just built.
    if (entry.PLANETTYPE == "Natural") {
        line = CommonGlobals::CommonStringAt(rows::strings::NaturalSatellite);
    }
    return line;
}

int CurrentYear() {
    const auto today = std::chrono::floor<std::chrono::days>(engine::Clock::Now());
    return static_cast<int>(std::chrono::year_month_day(today).year());
}

}  // namespace

// A missing event name compares unequal to the tag, so such an entry does not count as new.
bool NewPlanetsAdapter::IsNewPlanet(const PlanetLog& entry) {
    return !entry.VISITED && entry.EVENTNAME == kAdded;
}

NewPlanetsItemModel NewPlanetsAdapter::MakeModel(PlanetLog& entry) {
    // Must come before LookOf and TypeLine, which both read the type: "Gas Giant" becomes "Giant
    // planet", the spelling the look table uses. The search is case-sensitive.
    if (IsSet(entry.PLANETTYPE) && entry.PLANETTYPE->find("Giant") != std::string::npos) {
        entry.PLANETTYPE = "Giant planet";
    }
    const auto& looks = CommonGlobals::Instance()->BillboardSprites;
    NewPlanetsItemModel model;
    model.TypeImage = rows::SpriteAt(looks, LookOf(entry));
    if (entry.GIANTTYPE == "Super-puff") {
        model.TypeImage = rows::SpriteAt(looks, kSuperPuffLook);
    }
    model.LabelTMPText = entry.OBJECTNAME.value_or("");
    model.ObjectName = model.LabelTMPText;
    model.SystemName = entry.SYSTEMNAME.value_or("");
    model.ObjectTypeText = TypeLine(entry);
    return model;
}

// Prepares the list without asking for rows; a call to VisitedPlanets does that.
void NewPlanetsAdapter::Start() {
    CommonGlobals::LogAnalyticsEvent("NewPlanetsAdapter", "StartFunction", "ok");
    CreateData();
    Init();
}

void NewPlanetsAdapter::VisitedPlanets() {
    std::vector<PlanetLog>& log = HalcyraGlobals::planetLog;
    planetCount = static_cast<int>(std::count_if(log.begin(), log.end(), IsNewPlanet));
    // Three new planets in 2030 give a heading ending in "2030 (3)". With none it ends in "(0)"
    // and no routine is started.
    const std::string heading = rows::HalcyraString(rows::strings::NewPlanetsHeading) + " " +
                                std::to_string(CurrentYear()) + " (" + std::to_string(planetCount) +
                                ")";
    if (ui::Text* plain = CurrentText.get()) {
        plain->text = heading;
    }
    if (ui::RichText* rich = CurrentTMPText.get()) {
        rich->SetText(heading);
        rich->preserveNumbers = true;
        rich->Refresh();
    }
    if (planetCount != 0) {
        RetrieveDataAndUpdateObjects(planetCount, &log);
    }
}

void NewPlanetsAdapter::RetrieveDataAndUpdateObjects(int count, std::vector<PlanetLog>* log) {
    StartCoroutine(FetchMoreItemsFromDataSourceAndUpdate(count, log));
}

// The log is read after the wait, so the pointer must stay valid past this frame. The count is
// only a ceiling: entries that become new during the wait are left out, and if fewer still
// qualify, fewer rows are added.
engine::Routine NewPlanetsAdapter::FetchMoreItemsFromDataSourceAndUpdate(
    int count, std::vector<PlanetLog>* log) {
    co_await engine::NextFrame{};
    std::vector<NewPlanetsItemModel> models;
    for (PlanetLog& entry : *log) {
        if (static_cast<int>(models.size()) >= count) {
            break;
        }
        if (IsNewPlanet(entry)) {
            models.push_back(MakeModel(entry));
        }
    }
    OnDataRetrieved(std::move(models));
}

void NewPlanetsAdapter::UpdateViewsHolder(NewPlanetsViewsHolder& holder) {
    const NewPlanetsItemModel& model = (*Data)[holder.ItemIndex];
    rows::RowViews& views = holder.views;
    rows::BindLabels(views, model.LabelTMPText, model.ObjectTypeText.value_or(""), true);
    holder.SystemName = model.SystemName;
    holder.ObjectName = model.ObjectName;
    rows::SetSprite(views.typeImage.get(), model.TypeImage);
    engine::GameObject* badges = views.extraInfo.get();
    if (badges != nullptr && badges->transform()->childCount() > 0) {
        badges->transform()->GetChild(0)->gameObject()->SetActive(true);
    }
    // The handler keeps its own copies of the names, so it does not depend on the model staying in
    // the list.
    rows::SetRowClick(views.button.get(),
                      [this, system = model.SystemName, object = model.ObjectName] {
                          OnRowClicked(system, object);
                      });
}

void NewPlanetsAdapter::OnRowClicked(const std::string& systemName, const std::string& objectName) {
    ResetItems();
    // Both names are saved before the signal goes out, so a receiver that reads these keys finds
    // the clicked planet.
    save::Save(rows::SystemNameToGO, systemName);
    save::Save(rows::ObjectNameToGO, objectName);
    CommonGlobals::LogAnalyticsEvent("NewPlanetsAdapter", "sysname", systemName);
    CommonGlobals::ShowInterstitialIfTime();
    ui::Signals::Send(appsignals::ExploreInstantHide);
}

}  // namespace Orvenna::SectorScene::S3
