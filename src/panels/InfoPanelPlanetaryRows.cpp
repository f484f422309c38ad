// The planetary section's quantity rows, the mass class, Earth's fixed texts and the two
// unit switches.

#include <array>
#include <string>
#include <utility>

#include "core/CommonGlobals.h"
#include "panels/ComponentKinds.h"
#include "panels/ComponentTexts.h"
#include "panels/InfoPanel.h"
#include "panels/InfoPanelParts.h"
#include "panels/InfoPanelStrings.h"
#include "panels/PanelShared.h"
#include "platform/text/NumberFormat.h"

namespace Orvenna {

namespace {

namespace CS = panels::CS;
using panels::IsSet;

// Compared exactly with the component's name, so "earth" gets the ordinary rows.
constexpr const char* kEarth = "Earth";
constexpr const char* kTerrestrial = "Terrestrial";
// Confirmation statuses: their common string and their sprite in the panel's status list.
struct Status {
    // Matched whole and with case against the component's STATUS.
    const char* name;
    // The index handed to CSAt for the translated text.
    std::size_t text;
};
// The order is tied to StatusTypes, because an entry's position also picks the sprite. "Candidate"
// is entry 1, so it shows string 197 and StatusTypes[1]. A new status must be added at the same
// place in both lists.
constexpr std::array<Status, 4> kStatuses = {
    {{"Confirmed", 196}, {"Candidate", 197}, {"Retracted", 198}, {"Controversial", 199}}};

}  // namespace

// Each row follows one pattern: a present value is written and shows the section, then ShowRow
// gets the flag either way, so a row left from the component before is hidden. The section itself
// is never hidden here, since another row may have needed it.
void InfoPanel::FillDiscoveryRows(const SystemComponent& comp) {
    const bool year = comp.DISCOVERED_YEAR != 0;
    if (year) {
        panels::SetShown(PlanetaryInfoSection, true);
        SetLabel(&InfoPanel::ObjectDiscoveryYearValue, std::to_string(comp.DISCOVERED_YEAR));
    }
    ShowRow(PlanetaryInfoSection, DiscoveryYearRow, year);

    const bool method = IsSet(comp.DISC_METHOD);
    if (method) {
        panels::SetShown(PlanetaryInfoSection, true);
        // A name that the lookup can't find leaves the value empty, yet the row still shows,
        // because the row goes by the field and not by the translation.
        SetLabel(
            &InfoPanel::ObjectDiscoveryMethodValue,
            CommonGlobals::GetNomenclatorTranslation(CommonGlobals::discMethods, comp.DISC_METHOD)
                .value_or(""));
        FillDiscoveryTip(comp);
    }
    ShowRow(PlanetaryInfoSection, DiscoveryMethodRow, method);

    FillStatusRow(comp);

    const bool facility = IsSet(comp.FACILITY);
    if (facility) {
        panels::SetShown(PlanetaryInfoSection, true);
        SetLabel(&InfoPanel::ObjectFacilityValue,
                 CommonGlobals::GetNomenclatorTranslation(CommonGlobals::facilities, comp.FACILITY)
                     .value_or(""));
    }
    ShowRow(PlanetaryInfoSection, FacilityRow, facility);
}

// DISC_METHOD must be set, as it is dereferenced without a check; FillDiscoveryRows calls this
// inside its own check. Names are compared in lower case, so a difference in case still finds the
// entry.
void InfoPanel::FillDiscoveryTip(const SystemComponent& comp) {
    const auto setTip = [this](const std::string& text) {
        if (infoPanelTipTextNormal) {
            infoPanelTipTextNormal->text = text;
        }
        if (infoPanelTipText) {
            infoPanelTipText->SetText(text);
        }
    };
    const std::string method = panels::LowerCase(*comp.DISC_METHOD);
    for (const DefaultInfo& entry : CommonGlobals::discMethods) {
        if (panels::LowerCase(entry.NAME.value_or("")) != method) {
            continue;
        }
        if (CommonGlobals::language == kEnglish) {
            setTip(entry.DESCRIPTION.value_or(""));
            // The loop goes on after a match, so if two entries share a name the later one's text
            // stays.
            continue;
        }
        // Without a translation the tip keeps the text it had.
        if (entry.DESC_TRANSLATION) {
            if (const std::string* text = entry.DESC_TRANSLATION->Find(CommonGlobals::language)) {
                setTip(*text);
            }
        }
    }
    // This runs after the loop, when the rich tip holds its final text.
    if (infoPanelTipText) {
        CommonGlobals::Instance()->RTLFix(infoPanelTipText.get());
    }
}

void InfoPanel::FillStatusRow(const SystemComponent& comp) {
    const bool status = IsSet(comp.STATUS);
    if (status) {
        panels::SetShown(PlanetaryInfoSection, true);
        // An unknown status keeps the text and image of the one before.
        for (std::size_t k = 0; k < kStatuses.size(); ++k) {
            if (comp.STATUS != kStatuses[k].name) {
                continue;
            }
            if (ObjectStatusValue) {
                ObjectStatusValue->text = CSAt(kStatuses[k].text);
            }
            // The bounds check lets the sprite list be shorter than the table: the text still
            // changes and the image stays as it was.
            if (ObjectStatusImage && k < StatusTypes.size()) {
                ObjectStatusImage->sprite = StatusTypes[k];
            }
        }
        // Called after the loop because the text above is written straight to the plain label and
        // not through SetLabel.
        SyncLabel(&InfoPanel::ObjectStatusValue);
    }
    ShowRow(PlanetaryInfoSection, StatusRow, status);
}

// Text and unit change together, so radiusUnit describes what the label shows. SwitchRadius relies
// on this to pick the next unit, so writing the label directly would make the next tap choose
// wrongly.
void InfoPanel::SetRadius(const std::string& text, Unit unit) {
    if (PlanetRadiusValue) {
        PlanetRadiusValue->text = text;
        radiusUnit = unit;
    }
}

// Keeps massUnit in step with the label for SwitchMass, as SetRadius does for the radius.
void InfoPanel::SetMass(const std::string& text, Unit unit) {
    if (PlanetMassValue) {
        PlanetMassValue->text = text;
        massUnit = unit;
    }
}

// For masses and radii 1 means that no value is known; for density, volume and gravity it is 0.
// Earth's real values of 1 therefore count as missing here, and FillMassClassAndEarth has to run
// afterwards to show its mass row again.
void InfoPanel::FillPlanetSizeRows(const SystemComponent& comp) {
    const auto showRow = [this](int row) {
        panels::SetShown(PlanetaryInfoSection, true);
        ShowRow(PlanetaryInfoSection, row, true);
    };
    const bool rocky = comp.PLANETTYPE == kTerrestrial;
    // Mass in Earth units is written first, so a mass in Jupiter units further down can replace
    // it.
    if (comp.MASS_EARTH != 1.0f) {
        showRow(PlanetMassRow);
        SetMass(panels::SevenDecimals(comp.MASS_EARTH) + " " + CSAt(CS::EarthMasses), Unit::Earth);
        SyncLabel(&InfoPanel::PlanetMassValue);
    }
    // The last radius present wins: length units over Jupiter radii over Earth radii.
    if (comp.RADIUS_EARTH != 1.0f && comp.RADIUS_EARTH != 0.0f) {
        showRow(PlanetRadiusRow);
        SetRadius(panels::Rounded(comp.RADIUS_EARTH, 4) + " " + CSAt(CS::EarthRadii), Unit::Earth);
        SyncLabel(&InfoPanel::PlanetRadiusValue);
    }
    if (comp.RADIUS_JUPITER != 1.0f) {
        showRow(PlanetRadiusRow);
        SetRadius(panels::Rounded(comp.RADIUS_JUPITER, 4) + " " + CSAt(CS::JupiterRadii),
                  Unit::Jupiter);
        // A terrestrial planet reads better in Earth radii. The label has just been set to
        // Unit::Jupiter, so one switch converts it. SwitchRadius takes its numbers from savedSC
        // and not from comp, so savedSC must already hold this component.
        if (rocky) {
            SwitchRadius();
        }
        SyncLabel(&InfoPanel::PlanetRadiusValue);
    }
    if (comp.RADIUS_KM != 1.0f) {
        showRow(PlanetRadiusRow);
        // With a unit setting other than 0 or 1 neither branch runs, and the radius written above
        // stays.
        if (CommonGlobals::UnitSystem == 0) {
            SetRadius(panels::Rounded(comp.RADIUS_KM, 4) + " " + CSAt(CS::Kilometres),
                      Unit::Length);
        } else if (CommonGlobals::UnitSystem == 1) {
            SetRadius(panels::MilesText(comp.RADIUS_KM) + " " + CSAt(CS::Miles), Unit::Length);
        }
        SyncLabel(&InfoPanel::PlanetRadiusValue);
    }
    if (comp.RADIUS_JUPITER == 1.0f && comp.RADIUS_EARTH == 1.0f && comp.RADIUS_KM == 1.0f) {
        ShowRow(PlanetaryInfoSection, PlanetRadiusRow, false);
    }
    if (comp.MASS_JUPITER != 1.0f) {
        showRow(PlanetMassRow);
        SetMass(panels::Rounded(comp.MASS_JUPITER, 4) + " " + CSAt(CS::JupiterMasses),
                Unit::Jupiter);
        // The same step as for the radius: the Jupiter mass just written is switched once to Earth
        // masses, again from savedSC.
        if (rocky) {
            SwitchMass();
        }
        SyncLabel(&InfoPanel::PlanetMassValue);
    } else if (comp.MASS_EARTH == 1.0f) {
        // The row is hidden when both masses are 1. If just the Earth mass is known, the row
        // filled at the top stays.
        ShowRow(PlanetaryInfoSection, PlanetMassRow, false);
    }

    const bool density = comp.DENSITY != 0;
    if (density) {
        panels::SetShown(PlanetaryInfoSection, true);
        SetLabel(&InfoPanel::PlanetDensityValue, text::Format(comp.DENSITY) + " g/cm³   ");
    }
    ShowRow(PlanetaryInfoSection, DensityRow, density);
    // Earth's volume and gravity are its fixed texts.
    const bool volume = comp.VOLUME != 0 && comp.NAME != kEarth;
    // For Earth the flag is false even when a volume is stored, so the row is hidden for now.
    // FillMassClassAndEarth shows it again with the fixed text.
    if (volume) {
        panels::SetShown(PlanetaryInfoSection, true);
        SetLabel(&InfoPanel::PlanetVolumeValue,
                 text::Format(comp.VOLUME) + " " + CSAt(CS::VolumeUnit));
    }
    ShowRow(PlanetaryInfoSection, VolumeRow, volume);
    const bool gravity = comp.GRAVITY != 0 && comp.NAME != kEarth;
    if (gravity) {
        panels::SetShown(PlanetaryInfoSection, true);
        SetLabel(&InfoPanel::PlanetGravityValue,
                 text::Format(comp.GRAVITY) + " " + CSAt(CS::GravityUnit));
    }
    ShowRow(PlanetaryInfoSection, GravityRow, gravity);
}

// Writes Earth's fixed texts over whatever the size rows left, so it belongs after
// FillPlanetSizeRows; the other way round, the rows shown here would be hidden again.
void InfoPanel::FillMassClassAndEarth(const SystemComponent& comp) {
    if (IsSet(comp.MASSCLASS)) {
        panels::SetShown(MassClassSection, true);
        if (MassClassValueLabel) {
            MassClassValueLabel->text = CommonGlobals::GetNomenclatorTranslation(
                                            CommonGlobals::planetClasses, comp.MASSCLASS)
                                            .value_or("");
        }
        // The icon is found by the stored class code, not by its translation, so sprite names must
        // equal the codes. Without a match the icon stays as it was.
        for (const engine::SpritePtr& sprite : CommonGlobals::Instance()->MassClasses) {
            if (sprite && sprite->name == *comp.MASSCLASS && MassClassIcon) {
                MassClassIcon->sprite = sprite;
            }
        }
        SyncLabel(&InfoPanel::MassClassValueLabel);
    } else {
        panels::SetShown(MassClassSection, false);
    }

    if (comp.NAME == kEarth) {
        SetLabel(&InfoPanel::PlanetMassEarthValue, "5.972 * 10²⁴ kg");
        // FillPlanetSizeRows hides the volume and gravity rows for Earth, and the mass row when
        // its masses are 1, so they are turned on again here.
        for (int row : {PlanetMassRow, GravityRow, VolumeRow, DensityRow}) {
            ShowRow(PlanetaryInfoSection, row, true);
        }
        if (CommonGlobals::UnitSystem == 0) {
            SetLabel(&InfoPanel::PlanetRadiusEarthValue, "6371 " + CSAt(CS::Kilometres));
        } else if (CommonGlobals::UnitSystem == 1) {
            SetLabel(&InfoPanel::PlanetRadiusEarthValue, "3958.8 " + CSAt(CS::Miles));
        }
        // Passing Unit::Earth makes the remembered unit agree with the fixed text.
        SetRadius("1 " + CSAt(CS::EarthRadii), Unit::Earth);
        SyncLabel(&InfoPanel::PlanetRadiusValue);
        SetMass("1 " + CSAt(CS::EarthMasses), Unit::Earth);
        SyncLabel(&InfoPanel::PlanetMassValue);
        SetLabel(&InfoPanel::PlanetGravityValue, "9.80665 m/s²\n1 " + CSAt(CS::GravityUnit));
        SetLabel(&InfoPanel::PlanetVolumeValue, "1.08321 * 10¹² km³\n1 " + CSAt(CS::VolumeUnit));
    } else {
        // The labels are reused from one component to the next, so Earth's absolute values must be
        // cleared or they would stand beside another planet's numbers.
        ClearLabel(&InfoPanel::PlanetRadiusEarthValue);
        ClearLabel(&InfoPanel::PlanetMassEarthValue);
    }

    // A negative tilt counts as a value too. Unlike the rows above, this one doesn't show the
    // section itself.
    const bool tilt = comp.AXIALTILT != 0;
    if (tilt) {
        SetLabel(&InfoPanel::AxialTiltValue, text::Format(comp.AXIALTILT) + "°");
    }
    ShowRow(PlanetaryInfoSection, AxialTiltRow, tilt);
}

// The switches go by the unit the label last showed, so that every tap changes it.
void InfoPanel::SwitchRadius() {
    // Without a saved component there are no numbers to convert from, and the end of the method
    // reads PlanetRadiusValue without checking it again.
    if (!savedSC || !PlanetRadiusValue) {
        return;
    }
    const SystemComponent& comp = *savedSC;
    // The Jupiter radius takes precedence when both are stored. Each switch starts from the stored
    // value and not from the label, so repeated taps don't add up rounding errors.
    if (comp.RADIUS_JUPITER != 1.0f) {
        // The else branch also takes Unit::Length, so the first tap on a radius in kilometres or
        // miles gives Jupiter radii, and the second gives Earth radii.
        if (radiusUnit == Unit::Jupiter) {
            SetRadius(panels::Rounded(comp.RADIUS_JUPITER * panels::EarthRadiiPerJupiterRadius, 4) +
                          " " + CSAt(CS::EarthRadii),
                      Unit::Earth);
        } else {
            SetRadius(panels::Rounded(comp.RADIUS_JUPITER, 4) + " " + CSAt(CS::JupiterRadii),
                      Unit::Jupiter);
        }
    } else if (comp.RADIUS_EARTH != 1.0f) {
        // With just an Earth radius known, a label in length units goes to Earth radii first. If
        // both radii are 1, neither branch runs and the text stays.
        if (radiusUnit == Unit::Earth) {
            const float jupiter = comp.RADIUS_EARTH * panels::JupiterRadiiPerEarthRadius;
            SetRadius(panels::Rounded(jupiter, 4) + " " + CSAt(CS::JupiterRadii), Unit::Jupiter);
        } else {
            SetRadius(panels::Rounded(comp.RADIUS_EARTH, 4) + " " + CSAt(CS::EarthRadii),
                      Unit::Earth);
        }
    }
    // The rich label gets the plain one's final text, so this must follow the conversion.
    if (PlanetRadiusRichValue) {
        PlanetRadiusRichValue->SetText(PlanetRadiusValue->text);
    }
}

// Works like SwitchRadius, with the Jupiter mass taking precedence and each conversion starting
// from savedSC.
void InfoPanel::SwitchMass() {
    if (!savedSC || !PlanetMassValue) {
        return;
    }
    const SystemComponent& comp = *savedSC;
    if (comp.MASS_JUPITER != 1.0f) {
        if (massUnit == Unit::Jupiter) {
            SetMass(panels::Rounded(comp.MASS_JUPITER * panels::EarthMassesPerJupiterMass, 4) +
                        " " + CSAt(CS::EarthMasses),
                    Unit::Earth);
        } else {
            SetMass(panels::Rounded(comp.MASS_JUPITER, 4) + " " + CSAt(CS::JupiterMasses),
                    Unit::Jupiter);
        }
    } else if (comp.MASS_EARTH != 1.0f) {
        if (massUnit == Unit::Earth) {
            const float jupiter = comp.MASS_EARTH * panels::JupiterMassesPerEarthMass;
            // Earth masses become very small numbers in Jupiter masses: 0.1 is about 0.000315.
            // Seven decimals keep digits that four would drop.
            SetMass(panels::SevenDecimals(jupiter) + " " + CSAt(CS::JupiterMasses), Unit::Jupiter);
        } else {
            SetMass(panels::SevenDecimals(comp.MASS_EARTH) + " " + CSAt(CS::EarthMasses),
                    Unit::Earth);
        }
    }
    if (PlanetMassRichValue) {
        PlanetMassRichValue->SetText(PlanetMassValue->text);
    }
}

}  // namespace Orvenna
