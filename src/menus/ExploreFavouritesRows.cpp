/*
 * Turns one favourite record into the model of its row. MakeModel counts the object kinds once,
 * then goes down a series of rules for the main icon in which a later match replaces an earlier
 * one, so their order is their priority. The same counts choose the icon pair, decide whether it
 * is shown and feed the summary; labels and tint come last. The planet type and summary are
 * written back into the record on the way, so steps that read them depend on where they stand.
 */
#include <algorithm>
#include <array>
#include <string>

#include "core/CommonGlobals.h"
#include "menus/ExploreFavouritesAdapter.h"
#include "menus/ListNames.h"
#include "menus/MenuNames.h"
#include "menus/SpriteIndices.h"
#include "model/HalcyraGlobals.h"

namespace Orvenna::SectorScene::S3 {
namespace {

namespace rows = menus::lists;

using Sprites = std::vector<engine::SpritePtr>;

// The object kinds a favourite's icons and badges count.
struct KindCounts {
    int stars, brownDwarfs, blackHoles, neutronStars, magnetars, xray;

    // Black holes are counted under two keys, "BlackHole" and "SBH"; MakeModel later passes that
    // total on under "BlackHole" alone.
    explicit KindCounts(const std::optional<rows::Counts>& summary)
        : stars(rows::StarCount(summary)),
          brownDwarfs(rows::CountOf(summary, {"BrownDwarf"})),
          blackHoles(rows::CountOf(summary, {"BlackHole", "SBH"})),
          neutronStars(rows::CountOf(summary, {"NeutronStar"})),
          magnetars(rows::CountOf(summary, {"Magnetar"})),
          xray(rows::CountOf(summary, {"Xray"})) {}
    // Stars are part of this sum, whatever the name suggests; brown dwarfs and "Xray" entries are
    // not.
    int Compact() const { return stars + neutronStars + blackHoles + magnetars; }
};

// Gives a reference, not a copy: to the string inside text, or to one shared empty string. For a
// temporary argument it holds until the end of the full expression, so such a result has to be
// used at once.
const std::string& Text(const NullableString& text) {
    static const std::string empty;
    return text ? *text : empty;
}

using rows::IsSet;

// The first text is compared with the zone class and the second with the planet type, both
// exactly; sprite is an index into BillboardSprites.
struct Look {
    const char* first;
    const char* second;
    std::size_t sprite;
};

// Zone and planet type, first match only.
constexpr std::array<Look, 7> kZoneLooks = {{{"Hot", "Terrestrial", 9},
                                             {"Unknown", "Terrestrial", 0},
                                             {"Cold", "Giant planet", 2},
                                             {"Unknown", "Giant planet", 11},
                                             {"Warm", "Giant planet", 11},
                                             {"Hot", "Giant planet", 10},
                                             {"Ultra hot", "Giant planet", 10}}};

struct SubtypeLook {
    const char* subtype;
    std::size_t sprite;
};
// These are indices into BillboardSprites as well. A subtype listed here wins over the zone look
// and the natural look.
constexpr std::array<SubtypeLook, 7> kSubtypeLooks = {{{"Earthlike", 5},
                                                       {"Frozen world", 7},
                                                       {"Lava world", 13},
                                                       {"Water world", 24},
                                                       {"Venusian", 23},
                                                       {"Chthonian planet", 33},
                                                       {"Super-puff", 32}}};
constexpr std::size_t kUnknownPlanetLook = 21;
constexpr std::size_t kNaturalLook = 87;
constexpr std::size_t kRockyLook = 19;
constexpr std::size_t kGiantLook = 2;

// The pair type's icon index; none for a pair type without one.
std::optional<std::size_t> PairTypeIcon(const std::string& pairType, const KindCounts& n) {
    if (pairType == "Contact binary") {
        return 0;
    }
    if (pairType == "Ellipsoidal binary") {
        return 1;
    }
    if (pairType == "Intermediate polar") {
        return 2;
    }
    if (pairType == "Semi-detached disk") {
        // Without an "Xray" entry the bodies decide: a star with a neutron star makes Compact 2
        // and gives 3, a single star gives 6 and a single neutron star gives 8. With such an entry
        // the answer is 4, and with no bodies at all there is none.
        if (n.xray == 0 && n.Compact() >= 2) {
            return 3;
        }
        if (n.neutronStars == 0 && n.xray == 0 && n.Compact() == 1) {
            return 6;
        }
        if (n.neutronStars == 1 && n.xray == 0 && n.Compact() == 1) {
            return 8;
        }
        if (n.xray >= 1) {
            return 4;
        }
        return std::nullopt;
    }
    if (pairType == "Semi-detached arc") {
        return 5;
    }
    if (pairType == "PCEB") {
        return 7;
    }
    // Having no index leaves the icon MakeModel chose earlier in place.
    return std::nullopt;
}

// The planet's type line; none without a planet type. Outside English the rocky planets are
// named from "Rocky".
NullableString TypeLine(const Favourites& favourite) {
    if (!IsSet(favourite.PLANETTYPE)) {
        return std::nullopt;
    }
    // A copy is changed, so that the record keeps "Terrestrial", which the icon rules compare
    // with.
    std::string type = *favourite.PLANETTYPE;
    if (CommonGlobals::language != "en") {
        type = rows::ReplaceAll(type, "Terrestrial", "Rocky");
    }
    return rows::TranslatedTypeLine(type, favourite.PLANETSUBTYPE);
}

}  // namespace

Favourites SolarSystemFavourite() {
    Favourites solar;
    // The name is what MakeModel recognises this row by. System, pair and planet type are left
    // unset, so no later icon rule replaces DefaultSolSprite.
    solar.SYSTEMNAME = menus::HomeSystem;
    solar.SYSTEMSUMMARY =
        rows::Counts{{"Star", 1}, {"Planet", 8}, {"Dwarf Planet", 10}, {"Disk", 2}, {"Moon", 157}};
    solar.SPTYPES = rows::Counts{{"G", 1}};
    solar.VISITED = false;
    return solar;
}

bool ExploreFavouritesAdapter::IsLastVisitedRow(const Favourites& favourite) const {
    if (!IsSet(favourite.OBJECTNAME)) {
        // Without the IsSet test, a record with no system name would equal a last visit that has
        // none either.
        return IsSet(LastVisited.SYSTEMNAME) && favourite.SYSTEMNAME == LastVisited.SYSTEMNAME;
    }
    // The object name alone decides here; the system is not compared. A last visit without an
    // object name cannot match, since this record has one.
    return favourite.OBJECTNAME == LastVisited.OBJECTNAME;
}

ExploreFavouritesItemModel ExploreFavouritesAdapter::MakeModel(Favourites& favourite) const {
    const CommonGlobals& globals = *CommonGlobals::Instance();
    const Sprites& pins = globals.PinIcons;
    const Sprites& looks = globals.BillboardSprites;
    const Sprites& systemImages = globals.SystemTypeImages;
    // Taken before the summary is rewritten further down; the rules below work from these counts.
    const KindCounts n(favourite.SYSTEMSUMMARY);

    // Every row starts from the default icons, so a row no rule matches never shows the
    // previous row's.
    engine::SpritePtr main = DefaultSolSprite;
    engine::SpritePtr above = BlackHole;
    engine::SpritePtr below = rows::SpriteAt(pins, kNeutronStarPin);

    // Refers into the record, so SYSTEMTYPE must not be reassigned while this method runs.
    const std::string& systemType = Text(favourite.SYSTEMTYPE);
    if (favourite.SYSTEMNAME == menus::HomeSystem) {
        main = DefaultSolSprite;
    } else {
        const auto& types = CommonGlobals::sysTypes;
        const auto found = std::find(types.begin(), types.end(), systemType);
        // Equals the size of the list when the type is not found, which is why found is tested
        // before p is used.
        const auto p = static_cast<std::size_t>(found - types.begin());
        if (found != types.end() && p == kSinglePlanetType) {
            // A planet type that is missing or anything but "Terrestrial" gets the giant look
            // here; the rules below may still replace it.
            main = rows::SpriteAt(looks,
                                  favourite.PLANETTYPE == "Terrestrial" ? kRockyLook : kGiantLook);
        } else if (found != types.end() && p < kSinglePlanetType && !IsSet(favourite.PAIRTYPE)) {
            // Types ahead of kSinglePlanetType have their picture at their own index. A record
            // with a pair type skips this and keeps the default until PairTypeIcon is asked.
            main = rows::SpriteAt(systemImages, p);
        }
    }
    if (n.magnetars >= 1) {
        main = Magnetar;
    }
    // Comes after the magnetar rule, so one magnetar and one neutron star with no star or black
    // hole end with the neutron star pin.
    if (n.neutronStars == 1 && n.stars == 0 && n.blackHoles == 0) {
        main = rows::SpriteAt(pins, kNeutronStarPin);
    }
    const bool loneBrownDwarf = n.brownDwarfs == 1 && n.stars == 0 && n.neutronStars == 0;
    if (loneBrownDwarf) {
        main = rows::SpriteAt(pins, kBrownDwarfPin);
    }
    // The limit is strict: 20 stars with one black hole keep the earlier icon, 21 take the black
    // hole's.
    if (n.stars > 20 && n.blackHoles == 1) {
        main = BlackHole;
    }
    if (auto pair = PairTypeIcon(Text(favourite.PAIRTYPE), n)) {
        main = rows::SpriteAt(PairTypes, *pair);
    }
    // Must come before the zone looks, which match "Giant planet" exactly: a "Hot" planet of type
    // "Gas Giant" would otherwise miss icon 10. Running it again on the same record changes
    // nothing, as the new text still contains "Giant".
    if (IsSet(favourite.PLANETTYPE) && favourite.PLANETTYPE->find("Giant") != std::string::npos) {
        favourite.PLANETTYPE = "Giant planet";
    }
    if (favourite.PLANETTYPE == "Unknown") {
        main = rows::SpriteAt(looks, kUnknownPlanetLook);
    }
    for (const Look& look : kZoneLooks) {
        if (favourite.ZONECLASS == look.first && favourite.PLANETTYPE == look.second) {
            main = rows::SpriteAt(looks, look.sprite);
            break;
        }
    }
    if (favourite.OBJECTTYPE == "Natural") {
        main = rows::SpriteAt(looks, kNaturalLook);
    }
    // Placed after the natural look, so a "Natural" object of subtype "Frozen world" ends with
    // icon 7 and not 87.
    const auto subtype = std::find_if(
        kSubtypeLooks.begin(), kSubtypeLooks.end(),
        [&](const SubtypeLook& look) { return favourite.PLANETSUBTYPE == look.subtype; });
    if (subtype != kSubtypeLooks.end()) {
        main = rows::SpriteAt(looks, subtype->sprite);
    } else if (n.neutronStars == 1 && favourite.PLANETTYPE == "Terrestrial") {
        // A terrestrial planet in a system with one neutron star looks rocky whatever its zone,
        // unless its subtype has a look of its own.
        main = rows::SpriteAt(looks, kRockyLook);
    }

    const engine::SpritePtr neutronStar = rows::SpriteAt(pins, kNeutronStarPin);
    const engine::SpritePtr brownDwarf = rows::SpriteAt(pins, kBrownDwarfPin);
    const engine::SpritePtr singleStar = rows::SpriteAt(systemImages, kSingleStarImage);
    // Here too a later match overwrites an earlier one. One black hole, one neutron star and one
    // star first give black hole over neutron star, then neutron star over star, and end as black
    // hole over star.
    if (n.blackHoles == 1 && n.neutronStars == 1) {
        above = BlackHole, below = neutronStar;
    } else if (n.neutronStars == 2) {
        above = neutronStar, below = neutronStar;
    }
    if (n.neutronStars == 1 && n.stars == 1) {
        above = neutronStar, below = singleStar;
    }
    if (n.stars == 1 && n.blackHoles == 1) {
        above = BlackHole, below = singleStar;
    }
    if (n.blackHoles == 2) {
        above = BlackHole, below = BlackHole;
    }
    if (n.brownDwarfs == 2 && n.stars == 0 && n.neutronStars == 0 && !loneBrownDwarf) {
        above = brownDwarf, below = brownDwarf;
    }
    if (n.neutronStars == 0 && n.brownDwarfs == 1 && n.stars == 1) {
        above = singleStar, below = brownDwarf;
    }

    ExploreFavouritesItemModel model;
    model.TypeImage = main;
    model.TypeImageAbove = above;
    model.TypeImageBelow = below;
    model.isCustomPair = (n.neutronStars == 1 && n.blackHoles == 1) || n.neutronStars == 2 ||
                         (n.neutronStars == 1 && n.stars == 1) ||
                         (n.stars == 1 && n.blackHoles == 1) || n.blackHoles == 2;

    rows::Counts summary = favourite.SYSTEMSUMMARY.value_or(rows::Counts{});
    // The star and black hole keys are replaced by two totals taken from n, so the badges agree
    // with the counts the icons were chosen by.
    rows::RewriteCounts(summary, {"Star", "VariableStar", "EnvelopedStar", "BlackHole", "SBH"},
                        {{"Star", n.stars}, {"BlackHole", n.blackHoles}});
    // A row for a single object gets an empty summary, as the counts belong to its whole system.
    // The record is changed along with the model.
    favourite.SYSTEMSUMMARY = IsSet(favourite.OBJECTNAME) ? rows::Counts{} : summary;
    model.SystemSummary = *favourite.SYSTEMSUMMARY;

    const bool lastVisited = IsLastVisitedRow(favourite);
    if (lastVisited) {
        // The last visited row is labelled with its system even when the record names an object.
        model.LabelTMPText = Text(favourite.SYSTEMNAME) + " - " +
                             rows::HalcyraString(rows::strings::LastVisitedSuffix);
    } else {
        model.LabelTMPText =
            IsSet(favourite.OBJECTNAME) ? *favourite.OBJECTNAME : Text(favourite.SYSTEMNAME);
    }
    model.ObjectTypeText = TypeLine(favourite);
    // Decided after TypeLine, whose result it replaces; a natural object therefore never gets the
    // rogue planet ending.
    if (favourite.OBJECTTYPE == "Natural") {
        model.ObjectTypeText = CommonGlobals::CommonStringAt(rows::strings::NaturalSatellite);
    } else if (systemType == "Single Planet" && !lastVisited) {
        // The old type line is read while the new text is built, before the assignment replaces
        // it; Text turns a missing one into an empty string.
        model.ObjectTypeText = Text(model.ObjectTypeText) + " - " +
                               Text(CommonGlobals::GetNomenclatorTranslation(
                                   CommonGlobals::planetSubTypes, std::string("Rogue planet")));
    }
    model.SystemName = Text(favourite.SYSTEMNAME);
    model.ObjectName = favourite.OBJECTNAME;

    const bool singleStarSystem = systemType == "Single Star";
    const bool tinted = singleStarSystem
                            ? (n.stars == 1 || favourite.SYSTEMNAME != menus::HomeSystem)
                            : n.stars == 1;
    if (tinted && favourite.SPTYPES && favourite.OBJECTTYPE != "Natural") {
        // Of several codes the last one met stays: G followed by K ends in the colour of K. "UKN"
        // is passed over, so G followed by "UKN" keeps the colour of G.
        for (const auto& [code, count] : *favourite.SPTYPES) {
            if (code == "UKN") {
                continue;
            }
            // A "Single Star" record without a zone class tints the main icon; with one, the lower
            // icon takes the colour and the main one stays white. The Solar System's record has no
            // system type, so its G colour also goes to the lower icon and its own picture keeps
            // its colours.
            engine::Color& tint = (!singleStarSystem || IsSet(favourite.ZONECLASS))
                                      ? model.TypeImageBelowColor
                                      : model.TypeImageColor;
            tint = CommonGlobals::GetColor(code);
        }
    }
    return model;
}

}  // namespace Orvenna::SectorScene::S3
