// Display formatting, component search, discovery tips and count badges.

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "core/CommonGlobals.h"
#include "core/PopupLabels.h"
#include "model/HalcyraGlobals.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateParts.h"
#include "platform/engine/Transform.h"
#include "platform/save/SaveFile.h"
#include "platform/text/CompositeFormat.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/Popup.h"
#include "platform/ui/Popups.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace {

// Marks a temperature that was not given. It is tested with exact equality, so callers must pass
// this very value.
constexpr float kNoValue = -999.0f;
constexpr double kZeroCelsius = 273.15;

// Widening to double before subtracting keeps float rounding out of the two decimals shown. 300 K
// gives 26.85.
double ToCelsius(float kelvin) {
    return static_cast<double>(kelvin) - kZeroCelsius;
}

// Goes through Celsius: 300 K is 26.85, times 9 / 5 is 48.33, plus 32 is 80.33.
double ToFahrenheit(float kelvin) {
    return ToCelsius(kelvin) * 9.0 / 5.0 + 32.0;
}

// Input is in kelvin whatever the setting; TemperatureType picks the unit shown. A setting outside
// 0 to 2 gives an empty string.
std::string Estimate(float kelvin) {
    switch (CommonGlobals::TemperatureType) {
        case 0:
            return text::Format(kelvin) + " K";
        case 1:
            return text::FormatComposite("{0:0.00}", ToCelsius(kelvin)) + " C";
        case 2:
            return text::FormatComposite("{0:0.00}", ToFahrenheit(kelvin)) + " F";
        default:
            return {};
    }
}

// Converted ends are rounded to whole degrees, unlike a single estimate: 300 to 400 K in Celsius
// reads "27-127 C".
std::string Range(float minTemp, float maxTemp) {
    switch (CommonGlobals::TemperatureType) {
        case 0:
            return text::Format(minTemp) + "-" + text::Format(maxTemp) + " K";
        case 1:
            return text::FormatComposite("{0:0}", ToCelsius(minTemp)) + "-" +
                   text::FormatComposite("{0:0}", ToCelsius(maxTemp)) + " C";
        case 2:
            return text::FormatComposite("{0:0}", ToFahrenheit(minTemp)) + "-" +
                   text::FormatComposite("{0:0}", ToFahrenheit(maxTemp)) + " F";
        default:
            return {};
    }
}

// The mass of `self` in a pair with `other`; 1 stands for a mass nobody gave.
float PairMass(const SystemComponent& self, const SystemComponent& other) {
    if (self.MASS_SOL != 1.0f) {
        return self.MASS_SOL;
    }
    // A mass center without a mass of its own weighs as much as the pair inside it. GetMasses and
    // this function call each other, so nested pairs add up level by level.
    if (self.TYPE == "Mass Center" && self.CHILDREN) {
        auto inner = CommonGlobals::GetMasses(*self.CHILDREN);
        return inner.first + inner.second;
    }
    // The partner's mass stands in for a missing one: masses of 1 and 3 come out of GetMasses as 3
    // and 3.
    if (other.MASS_SOL != 1.0f) {
        return other.MASS_SOL;
    }
    return 0.0f;
}

using FoundComponent = std::pair<ComponentPtr, ComponentPtr>;

// Lets FindComponent descend without testing for a missing child list, which counts as nothing
// found.
FoundComponent Search(const NullableString& name, const NullableList<ComponentPtr>& list,
                      const ComponentPtr& parent, bool includeMC) {
    if (!list) {
        return {};
    }
    return CommonGlobals::FindComponent(name, *list, parent, includeMC);
}

// The presence of the key is what counts, not the value stored under it.
bool Saved(const char* key) {
    return save::KeyExists(key);
}

bool Contains(const NullableString& text, char c) {
    return text && text->find(c) != std::string::npos;
}

// A null key means no tip was chosen; entry is then -1 and must not be used.
struct TipChoice {
    int entry = -1;
    const char* key = nullptr;
};

