// Spectral, Yerkes and temperature lookups and colours; object kinds and icon lookups.

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "core/CommonGlobals.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/maths/ColorUtility.h"
#include "platform/text/Case.h"
#include "platform/ui/Image.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace {

// Shown while the nomenclators are not loaded yet.
constexpr engine::Color kNotLoadedColor = engine::Color::yellow();
// Stands for an unknown class, a class without categories and a middle category whose colour is
// absent or unreadable, so it differs from the colour for lists that are not loaded.
constexpr engine::Color kNoClassColor = engine::Color::green();
constexpr engine::Color kNoLightColor = engine::Color::white();

// Reference colours are stored without the leading "#". A colour that is absent or does not
// parse leaves the fallback.
engine::Color ParseColor(const NullableString& hex, engine::Color fallback) {
    // A stored "FF8000" is parsed as "#FF8000".
    if (!hex) {
        return fallback;
    }
    engine::Color parsed = fallback;
    if (!engine::ColorUtility::TryParseHtmlString("#" + *hex, parsed)) {
        return fallback;
    }
    return parsed;
}

// The first class with that code; with `needCategories`, classes without categories are
// passed over.
const SpectralClass* FindClass(const NullableString& code, bool needCategories) {
    // List order decides between classes that share a code. The result points into the shared
    // list, so it must be used before CheckNomenclators replaces that list.
    for (const SpectralClass& spectral : CommonGlobals::spectralClasses) {
        if (spectral.CODE != code) {
            continue;
        }
        // A missing list and an empty one count alike, which is what lets the two limit lookups
        // call front() and back() without a check of their own.
        bool hasCategories = spectral.CATEGORIES && !spectral.CATEGORIES->empty();
        if (needCategories && !hasCategories) {
            continue;
        }
        return &spectral;
    }
    return nullptr;
}

const NOM_SpectralCategories* MiddleCategory(const SpectralClass& spectral) {
    if (!spectral.CATEGORIES || spectral.CATEGORIES->empty()) {
        return nullptr;
    }
    const auto& categories = *spectral.CATEGORIES;
    // Integer division picks the upper of two middle entries: five categories give index 2, four
    // also give index 2, and a single one gives index 0.
    return &categories[categories.size() / 2];
}

std::string OrEmpty(const NullableString& value) {
    return value.value_or(std::string());
}

// Null in gives null out, so calls can be nested inside SetLabel and SetActive without a test at
// each level when a panel leaves a block out.
engine::GameObject* ChildObject(engine::GameObject* object, int index) {
    if (object == nullptr) {
        return nullptr;
    }
    engine::Transform* child = object->transform()->GetChild(index);
    return child != nullptr ? child->gameObject() : nullptr;
}

// Scene data may give a child either kind of label.
void SetLabel(engine::GameObject* object, const std::string& value) {
    if (object == nullptr) {
        return;
    }
    // The plain label is tried first and ends the search, so an object with both kinds has just
    // its plain text changed. LabelText uses the same order and so reads back what was written
    // here.
    if (auto* plain = object->GetComponent<ui::Text>()) {
        plain->text = value;
        return;
    }
    if (auto* rich = object->GetComponent<ui::RichText>()) {
        rich->SetText(value);
    }
}

std::string LabelText(engine::GameObject* object) {
    if (object == nullptr) {
        return {};
    }
    if (auto* plain = object->GetComponent<ui::Text>()) {
        return plain->text;
    }
    if (auto* rich = object->GetComponent<ui::RichText>()) {
        return rich->text();
    }
    return {};
}

// Takes pointers so that the strings are not copied into the list. Absent parts are skipped and
// nothing is put in their place: "G" with a minimum of "2" and no separator or maximum becomes
// "G2".
void AppendPresent(std::string& text, std::initializer_list<const NullableString*> parts) {
    for (const NullableString* part : parts) {
        if (*part) {
            text += **part;
        }
    }
}

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

// The name must match exactly, including case, unlike the loose search in GetObjectSprite. Empty
// slots in the list are skipped.
engine::SpritePtr SpriteNamed(const std::vector<engine::SpritePtr>& sprites,
                              const std::string& name) {
    for (const auto& sprite : sprites) {
        if (sprite && sprite->name == name) {
            return sprite;
        }
    }
    return nullptr;
}

bool HasType(const std::vector<DBStats>& stats, const std::string& name) {
    return std::any_of(stats.begin(), stats.end(),
                       [&](const DBStats& entry) { return entry.TYPE == name; });
}

}  // namespace

// The order of the result is fixed, as readers take it by position: first colour, last colour,
// first code, last code. Without a matching class that has categories all four are absent, which
// SetSpType shows as a white gradient with blank labels.
CommonGlobals::SpectralLimitsResult CommonGlobals::SpectralLimits(const NullableString& code) {
    const SpectralClass* spectral = FindClass(code, true);
    if (spectral == nullptr) {
        return {};
    }
    const auto& first = spectral->CATEGORIES->front();
    const auto& last = spectral->CATEGORIES->back();
    return {first.COLOR, last.COLOR, first.CODE, last.CODE};
}

