#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ImageCaptionTranslations.h"
#include "model/Favourites.h"
#include "model/GalaxyFavourites.h"
#include "model/ObjectInfo.h"
#include "model/RecordTypes.h"
#include "model/SharedKeys.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace Orvenna {

// The information panel of the current selection: the record saved under "ObjectInfo" and the
// name in CommonGlobals::CurrentName (the system, one of its bodies, or a galaxy-side object).
// Sections are scene objects whose content is their first child; row k of a section is child k
// of that content. Every reference is set in scene data.
class InfoPanel : public engine::Component {
public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<ui::Text>;
    using RichRef = engine::Ref<ui::RichText>;
    using ImageRef = engine::Ref<ui::Image>;
    using RectRef = engine::Ref<ui::RectTransform>;

    // --- Sections
    ObjectRef SystemInfoSection, SystemTypeDistanceSection, SystemSummarySection,
        ConstellationSection, ObjectTypeDistanceSection, ObjectInfoSection, PhotometrySection,
        PhotometrySubSection, AstrometrySection, StellarOrbitalInfoSection, ComponentsSection,
        StellarInfoSection, PlanetaryInfoSection, PlanetOrbitalInfoSection, MassClassSection,
        TemperatureSection;
    // Rows the sections address by index.
    static constexpr int ObjectVariantRow = 3;
    static constexpr int SystemVariantRow = 4;
    static constexpr int GalaxyTypeRow = 0;
    static constexpr int RadiusRow = 1;
    static constexpr int MassRow = 2;
    static constexpr int DiameterRow = 3;
    static constexpr int ConstellationRow = 4;
    static constexpr int NoStarsRow = 5;

    // --- Content flags: the section has content for the current selection.
    bool sysInfo = false;
    bool stellarOrbitInfo = false;
    bool planetOrbitInfo = false;
    bool astrometryInfo = false;
    bool photometryInfo = false;
    bool planetaryInfo = false;
    bool stellarInfo = false;
    bool objectInfo = false;
    bool objectDistance = false;
    bool catalogInfo = false;

    // --- Buttons
    ObjectRef CompareButton, WikiButton, ImagesButton, AddFavoriteButton, RemovetFavoriteButton,
        StatisticsButton, CloseTutorialTooltip;

    // --- Summary grid
    engine::Ref<ui::GridLayoutGroup> SummaryGrid;
    std::vector<engine::Ref<ui::HorizontalLayoutGroup>> SummaryGrids;
    ObjectRef StarSummaryItem, NeutronStarSummaryItem, BlackHoleSummaryItem, MagnetarSummaryItem,
        PlanetSummaryItem, BrownDwarfSummaryItem, DwarfPlanetSummaryItem, MoonSummaryItem,
        DiskSummaryItem, XraySummaryItem;
    TextRef StarSummaryLabel, NeutronStarSummaryLabel, BlackHoleSummaryLabel, MagnetarSummaryLabel,
        PlanetSummaryLabel, BrownDwarfSummaryLabel, DwarfPlanetSummaryLabel, MoonSummaryLabel,
        DiskSummaryLabel, XraySummaryLabel;

    // --- System and object labels, images and shapes
    TextRef TitleText, SystemTypeValue, DistanceValue, ConstellationValue, ObjectDistanceValue,
        ObjectTypeValue, ObjectConstellationValue, GalaxyTypeValue, GalaxySubTypeValue, RadiusValue,
        DiameterValue, MassValue, NoStarsValue, ObjectName1Value, ObjectName2Value, AppMagValue,
        AbsMagValue, RedshiftValue, AstrometryDataLabel, AstrometryStarText, StarOrbitPeriodText,
        StarOrbitSMAxisText, StarOrbitEccentricityText, StarOrbitStar1Text, StarOrbitStar2Text,
        MassesLabel;
    RichRef TitleRichText, SystemTypeRichValue, DistanceRichValue, ConstellationNameRichValue,
        ObjectRichTypeValue, ObjectConstellationRichValue, GalaxyRichTypeValue,
        GalaxyRichSubtypeValue, RadiusRichValue, DiameterRichValue, MassRichValue, NoStarsRichValue,
        AppMagRichValue, AbsMagRichValue, RedshiftRichValue, AstrometryDataRichLabel,
        StarOrbitPeriodRichText;
    ImageRef SystemTypeImage, ConstellationImage, ObjectTypeIcon, ObjectConstellationImage,
        GalaxyTypeIcon, AstrometryStarImage, StarEccentricityLine1;
    ObjectRef Star1Icon, Star2Icon;
    // Rectangles that carry an ellipse outline.
    RectRef ObjectEccentricity1, ObjectEccentricity2;
    engine::SpritePtr BHCluster, DefaultBHSprite;

