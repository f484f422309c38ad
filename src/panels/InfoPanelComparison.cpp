// The comparison page: the walk to the selected body, the choice of its reference, the body
// images and both bodies' kinds.

#include "panels/InfoPanelComparison.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "core/CommonGlobals.h"
#include "model/HalcyraGlobals.h"
#include "panels/PanelShared.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/maths/ColorUtility.h"
#include "platform/text/Case.h"

namespace Orvenna {

namespace {

using Choice = InfoPanelComparison::ReferenceChoice;
using Body = InfoPanelComparison::BodyImage;

// Fills the comparison page with the selected body next to a reference of a related kind.
// CreateComparison walks the component tree of the current system and hands each match for
// CommonGlobals::CurrentName to Compare. Compare takes images and reference from ChooseReference,
// looks the body up with FindReference, stores both bodies in savedSC and savedSCcomp and then
// calls FillPage. The choice rules are free functions that turn names and types into sprite names,
// colours and an entry index. GetComponentType works on one body at a time and writes its kind,
// subkind and icon.
constexpr float kPlanetSize = -100;
constexpr float kGiantSize = -70;
constexpr float kDiskSize = -50;
// Positions, not keys: the first two are read through CommonStringAt, the other two index
// PlanetTypesIcons, so reordering either list changes what the page shows.
constexpr std::size_t kUnknownName = 5;
constexpr std::size_t kNaturalSatellite = 11;
constexpr std::size_t kNaturalIcon = 16;
constexpr std::size_t kGiantIcon = 12;

const engine::Color kYellow(1, 0.92156863f, 0.015686275f, 1);
const engine::Color kRed(1, 0, 0, 1);

// Reference entries of the comparison data, by position.
enum Reference : int {
    // FindReference uses these values directly as indices into HalcyraGlobals::ComparisonItems, so
    // they must follow the order of that data. Planets, moons, disks and ordinary stars share
    // entry 0 and differ only in the component name searched inside it.
    kSolarSystemEntry = 0,
    kCygnusX1Entry = 1,
    kCygnusX3Entry = 2,
    kXteJ1810Entry = 3,
    kSgr1806Entry = 4,
    kLichEntry = 5,
    kBlackWidowEntry = 6,
    kProximaEntry = 7,
    kTon618Entry = 8,
    kSagittariusAEntry = 9,
};

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// A missing text becomes an empty one, so callers can search the result without a null test.
std::string Lower(const NullableString& text) {
    return text::ToLowerAscii(text.value_or(""));
}

bool StartsWith(const NullableString& text, std::string_view prefix) {
    return text && text->starts_with(prefix);
}

bool IsDiskKind(const SystemComponent& body) {
    const std::string lower = Lower(body.TYPE);
    return Contains(lower, "disk") || Contains(lower, "asteroid");
}

// The listed kinds must match whole, while the two fragments may stand anywhere. Case counts in
// both tests: "Radio galaxy" matches through "gala".
bool IsMassiveBlackHoleKind(const NullableString& type) {
    static constexpr std::array<std::string_view, 5> kinds = {
        "Supermassive black hole", "Quasar", "Intermediate mass black hole", "BL Lac", "Blazar"};
    const std::string text = type.value_or("");
    return std::find(kinds.begin(), kinds.end(), text) != kinds.end() || Contains(text, "gala") ||
           Contains(text, "LINER");
}

bool IsBlackHoleKind(const NullableString& type) {
    return Is(type, "Stellar black hole") || IsMassiveBlackHoleKind(type);
}

// A catalogue designation such as "J1407-1234 b" rather than a proper name.
bool CatalogueStyleName(const std::string& name) {
    const bool prefix = name.starts_with('J') || name.starts_with('B');
    const bool sign = Contains(name, "+") || Contains(name, "-");
    const auto digits = std::count_if(name.begin(), name.end(),
                                      [](unsigned char c) { return std::isdigit(c) != 0; });
    // "J1407-1234 b" passes with its J, its minus sign and eight digits. "BD+20 594 b" also has a
    // sign and more than three digits, and only the "BD" test keeps it out.
    return prefix && sign && !name.starts_with("BD") && digits > 3;
}

// The first rule that fits wins, so the order matters: a "Hot Jupiter" that is the only planet of
// its system gives "hotjovian", because its subtype is tested before the system type.
std::string GiantImage(const SystemComponent& body, const ObjectInfo& system) {
    if (body.TAIL) {
        return "joviantail";
    }
    if (Is(body.PLANETSUBTYPE, "Super-puff")) {
        return "puffy";
    }
    static constexpr std::array<std::string_view, 4> hot = {"Hot Jupiter", "Ultra hot Jupiter",
                                                            "Hot Neptune", "Ultra hot Neptune"};
    if (body.PLANETSUBTYPE && std::find(hot.begin(), hot.end(), *body.PLANETSUBTYPE) != hot.end()) {
        return "hotjovian";
    }
    if (Is(body.ZONECLASS, "Cold") || Is(system.SYSTEMTYPE, "Single Planet")) {
        return "coldjovian";
    }
    return "icon_jovian";
}

// A catalogue-style name or a single-planet system outranks the subtype, so a "Lava world" alone
// in its system gives "pplanet" and not "lavaworld". A subtype outside the table ends as
// "hotbarren".
std::string RockyImage(const SystemComponent& body, const ObjectInfo& system) {
    if (CatalogueStyleName(body.NAME.value_or("")) || Is(system.SYSTEMTYPE, "Single Planet")) {
        return "pplanet";
    }
    struct Subtype {
        std::string_view subtype;
        const char* image;
    };
    static constexpr std::array<Subtype, 6> images = {{{"Frozen world", "frozenworld"},
                                                       {"Venusian", "venus"},
                                                       {"Lava world", "lavaworld"},
                                                       {"Earthlike", "earthlike"},
                                                       {"Water world", "waterworld"},
                                                       {"Chthonian planet", "chthonian"}}};
    for (const Subtype& entry : images) {
        if (Is(body.PLANETSUBTYPE, entry.subtype)) {
            return entry.image;
        }
    }
    return "hotbarren";
}

// Starts from the plain star image in the colour of BASE1, and the first matching rule then
// changes the sprite. White dwarfs come first, so a BASE1 beginning with "D" keeps "Billboard1"
// even if the type also names one of the enveloped stages.
Body StarImage(const SystemComponent& body) {
    Body image{"Billboard4", 0, false, CommonGlobals::GetColor(body.BASE1)};
    static constexpr std::array<std::string_view, 5> enveloped = {"T Tau", "Pre-main", "Young",
                                                                  "Herbig", "Post-AGB"};
    const std::string type = body.TYPE.value_or("");
    if (Is(body.TYPE, "White Dwarf") || StartsWith(body.BASE1, "D")) {
        image.name = "Billboard1";
        engine::ColorUtility::TryParseHtmlString("#4A79FF", image.color);
    } else if (std::any_of(enveloped.begin(), enveloped.end(),
                           [&](std::string_view part) { return Contains(type, part); })) {
        image.name = "EnvelopedStar";
    } else if (Is(body.BASE1, "UKN")) {
        image.name = "UnknownStar";
    } else if (Is(body.BASE1, "L") || Is(body.BASE1, "Y") || Is(body.BASE1, "T")) {
        // This branch runs only for the exact classes L, T and Y, so "T" gives the sprite name
        // "Tdwarf". White then replaces the class colour set at the top.
        image.name = *body.BASE1 + "dwarf";
        image.color = engine::Color::white();
    }
    return image;
}

// Inside the Solar System the planet's own name serves as its sprite name, so "Mars" asks for a
// sprite "Mars". Earth and Jupiter are handled first because each is the other's reference.
// Elsewhere PLANETTYPE decides, and a type that is neither giant nor terrestrial gets "unknown"
// next to Earth.
Choice PlanetChoice(const SystemComponent& body, const ObjectInfo& system) {
    const std::string name = body.NAME.value_or("");
    const Body earth{"icon_earth", kPlanetSize};
    const Body jupiter{"icon_jupiter", kPlanetSize};
    if (Is(system.NAME, InfoPanelComparison::SolarSystem)) {
        if (name == "Earth") {
            return {earth, jupiter, kSolarSystemEntry, "Jupiter"};
        }
        if (name == "Jupiter") {
            return {jupiter, earth, kSolarSystemEntry, "Earth"};
        }
        return {{name, kPlanetSize}, earth, kSolarSystemEntry, "Earth"};
    }
    if (Is(body.PLANETTYPE, "Giant planet")) {
        return {{GiantImage(body, system), kGiantSize}, jupiter, kSolarSystemEntry, "Jupiter"};
    }
    if (Is(body.PLANETTYPE, "Terrestrial")) {
        return {{RockyImage(body, system), kPlanetSize}, earth, kSolarSystemEntry, "Earth"};
    }
    return {{"unknown", kPlanetSize}, earth, kSolarSystemEntry, "Earth"};
}

Choice MoonChoice(const SystemComponent& body, const ObjectInfo& system) {
    const std::string name = body.NAME.value_or("");
    // The Moon is the reference for the other natural satellites, so it is set against Earth here
    // and not against itself.
    if (name == "Moon") {
        return {{name, kPlanetSize, true}, {"icon_earth", kPlanetSize}, kSolarSystemEntry, "Earth"};
    }
    const bool solar = Is(system.NAME, InfoPanelComparison::SolarSystem);
    // Satellites outside the Solar System share one barren image. The moon flag travels with the
    // image to GetObjectSprite, which receives it along with the name.
    return {{solar ? name : "icon_barren", kPlanetSize, true},
            {"icon_moon", kPlanetSize, true},
            kSolarSystemEntry,
            "Moon"};
}

// The same image for both bodies: compact objects of one kind.
Choice Pair(const char* image, float size, int index, const char* component) {
    return {{image, size}, {image, size}, index, component};
}

}  // namespace

// Tests run from specific to general, and whatever matches none of them is treated as a star and
// compared with the Sun. Where the usual reference may itself be the selected body, a second one
// steps in: Cygnus X-1 is compared with Cygnus X-3, every other stellar black hole with Cygnus
// X-1.
InfoPanelComparison::ReferenceChoice InfoPanelComparison::ChooseReference(
    const SystemComponent& body, const ObjectInfo& system) {
    const std::string lower = Lower(body.TYPE);
    const std::string name = body.NAME.value_or("");
    // A substring test on the lowered type, so "Dwarf planet" takes this branch as well as
    // "Planet".
    if (Contains(lower, "planet")) {
        return PlanetChoice(body, system);
    }
    if (Is(body.TYPE, "Natural")) {
        return MoonChoice(body, system);
    }
    if (IsDiskKind(body)) {
        return name == "Asteroid belt"
                   ? Pair("icon_debris", kDiskSize, kSolarSystemEntry, "Kuiper belt")
                   : Pair("icon_debris", kDiskSize, kSolarSystemEntry, "Asteroid belt");
    }
    // Must come before the final return, which would compare the Sun with itself.
    if (name == "Sun") {
        return {{"Billboard4", 0, false, kYellow},
                {"Billboard4", 0, false, kRed},
                kProximaEntry,
                "Proxima Centauri"};
    }
    if (Is(body.TYPE, "Stellar black hole")) {
        return name == "Cygnus X-1" ? Pair("BlackHole", 0, kCygnusX3Entry, "Cygnus X-3")
                                    : Pair("BlackHole", 0, kCygnusX1Entry, "Cygnus X-1");
    }
    if (IsMassiveBlackHoleKind(body.TYPE)) {
        return name == "Sagittarius A*"
                   ? Pair("BlackHole", 0, kTon618Entry, "TON 618")
                   : Pair("BlackHole", 0, kSagittariusAEntry, "Sagittarius A*");
    }
    if (Is(body.TYPE, "Magnetar") || Is(body.TYPE, "Soft Gamma Repeater")) {
        return name == "SGR 1806-20" ? Pair("Magnetar", 0, kXteJ1810Entry, "XTE J1810-197")
                                     : Pair("Magnetar", 0, kSgr1806Entry, "SGR 1806-20");
    }
    if (Contains(lower, "pulsar") || Contains(lower, "neutron")) {
        // Lich is the proper name of PSR B1257+12, so that pulsar is given Black Widow as its
        // counterpart.
        return name == "PSR B1257+12" ? Pair("Pulsar", 0, kBlackWidowEntry, "Black Widow")
                                      : Pair("Pulsar", 0, kLichEntry, "Lich");
    }
    return {StarImage(body), {"Billboard4", 0, false, kYellow}, kSolarSystemEntry, "Sun"};
}

ComponentPtr InfoPanelComparison::FindReference(const ReferenceChoice& choice) {
    const std::vector<ObjectInfo>& items = HalcyraGlobals::ComparisonItems;
    // The sign is tested before the cast below, which would turn a negative index into a huge one.
    // An empty list fails the second test, so its result is null too.
    if (choice.index < 0 || choice.index >= static_cast<int>(items.size())) {
        return nullptr;
    }
    const ObjectInfo& entry = items[static_cast<std::size_t>(choice.index)];
    if (!entry.COMPONENT) {
        return nullptr;
    }
    return CommonGlobals::FindComponent(choice.component, *entry.COMPONENT, nullptr, false).second;
}

void InfoPanelComparison::Start() {
    CommonGlobals::LogAnalyticsEvent("InfoPanelComparison", "StartFunction", "ok");
    CreateComparison();
}

void InfoPanelComparison::CreateComparison() {
    const std::shared_ptr<ObjectInfo>& system = CommonGlobals::currentObjectInfo;
    // Compare dereferences currentObjectInfo without testing it, so this check is its precondition
    // as well as the guard for the list.
    if (system && system->COMPONENT) {
        ComparisonComponentParse(*system->COMPONENT);
    }
}

// Walks depth first, visiting a component before its children and its moons. The walk does not
// stop at a match: if two bodies carry the selected name, Compare runs for both and the later one
// stays on the page.
void InfoPanelComparison::ComparisonComponentParse(const std::vector<ComponentPtr>& list) {
    for (const ComponentPtr& component : list) {
        if (!component) {
            continue;
        }
        // A mass center only groups bodies: its children are searched, but it is not compared
        // itself, even when its own name is the selected one.
        if (Is(component->TYPE, "Mass Center")) {
            if (component->CHILDREN) {
                ComparisonComponentParse(*component->CHILDREN);
            }
            continue;
        }
        // The first test matters for unnamed bodies: two empty optional names compare equal, so
        // without it every nameless component would match when nothing is selected.
        if (CommonGlobals::CurrentName && component->NAME == CommonGlobals::CurrentName) {
            Compare(component);
        }
        if (component->CHILDREN) {
            ComparisonComponentParse(*component->CHILDREN);
        }
        if (component->MOONCHILDREN) {
            ComparisonComponentParse(*component->MOONCHILDREN);
        }
    }
}

void InfoPanelComparison::Compare(const ComponentPtr& selected) {
    const std::shared_ptr<ObjectInfo>& system = CommonGlobals::currentObjectInfo;
    for (const ImageRef& image : {Component1, Component2}) {
        if (image) {
            image->color = engine::Color::white();
        }
    }
    const ReferenceChoice choice = ChooseReference(*selected, *system);
    SetImage(Component1.get(), choice.image1);
    SetImage(Component2.get(), choice.image2);
    ComponentPtr reference = FindReference(choice);
    if (!reference) {
        // Reference data without the body: the page compares with an unknown body, every
        // value of it missing, rather than showing nothing.
        engine::Log::Line("InfoPanelComparison: the comparison data holds no \"" +
                          choice.component + "\"");
        reference = std::make_shared<SystemComponent>();
        reference->NAME = CommonGlobals::CommonStringAt(kUnknownName);
        // Mass and radius become 1 in every unit set here and the period 100 days, while the
        // remaining fields keep the defaults of SystemComponent.
        reference->MASS_SOL = reference->RADIUS_SOL = 1;
        reference->MASS_EARTH = reference->MASS_JUPITER = 1;
        reference->RADIUS_EARTH = reference->RADIUS_JUPITER = reference->RADIUS_KM = 1;
        reference->PERIOD_DAYS = 100;
    }
    savedSC = selected;
    // The fallback body belongs to no list, so this pointer is what keeps it alive after Compare
    // returns.
    savedSCcomp = reference;
    FillPage(*selected, *reference);
}

void InfoPanelComparison::SetImage(ui::Image* image, const BodyImage& rule) {
    // CheckComponent has the same test, but the colour is written here after it returns, so the
    // pointer must be checked first.
    if (image == nullptr) {
        return;
    }
    CheckComponent(image, rule.name, static_cast<int>(rule.size), rule.moon);
    image->color = rule.color;
}

// Looks the sprite up by name, sizes the image and repeats the sprite on the page's second image
// of the same body. With no CommonGlobals instance the sprite is cleared, and the clearing is
// passed on in the same way.
void InfoPanelComparison::CheckComponent(ui::Image* image, const std::string& imageName, int size,
                                         bool isMoon) {
    if (image == nullptr) {
        return;
    }
    const CommonGlobals* globals = CommonGlobals::Instance();
    image->sprite = globals != nullptr
                        ? globals->GetObjectSprite(globals->BillboardSprites, imageName, isMoon)
                        : nullptr;
    if (auto* rect = image->gameObject()->GetComponent<ui::RectTransform>()) {
        // Both axes take the same value. It is a delta and not a width, which is why planets can
        // use -100 and stars 0.
        rect->sizeDelta = {static_cast<float>(size), static_cast<float>(size)};
    }
    // The second image is picked by the scene name of the game object, so renaming "Component1" or
    // "Component2" there would end the copying. Only the sprite is copied, not the size or colour.
    const std::string& name = image->gameObject()->name;
    if (name == "Component1" && Object1ImageComp) {
        Object1ImageComp->sprite = image->sprite;
    } else if (name == "Component2" && Object2ImageComp) {
        Object2ImageComp->sprite = image->sprite;
    }
}

namespace {

template <class T>
std::string Translate(const std::vector<T>& nomenclator, const NullableString& name) {
    return CommonGlobals::GetNomenclatorTranslation(nomenclator, name).value_or("");
}

std::string WithoutBlanks(const std::string& text) {
    std::string out;
    // Read as unsigned char because std::isspace is undefined for negative values, which bytes of
    // UTF-8 text can have where char is signed.
    for (unsigned char c : text) {
        if (std::isspace(c) == 0) {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// The icon key of a planet subtype.
std::string SubtypeKey(const std::string& subtype) {
    struct Key {
        std::string_view subtype;
        const char* key;
    };
    static constexpr std::array<Key, 9> keys = {{{"Ice giant", "icygiant"},
                                                 {"Gas giant", "gasgiant"},
                                                 {"Super-puff", "superpuff"},
                                                 {"Jupiter-like", "jovian"},
                                                 {"Hot Jupiter", "jovian"},
                                                 {"Ultra hot Jupiter", "jovian"},
                                                 {"Hot Neptune", "neptunian"},
                                                 {"Ultra hot Neptune", "neptunian"},
                                                 {"Neptune-like", "neptunian"}}};
    for (const Key& entry : keys) {
        if (subtype == entry.subtype) {
            return entry.key;
        }
    }
    return text::ToLowerAscii(WithoutBlanks(subtype));
}

// The last planet icon the key names; keeps icon when none does.
engine::SpritePtr PlanetIcon(const std::string& key, engine::SpritePtr icon) {
    // There is no early exit, so of several matching sprites the one furthest down the list wins
    // and the list order matters.
    for (const engine::SpritePtr& sprite : CommonGlobals::Instance()->PlanetTypesIcons) {
        if (!sprite) {
            continue;
        }
        const std::string lower = text::ToLowerAscii(sprite->name);
        // The prefix test runs both ways, so the key "venusian" would accept a sprite called
        // "Venus", and "jovian" one called "Jovian2". The key "terrestrial" also accepts names
        // that start with "Barren", compared in their original case.
        if (lower.starts_with(key) || key.starts_with(lower) ||
            (key == "terrestrial" && sprite->name.starts_with("Barren"))) {
            icon = sprite;
        }
    }
    return icon;
}

}  // namespace

void InfoPanelComparison::SetKindText(ui::Text* label, const std::string& text) {
    if (label == nullptr) {
        return;
    }
    label->text = text;
    // An empty text must clear the rich copy too, or the copy would go on showing the previous
    // body's kind. A text with content leaves the copy untouched here.
    if (text.empty()) {
        if (ui::RichText* rich = RichOf(label)) {
            rich->SetText("");
        }
    }
}

// Works in two stages: TYPE picks a row first, then a non-empty PLANETTYPE overwrites labels and
// possibly the icon. The sprite is gathered in a local and written once at the end. Needs a
// CommonGlobals instance, since the sprite lists are read through it.
void InfoPanelComparison::GetComponentType(const SystemComponent& component, ui::Text* kindLabel,
                                           ui::Text* subkindLabel, ui::Image* kindIcon) {
    const CommonGlobals* globals = CommonGlobals::Instance();
    const NullableString& type = component.TYPE;
    const std::string lower = Lower(type);
    const bool planetType = component.PLANETTYPE && !component.PLANETTYPE->empty();
    // Starts from the sprite already shown, so a planet whose key matches no icon keeps it unless
    // a later rule supplies another.
    engine::SpritePtr icon = kindIcon != nullptr ? kindIcon->sprite : nullptr;
    // A body with a single kind name shows it in the subkind label and passes an empty kind, which
    // clears the label above.
    const auto row = [&](engine::SpritePtr sprite, const std::string& kind,
                         const std::string& subkind) {
        icon = std::move(sprite);
        SetKindText(kindLabel, kind);
        SetKindText(subkindLabel, subkind);
    };
    using CG = CommonGlobals;
    if (Is(type, "Natural")) {
        row(SpriteAt(globals->PlanetTypesIcons, kNaturalIcon), "",
            CG::CommonStringAt(kNaturalSatellite));
    } else if (IsDiskKind(component)) {
        // Two lookups in a chain: the translation found in simbadTypes is the name then searched
        // in diskTypes.
        row(globals->DefaultDiskIcon, "",
            Translate(CG::diskTypes, Translate(CG::simbadTypes, type)));
    } else if (Is(type, "Magnetar")) {
        row(SpriteAt(globals->PinIcons, 3), "", Translate(CG::simbadTypes, type));
    } else if (Is(type, "Soft Gamma Repeater")) {
        row(SpriteAt(globals->PinIcons, 3), Translate(CG::simbadTypes, "Magnetar"),
            Translate(CG::simbadTypes, type));
    } else if (Contains(lower, "pulsar")) {
        row(SpriteAt(globals->PinIcons, 4), Translate(CG::pulsarTypes, "Neutron Star"),
            Translate(CG::pulsarTypes, type));
    } else if (Contains(lower, "neutron")) {
        row(SpriteAt(globals->PinIcons, 4), "", Translate(CG::pulsarTypes, type));
    } else if (IsBlackHoleKind(type)) {
        row(SpriteAt(globals->PinIcons, 0), "", Translate(CG::simbadTypes, type));
    } else if (Is(type, "Star")) {
        row(SpriteAt(globals->SystemTypeImages, 0), "", Translate(CG::simbadTypes, type));
    } else if (!planetType) {
        row(SpriteAt(globals->SystemTypeImages, 0), Translate(CG::simbadTypes, "Star"),
            Translate(CG::simbadTypes, type));
    }
    if (planetType) {
        // Only the label lookup swaps "Terrestrial" for "Rocky". The icon key further down is
        // still built from PLANETTYPE itself.
        const std::string kind =
            Translate(CG::planetTypes,
                      Is(component.PLANETTYPE, "Terrestrial") ? "Rocky" : component.PLANETTYPE);
        SetKindText(kindLabel, kind);
        if (component.PLANETSUBTYPE && !component.PLANETSUBTYPE->empty()) {
            // Gives giants a default that PlanetIcon returns when the subtype names no sprite.
            // Other planets fall back on the icon held so far.
            if (Is(component.PLANETTYPE, "Giant planet")) {
                icon = SpriteAt(globals->PlanetTypesIcons, kGiantIcon);
            }
            icon = PlanetIcon(SubtypeKey(*component.PLANETSUBTYPE), icon);
            SetKindText(subkindLabel, Translate(CG::planetSubTypes, component.PLANETSUBTYPE));
        } else {
            // With no subtype the kind moves to the lower label and the upper one, filled just
            // above, is emptied, as in the single-name rows.
            SetKindText(subkindLabel, kind);
            SetKindText(kindLabel, "");
            // "Giant planet" becomes the key "giantplanet", and "Terrestrial" becomes
            // "terrestrial", the one key for which PlanetIcon also accepts the "Barren" sprites.
            icon = PlanetIcon(text::ToLowerAscii(WithoutBlanks(*component.PLANETTYPE)), icon);
        }
    }
    if (kindIcon != nullptr) {
        kindIcon->sprite = icon;
    }
}

}  // namespace Orvenna