// The first matching rule whose key is not yet saved wins, so the order of the tests is the
// priority. Once a tip has been saved its rule falls through, and a component that fits several
// rules gets the next one on a later visit. Nothing is saved here; CheckTipExists does that.
TipChoice ComponentTip(const std::string& name, const SystemComponent& comp) {
    if (comp.PULSE && !Saved("foundPulse")) {
        return {13, "foundPulse"};
    }
    if (comp.TYPE == "Natural" && !comp.MAIN &&
        HalcyraGlobals::Instance()->GetCustomMoon(comp.NAME.value_or("")) == nullptr &&
        !Saved("foundCustomMoon")) {
        return {15, "foundCustomMoon"};
    }
    // This test and the Neptune one are repeated in CheckTipExists to shorten its wait, so change
    // them together.
    if (name == "Jupiter" && !Saved("billboardsSize")) {
        return {16, "billboardsSize"};
    }
    if (name == "Neptune" && !Saved("realNeptune")) {
        return {24, "realNeptune"};
    }
    if (comp.PLANETTYPE == "Earthlike" && !Saved("foundEarthlike")) {
        return {18, "foundEarthlike"};
    }
    // An Earthlike planet whose tip was already shown falls through to here, so the type is
    // excluded again. Unknown planets are left for their own rule below.
    if (comp.TYPE == "Planet" && Contains(comp.NAME, ' ') && comp.PLANETTYPE != "Earthlike" &&
        comp.PLANETTYPE != "Unknown" && !Saved("foundExoplanet")) {
        return {14, "foundExoplanet"};
    }
    if (comp.TYPE == "Stellar black hole" && !Saved("foundBlackHole")) {
        return {8, "foundBlackHole"};
    }
    if ((comp.TYPE == "Magnetar" || comp.TYPE == "Soft Gamma Repeater") &&
        !Saved("foundMagnetar")) {
        return {7, "foundMagnetar"};
    }
    if (comp.PLANETTYPE == "Unknown" && !Saved("foundUnknownPlanet")) {
        return {11, "foundUnknownPlanet"};
    }
    if (comp.TYPE == "Circumbinary disk" && !Saved("foundCircDisk")) {
        return {4, "foundCircDisk"};
    }
    if (comp.BASE1 == "UKN" && !Saved("foundUnknownStar")) {
        return {3, "foundUnknownStar"};
    }
    return {};
}

// Matches the requested name itself, so these tips need no component in the current object.
TipChoice KindTip(const std::string& name) {
    struct KindRow {
        std::string_view name;
        int entry;
        const char* key;
    };
    static constexpr std::array<KindRow, 5> kRows = {{
        {"Xray", 17, "foundXray"},
        {"ContactBinary", 18, "foundContactBinary"},
        {"SemiDetachedDisk", 19, "foundSemiDetachedDisk"},
        {"IntermediatePolar", 20, "foundIntermediatePolar"},
        {"SemiDetachedArc", 21, "foundSemiDetachedArc"},
    }};
    for (const KindRow& row : kRows) {
        if (name == row.name && !Saved(row.key)) {
            return {row.entry, row.key};
        }
    }
    return {};
}

std::string TipText(int entry) {
    const auto& tips = HalcyraGlobals::Instance()->HalcyraTipStrings;
    // A negative entry turns into a huge index and fails the bound check, which gives an empty
    // text.
    auto index = static_cast<std::size_t>(entry);
    return index < tips.size() ? tips[index] : std::string();
}

// The rich text is filled from the plain one, so without a plain text neither is touched.
void SetPair(ui::Text* plain, ui::RichText* rich, const std::string& value) {
    if (plain == nullptr) {
        return;
    }
    plain->text = value;
    CommonGlobals::SyncTexts(plain, rich);
}

// Badge order and icon names.
struct BadgeKind {
    // Counts under both keys add up to one badge: Star 2 and VariableStar 1 show as 3. An empty
    // key is an unused slot.
    std::array<std::string_view, 2> keys;
    const char* icon;
};
constexpr std::array<BadgeKind, 9> kBadgeKinds = {{
    {{"Star", "VariableStar"}, "singleStar"},
    {{"BlackHole", "SBH"}, "blackhole"},
    {{"NeutronStar", ""}, "PSR"},
    {{"Magnetar", ""}, "magnetar"},
    {{"Planet", ""}, "planet, saturn, astronomy, galaxy"},
    {{"EnvelopedStar", ""}, "envelopedStar"},
    {{"BrownDwarf", ""}, "browndwarf"},
    {{"Disk", ""}, "Debris"},
    {{"Xray", ""}, "NSorBH"},
}};