    // --- Catalogue list
    // Children: 0 plain catalogue name, 1 plain designation, 2 and 3 their rich copies.
    ObjectRef CatalogItemTemplate;
    // Its grandparent is the catalogue block.
    ObjectRef CatalogContent;
    std::vector<ObjectRef> Catalogs;

    // --- Scroll content, component list, description, favourites, tips
    RectRef InfoPanelContent;
    ObjectRef ComponentItemTemplate, ComponentsContent;
    std::vector<ObjectRef> InfoPanelComponents;
    TextRef wikiTextNormal;
    // Right-to-left capable.
    RichRef wikiTextReversed;
    engine::Ref<ui::Slider> FontSizeSlider;
    // The language is right to left and the description is the English fallback.
    bool showingEnglish = false;
    // The last query text, so that a run after a refresh does not ask again.
    std::string queriedWiki;
    std::vector<Favourites> Favorites;
    std::vector<::GalaxyFavourites> GalaxyFavourites;
    std::optional<Favourites> currentFavObject;
    std::optional<::GalaxyFavourites> currentGalFavObject;
    std::vector<ObjectRef> TutorialTooltips;
    RichRef infoPanelTipText;
    TextRef infoPanelTipTextNormal;
    bool reloadIt = false;
    int reloadCounter = 1;

    // --- Component sections: labels, images and objects
    TextRef BlackBodyTemperatureValue, MagneticFieldValue, AxialTiltValue, YerkesCodeLabel,
        YerkesDescriptionLabel, TemperatureLabel, ZoneClassLabel, ZoneClassValueLabel,
        MassClassValueLabel, MagnetarTypeValue, MagnetarSubTypeValue, BarycentricPeriodValue,
        BarycentricRotationValue, PlanetOrbitPeriodText, PlanetOrbitSMAxisText,
        PlanetOrbitEccentricityText, PlanetOrbitStarText, PlanetOrbitPlanetText, LuminosityLabel,
        LuminosityValue, SpectralPeculiaritiesLabel, WSubtypeLabel, DSubtypeLabel, CSubtypeLabel,
        PlanetTemperatureLabel, PlanetTypeValueLabel, PlanetSubTypeValueLabel, OblatenessValue,
        AgeValue, StellarMassValue, StellarRadiusValue, StellarMassSunValue, StellarRadiusSunValue,
        StellarGravityValue, StellarVolumeValue, StellarDensityValue, PlanetMassValue,
        PlanetRadiusValue, PlanetMassEarthValue, PlanetRadiusEarthValue, PlanetGravityValue,
        PlanetVolumeValue, PlanetDensityValue, ObjectDiscoveryYearValue, ObjectDiscoveryMethodValue,
        ObjectFacilityValue, CircumferenceValue, PlanetOblatenessValue, RedshiftCompValue,
        ObjectStatusValue;
    RichRef PlanetOrbitPeriodRichText, BlackBodyTemperatureRichValue, MagneticFieldRichValue,
        AxialTiltRichValue, ZoneClassRichLabel, ZoneClassRichValue, MassClassRichValue,
        MagnetarTypeRichValue, MagnetarSubTypeRichValue, BarycentricPeriodRichValue,
        BarycentricRotationRichValue, SpectralPeculiaritiesRichValueLabel, LuminosityRichValue,
        PlanetTypeRichValueLabel, PlanetSubTypeRichValueLabel, OblatenessRichValue, AgeRichValue,
        StarMassRichValue, StellarRadiusRichValue, StellarMassSunRichValue,
        StellarRadiusSunRichValue, StellarGravityRichValue, StellarVolumeRichValue,
        StellarDensityRichValue, PlanetMassRichValue, PlanetRadiusRichValue,
        PlanetMassEarthRichValue, PlanetRadiusEarthRichValue, PlanetGravityRichValue,
        PlanetVolumeRichValue, PlanetDensityValueRichValue, DiscoverYearRichValue,
        DiscoveryMethodRichValue, FacilityRichValue, CircumferenceRichValue,
        PlanetOblatenessRichValue, RedshiftCompRichValue, ObjectStatusRichValue,
        LuminosityRichLabel, StarTemperatureRichValue, PlanetTemperatureRichValue,
        YerkesDescriptionRichValue;
    ImageRef PlanetEccentricityLine1, PlanetStarImage, PlanetSatelliteImage, Base1Image, Base2Image,
        ThermoBar, MassClassIcon, PlanetTypeIcon, StellarTypeIcon, WhiteDwarfGradient,
        ObjectStatusImage;
    ObjectRef Base1, BaseSep, Base2, WSubtype, DSubtype, CSubtype, WSubtypeLine, DSubtypeLine,
        CSubtypeLine, FlashContourTemplate, UnknownSpectrumGradient, DefaultArrow, RetrogradeArrow,
        SMAxisLabel, SMAxisRichLabel, PlanetStar1Icon;
    RectRef PlanetObjectEccentricity;
    engine::SpritePtr DefaultXrayType, MassCenterSprite;
    std::vector<ImageRef> SpectralTypes;
    std::vector<engine::SpritePtr> StatusTypes;
    ObjectRef FlashContour, FlashContour2;
    ComponentPtr savedSC;
    // The shown component is a natural satellite; the planet orbit diagram reads it.
    bool naturalComp = false;
    // Every highlight the spectral step placed; they go when the next body is shown.
    std::vector<ObjectRef> FlashContours;
    // The unit the radius and mass labels show, so that each tap of a switch changes it.
    enum class Unit { None, Earth, Jupiter, Length };
    Unit radiusUnit = Unit::None;
    Unit massUnit = Unit::None;