// Picks the class in the same way as SpectralLimits, but the last two values are temperatures.
// Zero there, together with absent colours, means that no class was found.
CommonGlobals::TemperatureLimitsResult CommonGlobals::TemperatureLimits(
    const NullableString& code) {
    const SpectralClass* spectral = FindClass(code, true);
    if (spectral == nullptr) {
        return {std::nullopt, std::nullopt, 0.0f, 0.0f};
    }
    const auto& first = spectral->CATEGORIES->front();
    const auto& last = spectral->CATEGORIES->back();
    return {first.COLOR, last.COLOR, first.TEMPERATURE, last.TEMPERATURE};
}

// The first class with the code decides even when it has no categories, whereas the limit lookups
// would go on to a later one. The colour is that of its middle category.
engine::Color CommonGlobals::GetColor(const NullableString& base1) {
    if (spectralClasses.empty()) {
        return kNotLoadedColor;
    }
    const SpectralClass* spectral = FindClass(base1, false);
    if (spectral == nullptr) {
        return kNoClassColor;
    }
    const NOM_SpectralCategories* middle = MiddleCategory(*spectral);
    return middle != nullptr ? ParseColor(middle->COLOR, kNoClassColor) : kNoClassColor;
}

// Follows the same path as GetColor but reads REALCOLOR, and gives white for each failure, so the
// result does not tell unloaded lists from an unknown class.
engine::Color CommonGlobals::GetLightColor(const NullableString& base1) {
    if (spectralClasses.empty()) {
        return kNoLightColor;
    }
    const SpectralClass* spectral = FindClass(base1, false);
    if (spectral == nullptr) {
        return kNoLightColor;
    }
    const NOM_SpectralCategories* middle = MiddleCategory(*spectral);
    // The map must hold an entry before begin() is dereferenced below, so the empty case has to
    // leave here.
    if (middle == nullptr || !middle->REALCOLOR || middle->REALCOLOR->Empty()) {
        return kNoLightColor;
    }
    // The first colour as the nomenclator text listed it.
    return ParseColor(middle->REALCOLOR->begin()->second, kNoLightColor);
}

// Each call works on its own copy of mat. Setting the colours on mat itself would make the two
// blocks of SetSpType share one gradient, the one set last.
engine::MaterialPtr CommonGlobals::CreateGradientMaterial(
    const SpectralLimitsResult& results) const {
    engine::MaterialPtr material = engine::CopyMaterial(mat);
    material->SetColor("_ColorFrom", ParseColor(std::get<0>(results), kNoLightColor));
    material->SetColor("_ColorTo", ParseColor(std::get<1>(results), kNoLightColor));
    return material;
}

// Relies on the child order of the blocks: child 0 is the type label, children 1 and 2 are the
// labels for the first and last sub-class. Missing objects are passed over, so a panel may supply
// just some of them.
void CommonGlobals::SetSpType(const SystemComponent& comp, ui::Image* Base1ImageComp,
                              ui::Image* Base2ImageComp, engine::GameObject* Base1Comp,
                              engine::GameObject* Base2Comp, engine::GameObject* BaseSepComp) {
    // The gradient image and the first and last sub-class labels of one block.
    auto showLimits = [this](const NullableString& code, ui::Image* image,
                             engine::GameObject* block) {
        const SpectralLimitsResult limits = SpectralLimits(code);
        if (image != nullptr) {
            image->material = CreateGradientMaterial(limits);
        }
        SetLabel(ChildObject(block, 1), OrEmpty(std::get<2>(limits)));
        SetLabel(ChildObject(block, 2), OrEmpty(std::get<3>(limits)));
    };
    showLimits(comp.BASE1, Base1ImageComp, Base1Comp);

    // The code "UKN" is swapped for a common string in the label only; the gradient above was
    // looked up with the raw code.
    std::string type = comp.BASE1 == "UKN" ? CommonStringAt(5) : OrEmpty(comp.BASE1);
    // With "G", "2", "-" and "5" the label reads "G2-5".
    AppendPresent(type, {&comp.BASE1SPECMIN, &comp.BASE1SPECSEP, &comp.BASE1SPECMAX});
    SetLabel(ChildObject(Base1Comp, 0), type);

    // The separator has two drawings, child 0 for "/" and child 1 for any other text, and exactly
    // one of them is turned on.
    if (comp.BASESEP) {
        SetActive(BaseSepComp, true);
        bool slash = *comp.BASESEP == "/";
        SetActive(ChildObject(BaseSepComp, 0), slash);
        SetActive(ChildObject(BaseSepComp, 1), !slash);
    } else {
        SetActive(BaseSepComp, false);
    }

    if (comp.BASE2) {
        // The bare code is written first because the last step reads this label back and appends
        // the range to it. With "K", and "3" as the minimum, it goes from "K" to "K3".
        SetLabel(ChildObject(Base2Comp, 0), *comp.BASE2);
        SetActive(Base2Comp, true);
        showLimits(comp.BASE2, Base2ImageComp, Base2Comp);
    } else {
        SetActive(Base2Comp, false);
    }

    // Appended also while the second block is hidden, as the panel has always done.
    engine::GameObject* base2Label = ChildObject(Base2Comp, 0);
    std::string base2Type = LabelText(base2Label);
    AppendPresent(base2Type, {&comp.BASE2SPECMIN, &comp.BASE2SPECSEP, &comp.BASE2SPECMAX});
    SetLabel(base2Label, base2Type);
}

