// The comparison page's rows once both bodies are known: quantities with their units and
// missing-value texts, temperature, zone, spectral and Yerkes rows, the two orbits to scale,
// and the Earth/Jupiter switches.

#include <algorithm>

#include "core/CommonGlobals.h"
#include "panels/InfoPanelComparison.h"
#include "panels/InfoPanelParts.h"
#include "panels/InfoPanelTexts.h"
#include "panels/PanelShared.h"
#include "platform/text/Case.h"
#include "platform/text/NumberFormat.h"
#include "platform/ui/EllipseOutline.h"

namespace Orvenna {

namespace {

using P = InfoPanelComparison;

// Common strings of the page.
enum Common : std::size_t {
    // These numbers are positions in the string table that CSAt reads, so they have to follow that
    // table's order. A shifted value still compiles but puts a different text on the page.
    kPeriod = 1,
    kDays = 2,
    kSolarMasses = 4,
    kMissing = 5,
    kEccentricity = 6,
    kSolarRadii = 12,
    kEarthRadii = 13,
    kEarthMasses = 14,
    kEarthVolumes = 15,
    kGravityUnit = 16,
    kJupiterRadii = 17,
    kKilometres = 18,
    kMiles = 19,
    kJupiterMasses = 20,
    kRetrograde = 25,
    kZoneClass = 26,
    kSolarLuminosities = 27,
    kGauss = 36,
    kSemiMajorAxis = 149,
};

// Jupiter values are multiplied by these factors to give Earth units: 0.5 Jupiter masses become
// 158.9 Earth masses.
constexpr double kEarthMassesPerJupiter = 317.8;
constexpr double kEarthRadiiPerJupiter = 11.209;
constexpr double kMilesPerKilometre = 0.621371;
// Side of the orbit drawing at scale 1 with zero eccentricity. The constants below deform that
// square in OrbitEllipse as the eccentricity grows.
constexpr float kCircleSide = 450;
constexpr float kNarrowing = 50;
constexpr float kEccentricReach = 100;
// The comparison with this limit is strict, so an eccentricity of exactly 0.7 still takes the near
// shift.
constexpr float kVeryEccentric = 0.7f;
constexpr float kFarShift = 350;
constexpr float kNearShift = 250;
constexpr float kHueRange = 0.35f;

// The leading space lets callers append the unit straight after a number, so the number itself
// must not end in one.
std::string Unit(std::size_t index) {
    return " " + CSAt(index);
}

// The single-precision general format.
std::string Default(float value) {
    return text::Format(value);
}

// Rounded to n decimals with ties to even, in the double-precision general format.
std::string Rounded(double value, int n) {
    return text::Format(text::RoundHalfEven(value, n));
}

// Null and empty strings both count as absent, which spares callers a separate null test before
// they read the text.
bool Present(const NullableString& text) {
    return text && !text->empty();
}

// Decides which of the two temperature rows FillTemperature leaves visible: these types get the
// one with the thermometer bars.
bool PlanetLike(const SystemComponent& body) {
    return Is(body.TYPE, "Planet") || Is(body.TYPE, "Dwarf planet") || Is(body.TYPE, "Natural");
}

// An unset period is stored as 100, while the other fields use 0 for unset. A body whose sole
// orbit value is a period of 100 therefore counts as having no orbit.
bool HasOrbitData(const SystemComponent& body) {
    return body.SMAXIS_AU != 0 || body.ECCENTRICITY != 0 || body.SMAXISAVG_AU != 0 ||
           body.SMAXISMAX_AU != 0 || body.SMAXISMIN_AU != 0 || body.SMAXIS_KM != 0 ||
           body.PERIOD_DAYS != 100;
}

// An estimate wins over the range. kNoTemperature fills the arguments that do not apply, so
// GetTemperature receives either one estimate or two bounds.
std::string Temperature(const SystemComponent& body) {
    if (body.EST_TEMPERATURE != 0) {
        return CommonGlobals::GetTemperature(body.EST_TEMPERATURE, kNoTemperature, kNoTemperature);
    }
    return CommonGlobals::GetTemperature(kNoTemperature, body.TEMPERATURE_MIN,
                                         body.TEMPERATURE_MAX);
}

// Follows the same preference as Temperature, but needs a single number, so a range is reduced to
// its midpoint: 200 and 300 fill the bar as 250 does.
float ThermometerFill(const SystemComponent& body) {
    const float kelvin = body.EST_TEMPERATURE != 0
                             ? body.EST_TEMPERATURE
                             : (body.TEMPERATURE_MIN + body.TEMPERATURE_MAX) / 2;
    return CommonGlobals::GetFillBarAmount(kelvin);
}

// A zone that matches none of the names gets white, so a reference body without a zone class still
// receives a defined colour.
engine::Color ZoneColor(const NullableString& zone) {
    if (Is(zone, "Cold")) {
        return engine::Color(0, 1, 1, 1);
    }
    if (Is(zone, "Warm")) {
        return engine::Color(0, 1, 0, 1);
    }
    if (Is(zone, "Hot") || Is(zone, "Ultra hot")) {
        return engine::Color(1, 0, 0, 1);
    }
    return engine::Color::white();
}

// The input is in kilometres whatever the unit setting is. Conversion comes before rounding, so
// the four decimals belong to the unit shown: 1000 km reads 621.371 in miles.
std::string KilometreLength(float km) {
    if (CommonGlobals::UnitSystem == 1) {
        return Rounded(km * kMilesPerKilometre, 4) + Unit(kMiles);
    }
    return Rounded(km, 4) + Unit(kKilometres);
}

// Takes the first axis value that is set: exact, average, range, then kilometres. OrbitSize tests
// the fields in the same order, and the two must stay in step or the drawing would show a
// different orbit from the text. A range of 0.3 to 0.5 reads "0.3-0.5 AU" here and is drawn at
// 0.4. The result is empty, without even the caption, when no axis is set.
std::string AxisText(const SystemComponent& body) {
    const std::string caption = CSAt(kSemiMajorAxis) + "\n";
    if (body.SMAXIS_AU != 0) {
        return caption + Default(body.SMAXIS_AU) + " AU";
    }
    if (body.SMAXISAVG_AU != 0) {
        return caption + Default(body.SMAXISAVG_AU) + " AU";
    }
    if (body.SMAXISMIN_AU != 0 && body.SMAXISMAX_AU != 0) {
        return caption + Default(body.SMAXISMIN_AU) + "-" + Default(body.SMAXISMAX_AU) + " AU";
    }
    if (body.SMAXIS_KM != 0) {
        return caption + Default(body.SMAXIS_KM) + Unit(kKilometres);
    }
    return {};
}

// Both macros derive the name string and the member pointer from one token, so a renamed field
// cannot leave a stale name in the tables below.
#define ORVENNA_ROW(name) \
    { #name, &P::name }
#define ORVENNA_COPY(plainField, richField) \
    { #plainField, #richField, &P::plainField, &P::richField }

}  // namespace

// Table of the rows whose values have a rich counterpart, built on the first call and shared
// afterwards. RichOf searches it, so a new row has to be added here or Sync will find no rich text
// for its values.
const std::vector<P::RowField>& InfoPanelComparison::RowFields() {
    static const std::vector<RowField> rows = {
        ORVENNA_ROW(BlackBodyComp),
        ORVENNA_ROW(StarMassComp),
        ORVENNA_ROW(StarRadiusComp),
        ORVENNA_ROW(LuminosityComp),
        ORVENNA_ROW(BarPerComp),
        ORVENNA_ROW(BarRotComp),
        ORVENNA_ROW(TempComp),
        ORVENNA_ROW(PlanetTempComp),
        ORVENNA_ROW(PlanetMassComp),
        ORVENNA_ROW(PlanetRadiusComp),
        ORVENNA_ROW(PlanetDensityComp),
        ORVENNA_ROW(StarOblatenessComp),
        ORVENNA_ROW(BHCircumferenceComp),
        ORVENNA_ROW(AgeComp),
        ORVENNA_ROW(AxialTiltComp),
        ORVENNA_ROW(MagStrComp),
        ORVENNA_ROW(GravityComp),
        ORVENNA_ROW(VolumeComp),
        ORVENNA_ROW(MassClassComp),
    };
    return rows;
}

// The same kind of lookup for labels that stand outside the rows. Each entry ties a plain label to
// its rich counterpart.
const std::vector<P::LabelCopy>& InfoPanelComparison::LabelCopies() {
    static const std::vector<LabelCopy> copies = {
        ORVENNA_COPY(CompTypeValueLabel, CompTypeValueRichLabel),
        ORVENNA_COPY(CompSubTypeValueLabel, CompSubTypeValueRichLabel),
        ORVENNA_COPY(CompareCompTypeValueLabel, CompareCompTypeValueRichLabel),
        ORVENNA_COPY(CompareCompSubTypeValueLabel, CompareCompSubTypeValueRichLabel),
        ORVENNA_COPY(ZoneClassCompLabel1, ZoneClassCompRichLabel1),
        ORVENNA_COPY(ZoneClassCompLabel2, ZoneClassCompRichLabel2),
        ORVENNA_COPY(ZoneClassCompValue1, ZoneClassCompRichValue1),
        ORVENNA_COPY(ZoneClassCompValue2, ZoneClassCompRichValue2),
        ORVENNA_COPY(YerkesDescriptionCompLabel, YerkesDescriptionCompRichLabel),
        ORVENNA_COPY(YerkesDescriptionCompareCompLabel, YerkesDescriptionCompareCompRichLabel),
    };
    return copies;
}

#undef ORVENNA_ROW
#undef ORVENNA_COPY

// Finds the counterpart by comparing pointers, not texts, first in the rows and then in the single
// labels. A label listed in neither table gives null. The early return matters: a null label would
// otherwise equal the first unassigned Value1 and return that row's rich text.
ui::RichText* InfoPanelComparison::RichOf(const ui::Text* label) const {
    if (label == nullptr) {
        return nullptr;
    }
    for (const RowField& field : RowFields()) {
        const Row& row = this->*field.row;
        if (row.Value1 == label) {
            return row.RichValue1.get();
        }
        if (row.Value2 == label) {
            return row.RichValue2.get();
        }
    }
    for (const LabelCopy& copy : LabelCopies()) {
        if (this->*copy.plain == label) {
            return (this->*copy.rich).get();
        }
    }
    return nullptr;
}

// Has to run after the plain label's text has been set. Code here that assigns label->text
// directly, as FillTemperature does, calls this afterwards; Write does both steps in one.
void InfoPanelComparison::Sync(ui::Text* label) {
    if (label != nullptr) {
        CommonGlobals::SyncTexts(label, RichOf(label));
    }
}

// An unassigned label is skipped silently, so callers can pass the raw pointer of an optional
// widget without a test.
void InfoPanelComparison::Write(ui::Text* label, const std::string& text) {
    if (label != nullptr) {
        label->text = text;
        Sync(label);
    }
}

// Changes the texts but not the visibility. Callers pair it with ShowRow, which hides a row while
// its old texts stay in place.
void InfoPanelComparison::WriteRow(const Row& row, const std::string& v1, const std::string& v2) {
    Write(row.Value1.get(), v1);
    Write(row.Value2.get(), v2);
}

void InfoPanelComparison::ShowRow(const Row& row, bool shown) {
    panels::SetShown(row.row, shown);
}

// Here s is the selected body and r the reference it is compared with, and the order of the
// arguments matters throughout: s decides which rows appear and in which unit, while r supplies
// the second value.
void InfoPanelComparison::FillPage(const SystemComponent& s, const SystemComponent& r) {
    for (const auto& [image, body] : {std::pair{Component1.get(), &s}, {Component2.get(), &r}}) {
        engine::Transform* parent = image != nullptr ? image->transform()->parent() : nullptr;
        // The name label is reached by position, as the third child of the image's parent. The
        // count test guards index 2, and reordering those children in the layout would send the
        // name to another object.
        engine::Transform* nameObject =
            parent != nullptr && parent->childCount() > 2 ? parent->GetChild(2) : nullptr;
        if (auto* label =
                nameObject ? nameObject->gameObject()->GetComponent<ui::Text>() : nullptr) {
            label->text = body->NAME.value_or("");
        }
    }
    GetComponentType(s, CompTypeValueLabel.get(), CompSubTypeValueLabel.get(), CompTypeIcon.get());
    GetComponentType(r, CompareCompTypeValueLabel.get(), CompareCompSubTypeValueLabel.get(),
                     CompareCompTypeIcon.get());
    // GetComponentType is handed the plain labels alone, so their rich counterparts are brought up
    // to date here.
    for (const TextRef& label : {CompTypeValueLabel, CompSubTypeValueLabel,
                                 CompareCompTypeValueLabel, CompareCompSubTypeValueLabel}) {
        Sync(label.get());
    }
    FillQuantities(s, r);
}

// Visibility of each row depends on s. Zero marks an unset value in most fields, but solar mass
// and radius use 1, which is why the Sun needs its own test. FillTemperature has to come before
// FillZoneClass, because a moon's zone spot takes over the temperature text written there.
void InfoPanelComparison::FillQuantities(const SystemComponent& s, const SystemComponent& r) {
    const std::string missing = CSAt(kMissing);
    // Value 2 reads the missing-value text when the reference lacks the quantity.
    const auto orMissing = [&missing](bool known, const std::string& text) {
        // The text argument is built before the test, so callers format the reference's value even
        // when the missing-value text replaces it.
        return known ? text : missing;
    };

    ShowRow(BlackBodyComp, s.BLACKBODYTEMP_KEV != 0);
    if (s.BLACKBODYTEMP_KEV != 0) {
        Write(BlackBodyComp.Value1.get(), Default(s.BLACKBODYTEMP_KEV) + " KeV");
        if (r.BLACKBODYTEMP_KEV != 0) {
            Write(BlackBodyComp.Value2.get(), Default(r.BLACKBODYTEMP_KEV) + " KeV");
        }
    }
    // For the Sun, a mass or radius of 1 is a real value and not the unset mark, so its rows must
    // stay visible.
    const bool sun = Is(s.NAME, "Sun");
    ShowRow(StarMassComp, s.MASS_SOL != 1 || sun);
    if (s.MASS_SOL != 1 || sun) {
        WriteRow(StarMassComp, panels::AllDecimals(s.MASS_SOL) + Unit(kSolarMasses),
                 panels::AllDecimals(r.MASS_SOL) + Unit(kSolarMasses));
    }
    ShowRow(StarRadiusComp, s.RADIUS_SOL != 1 || sun);
    if (s.RADIUS_SOL != 1 || sun) {
        WriteRow(StarRadiusComp, Default(s.RADIUS_SOL) + Unit(kSolarRadii),
                 Default(r.RADIUS_SOL) + Unit(kSolarRadii));
    }
    const bool luminosity = s.LUMINOSITY_SOL != 0 || s.LUMINOSITY_ERG != 0;
    ShowRow(LuminosityComp, luminosity);
    // Solar units take precedence over erg/s when both are stored. The unit picked for s is used
    // for r as well, which keeps the two values comparable.
    if (s.LUMINOSITY_SOL != 0) {
        std::string v1 = Default(s.LUMINOSITY_SOL) + Unit(kSolarLuminosities);
        std::string v2 = Default(r.LUMINOSITY_SOL) + Unit(kSolarLuminosities);
        // The Sun's own luminosity is written as a plain 1, whatever number is stored for it,
        // since it is the unit itself.
        if (sun) {
            v1 = "1" + Unit(kSolarLuminosities);
        } else if (Is(r.NAME, "Sun")) {
            v2 = "1" + Unit(kSolarLuminosities);
        }
        WriteRow(LuminosityComp, v1, v2);
    } else if (luminosity) {
        WriteRow(LuminosityComp, Default(s.LUMINOSITY_ERG) + " erg/s",
                 Default(r.LUMINOSITY_ERG) + " erg/s");
    }
    ShowRow(BarPerComp, s.BARYCENTRICPER_S != 0);
    if (s.BARYCENTRICPER_S != 0) {
        WriteRow(BarPerComp, Default(s.BARYCENTRICPER_S) + " s",
                 orMissing(r.BARYCENTRICPER_S != 0, Default(r.BARYCENTRICPER_S) + " s"));
    }
    ShowRow(BarRotComp, s.BARYCENTRICROT_HZ != 0);
    if (s.BARYCENTRICROT_HZ != 0) {
        WriteRow(BarRotComp, Default(s.BARYCENTRICROT_HZ) + " hz",
                 orMissing(r.BARYCENTRICROT_HZ != 0, Default(r.BARYCENTRICROT_HZ) + " hz"));
    }
    FillTemperature(s, r);
    FillPlanetMass(s, r);
    FillPlanetRadius(s, r);
    ShowRow(PlanetDensityComp, s.DENSITY != 0);
    if (s.DENSITY != 0) {
        WriteRow(PlanetDensityComp, Rounded(s.DENSITY, 4) + " g/cm³",
                 orMissing(r.DENSITY != 0, Rounded(r.DENSITY, 4) + " g/cm³"));
    }
    ShowRow(StarOblatenessComp, s.OBLATENESS != 0);
    if (s.OBLATENESS != 0) {
        WriteRow(StarOblatenessComp, Default(s.OBLATENESS), Default(r.OBLATENESS));
    }
    FillCircumference(s, r);
    ShowRow(AgeComp, s.AGE != 0);
    if (s.AGE != 0) {
        WriteRow(AgeComp, CommonGlobals::GetYears(s.AGE),
                 orMissing(r.AGE != 0, CommonGlobals::GetYears(r.AGE)));
    }
    ShowRow(AxialTiltComp, s.AXIALTILT != 0);
    if (s.AXIALTILT != 0) {
        WriteRow(AxialTiltComp, Default(s.AXIALTILT) + "°", Default(r.AXIALTILT) + "°");
    }
    ShowRow(MagStrComp, s.MAGNETICSTR_GAUSS != 0);
    if (s.MAGNETICSTR_GAUSS != 0) {
        WriteRow(MagStrComp, Default(s.MAGNETICSTR_GAUSS) + Unit(kGauss),
                 Default(r.MAGNETICSTR_GAUSS) + Unit(kGauss));
    }
    // Selecting Earth drops the gravity and volume rows. As the reference, Earth still supplies
    // the second value of both.
    const bool earth = Is(s.NAME, "Earth");
    ShowRow(GravityComp, s.GRAVITY != 0 && !earth);
    if (s.GRAVITY != 0 && !earth) {
        WriteRow(GravityComp, Default(s.GRAVITY) + Unit(kGravityUnit),
                 orMissing(r.GRAVITY != 0, Default(r.GRAVITY) + Unit(kGravityUnit)));
    }
    ShowRow(VolumeComp, s.VOLUME != 0 && !earth);
    if (s.VOLUME != 0 && !earth) {
        WriteRow(VolumeComp, Default(s.VOLUME) + Unit(kEarthVolumes),
                 orMissing(r.VOLUME != 0, Default(r.VOLUME) + Unit(kEarthVolumes)));
    }
    FillMassClass(s, r);
    FillZoneClass(s, r);
    FillSpectralAndYerkes(s, r);
    FillOrbits(s, r);
}

// A mass of 1 is the unset mark in both the Jupiter and the Earth field, so Earth and Jupiter,
// where it is genuine, are let through by name. Earth masses are preferred; a body with just a
// Jupiter mass, say 2.5, is written in Jupiter masses on both sides.
void InfoPanelComparison::FillPlanetMass(const SystemComponent& s, const SystemComponent& r) {
    const bool earthOrJupiter = Is(s.NAME, "Earth") || Is(s.NAME, "Jupiter");
    const bool shown =
        !Is(s.NAME, "Sun") && (s.MASS_JUPITER != 1 || s.MASS_EARTH != 1 || earthOrJupiter);
    ShowRow(PlanetMassComp, shown);
    if (!shown) {
        return;
    }
    if (s.MASS_EARTH != 1 || Is(s.NAME, "Earth")) {
        // Seven decimals instead of the usual four keep small bodies from rounding to zero:
        // 0.0000123 survives here, where four decimals would give 0. The # places drop trailing
        // zeros.
        const auto earthMasses = [](float mass) {
            return text::Format(text::RoundHalfEven(mass, 7), "0.#######") + Unit(kEarthMasses);
        };
        WriteRow(PlanetMassComp, earthMasses(s.MASS_EARTH), earthMasses(r.MASS_EARTH));
    } else {
        WriteRow(PlanetMassComp, Rounded(s.MASS_JUPITER, 4) + Unit(kJupiterMasses),
                 Rounded(r.MASS_JUPITER, 4) + Unit(kJupiterMasses));
    }
    // SwitchMass reads the text now in the row, so it must follow WriteRow. It takes its bodies
    // from savedSC and savedSCcomp rather than from s and r, so those must already hold the same
    // pair.
    if (Is(s.PLANETTYPE, "Terrestrial")) {
        SwitchMass();
    }
}

// Works like FillPlanetMass with a third choice: Earth radii, then Jupiter radii, then kilometres,
// each with 1 as the unset mark. The selected body's unit is imposed on the reference too.
void InfoPanelComparison::FillPlanetRadius(const SystemComponent& s, const SystemComponent& r) {
    const bool earthOrJupiter = Is(s.NAME, "Earth") || Is(s.NAME, "Jupiter");
    const bool shown = !Is(s.NAME, "Sun") && (s.RADIUS_JUPITER != 1 || s.RADIUS_EARTH != 1 ||
                                              s.RADIUS_KM != 1 || earthOrJupiter);
    ShowRow(PlanetRadiusComp, shown);
    if (!shown) {
        return;
    }
    if (s.RADIUS_EARTH != 1 || Is(s.NAME, "Earth")) {
        WriteRow(PlanetRadiusComp, Rounded(s.RADIUS_EARTH, 4) + Unit(kEarthRadii),
                 Rounded(r.RADIUS_EARTH, 4) + Unit(kEarthRadii));
    } else if (s.RADIUS_JUPITER != 1 || Is(s.NAME, "Jupiter")) {
        WriteRow(PlanetRadiusComp, Rounded(s.RADIUS_JUPITER, 4) + Unit(kJupiterRadii),
                 Rounded(r.RADIUS_JUPITER, 4) + Unit(kJupiterRadii));
    } else {
        WriteRow(PlanetRadiusComp, KilometreLength(s.RADIUS_KM), KilometreLength(r.RADIUS_KM));
    }
    // When the kilometre branch was taken, the selected body's Jupiter radius is 1, so
    // SwitchRadius returns early for that body and the kilometres or miles stay.
    if (Is(s.PLANETTYPE, "Terrestrial")) {
        SwitchRadius();
    }
}

// Starts from the kilometre texts and replaces both if s has a value in AU. A reference with
// neither value gets the missing-value text, so this test has to come last to override a formatted
// zero.
void InfoPanelComparison::FillCircumference(const SystemComponent& s, const SystemComponent& r) {
    const bool shown = s.CIRC_KM != 0 || s.CIRC_AU != 0;
    ShowRow(BHCircumferenceComp, shown);
    if (!shown) {
        return;
    }
    std::string v1 = KilometreLength(s.CIRC_KM);
    std::string v2 = KilometreLength(r.CIRC_KM);
    if (s.CIRC_AU != 0) {
        v1 = Rounded(s.CIRC_AU, 4) + " AU";
        v2 = Rounded(r.CIRC_AU, 4) + " AU";
    }
    if (r.CIRC_KM == 0 && r.CIRC_AU == 0) {
        v2 = CSAt(kMissing);
    }
    WriteRow(BHCircumferenceComp, v1, v2);
}

// The texts are translated, but the icons are matched by the untranslated class stored in the
// body, so the sprite names must equal those class strings.
void InfoPanelComparison::FillMassClass(const SystemComponent& s, const SystemComponent& r) {
    const bool shown = Present(s.MASSCLASS);
    ShowRow(MassClassComp, shown);
    if (!shown) {
        return;
    }
    WriteRow(MassClassComp,
             CommonGlobals::GetNomenclatorTranslation(CommonGlobals::planetClasses, s.MASSCLASS)
                 .value_or(""),
             CommonGlobals::GetNomenclatorTranslation(CommonGlobals::planetClasses, r.MASSCLASS)
                 .value_or(""));
    for (const auto& [label, body] :
         {std::pair{MassClassComp.Value1.get(), &s}, {MassClassComp.Value2.get(), &r}}) {
        // The icon is found by position as the first child of the value label's parent. A parent
        // without children, or a first child without an image, leaves just the icon unset; the
        // text has already been written.
        engine::Transform* parent = label != nullptr ? label->transform()->parent() : nullptr;
        auto* icon = parent != nullptr && parent->childCount() > 0
                         ? parent->GetChild(0)->gameObject()->GetComponent<ui::Image>()
                         : nullptr;
        if (icon == nullptr) {
            continue;
        }
        for (const engine::SpritePtr& sprite : CommonGlobals::Instance()->MassClasses) {
            // Empty sprite slots and bodies without a class are passed over. When no name matches,
            // the icon keeps its present sprite.
            if (sprite && body->MASSCLASS && sprite->name == *body->MASSCLASS) {
                icon->sprite = sprite;
            }
        }
    }
}

// Copies the texts out of TempComp, so the caller has to fill that row first even though it is
// hidden here. The bars are computed from the bodies and not from the texts.
void InfoPanelComparison::PlanetTemperatureStep(const SystemComponent& s,
                                                const SystemComponent& r) {
    ShowRow(PlanetTempComp, true);
    ShowRow(TempComp, false);
    WriteRow(PlanetTempComp, TempComp.Value1 ? TempComp.Value1->text : std::string(),
             TempComp.Value2 ? TempComp.Value2->text : std::string());
    if (ThermoBarComp1) {
        ThermoBarComp1->SetFillAmount(ThermometerFill(s));
    }
    if (ThermoBarComp2) {
        ThermoBarComp2->SetFillAmount(ThermometerFill(r));
    }
}

// Handles the estimate first and the range second, and both can run. With an estimate of 300 and a
// range of 250 to 350, the range is written last and is what remains for s. A range needs both
// bounds: with no estimate, a minimum of 0 and a maximum of 400 hide both rows.
void InfoPanelComparison::FillTemperature(const SystemComponent& s, const SystemComponent& r) {
    // Must be called after the TempComp texts are assigned, since the planet row copies them and
    // the two Sync calls pass them on to the rich texts.
    const auto chooseRow = [&] {
        if (PlanetLike(s)) {
            PlanetTemperatureStep(s, r);
        } else {
            ShowRow(TempComp, true);
            ShowRow(PlanetTempComp, false);
        }
        Sync(TempComp.Value1.get());
        Sync(TempComp.Value2.get());
    };
    if (s.EST_TEMPERATURE != 0) {
        if (TempComp.Value1) {
            TempComp.Value1->text =
                CommonGlobals::GetTemperature(s.EST_TEMPERATURE, kNoTemperature, kNoTemperature);
        }
        if (TempComp.Value2) {
            TempComp.Value2->text = Temperature(r);
        }
        chooseRow();
    }
    if (s.TEMPERATURE_MIN != 0 && s.TEMPERATURE_MAX != 0) {
        ShowRow(TempComp, true);
        if (TempComp.Value1) {
            TempComp.Value1->text =
                CommonGlobals::GetTemperature(kNoTemperature, s.TEMPERATURE_MIN, s.TEMPERATURE_MAX);
        }
        if (TempComp.Value2) {
            TempComp.Value2->text = Temperature(r);
        }
        chooseRow();
    } else if (s.EST_TEMPERATURE == 0) {
        ShowRow(TempComp, false);
        ShowRow(PlanetTempComp, false);
    }
}

// A zone class on s fills both sides with caption, translated name and colour. Without one, both
// sides are emptied, and for a moon the captions then take the temperatures. It relies on
// FillTemperature having filled PlanetTempComp.
void InfoPanelComparison::FillZoneClass(const SystemComponent& s, const SystemComponent& r) {
    const std::vector<std::pair<TextRef, TextRef>> sides = {
        {ZoneClassCompLabel1, ZoneClassCompValue1}, {ZoneClassCompLabel2, ZoneClassCompValue2}};
    // Same order as the sides above, because one index picks both the labels and the body.
    const SystemComponent* bodies[] = {&s, &r};
    if (Present(s.ZONECLASS)) {
        for (std::size_t side = 0; side < sides.size(); ++side) {
            const auto& [caption, value] = sides[side];
            Write(caption.get(), CSAt(kZoneClass));
            Write(value.get(), CommonGlobals::GetNomenclatorTranslation(CommonGlobals::zoneClasses,
                                                                        bodies[side]->ZONECLASS)
                                   .value_or(""));
            const engine::Color color = ZoneColor(bodies[side]->ZONECLASS);
            // Write carries the text alone, so the colour is set separately on the plain and on
            // the rich label; otherwise the two could differ.
            if (value) {
                value->color = color;
            }
            if (ui::RichText* rich = RichOf(value.get())) {
                rich->color = color;
            }
        }
        return;
    }
    const bool natural = Is(s.TYPE, "Natural");
    for (std::size_t side = 0; side < sides.size(); ++side) {
        const auto& [caption, value] = sides[side];
        for (ui::Text* label : {caption.get(), value.get()}) {
            if (label != nullptr) {
                label->text.clear();
            }
        }
        if (ui::RichText* rich = RichOf(value.get())) {
            rich->SetText("");
        }
        // A moon has no zone: the spot shows its temperature instead.
        const TextRef& planetValue = side == 0 ? PlanetTempComp.Value1 : PlanetTempComp.Value2;
        const RichRef& planetRich =
            side == 0 ? PlanetTempComp.RichValue1 : PlanetTempComp.RichValue2;
        // The temperature is moved, not copied: once the caption has it, the planet row's plain
        // and rich texts are emptied so it does not appear twice.
        if (natural && caption && planetValue) {
            caption->text = planetValue->text;
            planetValue->text.clear();
            if (planetRich) {
                planetRich->SetText("");
            }
        }
        if (caption) {
            // Runs for every type of body, so an emptied caption reaches its rich counterpart just
            // as a moon's temperature does.
            Sync(caption.get());
        }
    }
}

void InfoPanelComparison::FillSpectralAndYerkes(const SystemComponent& s,
                                                const SystemComponent& r) {
    CommonGlobals* globals = CommonGlobals::Instance();
    // The class "UKN" hides the spectral section just as a missing one does. The test looks at s
    // alone; r is then drawn with whatever it has.
    const bool spectral = Present(s.BASE1) && !Is(s.BASE1, "UKN");
    panels::SetShown(SpTypeComp, spectral);
    if (spectral && globals != nullptr) {
        globals->SetSpType(s, Base1ImageComp.get(), Base2ImageComp.get(), Base1Comp.get(),
                           Base2Comp.get(), BaseSepComp.get());
        globals->SetSpType(r, Base1ImageCompareComp.get(), Base2ImageCompareComp.get(),
                           Base1CompareComp.get(), Base2CompareComp.get(),
                           BaseSepCompareComp.get());
    }
    const bool yerkes = Present(s.YERKESMIN);
    panels::SetShown(YerkesComp, yerkes);
    if (yerkes) {
        CommonGlobals::SetYerkesClass(s, YerkesCodeCompLabel.get(),
                                      YerkesDescriptionCompLabel.get(),
                                      YerkesDescriptionCompRichLabel.get());
        CommonGlobals::SetYerkesClass(r, YerkesCodeCompareCompLabel.get(),
                                      YerkesDescriptionCompareCompLabel.get(),
                                      YerkesDescriptionCompareCompRichLabel.get());
    }
}

// Gives AU for the first three cases and kilometres for the last, so two results can be compared
// just when they share a unit. FillOrbits handles one mixed case before it calls OrbitScales.
// Without an axis the result is 0.
float InfoPanelComparison::OrbitSize(const SystemComponent& body) {
    if (body.SMAXIS_AU != 0) {
        return body.SMAXIS_AU;
    }
    if (body.SMAXISAVG_AU != 0) {
        return body.SMAXISAVG_AU;
    }
    if (body.SMAXISMIN_AU != 0 && body.SMAXISMAX_AU != 0) {
        return (body.SMAXISMIN_AU + body.SMAXISMAX_AU) / 2;
    }
    return body.SMAXIS_KM;
}

// The larger orbit keeps scale 1 and the smaller gets the ratio, so neither exceeds the full
// drawing size. Sizes 5 and 1 give {1, 0.2}; 1 and 5 give {0.2, 1}. An unknown size of 0 draws
// both at full size and avoids a division by zero.
std::pair<float, float> InfoPanelComparison::OrbitScales(float selected, float reference) {
    if (selected == 0 || reference == 0) {
        return {1.0f, 1.0f};
    }
    if (selected >= reference) {
        return {1.0f, reference / selected};
    }
    return {selected / reference, 1.0f};
}

void InfoPanelComparison::FillOrbits(const SystemComponent& s, const SystemComponent& r) {
    // Substring search in lower case, so that "Dwarf planet" passes through "planet" as "Planet"
    // itself does.
    const std::string lower = text::ToLowerAscii(s.TYPE.value_or(""));
    const bool kind =
        lower.find("planet") != std::string::npos || lower.find("disk") != std::string::npos ||
        lower.find("asteroid") != std::string::npos || lower.find("natural") != std::string::npos;
    const bool shown = kind && HasOrbitData(s) && HasOrbitData(r);
    panels::SetShown(OrbitComp, shown);
    if (!shown) {
        return;
    }
    if (Object1OrbitTextComp) {
        Object1OrbitTextComp->text = s.NAME.value_or("");
    }
    if (Object2OrbitTextComp) {
        Object2OrbitTextComp->text = r.NAME.value_or("");
    }
    const float selected = OrbitSize(s);
    // A reference orbit in kilometres is the Moon's; drawn against an orbit in AU it takes
    // the Moon's orbit in AU.
    const float reference = s.SMAXIS_AU != 0 && r.SMAXIS_KM != 0 ? MoonOrbitAU : OrbitSize(r);
    const auto [scale1, scale2] = OrbitScales(selected, reference);
    SetOrbitDataLabel(s, Object1DataLabel.get(), ObjectEccentricity1Comp.get(), scale1);
    SetOrbitDataLabel(r, Object2DataLabel.get(), ObjectEccentricity2Comp.get(), scale2);
}

// An eccentricity of 0 gives a plain circle. Otherwise the ellipse widens, flattens and shifts
// sideways. At scale 1, an eccentricity of 0.2 uses the near shift of 250: width 0.2 * 350 + 450 =
// 520, height 440, offset 50. An eccentricity of 0.8 uses 350: width 810, height 410, offset 280.
InfoPanelComparison::Ellipse InfoPanelComparison::OrbitEllipse(float eccentricity, float scale) {
    Ellipse ellipse;
    const float e = eccentricity;
    if (e == 0) {
        ellipse.size = {kCircleSide * scale, kCircleSide * scale};
        return ellipse;
    }
    const float k = e > kVeryEccentric ? kFarShift : kNearShift;
    ellipse.size = {(e * (k + kEccentricReach) + kCircleSide) * scale,
                    (kCircleSide - kNarrowing * e) * scale};
    ellipse.moved = true;
    ellipse.position = {k * e, 0};
    ellipse.coloured = true;
    // From red for an orbit near a parabola to green for one near a circle.
    ellipse.color = engine::Color::HSVToRGB((1 - e) * kHueRange, 1, 1);
    return ellipse;
}

// Text and drawing are independent, and either pointer may be null. The period is left out at 100,
// the unset mark, and at 0; the remaining parts appear just when the body has them.
void InfoPanelComparison::SetOrbitDataLabel(const SystemComponent& body, ui::Text* label,
                                            ui::RectTransform* ellipse, float scale) {
    if (label != nullptr) {
        // Without an axis the text starts empty, so a refill never repeats the old lines.
        std::string text = AxisText(body);
        if (body.PERIOD_DAYS != 100 && body.PERIOD_DAYS != 0) {
            text +=
                "\n\n" + CSAt(kPeriod) + "\n" + panels::AllDecimals(body.PERIOD_DAYS) + Unit(kDays);
        }
        if (body.ECCENTRICITY != 0) {
            text += "\n\n" + CSAt(kEccentricity) + "\n" + panels::AllDecimals(body.ECCENTRICITY);
        }
        if (body.ORBIT_RETROGRADE) {
            text += "\n\n" + CSAt(kRetrograde);
        }
        label->text = text;
    }
    if (ellipse == nullptr) {
        return;
    }
    const Ellipse shape = OrbitEllipse(body.ECCENTRICITY, scale);
    ellipse->sizeDelta = shape.size;
    if (shape.moved) {
        ellipse->anchoredPosition = shape.position;
    }
    // The outline component is optional; an ellipse object without it still gets its size and
    // position.
    if (auto* outline = ellipse->gameObject()->GetComponent<ui::EllipseOutline>();
        outline != nullptr && shape.coloured) {
        outline->outlineColor = shape.color;
    }
}

namespace {

// One of the two Earth/Jupiter switches: which quantities it reads and how it writes them.
struct UnitSwitch {
    // Pointers to members let one function serve both mass and radius. The factor turns the
    // Jupiter value into Earth units.
    float SystemComponent::*jupiter;
    float SystemComponent::*earth;
    double earthPerJupiter;
    std::size_t earthUnit;
    std::size_t jupiterUnit;
};

constexpr UnitSwitch kMassSwitch{&SystemComponent::MASS_JUPITER, &SystemComponent::MASS_EARTH,
                                 kEarthMassesPerJupiter, kEarthMasses, kJupiterMasses};
constexpr UnitSwitch kRadiusSwitch{&SystemComponent::RADIUS_JUPITER, &SystemComponent::RADIUS_EARTH,
                                   kEarthRadiiPerJupiter, kEarthRadii, kJupiterRadii};

// The two texts the row switches to: Earth units while it reads the selected body's Jupiter
// value, else back to Jupiter units.
std::pair<std::string, std::string> Switched(const UnitSwitch& unit, const SystemComponent& s,
                                             const SystemComponent& r, const std::string& shown) {
    // No flag records the current unit; the row's text is the state. The number must be rounded to
    // the same four decimals as the written one, or the search fails. For a Jupiter mass of
    // 0.0315, a row reading 10 Earth masses lacks "0.0315" and changes to Jupiter units; the next
    // call finds it and writes 0.0315 * 317.8 = 10.0107 Earth masses.
    const std::string jupiter = Rounded(s.*unit.jupiter, 4);
    if (shown.find(jupiter) == std::string::npos) {
        return {jupiter + Unit(unit.jupiterUnit),
                Rounded(r.*unit.jupiter, 4) + Unit(unit.jupiterUnit)};
    }
    // A terrestrial reference uses its stored Earth value as a whole number, so Earth reads 1 and
    // not the product of a rounded conversion. Other references are converted from their Jupiter
    // value.
    const std::string reference = Is(r.PLANETTYPE, "Terrestrial")
                                      ? Rounded(r.*unit.earth, 0)
                                      : Rounded(r.*unit.jupiter * unit.earthPerJupiter, 4);
    return {Rounded(s.*unit.jupiter * unit.earthPerJupiter, 4) + Unit(unit.earthUnit),
            reference + Unit(unit.earthUnit)};
}

}  // namespace

// Does nothing until both bodies are saved, or while the selected body's Jupiter mass is 1, the
// unset mark, as there would be no real value to convert.
void InfoPanelComparison::SwitchMass() {
    if (!savedSC || !savedSCcomp || savedSC->MASS_JUPITER == 1) {
        return;
    }
    const auto [v1, v2] = Switched(kMassSwitch, *savedSC, *savedSCcomp,
                                   PlanetMassComp.Value1 ? PlanetMassComp.Value1->text : "");
    WriteRow(PlanetMassComp, v1, v2);
}

void InfoPanelComparison::SwitchRadius() {
    if (!savedSC || !savedSCcomp || savedSC->RADIUS_JUPITER == 1) {
        return;
    }
    // Both texts are worked out from the row's current content before WriteRow replaces it.
    // Without a Value1 label the search text is empty, which selects Jupiter units.
    const auto [v1, v2] = Switched(kRadiusSwitch, *savedSC, *savedSCcomp,
                                   PlanetRadiusComp.Value1 ? PlanetRadiusComp.Value1->text : "");
    WriteRow(PlanetRadiusComp, v1, v2);
}

}  // namespace Orvenna
