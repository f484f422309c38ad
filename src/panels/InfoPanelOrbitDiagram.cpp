// The orbit of a planet, moon, disk or belt round its host: images and names, direction,
// period, semi-major axis and an ellipse shaped and coloured by the eccentricity.

#include <string>

#include "core/CommonGlobals.h"
#include "panels/ComponentKinds.h"
#include "panels/ComponentTexts.h"
#include "panels/InfoPanel.h"
#include "panels/InfoPanelParts.h"
#include "panels/InfoPanelStrings.h"
#include "panels/InfoPanelTexts.h"
#include "panels/PanelShared.h"
#include "platform/engine/Transform.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/EllipseOutline.h"

namespace Orvenna {

namespace {

namespace CS = panels::CS;

// The period in days turns into years above a year and a day.
constexpr float kDaysShownAsDays = 366.0f;
// This is 1/365 to six significant digits, so 730 days come out as 2.000003 years.
constexpr float kYearsPerDay = 0.00273973f;
// A period of exactly 100 marks one that isn't known. HasOrbitValues doesn't count it as a value
// and FillOrbitValues hides the label for it, so both have to compare with this same constant.
constexpr float kUnknownPeriod = 100.0f;

// The search is case-sensitive. Type checks pass text through LowerCase first, while the "AB"
// checks on names use the name as it stands.
bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// Matching on parts of the lower-cased type takes in compound kinds: "Dwarf planet" passes through
// "planet". An empty type matches nothing, so a component without a type gets no orbit diagram.
bool IsOrbitKind(const std::string& type) {
    const std::string lower = panels::LowerCase(type);
    return Contains(lower, "planet") || Contains(lower, "disk") || Contains(lower, "asteroid") ||
           Contains(lower, "natural");
}

// Zero stands for a missing value in these fields, except the period, whose missing value is
// kUnknownPeriod. One field that differs from its missing value is enough for the diagram to be
// filled.
bool HasOrbitValues(const SystemComponent& comp) {
    return comp.SMAXIS_AU != 0 || comp.PERIOD_DAYS != kUnknownPeriod || comp.ECCENTRICITY != 0 ||
           comp.SMAXISAVG_AU != 0 || comp.SMAXISMAX_AU != 0 || comp.SMAXISMIN_AU != 0 ||
           comp.SMAXIS_KM != 0;
}

// The first value present wins: the axis in AU, then the average, then the range, then kilometres.
// Without any of them the result is empty, and FillOrbitValues hides the label.
std::optional<std::string> OrbitAxisText(const SystemComponent& comp) {
    if (comp.SMAXIS_AU != 0) {
        return text::Format(comp.SMAXIS_AU) + " AU";
    }
    if (comp.SMAXISAVG_AU != 0) {
        return text::Format(comp.SMAXISAVG_AU) + " AU";
    }
    // A range needs both ends. With just one of them the code goes on to the kilometre value.
    if (comp.SMAXISMIN_AU != 0 && comp.SMAXISMAX_AU != 0) {
        return text::Format(comp.SMAXISMIN_AU) + "-" + text::Format(comp.SMAXISMAX_AU) + " AU";
    }
    if (comp.SMAXIS_KM != 0) {
        // The unit setting matters just for the axis stored in kilometres; the AU values above
        // read the same in both systems. A setting other than 0 or 1 gives kilometres without the
        // rounding of case 0.
        switch (CommonGlobals::UnitSystem) {
            case 0:
                return panels::Rounded(comp.SMAXIS_KM, 4) + " " +
                       CommonGlobals::CommonStringAt(CS::Kilometres);
            case 1:
                return panels::MilesText(comp.SMAXIS_KM) + " " +
                       CommonGlobals::CommonStringAt(CS::Miles);
            default:
                return text::Format(comp.SMAXIS_KM) + " " +
                       CommonGlobals::CommonStringAt(CS::Kilometres);
        }
    }
    return std::nullopt;
}

}  // namespace

// The sprite and the tint go to different scene objects, each checked on its own, so one may be
// missing while the other is still updated. Callers pass white when the sprite should keep its own
// colours.
void InfoPanel::SetPlanetHost(engine::SpritePtr sprite, engine::Color tint) {
    if (PlanetStarImage) {
        PlanetStarImage->sprite = std::move(sprite);
    }
    if (PlanetStar1Icon) {
        if (auto* image = PlanetStar1Icon->GetComponent<ui::Image>()) {
            image->color = tint;
        }
    }
}

// Chooses the host's picture by the first case that fits: a terrestrial planet, then a name with
// "AB", then a plain mass centre. If none fits, the picture from before stays. FillOrbitImages may
// later replace the sprite set here when the component is a moon.
void InfoPanel::FillOrbitHost(const SystemComponent& comp, const ComponentPtr& massCenter) {
    const CommonGlobals* globals = CommonGlobals::Instance();
    const engine::Color white(1, 1, 1, 1);
    const auto compactHost = [&globals, &white, this] {
        SetPlanetHost(SpriteAt(globals->PinIcons, panels::PinIcon::NeutronStar), white);
    };
    // Both comparisons are exact and case-sensitive. Since this case is tested first, a
    // terrestrial planet with "AB" in its name doesn't get the pair image.
    const bool rocky = comp.TYPE == "Planet" && comp.PLANETTYPE == "Terrestrial";
    if (rocky && !massCenter) {
        compactHost();
    } else if (rocky) {
        // A rocky planet keeps the host image it had unless it circles a compact star.
        const std::string host = panels::LowerCase(massCenter->TYPE.value_or(""));
        if (Contains(host, "pulsar") || Contains(host, "neutron")) {
            compactHost();
        }
    } else if (Contains(comp.NAME.value_or(""), "AB")) {
        SetPlanetHost(SpriteAt(globals->SystemTypeImages, 1), white);
    } else if (massCenter) {
        // The single-host image is tinted by the host's BASE1 class. For a moon the host is no
        // star, so white leaves the sprite's own colours.
        SetPlanetHost(SpriteAt(globals->SystemTypeImages, 0),
                      naturalComp ? white : CommonGlobals::GetColor(massCenter->BASE1));
    }
    panels::SetShown(PlanetStar1Icon, true);
}

// Chooses between the planetary and the stellar orbit section and fills the first. The host
// picture is set before the early returns, so it changes even when the component has no orbit
// values.
void InfoPanel::FillOrbitDiagram(const SystemComponent& comp, const ComponentPtr& massCenter) {
    FillOrbitHost(comp, massCenter);
    const bool orbitKind = IsOrbitKind(comp.TYPE.value_or(""));
    if (!HasOrbitValues(comp)) {
        // Without values the section is hidden just for a component that is no orbit kind and has
        // a mass centre. In the other cases the section and its flag stay as the earlier code left
        // them.
        if (!orbitKind && massCenter) {
            panels::SetShown(PlanetOrbitalInfoSection, false);
            planetOrbitInfo = false;
        }
        return;
    }
    if (!orbitKind) {
        return;
    }
    // The section is shown before FillOrbitNames, which may hide it again for a single star
    // system. In the reverse order that hiding would be lost. Each flag is set along with its
    // section.
    panels::SetShown(PlanetOrbitalInfoSection, true);
    planetOrbitInfo = true;
    panels::SetShown(StellarOrbitalInfoSection, false);
    stellarOrbitInfo = false;
    FillOrbitNames(comp, massCenter);
    FillOrbitImages(comp, massCenter);
    FillOrbitValues(comp);
    FillEccentricity(comp.ECCENTRICITY);
}

void InfoPanel::FillOrbitNames(const SystemComponent& comp, const ComponentPtr& massCenter) {
    const ObjectInfo* record = Record();
    const std::string name = comp.NAME.value_or("");
    // A planet named after "AB" circles both stars, so the host text is the name of the whole
    // record and not of one mass centre. The space or brackets keep out names that merely contain
    // these letters, such as "CAB".
    if (Contains(name, " AB") || Contains(name, "(AB)")) {
        if (PlanetOrbitStarText && record) {
            PlanetOrbitStarText->text = record->NAME.value_or("");
        }
    } else if (record && panels::IsSet(record->PAIRTYPE) && record->SYSTEMTYPE == "Single Star") {
        panels::SetShown(PlanetOrbitalInfoSection, false);
    } else if (massCenter && PlanetOrbitStarText) {
        PlanetOrbitStarText->text = massCenter->NAME.value_or("");
    }
    if (PlanetOrbitPlanetText) {
        PlanetOrbitPlanetText->text =
            comp.TIDALLOCK ? name + "\n(" + CommonGlobals::CommonStringAt(CS::TidallyLocked) + ")"
                           : name;
    }
    // The two arrows get opposite values, so a change of component can't leave both directions on
    // view.
    panels::SetShown(DefaultArrow, !comp.ORBIT_RETROGRADE);
    panels::SetShown(RetrogradeArrow, comp.ORBIT_RETROGRADE);
}

void InfoPanel::FillOrbitImages(const SystemComponent& comp, const ComponentPtr& massCenter) {
    CommonGlobals* globals = CommonGlobals::Instance();
    const bool solarSystem = Record() && Record()->NAME == kSolarSystem;
    // A moon's host is a planet, so this replaces the star sprite from FillOrbitHost and must run
    // after it. In the Solar System the host's name is the sprite key; elsewhere a generic icon
    // serves.
    if (naturalComp && massCenter && PlanetStarImage) {
        const std::string key = solarSystem ? massCenter->NAME.value_or("") : "icon_jovian";
        PlanetStarImage->sprite = globals->GetObjectSprite(globals->BillboardSprites, key, true);
    }
    if (!PlanetSatelliteImage) {
        return;
    }
    const std::string lower = panels::LowerCase(comp.TYPE.value_or(""));
    // Disks and asteroid belts share the debris icon. The return at the end of this block is
    // needed, or the sprite chosen further down would overwrite it.
    if (Contains(lower, "disk") || Contains(lower, "asteroid")) {
        PlanetSatelliteImage->sprite =
            globals->GetObjectSprite(globals->BillboardSprites, "icon_debris", naturalComp);
        if (ComponentsSection && !ComponentsSection->activeSelf()) {
            panels::SetShown(AddFavoriteButton, false);
        }
        return;
    }
    // Component names are used as sprite keys just for the Solar System; bodies elsewhere share
    // one generic icon.
    const std::string key = solarSystem ? comp.NAME.value_or("") : "icon_barren";
    PlanetSatelliteImage->sprite =
        globals->GetObjectSprite(globals->BillboardSprites, key, naturalComp);
}

void InfoPanel::FillOrbitValues(const SystemComponent& comp) {
    if (comp.PERIOD_DAYS == kUnknownPeriod || comp.PERIOD_DAYS == 0) {
        ShowLabel(&InfoPanel::PlanetOrbitPeriodText, false);
    } else if (PlanetOrbitPeriodText) {
        // Exactly 366 days still reads as days. A period of 400 days is above the limit and
        // becomes 400 * 0.00273973 = 1.095892 years, with the unit word chosen by the same flag.
        const bool years = comp.PERIOD_DAYS > kDaysShownAsDays;
        const float value = years ? comp.PERIOD_DAYS * kYearsPerDay : comp.PERIOD_DAYS;
        SetLabel(&InfoPanel::PlanetOrbitPeriodText,
                 CommonGlobals::CommonStringAt(CS::Period) + "\n" + panels::AllDecimals(value) +
                     " " + CommonGlobals::CommonStringAt(years ? CS::Years : CS::Days));
    }
    // An empty result hides the label and leaves its old text in place, which does no harm while
    // it is hidden.
    const std::optional<std::string> axis = OrbitAxisText(comp);
    if (PlanetOrbitSMAxisText) {
        if (axis) {
            PlanetOrbitSMAxisText->text = *axis;
        }
        panels::SetShown(PlanetOrbitSMAxisText, axis.has_value());
    }
}

// EllipseFor turns the eccentricity into size, position, hue and line offset together. The
// outline, the text and the line share one colour made from that hue at full saturation and value,
// so they read as one scale.
void InfoPanel::FillEccentricity(float e) {
    const panels::OrbitEllipse ellipse = panels::EllipseFor(e);
    const engine::Color colour = engine::Color::HSVToRGB(ellipse.hue, 1, 1);
    if (PlanetObjectEccentricity) {
        PlanetObjectEccentricity->sizeDelta = ellipse.size;
        PlanetObjectEccentricity->anchoredPosition = ellipse.position;
        if (auto* outline = PlanetObjectEccentricity->GetComponent<ui::EllipseOutline>()) {
            outline->outlineColor = colour;
        }
    }
    if (PlanetOrbitEccentricityText) {
        PlanetOrbitEccentricityText->text = CommonGlobals::CommonStringAt(CS::Eccentricity) + "\n" +
                                            (e == 0 ? "0" : panels::AllDecimals(e));
        PlanetOrbitEccentricityText->color = colour;
    }
    if (ui::Image* line = PlanetEccentricityLine1.get()) {
        line->color = colour;
        if (auto* rect = line->GetComponent<ui::RectTransform>()) {
            rect->SetOffsetMin({ellipse.lineOffset, 0});
        }
        // The marker is the line's first child, so the order of children in the scene matters
        // here. For a circular orbit, with e at 0, the marker keeps the colour it had.
        engine::Transform* marker = line->transform()->GetChild(0);
        auto* markerImage = marker ? marker->gameObject()->GetComponent<ui::Image>() : nullptr;
        if (markerImage != nullptr && e != 0) {
            markerImage->color = colour;
        }
    }
}

// Languages with regular text use the plain labels, and the rich ones are hidden whatever the
// status. In other languages the rich labels follow the status and the plain ones aren't touched
// here.
void InfoPanel::ToggleOrbitalInfoContent(bool status) {
    if (CommonGlobals::IsRegularTextLanguage()) {
        panels::SetShown(PlanetOrbitPeriodText, status);
        panels::SetShown(SMAxisLabel, status);
        panels::SetShown(SMAxisRichLabel, false);
        panels::SetShown(PlanetOrbitPeriodRichText, false);
        return;
    }
    panels::SetShown(PlanetOrbitPeriodRichText, status);
    panels::SetShown(SMAxisRichLabel, status);
}

}  // namespace Orvenna
