// The panel's start sequence, its sections' visibility, the stale-record refresh and the label
// pairs.

#include "panels/InfoPanel.h"

#include <memory>
#include <utility>

#include "core/CommonGlobals.h"
#include "core/SavedSetting.h"
#include "model/SaveTypes.h"
#include "panels/InfoPanelParts.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

namespace Orvenna {

namespace {

// Where the two astrometry texts go in a right-to-left layout.
constexpr float kRightToLeftDataX = 260.0f;
constexpr float kRightToLeftStarX = -220.0f;

// The # operator turns each field name into its string, so the name and the member pointer in an
// entry come from the same token and cannot differ. The macro is undefined again right after the
// table.
#define ORVENNA_PAIR(plainField, richField) \
    { #plainField, #richField, &InfoPanel::plainField, &InfoPanel::richField }

}  // namespace

// The table holds pointers to members, not labels, so one copy serves every InfoPanel object and
// an entry must be applied to a panel with ->* to reach its label. A plain label that needs a
// right-to-left or rich version has to be listed here, otherwise SetLabel and ShowLabel treat it
// as standing alone.
const std::vector<InfoPanel::RichCopy>& InfoPanel::RichCopies() {
    // Built on the first call and kept for the life of the program, which is why a reference can
    // be returned.
    static const std::vector<RichCopy> copies = {
        ORVENNA_PAIR(TitleText, TitleRichText),
        ORVENNA_PAIR(SystemTypeValue, SystemTypeRichValue),
        ORVENNA_PAIR(DistanceValue, DistanceRichValue),
        ORVENNA_PAIR(ConstellationValue, ConstellationNameRichValue),
        ORVENNA_PAIR(ObjectTypeValue, ObjectRichTypeValue),
        ORVENNA_PAIR(ObjectConstellationValue, ObjectConstellationRichValue),
        ORVENNA_PAIR(GalaxyTypeValue, GalaxyRichTypeValue),
        ORVENNA_PAIR(GalaxySubTypeValue, GalaxyRichSubtypeValue),
        ORVENNA_PAIR(RadiusValue, RadiusRichValue),
        ORVENNA_PAIR(DiameterValue, DiameterRichValue),
        ORVENNA_PAIR(MassValue, MassRichValue),
        ORVENNA_PAIR(NoStarsValue, NoStarsRichValue),
        ORVENNA_PAIR(AppMagValue, AppMagRichValue),
        ORVENNA_PAIR(AbsMagValue, AbsMagRichValue),
        ORVENNA_PAIR(RedshiftValue, RedshiftRichValue),
        ORVENNA_PAIR(AstrometryDataLabel, AstrometryDataRichLabel),
        ORVENNA_PAIR(StarOrbitPeriodText, StarOrbitPeriodRichText),
        ORVENNA_PAIR(PlanetOrbitPeriodText, PlanetOrbitPeriodRichText),
        ORVENNA_PAIR(BlackBodyTemperatureValue, BlackBodyTemperatureRichValue),
        ORVENNA_PAIR(MagneticFieldValue, MagneticFieldRichValue),
        ORVENNA_PAIR(AxialTiltValue, AxialTiltRichValue),
        ORVENNA_PAIR(ZoneClassLabel, ZoneClassRichLabel),
        ORVENNA_PAIR(ZoneClassValueLabel, ZoneClassRichValue),
        ORVENNA_PAIR(MassClassValueLabel, MassClassRichValue),
        ORVENNA_PAIR(MagnetarTypeValue, MagnetarTypeRichValue),
        ORVENNA_PAIR(MagnetarSubTypeValue, MagnetarSubTypeRichValue),
        ORVENNA_PAIR(BarycentricPeriodValue, BarycentricPeriodRichValue),
        ORVENNA_PAIR(BarycentricRotationValue, BarycentricRotationRichValue),
        ORVENNA_PAIR(SpectralPeculiaritiesLabel, SpectralPeculiaritiesRichValueLabel),
        ORVENNA_PAIR(LuminosityValue, LuminosityRichValue),
        ORVENNA_PAIR(PlanetTypeValueLabel, PlanetTypeRichValueLabel),
        ORVENNA_PAIR(PlanetSubTypeValueLabel, PlanetSubTypeRichValueLabel),
        ORVENNA_PAIR(OblatenessValue, OblatenessRichValue),
        ORVENNA_PAIR(AgeValue, AgeRichValue),
        ORVENNA_PAIR(StellarMassValue, StarMassRichValue),
        ORVENNA_PAIR(StellarRadiusValue, StellarRadiusRichValue),
        ORVENNA_PAIR(StellarMassSunValue, StellarMassSunRichValue),
        ORVENNA_PAIR(StellarRadiusSunValue, StellarRadiusSunRichValue),
        ORVENNA_PAIR(StellarGravityValue, StellarGravityRichValue),
        ORVENNA_PAIR(StellarVolumeValue, StellarVolumeRichValue),
        ORVENNA_PAIR(StellarDensityValue, StellarDensityRichValue),
        ORVENNA_PAIR(PlanetMassValue, PlanetMassRichValue),
        ORVENNA_PAIR(PlanetRadiusValue, PlanetRadiusRichValue),
        ORVENNA_PAIR(PlanetMassEarthValue, PlanetMassEarthRichValue),
        ORVENNA_PAIR(PlanetRadiusEarthValue, PlanetRadiusEarthRichValue),
        ORVENNA_PAIR(PlanetGravityValue, PlanetGravityRichValue),
        ORVENNA_PAIR(PlanetVolumeValue, PlanetVolumeRichValue),
        ORVENNA_PAIR(PlanetDensityValue, PlanetDensityValueRichValue),
        ORVENNA_PAIR(ObjectDiscoveryYearValue, DiscoverYearRichValue),
        ORVENNA_PAIR(ObjectDiscoveryMethodValue, DiscoveryMethodRichValue),
        ORVENNA_PAIR(ObjectFacilityValue, FacilityRichValue),
        ORVENNA_PAIR(CircumferenceValue, CircumferenceRichValue),
        ORVENNA_PAIR(PlanetOblatenessValue, PlanetOblatenessRichValue),
        ORVENNA_PAIR(RedshiftCompValue, RedshiftCompRichValue),
        ORVENNA_PAIR(ObjectStatusValue, ObjectStatusRichValue),
        ORVENNA_PAIR(wikiTextNormal, wikiTextReversed),
        ORVENNA_PAIR(TemperatureLabel, StarTemperatureRichValue),
        ORVENNA_PAIR(PlanetTemperatureLabel, PlanetTemperatureRichValue),
        ORVENNA_PAIR(YerkesDescriptionLabel, YerkesDescriptionRichValue),
        ORVENNA_PAIR(LuminosityLabel, LuminosityRichLabel),
    };
    return copies;
}

#undef ORVENNA_PAIR

// A linear search that compares member pointers and takes the first match, so a second entry for
// the same plain field would have no effect. Labels outside the table, such as
// ObjectDistanceValue, give null, and callers must test for that before using ->* on the result.
InfoPanel::RichRef InfoPanel::*InfoPanel::RichCopyOf(TextRef InfoPanel::*plain) {
    for (const RichCopy& copy : RichCopies()) {
        if (copy.plain == plain) {
            return copy.rich;
        }
    }
    return nullptr;
}

// A label that is not set in the scene ends the call early, and its rich copy is then left
// untouched as well.
void InfoPanel::SetLabel(TextRef InfoPanel::*plain, const std::string& text) {
    ui::Text* label = (this->*plain).get();
    if (label == nullptr) {
        return;
    }
    // The text has to be stored before the sync, because SyncTexts is handed the label and not the
    // string.
    label->text = text;
    RichRef InfoPanel::*rich = RichCopyOf(plain);
    CommonGlobals::SyncTexts(label, rich ? (this->*rich).get() : nullptr);
}

// At most one label of the pair is visible afterwards. With shown true, a copy present and a
// language that is not a regular-text one, plainShown is false and the copy appears; without a
// copy the plain label appears whatever the language. With shown false both are hidden.
void InfoPanel::ShowLabel(TextRef InfoPanel::*plain, bool shown) {
    RichRef InfoPanel::*rich = RichCopyOf(plain);
    ui::RichText* copy = rich ? (this->*rich).get() : nullptr;
    // Shown again, the pair shows the label its language reads.
    const bool plainShown = shown && (copy == nullptr || CommonGlobals::IsRegularTextLanguage());
    panels::SetShown((this->*plain).get(), plainShown);
    panels::SetShown(copy, shown && !plainShown);
}

// The pointer is borrowed from the shared current record. LoadRecord replaces that record, so a
// pointer or reference taken before it must not be used after it; call Record() again instead.
const ObjectInfo* InfoPanel::Record() const {
    return CommonGlobals::currentObjectInfo.get();
}

// When nothing is saved the current record stays as it was, so a false result does not mean that
// Record() is null.
bool InfoPanel::LoadRecord() {
    std::optional<ObjectInfo> saved = LoadSavedSetting<ObjectInfo>(ObjectInfoKey);
    if (!saved) {
        return false;
    }
    CommonGlobals::currentObjectInfo = std::make_shared<ObjectInfo>(std::move(*saved));
    return true;
}

void InfoPanel::Start() {
    StartSequence();
}

// The sequence can run more than once on the same panel, so each step has to replace what the
// previous run left instead of adding to it. The order matters too: the record is loaded before
// the steps that read it, and reloadIt is settled before the description query.
void InfoPanel::StartSequence() {
    CommonGlobals::LogAnalyticsEvent("InfoPanel", "StartFunction", "ok");
    reloadIt = false;
    if (CommonGlobals::SystemTypes.empty()) {
        panels::SetShown(StatisticsButton, false);
    }
    // Without a saved list the one in memory is kept; the same goes for the galaxy favourites
    // below.
    if (auto saved = LoadSavedSetting<std::vector<::Favourites>>(FavoritesKey)) {
        Favorites = std::move(*saved);
    }
    if (auto saved = LoadSavedSetting<std::vector<::GalaxyFavourites>>(GalaxyFavouritesKey)) {
        GalaxyFavourites = std::move(*saved);
    }
    // The items of an earlier run go first, since CreateInfoPanelSections builds the component
    // list again.
    CommonGlobals::DestroyObjectsInList(InfoPanelComponents);
    if (LoadRecord()) {
        const ObjectInfo& record = *CommonGlobals::currentObjectInfo;
        // A record without components counts as holding the selection.
        const bool searchable = record.COMPONENT && !record.COMPONENT->empty();
        const bool found =
            !searchable || CommonGlobals::FindComponent(CommonGlobals::CurrentName,
                                                        *record.COMPONENT, nullptr, true)
                               .second;
        // reloadCounter starts at 1 and grows by one with each received refresh. With
        // MostRefreshes at 2, a missing selection sets reloadIt on the runs with counter 1 and 2,
        // and the run with counter 3 accepts the record as it is.
        if (!found && reloadCounter <= MostRefreshes) {
            reloadIt = true;
        }
    }
    SetFavouriteButtons();
    CheckPanels();
    CreateInfoPanelSections();
    // The record is read anew because CreateInfoPanelSections loads it again, which replaces the
    // object used above.
    if (const ObjectInfo* record = Record(); record && record->COMPONENT) {
        ComponentParse(*record->COMPONENT);
    }
    // The alternatives are joined with bars: "Vega" gives
    // "Vega|Vega_(star)|Vega_(planet)|Vega_(moon)". A missing name counts as empty text.
    const std::string n = CommonGlobals::CurrentName.value_or("");
    const std::string query = n + "|" + n + "_(star)|" + n + "_(planet)|" + n + "_(moon)";
    QueryWikipedia(query);
    // Stored only after the call, so that QueryWikipedia still finds the previous run's query in
    // this field and can compare the two.
    queriedWiki = query;
    RestoreFontSize();
    CreateSpectralTypes();
    ResetScroll();
    ShowTutorialTooltips();
    if (CommonGlobals::IsRightToLeftLanguage(CommonGlobals::language)) {
        PlaceRightToLeftAstrometry();
    }
}

// The positions are assigned, not shifted, so running this again after a refresh gives the same
// layout. Either child may be absent without affecting the other.
void InfoPanel::PlaceRightToLeftAstrometry() {
    engine::Transform* holder =
        panels::Descendant(AstrometrySection ? AstrometrySection->transform() : nullptr, {0, 0, 0});
    if (holder == nullptr) {
        return;
    }
    if (engine::Transform* data = holder->GetChild(0)) {
        data->localPosition = {kRightToLeftDataX, 0, 0};
    }
    if (engine::Transform* star = holder->GetChild(1)) {
        star->localPosition = {kRightToLeftStarX, 0, 0};
    }
}

void InfoPanel::CheckPanels() {
    const ObjectInfo* record = Record();
    if (record == nullptr) {
        return;
    }
    // The system section is hidden only when the record has no SYSTEMTYPE and sysInfo is still
    // false. Once sysInfo is true, a later record without SYSTEMTYPE takes the path below. With no
    // record at all, nothing changes.
    if (!record->SYSTEMTYPE && !sysInfo) {
        panels::SetShown(ComponentsSection, false);
        panels::SetShown(SystemInfoSection, false);
        panels::SetShown(CompareButton, false);
        sysInfo = false;
        return;
    }
    // An empty list leaves the section's visibility as it is; this branch never hides it.
    if (!InfoPanelComponents.empty()) {
        panels::SetShown(ComponentsSection, true);
    }
    panels::SetShown(SystemInfoSection, true);
    sysInfo = true;
}

// sysInfo and the system section are left out on purpose of order: StartSequence runs CheckPanels,
// which sets them, just before this reset.
void InfoPanel::ResetSections() {
    for (const ObjectRef* section :
         {&ObjectTypeDistanceSection, &StellarOrbitalInfoSection, &PhotometrySection,
          &PlanetaryInfoSection, &StellarInfoSection, &ObjectInfoSection, &PlanetOrbitalInfoSection,
          &WSubtype, &DSubtype, &CSubtype, &WSubtypeLine, &DSubtypeLine, &CSubtypeLine}) {
        panels::SetShown(*section, false);
    }
    // The flags must fall together with the sections, because CheckSections shows whatever is
    // still flagged and would bring back a section of the previous selection.
    for (bool* flag :
         {&planetaryInfo, &objectDistance, &stellarInfo, &stellarOrbitInfo, &objectInfo,
          &catalogInfo, &astrometryInfo, &photometryInfo, &planetOrbitInfo}) {
        *flag = false;
    }
    CommonGlobals::DestroyObjectsInList(Catalogs);
    // Back to opaque green, so that a tint given for an earlier body does not carry over.
    if (PlanetStar1Icon) {
        if (auto* image = PlanetStar1Icon->GetComponent<ui::Image>()) {
            image->color = engine::Color(0, 1, 0, 1);
        }
    }
    DestroyHighlights();
}

void InfoPanel::CreateInfoPanelSections() {
    ResetSections();
    // The result is ignored because a failed load still leaves the record in memory to work with.
    // Only when there is none does the method stop, and by then the old sections are already
    // hidden.
    LoadRecord();
    const ObjectInfo* record = Record();
    if (record == nullptr) {
        return;
    }
    // Galaxy-side objects have pictures; their captions are fetched with the images.
    panels::SetShown(ImagesButton, record->TYPE.has_value());
    if (record->TYPE) {
        getImageTranslations(record->NAME.value_or(""));
    }
    FillSystemOrObject();
    FillDistanceAndType();
    FillConstellation();
    FillGalaxyClass();
    FillObjectRows();
    FillPhotometry();
    FillAstrometry();
    FillCatalogs();
    FillStellarOrbit();
    // The top level of the tree has no holding body, hence the null mass centre.
    if (Record()->COMPONENT) {
        ComponentsParse(*Record()->COMPONENT, nullptr);
    }
    CheckComponents();
}

// This only shows sections: a cleared flag leaves its section as it is, and hiding is left to
// ResetSections and CheckPanels.
void InfoPanel::CheckSections() {
    const std::pair<bool, ObjectRef*> sections[] = {{sysInfo, &SystemInfoSection},
                                                    {stellarOrbitInfo, &StellarOrbitalInfoSection},
                                                    {planetOrbitInfo, &PlanetOrbitalInfoSection},
                                                    {astrometryInfo, &AstrometrySection},
                                                    {photometryInfo, &PhotometrySection},
                                                    {planetaryInfo, &PlanetaryInfoSection},
                                                    {stellarInfo, &StellarInfoSection},
                                                    {objectInfo, &ObjectInfoSection},
                                                    {objectDistance, &ObjectTypeDistanceSection}};
    for (const auto& [flag, section] : sections) {
        if (flag) {
            panels::SetShown(*section, true);
        }
    }
    if (catalogInfo) {
        panels::SetShown(panels::CatalogBlock(CatalogContent.get()), true);
    }
}

void InfoPanel::ResetScroll() {
    if (InfoPanelContent) {
        InfoPanelContent->anchoredPosition = {0, 0};
    }
}

void InfoPanel::CreateSpectralTypes() {
    CommonGlobals* globals = CommonGlobals::Instance();
    // The gradient limits are looked up by the name of the image's scene object, so renaming that
    // object changes which limits are asked for.
    for (const ImageRef& image : SpectralTypes) {
        if (image) {
            image->material = globals->CreateGradientMaterial(
                CommonGlobals::SpectralLimits(image->gameObject()->name));
        }
    }
    // This image uses the limits of the fixed key "DA", whatever its scene object is called.
    if (WhiteDwarfGradient) {
        WhiteDwarfGradient->material =
            globals->CreateGradientMaterial(CommonGlobals::SpectralLimits(std::string("DA")));
    }
}

InfoPanel::Refresh InfoPanel::RefreshFor(const std::string& firstName) const {
    const ObjectInfo* record = Record();
    // A prefix is enough for a match: record "Kepler-90" serves the first name "Kepler-90 b", so
    // picking a body of a loaded system does not fetch again. An empty NAME is a prefix of
    // everything and also gives No.
    if (record == nullptr || !record->NAME || firstName.starts_with(*record->NAME)) {
        return Refresh::No;
    }
    const bool galaxy = engine::SceneManager::IsLoaded(GalaxyScene) &&
                        firstName.find("Galactic Center") == std::string::npos;
    // reloadIt already holds the sector scene to its bound.
    const bool sector = record->NAME != CommonGlobals::CurrentName && record->SYSTEMTYPE &&
                        engine::SceneManager::IsLoaded(SectorScene) && reloadIt;
    // Tested before the galaxy rule, so when both hold the answer is Yes and never Bounded.
    if (sector) {
        return Refresh::Yes;
    }
    // From here only the galaxy rule holds. Counter values 1 and 2 give Yes, and 3 gives Bounded.
    if (!galaxy) {
        return Refresh::No;
    }
    // The galaxy scene's rule alone has no bound: a server whose record never matches would
    // be asked for ever.
    return reloadCounter > MostRefreshes ? Refresh::Bounded : Refresh::Yes;
}

void InfoPanel::RefreshRecord(const std::string& firstName) {
    const Refresh refresh = RefreshFor(firstName);
    // Record() can be dereferenced in the message because RefreshFor answers No when there is no
    // record. Bounded logs and then returns below without fetching.
    if (refresh == Refresh::Bounded) {
        engine::Log::Line("InfoPanel: no record named \"" + firstName + "\" after " +
                          std::to_string(MostRefreshes) + " refreshes; showing \"" +
                          Record()->NAME.value_or("") + "\" as received");
    }
    if (refresh != Refresh::Yes) {
        return;
    }
    // The callback keeps this reference instead of the bare this pointer and tests it when the
    // reply arrives, as the panel may be gone by then.
    engine::Ref<InfoPanel> self(this);
    StartCoroutine(CommonGlobals::GETObjectInfo(CommonGlobals::ObjectInfoAddress(firstName),
                                                [self](bool received) {
                                                    if (!received || !self) {
                                                        return;
                                                    }
                                                    // Counted before the new run, since StartSequence
                                                    // reads the counter to decide on another refresh. A
                                                    // failed fetch returns earlier, so it neither counts
                                                    // nor restarts the panel.
                                                    ++self->reloadCounter;
                                                    self->StartSequence();
                                                }));
}

}  // namespace Orvenna