// The code is joined without spaces, the description with spaces around the separator: "IV", "/"
// and "V" give the code "IV/V" and a description of the form "first / second".
void CommonGlobals::SetYerkesClass(const SystemComponent& comp, ui::Text* YerkesCodeLabel,
                                   ui::Text* YerkesDescriptionLabel,
                                   ui::RichText* YerkesDescriptionRichLabel) {
    std::string code = OrEmpty(comp.YERKESMIN);
    AppendPresent(code, {&comp.YERKESSEP, &comp.YERKESMAX});

    std::string description = GetYerkesDescription(comp.YERKESMIN);
    if (comp.YERKESSEP) {
        description += " " + *comp.YERKESSEP + " ";
    }
    if (comp.YERKESMAX) {
        description += GetYerkesDescription(comp.YERKESMAX);
    }

    if (YerkesCodeLabel != nullptr) {
        YerkesCodeLabel->text = code;
    }
    // The rich label gets its text from the plain one, so without the plain label there is nothing
    // to synchronise.
    if (YerkesDescriptionLabel == nullptr) {
        return;
    }
    YerkesDescriptionLabel->text = description;
    SyncTexts(YerkesDescriptionLabel, YerkesDescriptionRichLabel);
}

// The loop does not stop at the first match: entries that share a code have their descriptions
// joined in list order. A code that matches nothing gives an empty string.
std::string CommonGlobals::GetYerkesDescription(const NullableString& code) {
    std::string description;
    for (const DefaultInfo& entry : yerkesClasses) {
        if (entry.CODE != code) {
            continue;
        }
        const std::string* translated = nullptr;
        if (language != "en" && entry.TRANSLATION) {
            translated = entry.TRANSLATION->Find(language);
        }
        // An entry without a translation in the current language falls back to its own name, and
        // one without a name adds nothing.
        description += translated != nullptr ? *translated : OrEmpty(entry.NAME);
    }
    return description;
}

// Only packs the values into two colour keys and two alpha keys. Times are neither sorted nor
// limited to a range here, so callers choose their order.
CommonGlobals::GradientKeys CommonGlobals::CreateGradient(engine::Color color1,
                                                          engine::Color color2, float color1time,
                                                          float color2time, float alpha1,
                                                          float alpha2, float alpha1time,
                                                          float alpha2time) {
    GradientKeys keys;
    keys.first = {engine::GradientColorKey(color1, color1time),
                  engine::GradientColorKey(color2, color2time)};
    keys.second = {engine::GradientAlphaKey(alpha1, alpha1time),
                   engine::GradientAlphaKey(alpha2, alpha2time)};
    return keys;
}

bool CommonGlobals::CheckObjectTypeList(const std::string& name) {
    return ObjectTypes.ContainsKey(name);
}

// Works in two steps: the object type gives an icon name, and that name is looked up among the pin
// icons. Null means that either step found nothing.
engine::SpritePtr CommonGlobals::GetIconType(const std::string& name) {
    const std::string* iconName = ObjectTypes.Find(name);
    if (iconName == nullptr) {
        return nullptr;
    }
    return GetIconTypeForPin(*iconName);
}

engine::SpritePtr CommonGlobals::GetIconTypeForPin(const std::string& name) {
    return SpriteNamed(Instance()->PinIcons, name);
}

engine::SpritePtr CommonGlobals::GetObjectSprite(const std::vector<engine::SpritePtr>& spriteList,
                                                 const std::string& name, bool isMoon) const {
    // Object names come from the catalogue in any script.
    const std::string wanted = text::FoldCase(name);
    for (const auto& sprite : spriteList) {
        // The wanted name may stand anywhere in the sprite's name, so "Mars" finds "mars_small",
        // but "Io" also finds "Ionia" if that comes first in the list. An empty name matches the
        // first sprite present.
        if (sprite && text::FoldCase(sprite->name).find(wanted) != std::string::npos) {
            return sprite;
        }
    }
    return isMoon ? DefaultMoonSprite : DefaultSprite;
}

// Variable stars are tested first, so a type that is in both lists is reported as "Variable".
NullableString CommonGlobals::CheckComponentType(const std::string& name) {
    if (HasType(VariableStarTypes, name)) {
        return "Variable";
    }
    if (HasType(StarTypes, name)) {
        return "Star";
    }
    return std::nullopt;
}

// An index past the end gives an empty string, so a list that is too short shows a blank label
// instead of reading outside the vector.
std::string CommonGlobals::CommonStringAt(std::size_t index) {
    const auto& strings = Instance()->CommonStrings;
    return index < strings.size() ? strings[index] : std::string();
}