    // Rows of the stellar section.
    static constexpr int BlackBodyRow = 0;
    static constexpr int MagneticFieldRow = 1;
    static constexpr int StellarKindRow = 2;
    static constexpr int LuminosityRow = 3;
    static constexpr int BarycentricPeriodRow = 4;
    static constexpr int BarycentricRotationRow = 5;
    static constexpr int StellarMassRow = 6;
    static constexpr int StellarRadiusRow = 7;
    static constexpr int OblatenessRow = 8;
    static constexpr int AgeRow = 9;
    static constexpr int CircumferenceRow = 10;
    static constexpr int SunRows[3] = {11, 12, 13};
    static constexpr int RedshiftCompRow = 14;
    // Rows of the planetary section.
    static constexpr int PlanetKindRow = 0;
    static constexpr int StatusRow = 1;
    static constexpr int PlanetMassRow = 4;
    static constexpr int PlanetRadiusRow = 5;
    static constexpr int PlanetOblatenessRow = 6;
    static constexpr int GravityRow = 7;
    static constexpr int VolumeRow = 8;
    static constexpr int DensityRow = 9;
    static constexpr int AxialTiltRow = 10;
    static constexpr int DiscoveryYearRow = 11;
    static constexpr int DiscoveryMethodRow = 12;
    static constexpr int FacilityRow = 13;
    // Children of a component list item.
    static constexpr int ItemIconChild = 0;
    static constexpr int ItemNameChild = 1;
    static constexpr int ItemMarkChild = 2;
    static constexpr int ItemRichNameChild = 3;

    // One plain label and its rich copy: the copy is named like the label with "Rich" before
    // the last word.
    struct RichCopy {
        const char* plainName;
        const char* richName;
        TextRef InfoPanel::*plain;
        RichRef InfoPanel::*rich;
    };
    static const std::vector<RichCopy>& RichCopies();
    // The rich copy of a plain label field; null when it has none.
    static RichRef InfoPanel::*RichCopyOf(TextRef InfoPanel::*plain);

