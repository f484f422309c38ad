// The stellar section's quantity rows: each shown exactly when its field holds a value.

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/CommonGlobals.h"
#include "panels/ComponentTexts.h"
#include "panels/InfoPanel.h"
#include "panels/InfoPanelParts.h"
#include "panels/InfoPanelStrings.h"
#include "panels/PanelShared.h"
#include "platform/engine/Transform.h"
#include "platform/text/NumberFormat.h"

namespace Orvenna {

namespace {

namespace CS = panels::CS;

// A number with its unit word.
std::string WithUnit(float value, std::size_t unit) {
    // The unit is an index into the common string table, so callers pass a CS constant rather than
    // a word. Units written out in the methods below, such as "erg/s", do not go through it.
    return text::Format(value) + " " + CSAt(unit);
}

// Compared exactly with the component's NAME. A match turns on the comparison rows and lets a
// radius or mass of 1 count as known.
constexpr const char* kSun = "Sun";

// The text of a field that holds a value; none for the field's no-value mark.
std::optional<std::string> Known(float value, float none, std::string text) {
    // The comparison is exact, with no tolerance: against a mark of 1.0, a field of 1.0001 already
    // counts as a value. The caller has built the text before this test, so it exists even when it
    // is dropped here.
    if (value == none) {
        return std::nullopt;
    }
    return text;
}

}  // namespace

// A row's flag is worked out first; the section is revealed and the label written when it is true,
// and ShowRow then gets the flag in either case, so a row left visible by an earlier component is
// hidden again.
void InfoPanel::FillStellarSizeRows(const SystemComponent& comp) {
    // 1.0 is the unknown solar radius and mass; the Sun's own are 1 and shown.
    const bool sun = comp.NAME == kSun;
    // A radius of 1.0 on another star hides the row, 0.98 shows it, and the Sun shows it with
    // either. The mass follows the same rule.
    const bool radius = comp.RADIUS_SOL != 1.0f || sun;
    const bool mass = comp.MASS_SOL != 1.0f || sun;
    if (radius) {
        panels::SetShown(StellarInfoSection, true);
        SetLabel(&InfoPanel::StellarRadiusValue, WithUnit(comp.RADIUS_SOL, CS::SolarRadii));
    }
    ShowRow(StellarInfoSection, StellarRadiusRow, radius);
    if (mass) {
        panels::SetShown(StellarInfoSection, true);
        SetLabel(&InfoPanel::StellarMassValue, WithUnit(comp.MASS_SOL, CS::SolarMasses));
    }
    ShowRow(StellarInfoSection, StellarMassRow, mass);
    // Called for other components as well as the Sun, because it is also what clears the
    // comparison labels and hides their rows after the Sun was shown.
    FillSunRows(comp);
    // Zero marks a missing age for the Sun too; there is no exception by name as there is for
    // radius and mass.
    const bool age = comp.AGE != 0;
    if (age) {
        panels::SetShown(StellarInfoSection, true);
        SetLabel(&InfoPanel::AgeValue, CommonGlobals::GetYears(comp.AGE));
    }
    ShowRow(StellarInfoSection, AgeRow, age);
}

// Works in two passes. The first fills or clears the labels and remembers the parent transform of
// each filled one; the second shows a row of SunRows when its transform is among those parents.
// Rows and labels are thus matched through the hierarchy, without a second table of pairs to keep
// in step.
void InfoPanel::FillSunRows(const SystemComponent& comp) {
    const bool sun = comp.NAME == kSun;
    // The Sun's comparison labels; a field without a value leaves its label empty rather than
    // showing the Sun with no gravity or density.
    const std::pair<TextRef InfoPanel::*, std::optional<std::string>> comparisons[] = {
        {&InfoPanel::StellarRadiusSunValue,
         Known(comp.RADIUS_EARTH, 1.0f, WithUnit(comp.RADIUS_EARTH, CS::EarthRadii))},
        {&InfoPanel::StellarMassSunValue,
         Known(comp.MASS_EARTH, 1.0f, WithUnit(comp.MASS_EARTH, CS::EarthMasses))},
        {&InfoPanel::StellarGravityValue,
         Known(comp.GRAVITY, 0.0f, text::Format(comp.GRAVITY) + "\n" + CSAt(CS::GravityUnit))},
        {&InfoPanel::StellarVolumeValue,
         Known(comp.VOLUME, 0.0f, text::Format(comp.VOLUME) + "\n" + CSAt(CS::VolumeUnit))},
        {&InfoPanel::StellarDensityValue,
         Known(comp.DENSITY, 0.0f, text::Format(comp.DENSITY) + " g/cm³")},
    };
    std::vector<const engine::Transform*> filled;
    for (const auto& [label, text] : comparisons) {
        // For another component the label is cleared even if its field holds a value, so the Sun's
        // texts cannot linger.
        if (sun && text) {
            SetLabel(label, *text);
            // The row's transform is compared with the label's direct parent, so a label moved one
            // level deeper would no longer make its row appear. An unassigned label adds null
            // instead of being dereferenced.
            filled.push_back(this->*label ? (this->*label)->transform()->parent() : nullptr);
        } else {
            ClearLabel(label);
        }
    }
    for (int row : SunRows) {
        const engine::GameObject* object = panels::Row(StellarInfoSection.get(), row);
        const bool holdsValue =
            object && std::find(filled.begin(), filled.end(), object->transform()) != filled.end();
        ShowRow(StellarInfoSection, row, sun && holdsValue);
    }
}

void InfoPanel::FillStellarFieldRows(const SystemComponent& comp) {
    const bool field = comp.MAGNETICSTR_GAUSS != 0;
    if (field) {
        panels::SetShown(StellarInfoSection, true);
        SetLabel(&InfoPanel::MagneticFieldValue,
                 WithUnit(comp.MAGNETICSTR_GAUSS, CS::MagneticFieldUnit));
    }
    ShowRow(StellarInfoSection, MagneticFieldRow, field);

    // Either field is enough to show the row.
    const bool circumference = comp.CIRC_KM != 0 || comp.CIRC_AU != 0;
    if (circumference) {
        panels::SetShown(StellarInfoSection, true);
        if (ui::Text* label = CircumferenceValue.get()) {
            // The unit setting picks kilometres or miles for CIRC_KM. A non-zero CIRC_AU then
            // replaces that text, so a component with both fields ends up labelled in AU.
            if (CommonGlobals::UnitSystem == 0) {
                label->text = panels::Rounded(comp.CIRC_KM, 4) + " " + CSAt(CS::Kilometres);
            } else if (CommonGlobals::UnitSystem == 1) {
                label->text = panels::MilesText(comp.CIRC_KM) + " " + CSAt(CS::Miles);
            }
            if (comp.CIRC_AU != 0) {
                label->text = panels::Rounded(comp.CIRC_AU, 4) + " AU";
            }
        }
        // The text was written straight to the component above, not through SetLabel, so the label
        // is synced separately.
        SyncLabel(&InfoPanel::CircumferenceValue);
    }
    ShowRow(StellarInfoSection, CircumferenceRow, circumference);

    // The oblateness is one value for both sections.
    const bool oblateness = comp.OBLATENESS != 0;
    // Both labels and both rows follow the same flag, which keeps the two sections in agreement.
    if (oblateness) {
        SetLabel(&InfoPanel::OblatenessValue, text::Format(comp.OBLATENESS));
        SetLabel(&InfoPanel::PlanetOblatenessValue, text::Format(comp.OBLATENESS));
    }
    ShowRow(StellarInfoSection, OblatenessRow, oblateness);
    ShowRow(PlanetaryInfoSection, PlanetOblatenessRow, oblateness);
}

void InfoPanel::FillRedshiftAndBlackBody(const SystemComponent& comp) {
    const bool redshift = comp.REDSHIFT != 0;
    if (redshift) {
        SetLabel(&InfoPanel::RedshiftCompValue, text::Format(comp.REDSHIFT));
    }
    ShowRow(StellarInfoSection, RedshiftCompRow, redshift);
    // Independent of the redshift: either row can appear without the other.
    const bool blackBody = comp.BLACKBODYTEMP_KEV != 0;
    if (blackBody) {
        panels::SetShown(StellarInfoSection, true);
        SetLabel(&InfoPanel::BlackBodyTemperatureValue,
                 text::Format(comp.BLACKBODYTEMP_KEV) + " KeV");
    }
    ShowRow(StellarInfoSection, BlackBodyRow, blackBody);
}

void InfoPanel::FillLuminosityRow(const SystemComponent& comp) {
    const bool luminosity = comp.LUMINOSITY_ERG != 0;
    if (luminosity) {
        SetLabel(&InfoPanel::LuminosityValue, text::Format(comp.LUMINOSITY_ERG) + " erg/s");
    }
    ShowRow(StellarInfoSection, LuminosityRow, luminosity);
}

void InfoPanel::FillBarycentricRows(const SystemComponent& comp) {
    const bool period = comp.BARYCENTRICPER_S != 0;
    if (period) {
        SetLabel(&InfoPanel::BarycentricPeriodValue, text::Format(comp.BARYCENTRICPER_S) + " s");
    }
    ShowRow(StellarInfoSection, BarycentricPeriodRow, period);
    // The rotation is tested on its own field and is not derived from the period, so one may show
    // while the other stays hidden.
    const bool rotation = comp.BARYCENTRICROT_HZ != 0;
    if (rotation) {
        SetLabel(&InfoPanel::BarycentricRotationValue,
                 text::Format(comp.BARYCENTRICROT_HZ) + " hz");
    }
    ShowRow(StellarInfoSection, BarycentricRotationRow, rotation);
}

}  // namespace Orvenna
