// The sections that describe the shown system or catalogue object as a whole.

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "core/CommonGlobals.h"
#include "model/OrvennaGlobals.h"
#include "panels/InfoPanel.h"
#include "panels/InfoPanelParts.h"
#include "panels/InfoPanelStrings.h"
#include "panels/InfoPanelTexts.h"
#include "panels/PanelShared.h"
#include "platform/engine/Find.h"
#include "platform/engine/Transform.h"
#include "platform/text/CompositeFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/EllipseOutline.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"

namespace Orvenna {

namespace {

using panels::SetShown;

namespace CS = panels::CS;
// Galaxy string table: "billion stars".
constexpr std::size_t kBillionStars = 0;
// Pin icons of the app singleton.
constexpr std::size_t kMagnetarIcon = panels::PinIcon::Magnetar;
constexpr std::size_t kNeutronStarIcon = panels::PinIcon::NeutronStar;
// A pair of at least this many stars around a black hole is a cluster.
constexpr int kClusterStars = 7;
// More moons than this centre their count.
constexpr int kCentredMoons = 100;
// More kinds than this fill two columns.
constexpr int kOneColumnKinds = 3;
constexpr int kTwoColumnPadding = 0;
// The negative left padding moves a single column 100 units further left than the two-column
// layout.
constexpr int kOneColumnPadding = -100;
// Ellipse geometry of the pair orbit, in canvas units.
constexpr float kEllipseBase = 250.0f;
// Times the eccentricity, this is both the extra width of an ellipse and its sideways shift. At
// 0.5 it adds 100 to the base of 250 and shifts by 100, before the ellipse's own scale is applied.
constexpr float kEllipseStretch = 200.0f;
// Hue at eccentricity 0, a green; it falls linearly to 0, red, at eccentricity 1. An eccentricity
// of 0.5 gives 0.175.
constexpr float kHueOfCircle = 0.35f;
// Compared with the first ellipse's width after scaling.
constexpr float kNarrowEllipse = 40.0f;

// The galaxy side's singleton when its scene carries one; the star-system editions have none.
OrvennaGlobals* GalaxyGlobals() {
    // Instance() is reached only once an object is known to exist, by the flag or by a search of
    // the scene. Callers have to handle the null returned otherwise.
    if (OrvennaGlobals::HasInstance() || engine::FindFirstObjectByType<OrvennaGlobals>()) {
        return OrvennaGlobals::Instance();
    }
    return nullptr;
}

engine::SpritePtr CommonPinIcon(std::size_t index) {
    // An index beyond the list gives null instead of reading out of bounds; SetSprite then assigns
    // that null to the image.
    const auto& icons = CommonGlobals::Instance()->PinIcons;
    return index < icons.size() ? icons[index] : nullptr;
}

std::string Lower(std::string text) {
    // The lambda takes unsigned char because tolower is undefined for negative values other than
    // EOF, which bytes above 127 would become where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string WithoutSpaces(std::string text) {
    text.erase(std::remove_if(text.begin(), text.end(),
                              [](unsigned char c) { return std::isspace(c) != 0; }),
               text.end());
    return text;
}

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

// Galaxy-side pin icons by the record's type: the last sprite whose name starts with the type,
// or holds "galaxy" for a satellite galaxy.
void SetTypeIcon(ui::Image* image, const NullableString& type) {
    // With no image, no galaxy singleton or no type, the image keeps the sprite it had. The same
    // holds when no sprite name matches.
    OrvennaGlobals* galaxy = GalaxyGlobals();
    if (image == nullptr || galaxy == nullptr || !type) {
        return;
    }
    // Spaces are removed from the type but not from the sprite name: "Globular Cluster" looks for
    // a name starting with "globularcluster", so a sprite whose name has a space inside that
    // prefix is not found.
    const std::string key = Lower(WithoutSpaces(*type));
    for (const engine::SpritePtr& sprite : galaxy->PinIcons) {
        if (!sprite) {
            continue;
        }
        const std::string name = Lower(sprite->name);
        if (name.starts_with(key) || (*type == "Satellite Galaxy" && Contains(name, "galaxy"))) {
            image->sprite = sprite;
        }
    }
}

// Parsecs, or light years, as the distance setting asks; none for any other setting.
std::optional<std::string> Distance(double parsecs, const std::string& parsecText) {
    // The caller supplies the parsec text because its number format differs by field, while light
    // years are computed here from the number: 10 pc comes to about 32.6 ly. On an empty result
    // the callers leave their label untouched.
    switch (CommonGlobals::DistanceType) {
        case 0:
            return parsecText + " pc";
        case 1:
            return text::FormatComposite("{0:0.0000}", parsecs * panels::LightYearsPerParsec) +
                   " ly";
        default:
            return std::nullopt;
    }
}

// One kind of the summary grid.
struct SummaryKindRow {
    // Summary keys that count towards this kind. Slots without a key are null, and CountKinds
    // skips them before comparing.
    std::array<const char*, 3> keys;
    // Pointers to members, resolved with this->* in FillSummary, so one shared table serves
    // whichever panel is being filled.
    InfoPanel::ObjectRef InfoPanel::*item;
    InfoPanel::TextRef InfoPanel::*label;
    // Appended directly to the count; 3 moons give "3" followed by four spaces.
    const char* suffix;
};

// These values index both the rows table and the counts, so a new kind needs its entry at the same
// position in SummaryKindRows, before KindCount, which sizes both arrays. The order also matters
// to FillSummary, where a later kind can overwrite the picture or tint set by an earlier one.
enum Kind {
    Stars,
    NeutronStars,
    BlackHoles,
    BrownDwarfs,
    Magnetars,
    Planets,
    DwarfPlanets,
    Disks,
    Moons,
    Xray,
    KindCount
};

// In the order the grid is filled.
const std::array<SummaryKindRow, KindCount>& SummaryKindRows() {
    using P = InfoPanel;
    static const std::array<SummaryKindRow, KindCount> rows = {{
        {{"Star", "VariableStar", "EnvelopedStar"}, &P::StarSummaryItem, &P::StarSummaryLabel, ""},
        {{"NeutronStar"}, &P::NeutronStarSummaryItem, &P::NeutronStarSummaryLabel, ""},
        {{"BlackHole", "SBH"}, &P::BlackHoleSummaryItem, &P::BlackHoleSummaryLabel, ""},
        {{"BrownDwarf"}, &P::BrownDwarfSummaryItem, &P::BrownDwarfSummaryLabel, ""},
        {{"Magnetar"}, &P::MagnetarSummaryItem, &P::MagnetarSummaryLabel, ""},
        {{"Planet"}, &P::PlanetSummaryItem, &P::PlanetSummaryLabel, " "},
        {{"Dwarf Planet"}, &P::DwarfPlanetSummaryItem, &P::DwarfPlanetSummaryLabel, " "},
        {{"Disk"}, &P::DiskSummaryItem, &P::DiskSummaryLabel, ""},
        {{"Moon"}, &P::MoonSummaryItem, &P::MoonSummaryLabel, "    "},
        {{"Xray"}, &P::XraySummaryItem, &P::XraySummaryLabel, ""},
    }};
    return rows;
}

// Adds up the record's summary per kind: "Star" with 1 and "VariableStar" with 2 give 3 stars.
// Keys that match no row are ignored. A null summary gives zeros throughout, which makes
// FillSummary hide its items.
std::array<int, KindCount> CountKinds(const NullableMap<std::string, int>& summary) {
    std::array<int, KindCount> counts{};
    if (!summary) {
        return counts;
    }
    const auto& rows = SummaryKindRows();
    for (const auto& [key, count] : *summary) {
        for (std::size_t kind = 0; kind < rows.size(); ++kind) {
            const auto& keys = rows[kind].keys;
            if (std::find_if(keys.begin(), keys.end(), [&key](const char* k) {
                    return k != nullptr && key == k;
                }) != keys.end()) {
                counts[kind] += count;
            }
        }
    }
    return counts;
}

// Accepts null, as SetSprite and ImageOf do, so callers can pass an unassigned reference without a
// check of their own.
void SetColor(ui::Image* image, engine::Color color) {
    if (image != nullptr) {
        image->color = color;
    }
}

void SetSprite(ui::Image* image, engine::SpritePtr sprite) {
    if (image != nullptr) {
        image->sprite = std::move(sprite);
    }
}

ui::Image* ImageOf(const engine::GameObject* object) {
    return object ? object->GetComponent<ui::Image>() : nullptr;
}

// The larger part of the axis gets 1, the smaller its ratio to the larger.
std::pair<float, float> EllipseScales(double a1, double a2) {
    // Taking equal values first also covers two zeros, which would otherwise divide zero by zero.
    // For parts 2 and 8 the result is 0.25 and 1.
    if (a1 == a2) {
        return {1.0f, 1.0f};
    }
    return a1 > a2 ? std::pair{1.0f, static_cast<float>(a2 / a1)}
                   : std::pair{static_cast<float>(a1 / a2), 1.0f};
}

}  // namespace

// Needs a current record, since Record() is dereferenced unchecked. A record without SYSTEMTYPE is
// treated as a catalogue object: the system sections are hidden and sysInfo is cleared.
// FillDistanceAndType may set sysInfo again for such an object, so running this method after it
// would undo that.
void InfoPanel::FillSystemOrObject() {
    const ObjectInfo& record = *Record();
    if (!record.SYSTEMTYPE) {
        SetShown(ComponentsSection, false);
        SetShown(SystemInfoSection, false);
        SetShown(CompareButton, false);
        sysInfo = false;
        return;
    }
    SetLabel(&InfoPanel::SystemTypeValue,
             CommonGlobals::GetNomenclatorTranslation(CommonGlobals::systemTypes, record.SYSTEMTYPE)
                 .value_or(""));
    const auto& types = CommonGlobals::sysTypes;
    const auto at = std::find(types.begin(), types.end(), *record.SYSTEMTYPE);
    const auto& images = CommonGlobals::Instance()->SystemTypeImages;
    const auto index = static_cast<std::size_t>(at - types.begin());
    // The type's position in sysTypes is also its picture's position in SystemTypeImages, so the
    // two lists must keep the same order. A type not in the list, or a picture list that is too
    // short, leaves the current sprite in place.
    if (at != types.end() && index < images.size()) {
        SetSprite(SystemTypeImage.get(), images[index]);
    }
    SetShown(SystemSummarySection, true);
    // Must come after the type's text and picture are set, because the summary can replace both,
    // for instance with those of a star cluster.
    FillSummary(record);
    SetShown(ComponentsSection, true);
    SetShown(SystemInfoSection, true);
    sysInfo = true;
}

// Fills the grid kind by kind, while several kinds also write to the one SystemTypeImage, so the
// last writer wins. For one star and one magnetar, the star's tint is set first, then replaced by
// white and the magnetar icon.
void InfoPanel::FillSummary(const ObjectInfo& record) {
    const std::array<int, KindCount> counts = CountKinds(record.SYSTEMSUMMARY);
    const auto& rows = SummaryKindRows();
    ui::Image* image = SystemTypeImage.get();
    int shown = 0;
    for (std::size_t kind = 0; kind < rows.size(); ++kind) {
        const int count = counts[kind];
        engine::GameObject* item = (this->*rows[kind].item).get();
        // An absent kind is hidden and skipped, so it neither counts towards the column layout nor
        // touches the shared picture.
        if (count < 1) {
            SetShown(item, false);
            continue;
        }
        SetShown(item, true);
        ++shown;
        switch (kind) {
            case Stars: {
                // The star's own colour is used when there is exactly one star and the first
                // component has a class other than "UKN". The tests run left to right, so a
                // missing or empty component list is not indexed. Otherwise white removes a tint
                // left by the system shown before.
                const bool oneKnown = count == 1 && record.COMPONENT &&
                                      !record.COMPONENT->empty() && (*record.COMPONENT)[0] &&
                                      (*record.COMPONENT)[0]->BASE1 != "UKN";
                SetColor(image, oneKnown ? CommonGlobals::GetColor((*record.COMPONENT)[0]->BASE1)
                                         : engine::Color::white());
                break;
            }
            case NeutronStars:
                // The neutron star icon is for a single neutron star with no star or black hole
                // beside it. With a companion star the system type's picture stays and just the
                // tint is reset.
                if (count == 1 && counts[Stars] == 0 && counts[BlackHoles] == 0) {
                    SetSprite(image, CommonPinIcon(kNeutronStarIcon));
                }
                SetColor(image, engine::Color::white());
                break;
            case Magnetars:
                SetColor(image, engine::Color::white());
                SetSprite(image, CommonPinIcon(kMagnetarIcon));
                break;
            case BlackHoles:
            case BrownDwarfs:
            case Xray:
                SetColor(image, engine::Color::white());
                break;
            case Moons:
                // The child count is checked first because the text is looked up on the item's
                // first child.
                if (item != nullptr && item->transform()->childCount() > 0) {
                    if (auto* text = item->transform()
                                         ->GetChild(0)
                                         ->gameObject()
                                         ->GetComponent<ui::Text>()) {
                        // 100 moons are still aligned left; 101 are centred.
                        text->alignment = count > kCentredMoons ? ui::TextAnchor::UpperCenter
                                                                : ui::TextAnchor::UpperLeft;
                    }
                }
                break;
            default:
                break;
        }
        if (ui::Text* label = (this->*rows[kind].label).get()) {
            label->text = std::to_string(count) + rows[kind].suffix;
        }
        // Stars come before black holes in the loop, so the black hole count is read from the
        // finished array. Seven stars and one black hole switch to the cluster picture and
        // caption; six stars do not.
        if (kind == Stars && counts[BlackHoles] >= 1 && count >= kClusterStars) {
            SetSprite(image, BHCluster);
            SetLabel(&InfoPanel::SystemTypeValue, CSAt(CS::StarCluster));
        }
    }
    // Counts kinds, not objects: 40 moons and one planet are two kinds and stay in one column,
    // while a fourth kind brings the second column.
    const bool twoColumns = shown > kOneColumnKinds;
    if (SummaryGrid) {
        SummaryGrid->constraint = ui::GridLayoutGroup::Constraint::FixedColumnCount;
        SummaryGrid->constraintCount = twoColumns ? 2 : 1;
    }
    for (const auto& row : SummaryGrids) {
        if (row) {
            row->padding.left = twoColumns ? kTwoColumnPadding : kOneColumnPadding;
        }
    }
}

void InfoPanel::FillDistanceAndType() {
    const ObjectInfo& record = *Record();
    // A region is described even when its distance is zero; for other types a zero distance hides
    // the section and ends the method before a flag is set.
    if (record.DISTANCE_PC == 0.0f && record.TYPE != "Region") {
        SetShown(SystemTypeDistanceSection, false);
        return;
    }
    if (auto distance = Distance(record.DISTANCE_PC, panels::AllDecimals(record.DISTANCE_PC))) {
        SetLabel(&InfoPanel::DistanceValue, *distance);
    }
    SetShown(SystemTypeDistanceSection, true);
    // The two variants exclude each other: a record with SYSTEMTYPE shows the system row, one
    // without it the object row.
    SetShown(panels::Row(SystemTypeDistanceSection.get(), ObjectVariantRow), !record.SYSTEMTYPE);
    SetShown(panels::Row(SystemTypeDistanceSection.get(), SystemVariantRow),
             record.SYSTEMTYPE.has_value());
    if (record.SYSTEMTYPE) {
        SetShown(SystemSummarySection, true);
        return;
    }
    SetShown(SystemInfoSection, true);
    SetShown(ObjectTypeDistanceSection, true);
    SetShown(SystemSummarySection, false);
    // From here on the record is an object without SYSTEMTYPE, for which FillSystemOrObject
    // cleared sysInfo; it is set again because the system info section is now in use.
    objectDistance = true;
    sysInfo = true;
    // Copies the finished text so that both labels read the same, which is why DistanceValue has
    // to be filled first.
    if (ObjectDistanceValue && DistanceValue) {
        ObjectDistanceValue->text = DistanceValue->text;
    }
    SetLabel(&InfoPanel::ObjectTypeValue,
             CommonGlobals::GetStringTranslation(record.TYPE).value_or(""));
    SetTypeIcon(ObjectTypeIcon.get(), record.TYPE);
}

// The constellation has two homes: its own section for a system, and a row of the object info
// section for another record. A null or an empty name hides both.
void InfoPanel::FillConstellation() {
    const ObjectInfo& record = *Record();
    engine::GameObject* row = panels::Row(ObjectInfoSection.get(), ConstellationRow);
    if (!record.CONSTELLATION || record.CONSTELLATION->empty()) {
        SetShown(ConstellationSection, false);
        SetShown(row, false);
        return;
    }
    // The picture is looked up by the record's own name, not the translated one, so it does not
    // depend on the language shown.
    const engine::SpritePtr picture = CommonGlobals::Instance()->GetTex(*record.CONSTELLATION);
    const std::string name = CommonGlobals::GetNomenclatorTranslation(CommonGlobals::constellations,
                                                                      record.CONSTELLATION)
                                 .value_or("");
    if (record.SYSTEMTYPE) {
        SetShown(row, false);
        SetSprite(ConstellationImage.get(), picture);
        SetLabel(&InfoPanel::ConstellationValue, name);
        SetShown(ConstellationSection, true);
        return;
    }
    objectInfo = true;
    SetShown(ObjectInfoSection, true);
    SetSprite(ObjectConstellationImage.get(), picture);
    SetLabel(&InfoPanel::ObjectConstellationValue, name);
    SetShown(row, true);
}

void InfoPanel::FillGalaxyClass() {
    const ObjectInfo& record = *Record();
    engine::GameObject* row = panels::Row(ObjectInfoSection.get(), GalaxyTypeRow);
    if (!record.GALAXY_CLASS || record.GALAXY_CLASS->empty()) {
        SetShown(row, false);
        return;
    }
    const std::string& galaxyClass = *record.GALAXY_CLASS;
    // For the Milky Way the section and the flag are not switched on here, though the row and its
    // labels are still filled.
    if (record.NAME != "Milky Way Galaxy") {
        SetShown(ObjectTypeDistanceSection, true);
        objectInfo = true;
    }
    SetShown(row, true);
    SetLabel(&InfoPanel::GalaxyTypeValue, galaxyClass);
    SetLabel(&InfoPanel::GalaxySubTypeValue,
             CommonGlobals::GetNomenclatorTranslation(CommonGlobals::GalaxyTypes, galaxyClass)
                 .value_or(""));
    OrvennaGlobals* galaxy = GalaxyGlobals();
    if (galaxy == nullptr || !GalaxyTypeIcon) {
        return;
    }
    // The loop does not stop at a match, so the last matching sprite is the one kept; without a
    // match the icon stays as it was.
    for (const engine::SpritePtr& sprite : galaxy->GalaxyTypes) {
        if (sprite && panels::GalaxyIconMatches(galaxyClass, sprite->name)) {
            GalaxyTypeIcon->sprite = sprite;
        }
    }
}

void InfoPanel::FillObjectRows() {
    const ObjectInfo& record = *Record();
    // Showing a row also turns on the section and sets objectInfo. Hiding one leaves both alone,
    // so a later missing field cannot undo what an earlier row switched on.
    const auto row = [this](int k, bool shown) {
        if (shown) {
            objectInfo = true;
            SetShown(ObjectInfoSection, true);
        }
        SetShown(panels::Row(ObjectInfoSection.get(), k), shown);
    };
    row(RadiusRow, record.RADIUS_PC != 0.0f);
    if (record.RADIUS_PC != 0.0f) {
        if (auto radius = Distance(record.RADIUS_PC, text::Format(record.RADIUS_PC))) {
            SetLabel(&InfoPanel::RadiusValue, *radius);
        }
    }
    row(DiameterRow, record.DIAMETER != 0);
    if (record.DIAMETER != 0) {
        if (auto diameter = Distance(record.DIAMETER, std::to_string(record.DIAMETER))) {
            SetLabel(&InfoPanel::DiameterValue, *diameter);
        }
    }
    // Mass and star count are stored as text and shown as they stand with a unit appended, so null
    // and empty both mean that there is no value.
    const bool mass = record.MASS_SOL && !record.MASS_SOL->empty();
    row(MassRow, mass);
    if (mass) {
        SetLabel(&InfoPanel::MassValue, *record.MASS_SOL + " " + CSAt(CS::SolarMasses));
    }
    const bool stars = record.NOSTARS_BIL && !record.NOSTARS_BIL->empty();
    row(NoStarsRow, stars);
    if (stars) {
        OrvennaGlobals* galaxy = GalaxyGlobals();
        // Without the galaxy singleton, or with too short a string table, the number is shown with
        // no unit word.
        const std::string unit = galaxy && kBillionStars < galaxy->GalaxyStrings.size()
                                     ? galaxy->GalaxyStrings[kBillionStars]
                                     : std::string();
        SetLabel(&InfoPanel::NoStarsValue, *record.NOSTARS_BIL + " " + unit);
    }
}

void InfoPanel::FillPhotometry() {
    const ObjectInfo& record = *Record();
    // Both blocks are reached from a label inside them. The numbers 2 and 3 depend on how deeply
    // the labels are nested, so they must change if a label is moved in the hierarchy.
    engine::GameObject* redshiftBlock = panels::Ancestor(RedshiftValue.get(), 2);
    engine::GameObject* magnitudeBlock = panels::Ancestor(AppMagValue.get(), 3);
    // The blocks are hidden when all three values are zero; one non-zero value is enough to show
    // both. PhotometrySubSection does the opposite and appears when there is nothing to show.
    if (record.APPARENT_MAG == 0.0f && record.ABSOLUTE_MAG == 0.0f && record.REDSHIFT == 0.0f) {
        SetShown(redshiftBlock, false);
        SetShown(magnitudeBlock, false);
        SetShown(PhotometrySubSection, true);
        return;
    }
    for (const TextRef* name : {&ObjectName1Value, &ObjectName2Value}) {
        if (*name) {
            (*name)->text = record.NAME.value_or("");
        }
    }
    SetShown(PhotometrySection, true);
    photometryInfo = true;
    SetShown(redshiftBlock, true);
    SetShown(magnitudeBlock, true);
    SetShown(PhotometrySubSection, false);
    const std::pair<TextRef InfoPanel::*, float> values[] = {
        {&InfoPanel::AppMagValue, record.APPARENT_MAG},
        {&InfoPanel::AbsMagValue, record.ABSOLUTE_MAG},
        {&InfoPanel::RedshiftValue, record.REDSHIFT}};
    for (const auto& [label, value] : values) {
        if (value != 0.0f) {
            SetLabel(label, text::Format(value));
        }
    }
}

void InfoPanel::FillAstrometry() {
    const ObjectInfo& record = *Record();
    if (record.RAJ2000_h == 0) {
        SetShown(AstrometrySection, false);
        return;
    }
    SetShown(AstrometrySection, true);
    astrometryInfo = true;
    SetLabel(&InfoPanel::AstrometryDataLabel,
             panels::AstrometryText(record, CSAt(CS::RightAscension), CSAt(CS::Declination),
                                    CSAt(CS::Parallax)));
    if (AstrometryStarText) {
        AstrometryStarText->text = record.NAME.value_or("");
    }
    // White comes first so that the type's sprite appears in its own colours, without a tint left
    // on the image.
    SetColor(AstrometryStarImage.get(), engine::Color::white());
    SetTypeIcon(AstrometryStarImage.get(), record.TYPE);
}

void InfoPanel::FillCatalogs() {
    FillCatalogList(Record()->CATALOGS);
}

void InfoPanel::FillCatalogList(const NullableList<CatalogInfo>& catalogs) {
    engine::GameObject* block = panels::CatalogBlock(CatalogContent.get());
    if (!catalogs || catalogs->empty()) {
        SetShown(block, false);
        return;
    }
    catalogInfo = true;
    SetShown(block, true);
    // Rows of the previous list are removed before new ones are cloned, or the two lists would
    // pile up. An empty list returns earlier and merely hides the block, so its old rows remain
    // until the next list with entries.
    CommonGlobals::DestroyObjectsInList(Catalogs);
    if (!CatalogItemTemplate || !CatalogContent) {
        return;
    }
    for (const CatalogInfo& entry : *catalogs) {
        engine::GameObject* item =
            engine::GameObject::Instantiate(CatalogItemTemplate.get(), CatalogContent->transform());
        // Activated explicitly, so the row appears even if the template itself is kept inactive.
        item->SetActive(true);
        const auto child = [item](int k) -> engine::GameObject* {
            engine::Transform* at = item->transform()->GetChild(k);
            return at ? at->gameObject() : nullptr;
        };
        // The template's child order is fixed: plain name, plain designation, rich name, rich
        // designation. Reordering the children would put texts in the wrong place or find no
        // component at all.
        auto* name = child(0) ? child(0)->GetComponent<ui::Text>() : nullptr;
        auto* designation = child(1) ? child(1)->GetComponent<ui::Text>() : nullptr;
        auto* richName = child(2) ? child(2)->GetComponent<ui::RichText>() : nullptr;
        auto* richDesignation = child(3) ? child(3)->GetComponent<ui::RichText>() : nullptr;
        if (name != nullptr) {
            name->text = panels::CatalogName(entry.CAT, CSAt(CS::ProperName));
        }
        if (designation != nullptr) {
            designation->text = entry.DESIGNATION.value_or("");
        }
        // Each plain text is paired with its rich twin. Both receive the same string below, so the
        // row reads the same whichever of them is used.
        CommonGlobals::IsRegularTextLanguage(child(0), child(2));
        CommonGlobals::IsRegularTextLanguage(child(1), child(3));
        if (richName != nullptr && name != nullptr) {
            richName->SetText(name->text);
        }
        if (richDesignation != nullptr && designation != nullptr) {
            richDesignation->SetText(designation->text);
        }
        // Catalogs keeps the new rows so that the next call can destroy them.
        Catalogs.emplace_back(item);
    }
    // The list has its final size in this frame.
    if (auto* rect = CatalogContent->GetComponent<ui::RectTransform>()) {
        ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    }
}

void InfoPanel::FillStellarOrbit() {
    const ObjectInfo& record = *Record();
    SetShown(MassesLabel, false);
    // Both 100 and 0 days count as no period given.
    const bool period = record.PERIOD_DAYS != 100.0f && record.PERIOD_DAYS != 0.0f;
    // The size is tested before the two members are looked at, so a shorter list is not indexed.
    // Passing this check is also what lets the code below and FillStarIcons dereference both
    // members.
    const bool pairComponents = record.COMPONENT && record.COMPONENT->size() >= 2 &&
                                (*record.COMPONENT)[0] && (*record.COMPONENT)[1];
    // A pair orbit needs both members to name and weigh.
    if ((record.SMAXIS_AU == 0.0f && !period && record.ECCENTRICITY == 0.0f) || !pairComponents) {
        SetShown(StellarOrbitalInfoSection, false);
        stellarOrbitInfo = false;
        return;
    }
    const std::vector<ComponentPtr>& members = *record.COMPONENT;
    SetShown(StellarOrbitalInfoSection, true);
    stellarOrbitInfo = true;
    if (StarOrbitStar1Text) {
        StarOrbitStar1Text->text = members[0]->NAME.value_or("");
    }
    if (StarOrbitStar2Text) {
        StarOrbitStar2Text->text = members[1]->NAME.value_or("");
    }
    ShowLabel(&InfoPanel::StarOrbitPeriodText, period);
    if (period) {
        SetLabel(&InfoPanel::StarOrbitPeriodText,
                 panels::PeriodText(record.PERIOD_DAYS, CSAt(CS::Period), CSAt(CS::Days),
                                    CSAt(CS::Years)));
    }
    // With no axis or no known mass both scales stay at 1, and the two ellipses are drawn the same
    // size.
    float s1 = 1.0f;
    float s2 = 1.0f;
    SetShown(StarOrbitSMAxisText, record.SMAXIS_AU != 0.0f);
    if (record.SMAXIS_AU != 0.0f) {
        if (StarOrbitSMAxisText) {
            StarOrbitSMAxisText->text = text::Format(record.SMAXIS_AU) + " AU";
        }
        const auto [m1, m2] = CommonGlobals::GetMasses(members);
        // A first mass of 1.0 means unknown. The label stays hidden and no ratio is computed,
        // since the split of the axis would have no basis.
        if (m1 != 1.0f) {
            SetShown(MassesLabel, true);
            if (MassesLabel) {
                // The second mass may only stand in for the first: GetMasses gives an unknown
                // mass its partner's.
                const SystemComponent& second = *members[1];
                const bool secondKnown =
                    second.MASS_SOL != 1.0f || (second.TYPE == "Mass Center" && second.CHILDREN);
                MassesLabel->text = panels::MassesText(m1, m2, secondKnown, CSAt(CS::Mass),
                                                       CSAt(CS::SolarMasses), CSAt(CS::Unknown));
            }
            const double a = record.SMAXIS_AU;
            // Around the common centre of mass each member's share of the axis is proportional to
            // the other's mass. With an axis of 10 and masses 3 and 1, the first gets 2.5 and the
            // second 7.5, so the scales are 0.33 and 1 and the heavier member has the smaller
            // ellipse.
            const double a1 = a * m2 / (static_cast<double>(m1) + m2);
            std::tie(s1, s2) = EllipseScales(a1, a - a1);
        }
    }
    const float e = record.ECCENTRICITY;
    const engine::Color c = engine::Color::HSVToRGB((1.0f - e) * kHueOfCircle, 1, 1);
    auto* ellipse1 = ObjectEccentricity1.get();
    auto* ellipse2 = ObjectEccentricity2.get();
    // Sizes, moves and colours one ellipse. A missing rect is skipped, and one without an
    // EllipseOutline is still sized and placed.
    const auto place = [&c](ui::RectTransform* rect, engine::Vector2 size, engine::Vector2 position,
                            bool outline) {
        if (rect == nullptr) {
            return;
        }
        rect->sizeDelta = size;
        rect->anchoredPosition = position;
        if (auto* shape = rect->gameObject()->GetComponent<ui::EllipseOutline>()) {
            shape->outlineColor = c;
            shape->outline = outline;
        }
    };
    if (StarOrbitEccentricityText) {
        StarOrbitEccentricityText->color = c;
        StarOrbitEccentricityText->text =
            CSAt(CS::Eccentricity) + "\n" + (e != 0.0f ? panels::AllDecimals(e) : "0");
    }
    SetColor(StarEccentricityLine1.get(), c);
    if (StarEccentricityLine1 && StarEccentricityLine1->transform()->childCount() > 0) {
        SetColor(ImageOf(StarEccentricityLine1->transform()->GetChild(0)->gameObject()), c);
    }
    auto* line = StarEccentricityLine1
                     ? StarEccentricityLine1->gameObject()->GetComponent<ui::RectTransform>()
                     : nullptr;
    if (e != 0.0f) {
        // With eccentricity 0.5 and scale 1 the stretch is 100, so the first ellipse is 350 by 250
        // and sits at x = 100. The second is shifted the other way, so the two lean to opposite
        // sides of the centre.
        const float stretch = kEllipseStretch * e;
        place(ellipse1, {s1 * (stretch + kEllipseBase), s1 * kEllipseBase}, {s1 * stretch, 0},
              true);
        place(ellipse2, {s2 * (stretch + kEllipseBase), s2 * kEllipseBase}, {-s2 * stretch, 0},
              true);
        // Reads the position and size that the two place calls have just written, so it must stay
        // after them.
        if (line != nullptr && ellipse1 != nullptr && ellipse2 != nullptr) {
            line->SetOffsetMax({ellipse1->anchoredPosition.x - ellipse2->sizeDelta.x / 2, 3});
        }
        if (engine::Transform* label =
                panels::Descendant(ellipse1 ? ellipse1->transform() : nullptr, {1, 3})) {
            // When the ellipse is narrower than 40 its label takes another position. Scale 0.1 and
            // eccentricity 0.1 give a width of 0.1 × 270 = 27, which counts as narrow.
            label->localPosition = ellipse1->sizeDelta.x < kNarrowEllipse
                                       ? engine::Vector3(-180, -25, 0)
                                       : engine::Vector3(-200, 9, 0);
        }
    } else {
        // With zero eccentricity the scales are not used: both shapes become centred circles of
        // 250, and the second one's outline is turned off so that one circle is drawn.
        place(ellipse1, {kEllipseBase, kEllipseBase}, {0, 0}, true);
        place(ellipse2, {kEllipseBase, kEllipseBase}, {0, 0}, false);
        if (line != nullptr) {
            line->SetOffsetMax({-kEllipseBase / 2, 3});
        }
    }
    FillStarIcons(record);
}

// Requires at least two non-null members, as both are dereferenced unchecked; FillStellarOrbit
// returns before calling this when they are missing.
void InfoPanel::FillStarIcons(const ObjectInfo& record) {
    const std::vector<ComponentPtr>& members = *record.COMPONENT;
    const auto& systemImages = CommonGlobals::Instance()->SystemTypeImages;
    const ObjectRef* icons[] = {&Star1Icon, &Star2Icon};
    for (std::size_t k = 0; k < 2; ++k) {
        engine::GameObject* icon = icons[k]->get();
        const SystemComponent& member = *members[k];
        // A mass centre stands for a group rather than one body, so it gets no icon.
        if (member.TYPE == "Mass Center") {
            SetShown(icon, false);
            continue;
        }
        SetShown(icon, true);
        ui::Image* image = ImageOf(icon);
        // The lowered copy serves the word searches for pulsars and neutron stars, which match
        // anywhere in the type: "X-ray Pulsar" qualifies. The other types are compared exactly,
        // with their original capitals.
        const std::string type = Lower(member.TYPE.value_or(""));
        if (member.TYPE == "Stellar black hole") {
            SetSprite(image, DefaultBHSprite);
            SetColor(image, engine::Color::white());
        } else if (Contains(type, "pulsar") || Contains(type, "neutron")) {
            SetSprite(image, CommonPinIcon(kNeutronStarIcon));
            SetColor(image, engine::Color(0, 0, 1, 1));
        } else {
            // The first system picture serves as the general star icon, and its tint tells the
            // classes apart. An empty picture list gives a null sprite instead of an invalid
            // access.
            SetSprite(image, systemImages.empty() ? nullptr : systemImages[0]);
            const bool whiteDwarf = k == 1 && member.TYPE == "White Dwarf";
            SetColor(image,
                     whiteDwarf ? engine::Color::white() : CommonGlobals::GetColor(member.BASE1));
        }
    }
}

}  // namespace Orvenna