// Counts the bytes that start a UTF-8 character, so an accented letter stored in two bytes counts
// once.
std::size_t CodePoints(const std::string& text) {
    std::size_t count = 0;
    for (unsigned char c : text) {
        count += (c & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

}  // namespace

// An estimate takes precedence over the range, and a range needs both ends; otherwise the text is
// empty.
std::string CommonGlobals::GetTemperature(float estimatedTemp, float minTemp, float maxTemp) {
    if (estimatedTemp != kNoValue) {
        return Estimate(estimatedTemp);
    }
    if (minTemp == kNoValue || maxTemp == kNoValue) {
        return {};
    }
    return Range(minTemp, maxTemp);
}

// The fill moves in steps, not in proportion. Both 200 and 300 belong to the 0.45 step, and 2200
// already fills the bar.
float CommonGlobals::GetFillBarAmount(float temperature) {
    if (temperature < 200.0f) {
        return 0.3f;
    }
    if (temperature >= 200.0f && temperature <= 300.0f) {
        return 0.45f;
    }
    if (temperature > 300.0f && temperature < 2200.0f) {
        return 0.8f;
    }
    if (temperature >= 2200.0f) {
        return 1.0f;
    }
    return 0.0f;  // not a number
}

// Both limits are strict, so exactly 1e9 years is not yet counted in billions and shows as 1000
// with string 23. Small and negative values keep their plain number.
std::string CommonGlobals::GetYears(float yearValue) {
    float billions = yearValue / 1e9f;
    if (billions > 1.0f) {
        return text::Format(billions) + " " + CommonStringAt(22);
    }
    float millions = yearValue / 1e6f;
    if (millions > 1.0f) {
        return text::Format(millions) + " " + CommonStringAt(23);
    }
    return text::Format(yearValue) + " " + CommonStringAt(24);
}

std::pair<float, float> CommonGlobals::GetMasses(const std::vector<ComponentPtr>& sc) {
    // A pair needs two bodies; a malformed tree gives no masses rather than a crash.
    if (sc.size() < 2 || !sc[0] || !sc[1]) {
        return {0.0f, 0.0f};
    }
    const SystemComponent& first = *sc[0];
    const SystemComponent& second = *sc[1];
    // Two masses of 1 are returned as they are. Without this test PairMass would find no usable
    // mass in two plain bodies and give 0 for both.
    if (first.MASS_SOL == 1.0f && second.MASS_SOL == 1.0f) {
        return {1.0f, 1.0f};
    }
    return {PairMass(first, second), PairMass(second, first)};
}

// Searches depth first and returns the match with its parent, or an empty pair. A match in the
// list itself comes back with the parent passed in, which may be null. With includeMC false a mass
// center cannot match, but its children are still searched.
std::pair<ComponentPtr, ComponentPtr> CommonGlobals::FindComponent(
    const NullableString& name, const std::vector<ComponentPtr>& scList, ComponentPtr parent,
    bool includeMC) {
    FoundComponent found;
    for (const ComponentPtr& comp : scList) {
        if (!comp) {
            continue;
        }
        if (comp->NAME == name && (includeMC || comp->TYPE != "Mass Center")) {
            return {parent, comp};
        }
        // After a nested hit the loop still compares the names of later siblings but no longer
        // descends. A direct match at this level therefore beats a nested one found earlier.
        if (found.second) {
            continue;
        }
        found = Search(name, comp->CHILDREN, comp, includeMC);
        // Moons are searched only when the ordinary children hold no match.
        if (!found.second) {
            found = Search(name, comp->MOONCHILDREN, comp, includeMC);
        }
    }
    return found;
}

// Takes the name by value because the routine outlives the call that started it. After the wait it
// fills the popup, then either shows it or destroys it.
engine::Routine CommonGlobals::CheckTipExists(std::string name) {
    // These names get the short wait of half a second; others wait three seconds.
    bool soon = (name == "Jupiter" && !Saved("billboardsSize")) || name == "Xray" ||
                (name == "Neptune" && !Saved("realNeptune"));
    co_await engine::WaitForSeconds{soon ? 0.5f : 3.0f};

    ui::Popup* popup = ui::Popups::Get("TipWindowPopup");
    if (popup == nullptr) {
        co_return;
    }
    const PopupLabels labels = engine::CopyOfParts<PopupLabels>(popup->gameObject());
    SetPair(labels.title.get(), labels.titleRich.get(), CommonStringAt(162));
    SetPair(labels.buttonLabel.get(), labels.buttonLabelRich.get(), CommonStringAt(49));

    auto* body = labels.body.get();
    auto* richBody = labels.bodyRich.get();
    if (body == nullptr) {
        popup->HideAndDestroy();
        co_return;
    }
    // A popup without a tip of its own must not show an earlier tip's text.
    body->text.clear();

    // Read after the wait, so the tip is chosen from the object that is current by then.
    if (currentObjectInfo && currentObjectInfo->COMPONENT) {
        ComponentPtr comp =
            FindComponent(name, *currentObjectInfo->COMPONENT, nullptr, false).second;
        if (comp) {
            TipChoice tip = ComponentTip(name, *comp);
            if (tip.key != nullptr) {
                body->text = TipText(tip.entry);
                // Saving the key is what keeps the same tip from being chosen again.
                save::Save(tip.key, true);
            }
        }
    }
    // Runs after the component lookup, so a kind tip replaces a text set above.
    TipChoice kind = KindTip(name);
    if (kind.key != nullptr) {
        body->text = TipText(kind.entry);
        save::Save(kind.key, true);
    }

    SyncTexts(body, richBody);
    // An empty or one-character text counts as no tip. This also covers a tip number beyond the
    // end of the string list.
    if (CodePoints(body->text) > 1) {
        popup->Show();
        co_return;
    }
    popup->HideAndDestroy();
}

// With del 0 the earlier badges are destroyed first; with another value the new ones are added to
// them. The clearing comes before the summary test, so a missing summary still removes old badges.
void CommonGlobals::CreatePinInfo(engine::Transform* parent,
                                  std::vector<engine::Ref<engine::GameObject>>& savedObjects,
                                  const NullableMap<std::string, int>& sysSummary, int del) {
    if (del == 0) {
        DestroyObjectsInList(savedObjects);
    }
    if (!sysSummary) {
        return;
    }
    for (const BadgeKind& kind : kBadgeKinds) {
        int sum = 0;
        for (std::string_view key : kind.keys) {
            if (key.empty()) {
                continue;
            }
            if (const int* count = sysSummary->Find(std::string(key))) {
                sum += *count;
            }
        }
        // Kinds that are absent or sum to zero get no badge.
        if (sum > 0) {
            InstantiateInfo(sum, GetIconTypeForPin(kind.icon), parent, savedObjects);
        }
    }
}

// The number is created before the icon under the same parent, which puts it first among the
// siblings. Either prefab may be missing, and the other half is still made.
void CommonGlobals::InstantiateInfo(int no, engine::SpritePtr img, engine::Transform* parent,
                                    std::vector<engine::Ref<engine::GameObject>>& savedObjects) {
    // Under a parent named "ExtraInfo" the number gets font size 36 and the icon a preferred size
    // of 50 by 50. Elsewhere the prefab's own sizes stay.
    bool extraInfo = parent != nullptr && parent->gameObject()->name == "ExtraInfo";
    engine::GameObject* number = nullptr;
    if (engine::GameObject* numberTemplate = PinObjectNumberPrefab.get()) {
        number = engine::GameObject::Instantiate(numberTemplate, parent);
        std::string label = " " + std::to_string(no);
        if (auto* plain = number->GetComponent<ui::Text>()) {
            plain->text = label;
            plain->fontSize = extraInfo ? 36 : plain->fontSize;
        } else if (auto* rich = number->GetComponent<ui::RichText>()) {
            rich->SetText(label);
            rich->fontSize = extraInfo ? 36.0f : rich->fontSize;
        }
    }
    engine::GameObject* icon = nullptr;
    if (engine::GameObject* iconTemplate = PinObjectImagePrefab.get()) {
        icon = engine::GameObject::Instantiate(iconTemplate, parent);
        if (auto* image = icon->GetComponent<ui::Image>()) {
            image->sprite = std::move(img);
        }
        if (extraInfo) {
            auto* layout = icon->GetComponent<ui::LayoutElement>();
            // Reuses the prefab's layout element when it has one, so a second is not added.
            layout = layout != nullptr ? layout : icon->AddComponent<ui::LayoutElement>();
            layout->SetPreferredWidth(50.0f);
            layout->SetPreferredHeight(50.0f);
        }
    }
    // Both objects go into the caller's list, through which DestroyObjectsInList later removes
    // them.
    if (number != nullptr) {
        savedObjects.emplace_back(number);
    }
    if (icon != nullptr) {
        savedObjects.emplace_back(icon);
    }
}

void CommonGlobals::DestroyObjectsInList(std::vector<engine::Ref<engine::GameObject>>& GOList) {
    for (const auto& entry : GOList) {
        // An entry may refer to an object that is already gone; it is skipped and dropped with the
        // rest of the list.
        if (engine::GameObject* object = entry.get()) {
            engine::DestroyImmediate(object);
        }
    }
    GOList.clear();
}

void CommonGlobals::SetGameLayerRecursive(engine::GameObject* obj, int layer) {
    if (obj == nullptr) {
        return;
    }
    obj->layer = layer;
    // The object itself has taken the new layer by now, but everything below a "Prominence" keeps
    // its own.
    if (obj->name == "Prominence") {
        return;
    }
    for (engine::Transform* child : obj->transform()->children()) {
        SetGameLayerRecursive(child->gameObject(), layer);
    }
}

// The first sprite with the name wins, empty slots are passed over, and null means no match.
engine::SpritePtr CommonGlobals::GetTex(const std::string& name) const {
    for (const auto& sprite : Constellations) {
        if (sprite && sprite->name == name) {
            return sprite;
        }
    }
    return nullptr;
}

// Width is counted in characters rather than bytes, so accented names line up too. Text already
// long enough is returned uncut.
std::string CommonGlobals::PadBoth(const std::string& str, int length) {
    auto have = static_cast<long>(CodePoints(str));
    if (have >= length) {
        return str;
    }
    // An odd remainder goes to the right: "ab" padded to 5 gets one space before and two after.
    long left = (length - have) / 2;
    long right = length - have - left;
    return std::string(static_cast<std::size_t>(left), ' ') + str +
           std::string(static_cast<std::size_t>(right), ' ');
}
