// A component's temperature, zone class, spectral type with its highlights and subtype
// scales, Yerkes class, luminosity line and spectral peculiarities.

#include <array>
#include <string>
#include <string_view>

#include "core/CommonGlobals.h"
#include "panels/ComponentKinds.h"
#include "panels/InfoPanel.h"
#include "panels/InfoPanelParts.h"
#include "panels/InfoPanelStrings.h"
#include "panels/PanelShared.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Transform.h"
#include "platform/text/NumberFormat.h"

namespace Orvenna {

namespace {

namespace CS = panels::CS;
using panels::IsSet;

// These are full type names. A type that isn't listed gets the star layout in FillTemperatureRows,
// so a new kind of planet must be added here.
constexpr std::array<std::string_view, 3> kPlanetKinds = {"Planet", "Dwarf planet", "Natural"};
// A BASE1 with this code is treated like one that isn't set.
constexpr const char* kUnknownClass = "UKN";
// Compares whole names with case, unlike the partial match in the orbit diagram. A null type
// equals none of them and gives false.
bool IsPlanetKind(const NullableString& type) {
    for (std::string_view kind : kPlanetKinds) {
        if (type == kind) {
            return true;
        }
    }
    return false;
}

// IsSet comes first so that a null class is never dereferenced.
bool HasSpectralClass(const NullableString& base1) {
    return IsSet(base1) && *base1 != kUnknownClass;
}

// Expects the stored zone code and not its translation, because the comparisons are with the
// English names. An unknown zone gives white.
engine::Color ZoneColour(const std::string& zone) {
    if (zone == "Cold") {
        return engine::Color(0, 1, 1, 1);
    }
    if (zone == "Warm") {
        return engine::Color(0, 1, 0, 1);
    }
    if (zone == "Hot" || zone == "Ultra hot") {
        return engine::Color(1, 0, 0, 1);
    }
    return engine::Color(1, 1, 1, 1);
}

// Returns null both for a missing object and for one at the top of the tree, so callers can pass
// the result straight to SetShown.
engine::GameObject* Parent(const engine::GameObject* object) {
    engine::Transform* parent = object ? object->transform()->parent() : nullptr;
    return parent ? parent->gameObject() : nullptr;
}

}  // namespace

// An estimated temperature wins over a range, and a range needs both ends to be non-zero. The
// result goes to the planet's label or the star's, by type. It belongs after the planetary rows,
// since it may hide the section they showed, and before FillZoneClass, which reads the planet's
// label.
void InfoPanel::FillTemperatureRows(const SystemComponent& comp) {
    std::string text;
    float fill = 0;
    if (comp.EST_TEMPERATURE != 0) {
        text = CommonGlobals::GetTemperature(comp.EST_TEMPERATURE, kNoTemperature, kNoTemperature);
        fill = CommonGlobals::GetFillBarAmount(comp.EST_TEMPERATURE);
    } else if (comp.TEMPERATURE_MIN != 0 && comp.TEMPERATURE_MAX != 0) {
        text = CommonGlobals::GetTemperature(kNoTemperature, comp.TEMPERATURE_MIN,
                                             comp.TEMPERATURE_MAX);
        // The bar shows the middle of the range: 200 and 300 fill it as 250 would.
        fill =
            CommonGlobals::GetFillBarAmount((comp.TEMPERATURE_MIN + comp.TEMPERATURE_MAX) * 0.5f);
    } else {
        panels::SetShown(TemperatureSection, false);
        if (HasSpectralClass(comp.BASE1)) {
            panels::SetShown(PlanetaryInfoSection, false);
            // The limits are picked by position: element 3 goes in as the minimum and element 2 as
            // the maximum, matching the argument order of the range call above.
            const auto limits = CommonGlobals::TemperatureLimits(comp.BASE1);
            SetLabel(&InfoPanel::TemperatureLabel,
                     CommonGlobals::GetTemperature(kNoTemperature, std::get<3>(limits),
                                                   std::get<2>(limits)));
        }
        return;
    }
    panels::SetShown(TemperatureSection, true);
    if (!IsPlanetKind(comp.TYPE)) {
        // Undoes the planetary rows a star's own values showed.
        panels::SetShown(PlanetaryInfoSection, false);
        SetLabel(&InfoPanel::TemperatureLabel, text);
        return;
    }
    panels::SetShown(PlanetaryInfoSection, true);
    planetaryInfo = true;
    SetLabel(&InfoPanel::PlanetTemperatureLabel, text);
    // Just planet kinds reach the bar; a star returns earlier with its text in TemperatureLabel.
    if (ThermoBar) {
        ThermoBar->SetFillAmount(fill);
    }
}

// For a moon without a zone class the zone row is reused for the temperature, so
// FillTemperatureRows must have written PlanetTemperatureLabel before this runs.
void InfoPanel::FillZoneClass(const SystemComponent& comp) {
    ui::Text* value = ZoneClassValueLabel.get();
    if (!ZoneClassLabel || value == nullptr) {
        return;
    }
    // Both captions are written: the rich one would otherwise keep a moon's temperature.
    if (IsSet(comp.ZONECLASS)) {
        SetLabel(&InfoPanel::ZoneClassLabel, CommonGlobals::CommonStringAt(CS::ZoneClass));
        SetLabel(&InfoPanel::ZoneClassValueLabel, CommonGlobals::GetNomenclatorTranslation(
                                                      CommonGlobals::zoneClasses, comp.ZONECLASS)
                                                      .value_or(""));
        // The colour comes from the stored code, so it is the same in each language.
        value->color = ZoneColour(*comp.ZONECLASS);
        return;
    }
    // Both labels are cleared before the moon case writes the caption; in the reverse order its
    // temperature would be wiped.
    ClearLabel(&InfoPanel::ZoneClassLabel);
    ClearLabel(&InfoPanel::ZoneClassValueLabel);
    // A moon's temperature is shown in the zone row.
    if (comp.TYPE == "Natural" && PlanetTemperatureLabel) {
        SetLabel(&InfoPanel::ZoneClassLabel, PlanetTemperatureLabel->text);
        // The text is moved, not copied, so the temperature doesn't appear twice. The clearing
        // must follow the read above.
        ClearLabel(&InfoPanel::PlanetTemperatureLabel);
    }
}

// Gives back null when the template or the parent is missing, and callers store that result as it
// is.
engine::GameObject* InfoPanel::PlaceHighlight(engine::Transform* parent) {
    if (!FlashContourTemplate || parent == nullptr) {
        return nullptr;
    }
    engine::GameObject* copy = engine::GameObject::Instantiate(FlashContourTemplate.get(), parent);
    // The copy is switched on explicitly, so the template itself may stay hidden in the scene.
    copy->SetActive(true);
    // DestroyHighlights works from this list. A copy that isn't added would outlive the component
    // it marks.
    FlashContours.emplace_back(copy);
    return copy;
}

void InfoPanel::DestroyHighlights() {
    // Every highlight goes with the body it marked, not only the last two.
    CommonGlobals::DestroyObjectsInList(FlashContours);
    // The objects these two pointed to were in the list, so the pointers are reset to keep them
    // from referring to destroyed copies.
    FlashContour = nullptr;
    FlashContour2 = nullptr;
}

// Old highlights are removed before the class check, so a component without a spectral class
// doesn't keep the marks of the one before. PlaceHighlight then adds new ones to the emptied list.
void InfoPanel::FillSpectralType(const SystemComponent& comp) {
    DestroyHighlights();
    engine::GameObject* classRow = Parent(Base1.get());
    if (!HasSpectralClass(comp.BASE1)) {
        panels::SetShown(PhotometrySection, false);
        panels::SetShown(classRow, false);
        return;
    }
    panels::SetShown(PhotometrySection, true);
    photometryInfo = true;
    panels::SetShown(classRow, true);
    panels::SetShown(Base1, true);
    CommonGlobals::Instance()->SetSpType(comp, Base1Image.get(), Base2Image.get(), Base1.get(),
                                         Base2.get(), BaseSep.get());
    const std::string& base1 = *comp.BASE1;
    // Images are matched by the name of their scene object, so these names must equal the class
    // codes.
    for (const ImageRef& image : SpectralTypes) {
        if (image && image->gameObject()->name == base1) {
            FlashContour = PlaceHighlight(image->transform());
        }
    }
    // Ties a class letter to the panel members of its scale. Member pointers let one static table
    // serve any panel, where plain pointers would be bound to a single instance.
    struct Scale {
        char letter;
        ObjectRef InfoPanel::*scale;
        TextRef InfoPanel::*label;
        ObjectRef InfoPanel::*line;
    };
    static const Scale scales[] = {
        {'W', &InfoPanel::WSubtype, &InfoPanel::WSubtypeLabel, &InfoPanel::WSubtypeLine},
        {'D', &InfoPanel::DSubtype, &InfoPanel::DSubtypeLabel, &InfoPanel::DSubtypeLine},
        {'C', &InfoPanel::CSubtype, &InfoPanel::CSubtypeLabel, &InfoPanel::CSubtypeLine},
    };
    for (const Scale& scale : scales) {
        // A single letter such as "W" names a whole class and has no subtype to mark. "WN" has two
        // characters and starts with W, so it opens the W scale and its label reads "WN".
        if (base1.size() < 2 || base1.front() != scale.letter) {
            continue;
        }
        if (this->*scale.scale) {
            // FlashContour may already hold a highlight from the loop above. That copy stays in
            // FlashContours, so it is still destroyed later although the pointer moves on.
            FlashContour = PlaceHighlight((this->*scale.scale)->transform());
        }
        if (this->*scale.label) {
            (this->*scale.label)->text = base1;
        }
        panels::SetShown(this->*scale.scale, true);
        panels::SetShown(this->*scale.line, true);
        break;
    }
    // The second class gets its own pointer, so both classes of a component can be marked at the
    // same time.
    if (IsSet(comp.BASE2)) {
        for (const ImageRef& image : SpectralTypes) {
            if (image && image->gameObject()->name == *comp.BASE2) {
                FlashContour2 = PlaceHighlight(image->transform());
            }
        }
    }
}

// The Yerkes row is found two levels above its label, so moving the label in the scene would hide
// or show the wrong object.
void InfoPanel::FillYerkesAndLuminosity(const SystemComponent& comp) {
    engine::GameObject* yerkesRow = panels::Ancestor(YerkesCodeLabel.get(), 2);
    if (IsSet(comp.YERKESMIN)) {
        panels::SetShown(yerkesRow, true);
        CommonGlobals::SetYerkesClass(comp, YerkesCodeLabel.get(), YerkesDescriptionLabel.get(),
                                      YerkesDescriptionRichValue.get());
    } else {
        panels::SetShown(yerkesRow, false);
    }

    // Zero means that no luminosity is known. Both label variants are hidden, whichever one the
    // language uses.
    if (comp.LUMINOSITY_SOL == 0) {
        panels::SetShown(LuminosityLabel, false);
        panels::SetShown(LuminosityRichLabel, false);
        return;
    }
    if (CommonGlobals::IsRegularTextLanguage()) {
        panels::SetShown(LuminosityLabel, true);
    } else {
        panels::SetShown(LuminosityRichLabel, true);
    }
    // The text is built once and written to both variants, though just one is shown above, so they
    // don't drift apart.
    const std::string text = CommonGlobals::CommonStringAt(CS::LuminosityCaption) + " " +
                             text::Format(comp.LUMINOSITY_SOL) + " " +
                             CommonGlobals::CommonStringAt(CS::SolarLuminosityUnit);
    if (LuminosityLabel) {
        LuminosityLabel->text = text;
    }
    if (LuminosityRichLabel) {
        LuminosityRichLabel->SetText(text);
    }
}

void InfoPanel::FillPeculiarities(const SystemComponent& comp) {
    // Clearing before the early return keeps the list of the previous component from staying on
    // view.
    ClearLabel(&InfoPanel::SpectralPeculiaritiesLabel);
    if (!comp.SPECTRALPECULIARITIES || comp.SPECTRALPECULIARITIES->empty()) {
        return;
    }
    std::string text;
    // The component's codes set the order of the lines, and the inner loop finds the entry for
    // each. A code without an entry adds no line.
    for (const std::string& code : *comp.SPECTRALPECULIARITIES) {
        for (const DefaultInfo& entry : CommonGlobals::spectralInfos) {
            // "?" stands for the peculiar spectrum "p".
            if (entry.CODE != code && !(code == "?" && entry.CODE == "p")) {
                // A "?" takes its name from the entry "p", but the line still begins with the code
                // as stored, "?".
                continue;
            }
            if (CommonGlobals::language == kEnglish) {
                text += code + " - " + entry.NAME.value_or("") + "\n";
                continue;
            }
            // Entries without a translation into the current language are left out and don't fall
            // back to English.
            if (entry.TRANSLATION) {
                if (const std::string* name = entry.TRANSLATION->Find(CommonGlobals::language)) {
                    text += code + " - " + *name + "\n";
                }
            }
        }
    }
    // Each line ends with a newline and the last one is dropped. The check is needed because
    // pop_back on an empty string is undefined.
    if (!text.empty()) {
        text.pop_back();
    }
    // If no code gave a line, the caption is written with nothing below it.
    SetLabel(&InfoPanel::SpectralPeculiaritiesLabel,
             CommonGlobals::CommonStringAt(CS::Peculiarities) + ":\n" + text);
}

}  // namespace Orvenna