    // The panel's view, and the "UI" signal that shows it.
    static constexpr const char* ViewName = "InfoPanel";
    // Scenes that decide the refresh rule.
    static constexpr const char* GalaxyScene = "Orvenna";
    static constexpr const char* SectorScene = "Halcyra";
    static constexpr const char* ObjectInfoKey = "ObjectInfo";
    static constexpr const char* FavoritesKey = "Favorites";
    static constexpr const char* GalaxyFavouritesKey = sharedkeys::GalaxyFavourites;
    static constexpr const char* WikiFontSizeKey = "WikiFontSize";
    static constexpr const char* ImageStringsKey = "ImageStrings";
    // The caption translations' store, shared with the galaxy scene's picture grid.
    static constexpr const char* SavedImageTranslationsKey =
        imagecaptions::SavedImageTranslationsKey;
    static constexpr const char* AllSavedImageTranslationsKey =
        imagecaptions::AllSavedImageTranslationsKey;
    static constexpr const char* ImageTranslationsByLanguageKey =
        imagecaptions::ImageTranslationsByLanguageKey;
    // Refreshes of a stale record in the panel's life, on either 3D scene.
    static constexpr int MostRefreshes = 2;
    // A description shown in a plain-label language is cut to this length.
    static constexpr std::size_t MostDescriptionCharacters = 15000;

    void Start() override;

    // Runs when the panel starts, and again when a record refresh brings new data.
    void StartSequence();
    // Shows or hides the components and system sections by the record's kind.
    void CheckPanels();
    // Fills the system- and object-level sections, then the component list.
    void CreateInfoPanelSections();
    // Shows again every section whose content flag is set; bound in scene data.
    void CheckSections();
    void ResetScroll();
    void CreateSpectralTypes();

    // --- Description
    void QueryWikipedia(const std::string& name);
    void SetWikiText(bool found, const std::string& name,
                     const std::pair<std::string, std::string>& returnedIntro, int pipeIndex);
    // Chooses the visible description label; bound in scene data.
    void checkWikiTextLanguage();
    // Bound to the font size slider.
    void SaveWikiTextFontSize(float value);
    // Text filters; a cut that cannot be made leaves the text as it is.
    static std::string RemoveSubstring(const std::string& text, long startIndex, long endIndex);
    static std::string RemoveEmptyWikiCategories(std::string text, const std::string& lookFor);
    static std::string RemoveyWikiFormulae(const std::string& text, const std::string& lookFor);

    // --- Component list
    // Shows the compare button when the selection is a body of sc (not a mass centre).
    void ComponentParse(const std::vector<ComponentPtr>& sc);
    // The items of one level of the tree, then the levels below; massCenter holds sc.
    void ComponentsParse(const std::vector<ComponentPtr>& sc, ComponentPtr massCenter);
    void CheckComponent(ui::Image* image, const std::string& imageName, int sizeDelta, bool isMoon);
    void CheckComponents();
    void DeselectAllComponents();
    // Scrolls the content down to the sections a click opened.
    engine::Routine ScrollDown();

    // --- Component sections
    // Fills the component sections from one body; massCenter is the body whose list holds it.
    void CreateComponentInfo(ComponentPtr comp, ComponentPtr massCenter);
    // Bound to the planetary section: between Earth and Jupiter units.
    void SwitchMass();
    void SwitchRadius();
    // Bound in scene data: shows or hides the orbit's period and axis texts.
    void ToggleOrbitalInfoContent(bool status);

    // --- Favourites and tutorial tooltips; bound in scene data.
    void AddFavourite();
    void RemoveFavourite();
    void CheckIfTutorialTooltipsSeen();
    // Asks for the translation of a galaxy-side object's image captions into the UI language.
    void getImageTranslations(const std::string& name);

    // Whether the record must be fetched again for the query's first name before the
    // description is asked for; Bounded when it would be but the refreshes are used up.
    enum class Refresh { No, Yes, Bounded };
    Refresh RefreshFor(const std::string& firstName) const;

private:
    // Sets a label and syncs its rich copy.
    void SetLabel(TextRef InfoPanel::*plain, const std::string& text);
    void ShowLabel(TextRef InfoPanel::*plain, bool shown);
    const ObjectInfo* Record() const;
    bool LoadRecord();
    void ResetSections();
    void RefreshRecord(const std::string& firstName);
    void PlaceRightToLeftAstrometry();
    void RestoreFontSize();

    // System and object sections, in the order the panel fills them.
    void FillSystemOrObject();
    void FillSummary(const ObjectInfo& record);
    void FillDistanceAndType();
    void FillConstellation();
    void FillGalaxyClass();
    void FillObjectRows();
    void FillPhotometry();
    void FillAstrometry();
    void FillCatalogs();
    void FillStellarOrbit();
    void FillStarIcons(const ObjectInfo& record);

    // Component list and sections.
    void AddComponentItem(const ComponentPtr& c, const ComponentPtr& parent);
    void SetComponentIcon(const SystemComponent& c, ui::Image* icon);
    void OnComponentClicked(const ComponentPtr& c, const ComponentPtr& parent,
                            engine::GameObject* item);
    void ShowRow(const ObjectRef& section, int row, bool shown);
    void ClearLabel(TextRef InfoPanel::*plain);
    // Copies a label's text into its rich copy and picks the one shown.
    void SyncLabel(TextRef InfoPanel::*plain);
    void DispatchKind(const SystemComponent& comp);
    void DispatchStar(const SystemComponent& comp, const engine::SpritePtr& starImage);
    void SetStellarKind(engine::SpritePtr icon, const NullableString& kind,
                        const NullableString& subtype, bool showSection = true);
    void SetPlanetaryKind(engine::SpritePtr icon, const NullableString& subtype);
    void FillPlanetTypeRows(const SystemComponent& comp);
    void SearchPlanetTypeIcon(const std::string& key, bool terrestrialRule);
    void FillStellarSizeRows(const SystemComponent& comp);
    void FillSunRows(const SystemComponent& comp);
    void FillStellarFieldRows(const SystemComponent& comp);
    void FillRedshiftAndBlackBody(const SystemComponent& comp);
    void FillLuminosityRow(const SystemComponent& comp);
    void FillBarycentricRows(const SystemComponent& comp);
    void FillDiscoveryRows(const SystemComponent& comp);
    void FillDiscoveryTip(const SystemComponent& comp);
    void FillStatusRow(const SystemComponent& comp);
    void FillPlanetSizeRows(const SystemComponent& comp);
    void FillMassClassAndEarth(const SystemComponent& comp);
    void FillTemperatureRows(const SystemComponent& comp);
    void FillZoneClass(const SystemComponent& comp);
    void FillSpectralType(const SystemComponent& comp);
    void FillYerkesAndLuminosity(const SystemComponent& comp);
    void FillPeculiarities(const SystemComponent& comp);
    engine::GameObject* PlaceHighlight(engine::Transform* parent);
    void DestroyHighlights();
    void FillCatalogList(const NullableList<CatalogInfo>& catalogs);
    void FillComponentAstrometry(const SystemComponent& comp);
    void FillOrbitDiagram(const SystemComponent& comp, const ComponentPtr& massCenter);
    void FillOrbitHost(const SystemComponent& comp, const ComponentPtr& massCenter);
    void SetPlanetHost(engine::SpritePtr sprite, engine::Color tint);
    void FillOrbitNames(const SystemComponent& comp, const ComponentPtr& massCenter);
    void FillOrbitImages(const SystemComponent& comp, const ComponentPtr& massCenter);
    void FillOrbitValues(const SystemComponent& comp);
    void FillEccentricity(float eccentricity);
    void SetFavouriteButtons();
    void ShowFavouriteButtons(bool kept);
    std::optional<Favourites> FavouriteOfSelection() const;
    void AddGalaxyFavourite(const ObjectInfo& record);
    void ShowTutorialTooltips();
    void SetRadius(const std::string& text, Unit unit);
    void SetMass(const std::string& text, Unit unit);

    void OnEnglishReply(const std::string& q, int pipeIndex,
                        const std::pair<std::string, std::string>& reply);
    void OnTranslatedReply(const std::string& q, int pipeIndex,
                           const std::pair<std::string, std::string>& reply);
    void SetDescription(const std::string& text);
    void ClearDescription(const std::string& q, int pipeIndex);
};

}  // namespace Orvenna
