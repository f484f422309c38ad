#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "model/Constellation.h"
#include "model/CoreLinks.h"
#include "model/Countries.h"
#include "model/DBStats.h"
#include "model/DefaultInfo.h"
#include "model/GalaxyType.h"
#include "model/GoogleLanguages.h"
#include "model/ObjectInfo.h"
#include "model/PlanetClass.h"
#include "model/RecordTypes.h"
#include "model/SaveTranslations.h"
#include "model/Singleton.h"
#include "model/StarClassRecords.h"
#include "model/SystemComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ResettableAtomic.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Sprite.h"
#include "platform/json/JsonNode.h"
#include "platform/maths/Color.h"
#include "platform/maths/Gradient.h"
#include "platform/save/OrderedMap.h"
#include "platform/web/Cipher.h"

class GenerateLocalFiles;
struct SearchFilter;
class MobileJoystick;
namespace services {
class AudioSource;
struct AnalyticsApp;
}  // namespace services
namespace space {
class FloatingTarget;
class GravitySource;
}  // namespace space
namespace web {
class WebRequest;
}  // namespace web
namespace ui {
class Image;
class RichText;
class Text;
}  // namespace ui

// The app-wide singleton: shared settings and run state in static fields, which live for
// the whole run, and the data server's request routines.
class CommonGlobals : public Singleton<CommonGlobals> {
public:
    using RequestCallback = std::function<void(bool)>;

    // --- Constants
    static constexpr float PI = 3.1415927f;

    struct EditionTables {
        bool galaxy = false;
        bool sector = false;
    };
    // The saved translation pairs, decoded once for as long as the stored value stays the same.
    struct TranslationCache {
        bool filled = false;
        std::uint64_t revision = 0;
        std::vector<SaveTranslations> pairs;
    };

    // Every static field with its default, so that a reset is one assignment. The state the data
    // server's requests share lives in CoreLinks.
    struct Statics {
        web::Bytes key;
        web::Bytes iv;
        bool downloadedExtraTextures = false;
        int scene = 0;
        int DistanceType = 0;
        int TemperatureType = 0;
        int UnitSystem = 0;
        int showAllStarNames = 1;
        int searchResultsShown = 10;
        std::vector<DBStats> StellarObjects;
        std::vector<DBStats> SpTypes;
        std::vector<DBStats> PairTypes;
        std::vector<DBStats> InterstellarGas;
        std::vector<DBStats> Clusters;
        std::vector<DBStats> Planets;
        std::vector<DBStats> PlanetStatus;
        std::vector<DBStats> PlanetTypes;
        std::vector<DBStats> PlanetsYearly;
        std::vector<DBStats> BlackHoles;
        std::vector<DBStats> CircumstellarDisks;
        std::vector<DBStats> Exomoons;
        std::vector<DBStats> ExomoonStatus;
        std::vector<DBStats> ExomoonsYearly;
        std::vector<DBStats> SystemTypes;
        std::vector<DBStats> MagnetarTypes;
        std::vector<DBStats> EnvelopedStarTypes;
        std::vector<DBStats> StarTypes;
        std::vector<DBStats> VariableStarTypes;
        std::vector<DBStats> NeutronStarTypes;
        NullableString ultraHighInterstitial;
        NullableString highInterstitial;
        NullableString mediumInterstitial;
        std::vector<DefaultInfo> diskTypes;
        std::vector<DefaultInfo> blackholeTypes;
        std::vector<DefaultInfo> simbadTypes;
        std::vector<DefaultInfo> planetTypes;
        std::vector<DefaultInfo> planetStatuses;
        std::vector<DefaultInfo> planetSubTypes;
        std::vector<DefaultInfo> spectralInfos;
        std::vector<DefaultInfo> systemTypes;
        std::vector<DefaultInfo> galacticStructures;
        std::vector<DefaultInfo> catalogs;
        std::vector<DefaultInfo> pulsarTypes;
        std::vector<DefaultInfo> yerkesClasses;
        std::vector<DefaultInfo> zoneClasses;
        std::vector<DefaultInfo> discMethods;
        std::vector<DefaultInfo> facilities;
        std::vector<Constellation> constellations;
        std::vector<PlanetClass> planetClasses;
        std::vector<GalaxyType> GalaxyTypes;
        std::vector<SpectralClass> spectralClasses;
        std::vector<std::string> AudioTracks{"Orbit LOOP"};
        int invertedAxis = 1;
        int gravity = 1;
        std::int64_t mass = 1'000'000'000'000;
        float sensitivity = 0.5f;
        bool weather = true;
        bool showTwistRoll = true;
        bool switchJoysticks = false;
        bool multipleFlags = false;
        int deviceMemory = 2000;
        float deviceMemoryDivider = 1.0f;
        float iOSMemoryParameter = 1.0f;
        bool lowRes = false;
        bool isHighEndDevice = false;
        int currentSkip = 0;
        bool timeForAd = false;
        bool requestAd = false;
        bool itsRatingTime = false;
        NullableString CurrentName;
        std::shared_ptr<ObjectInfo> currentObjectInfo;
        bool duringTutorial = false;
        bool cameraWarping = false;
        bool isShieldOnInMenu = false;
        bool isShipHiddenFromShipMenu = false;
        bool areLightsOnFromMenu = false;
        bool downloadedMusicTracks = false;
        bool downloadedFreeCharacters = false;
        bool downloadedAlienCharacters = false;
        bool downloadedFreeCorvette = false;
        bool downloadedDragonFrigate = false;
        bool downloadedExtraTerrainObjects = false;
        save::OrderedMap<std::string, std::string> cachedAssetPaths;
        float currentFrameTime = 0.0f;
        engine::RoutineHandle coroutine;
        engine::RoutineHandle musicCoroutine;
        engine::Ref<MobileJoystick> lookJoystick;
        engine::Ref<MobileJoystick> moveJoystick;
        NullableList<engine::Ref<space::FloatingTarget>> FloatingTargets;
        std::vector<engine::Ref<space::GravitySource>> GravitySources;
        engine::Ref<engine::GameObject> SceneShipParent;
        engine::Ref<engine::GameObject> CurrentSpaceShip;
        engine::Ref<engine::GameObject> ship;
        engine::ResettableAtomic<services::AnalyticsApp*> app{nullptr};
        std::vector<std::string> visitedPlanets;
        std::vector<Countries> CountryList;
        std::vector<std::pair<std::string, std::string>> CurrentPlanetTypes;
        std::function<EditionTables()> editionTables;
        std::vector<std::string> sysTypes = DefaultSysTypes();
        TranslationCache translationCache;
        bool cipherLoaded = false;
    };
    static Statics statics;

    // --- Data server
    // A request ended in a connection error and none has completed since.
    static inline bool& serverDown = CoreLinks::statics.serverDown;
    // The reply cipher's key (32 bytes) and vector (16 bytes), from the build settings.
    // Never logged.
    static inline web::Bytes& key = statics.key;
    static inline web::Bytes& iv = statics.iv;

    // --- Scene objects
    // Name of each body built in the current scene to the name of its pin icon; the first
    // icon given to a name stays.
    static inline save::OrderedMap<std::string, std::string>& ObjectTypes =
        CoreLinks::statics.ObjectTypes;

    // --- The ship (CommonGlobalsShip.cpp)
    // Loads one of the labels (a clock-seeded pick), places a copy of it under parent and
    // configures it for usedInScene; a label that cannot be loaded gives the default ship.
    // The chosen entry of labels becomes the saved skin when that skin is of its ship.
    static engine::Routine LoadGOReference(std::shared_ptr<std::vector<std::string>> labels,
                                           std::string assetPackName,
                                           engine::Ref<engine::Transform> parent,
                                           std::string usedInScene);
    // Sets CommonGlobals::ship up for "Loading", "ShipMenu" or "Scene".
    static void ConfigureShip(std::string label, const std::string& assetPackName,
                              engine::Transform* parent, const std::string& usedInScene);
    // The label a caller loads: the saved "ChosenShip", else the default ship.
    static std::string ChosenShipLabel();
    void CleanupShip();

    // --- Asset packs
    // The pack finished downloading during this run.
    static inline bool& downloadedExtraTextures = statics.downloadedExtraTextures;
    // The other six flags and cachedAssetPaths are with the run state below.
    // Whether the pack's content can be loaded now; asks the store only when this run has
    // neither downloaded nor found the pack.
    static bool CheckAssetPack(const std::string& assetPackName);
    // The downloaded flag of one of the seven optional packs; null for any other name.
    static bool* DownloadedFlag(const std::string& packName);

    // --- Set in scene data
    // The parser of the app's own JSON databases.
    engine::Ref<GenerateLocalFiles> loadLocalDB;

    // --- Languages and display settings
    // The UI language: a code of the translation service.
    static inline std::string& language = CoreLinks::statics.language;
    // The languages offered in the language list; none until a list is read or saved.
    static inline NullableList<GoogleLanguages>& languageDDList = CoreLinks::statics.languageDDList;
    // The common UI string table, by fixed index; filled in scene data in English and
    // replaced by its translation.
    std::vector<std::string> CommonStrings;
    // Edition: 0 galaxy view, 1 star systems and sectors, 2 both.
    static inline int& scene = statics.scene;
    static inline int& DistanceType = statics.DistanceType;
    // 0 kelvin, 1 Celsius, 2 Fahrenheit.
    static inline int& TemperatureType = statics.TemperatureType;
    static inline int& UnitSystem = statics.UnitSystem;
    // Which star names are shown, 0 to 2.
    static inline int& showAllStarNames = statics.showAllStarNames;
    // Search results per page.
    static inline int& searchResultsShown = statics.searchResultsShown;
    // Posts a query text ("&q=" before each string) to uri for translation into
    // targetLanguage and saves the pairs; a name marks image captions.
    static engine::Routine POSTTranslations(std::string uri, std::string targetLanguage,
                                            std::string text, std::optional<std::string> name,
                                            RequestCallback action);
    // Posts image captions of the object `name`, each one its own form value.
    static engine::Routine POSTTranslations(std::string uri, std::string targetLanguage,
                                            std::vector<std::string> captions, std::string name,
                                            RequestCallback action);
    // Fetches the languages offered, named in `language`, into languageDDList.
    static engine::Routine GETGoogleLanguages(std::string language, RequestCallback action);

    void Awake() override;

    // Deciphers one data-server reply into its JSON text: Base64, AES-256-CBC with PKCS#7
    // padding, UTF-8 without a leading byte-order mark. Throws DecryptError.
    static std::string Decrypt(const std::string& combinedString);
    // Replaces the key and vector taken from the build settings.
    static void SetCipher(web::Bytes newKey, web::Bytes newIv);

    // Fetches uri (base address + "ObjectInfoV4/" + escaped name) and saves the reply's last
    // system under "ObjectInfo"; action(true) once the reply is handled.
    static engine::Routine GETObjectInfo(std::string uri, RequestCallback action);
    // The address of an object's record: the name stays one path segment.
    static std::string ObjectInfoAddress(const std::string& objectName);

    // The server variant of the component-array parser.
    static std::vector<ComponentPtr> component(const json::JsonNode& node);

    // --- Statistics and nomenclator download
    // Database statistics for the charts, refilled from every statistics reply.
    static inline std::vector<DBStats>& StellarObjects = statics.StellarObjects;
    static inline std::vector<DBStats>& SpTypes = statics.SpTypes;
    static inline std::vector<DBStats>& PairTypes = statics.PairTypes;
    static inline std::vector<DBStats>& InterstellarGas = statics.InterstellarGas;
    static inline std::vector<DBStats>& Clusters = statics.Clusters;
    static inline std::vector<DBStats>& Planets = statics.Planets;
    static inline std::vector<DBStats>& PlanetStatus = statics.PlanetStatus;
    static inline std::vector<DBStats>& PlanetTypes = statics.PlanetTypes;
    static inline std::vector<DBStats>& PlanetsYearly = statics.PlanetsYearly;
    static inline std::vector<DBStats>& BlackHoles = statics.BlackHoles;
    static inline std::vector<DBStats>& CircumstellarDisks = statics.CircumstellarDisks;
    static inline std::vector<DBStats>& Exomoons = statics.Exomoons;
    static inline std::vector<DBStats>& ExomoonStatus = statics.ExomoonStatus;
    static inline std::vector<DBStats>& ExomoonsYearly = statics.ExomoonsYearly;
    static inline std::vector<DBStats>& SystemTypes = statics.SystemTypes;
    static inline std::vector<DBStats>& MagnetarTypes = statics.MagnetarTypes;
    static inline std::vector<DBStats>& EnvelopedStarTypes = statics.EnvelopedStarTypes;
    static inline std::vector<DBStats>& StarTypes = statics.StarTypes;
    static inline std::vector<DBStats>& VariableStarTypes = statics.VariableStarTypes;
    static inline std::vector<DBStats>& NeutronStarTypes = statics.NeutronStarTypes;
    // Interstitial ad unit identifiers of the three floor tiers; none until set.
    static inline NullableString& ultraHighInterstitial = statics.ultraHighInterstitial;
    static inline NullableString& highInterstitial = statics.highInterstitial;
    static inline NullableString& mediumInterstitial = statics.mediumInterstitial;
    // Common prefix of the build's ad unit identifiers (scene data).
    std::string adUnitPrefix;
    // Which edition string tables the scene carries; the edition globals answer. Without an
    // answer neither is there, and no nomenclators are requested.
    static inline std::function<EditionTables()>& editionTables = statics.editionTables;

    // Starts the statistics request on this component and returns at once; the nomenclator
    // store is rebuilt when it ends, whatever the outcome.
    void GetStatsAndNoms(bool onlyNoms);
    // version: the saved nomenclator version and the edition key.
    static engine::Routine POSTDBstatsV3(std::string uri, std::string language,
                                         std::pair<int, std::string> version, bool onlyNoms,
                                         RequestCallback action);
    static engine::Routine POSTNomList(std::string uri, std::string language, std::string type,
                                       std::vector<std::string> subtype, RequestCallback action);
    // Refills finalStats from the block N[0][name]: its own entries relabelled, or with a
    // subcategory the breakdown of the entries of that TYPE.
    static void GetMainType(const std::string& name, const std::optional<std::string>& subcategory,
                            const json::JsonNode& N, std::vector<DBStats>& finalStats);
    static void GetSubTypes(const json::JsonNode& node, std::vector<DBStats>& finalStats);
    // Forgets the saved nomenclator version, so the next statistics reply downloads them.
    static void DeleteVersion();
    // Binds "General"/"TriggerGetStatsAndNoms" and "General"/"TriggerGetOnlyNoms" to this
    // component, as the main-menu scenes do.
    void BindStatsAndNomsSignals();

    // --- Nomenclator store
    // The reference lists, rebuilt from the saved nomenclator text by CheckNomenclators.
    static inline std::vector<DefaultInfo>& diskTypes = statics.diskTypes;
    static inline std::vector<DefaultInfo>& blackholeTypes = statics.blackholeTypes;
    static inline std::vector<DefaultInfo>& simbadTypes = statics.simbadTypes;
    static inline std::vector<DefaultInfo>& planetTypes = statics.planetTypes;
    static inline std::vector<DefaultInfo>& planetStatuses = statics.planetStatuses;
    static inline std::vector<DefaultInfo>& planetSubTypes = statics.planetSubTypes;
    static inline std::vector<DefaultInfo>& spectralInfos = statics.spectralInfos;
    static inline std::vector<DefaultInfo>& systemTypes = statics.systemTypes;
    static inline std::vector<DefaultInfo>& galacticStructures = statics.galacticStructures;
    static inline std::vector<DefaultInfo>& catalogs = statics.catalogs;
    static inline std::vector<DefaultInfo>& pulsarTypes = statics.pulsarTypes;
    static inline std::vector<DefaultInfo>& yerkesClasses = statics.yerkesClasses;
    static inline std::vector<DefaultInfo>& zoneClasses = statics.zoneClasses;
    static inline std::vector<DefaultInfo>& discMethods = statics.discMethods;
    static inline std::vector<DefaultInfo>& facilities = statics.facilities;
    static inline std::vector<Constellation>& constellations = statics.constellations;
    static inline std::vector<PlanetClass>& planetClasses = statics.planetClasses;
    static inline std::vector<GalaxyType>& GalaxyTypes = statics.GalaxyTypes;
    static inline std::vector<SpectralClass>& spectralClasses = statics.spectralClasses;
    // Rebuilds the lists from the text saved under "Nomenclators" and saves twelve of them.
    // Without that key nothing changes. A text that is not a JSON array logs the parse line
    // and throws JsonReadError, leaving the lists as they were.
    static void CheckNomenclators();

    // --- Nomenclator lookups
    // The display name of name in the UI language, from the first entry that decides; name
    // itself when none does. Lists of other record types never match.
    template <class T>
    static NullableString GetNomenclatorTranslation(const std::vector<T>& /*nomenclator*/,
                                                    const NullableString& name) {
        return name;
    }
    static NullableString GetNomenclatorTranslation(const std::vector<DefaultInfo>& nomenclator,
                                                    const NullableString& name);
    static NullableString GetNomenclatorTranslation(const std::vector<PlanetClass>& nomenclator,
                                                    const NullableString& name);
    static NullableString GetNomenclatorTranslation(const std::vector<SpectralClass>& nomenclator,
                                                    const NullableString& name);
    static NullableString GetNomenclatorTranslation(const std::vector<Constellation>& nomenclator,
                                                    const NullableString& name);
    static NullableString GetNomenclatorTranslation(const std::vector<GalaxyType>& nomenclator,
                                                    const NullableString& name);
    // The saved machine translation of an English UI text, or name itself. Reads the saved
    // pairs at every call; they are decoded again only when the stored value has changed.
    static NullableString GetStringTranslation(const NullableString& name);
    // The first object-type entry of that exact name.
    static std::optional<DefaultInfo> GetSimbadType(const NullableString& name);

    // --- Start-up, device class, frame limiter, gravity, analytics
    // Set in scene data.
    engine::SpritePtr DefaultSprite, DefaultMoonSprite;
    // Base material copied for spectral gradient images.
    engine::MaterialPtr mat;
    // Ship shields in the 3D scene and in the ship menu.
    std::vector<engine::MaterialPtr> ForceFields, ForceFieldsUI;
    engine::MaterialPtr CustomShield, CustomUIShield, DissolveMaterial;
    // Rich-text fonts for right-to-left languages.
    std::string arabicFont, hebrewFont;
    engine::Ref<engine::GameObject> TextAbovePrefab, PinObjectNumberPrefab, PinObjectImagePrefab;
    engine::SpritePtr DefaultDiskIcon, VariableStarSprite;
    std::vector<engine::SpritePtr> PinIcons, Constellations, PlanetTypesIcons, BillboardSprites,
        SystemTypeImages, MassClasses;
    std::vector<engine::Ref<services::AudioSource>> Musicsources;

    // Settings, restored by the Parts that save them.
    static inline std::vector<std::string>& AudioTracks = statics.AudioTracks;
    static inline int& invertedAxis = statics.invertedAxis;
    // Gravity level 0 (off) to 3, and the mass it gives a plain gravity source.
    static inline int& gravity = statics.gravity;
    // Level 2's mass, not level 1's: only a saved level other than 1 changes it.
    static inline std::int64_t& mass = statics.mass;
    static inline float& sensitivity = statics.sensitivity;
    static inline bool& weather = statics.weather;
    static inline bool& showTwistRoll = statics.showTwistRoll;
    static inline bool& switchJoysticks = statics.switchJoysticks;
    static inline bool& multipleFlags = statics.multipleFlags;

    // Device class; replaced at start-up.
    static inline int& deviceMemory = statics.deviceMemory;  // MB
    // Analytics starts and sends events only above this device memory (MB).
    static constexpr int AnalyticsMemoryMB = 3500;
    static inline float& deviceMemoryDivider = statics.deviceMemoryDivider;
    static inline float& iOSMemoryParameter = statics.iOSMemoryParameter;
    // Both only ever go from false to true.
    static inline bool& lowRes = statics.lowRes;
    static inline bool& isHighEndDevice = statics.isHighEndDevice;

    // Search paging and ad pacing.
    static inline int& currentSkip = statics.currentSkip;
    // The search in flight, kept so that it can be aborted.
    static inline std::shared_ptr<web::WebRequest>& SearchWebRequest =
        CoreLinks::statics.SearchWebRequest;
    static inline bool& timeForAd = statics.timeForAd;
    static inline bool& requestAd = statics.requestAd;
    static inline bool& itsRatingTime = statics.itsRatingTime;

    // Run state and shared handles.
    static inline NullableString& CurrentName = statics.CurrentName;
    static inline std::shared_ptr<ObjectInfo>& currentObjectInfo = statics.currentObjectInfo;
    static inline bool& duringTutorial = statics.duringTutorial;
    static inline bool& cameraWarping = statics.cameraWarping;
    static inline bool& isShieldOnInMenu = statics.isShieldOnInMenu;
    static inline bool& isShipHiddenFromShipMenu = statics.isShipHiddenFromShipMenu;
    static inline bool& areLightsOnFromMenu = statics.areLightsOnFromMenu;
    static inline bool& downloadedMusicTracks = statics.downloadedMusicTracks;
    static inline bool& downloadedFreeCharacters = statics.downloadedFreeCharacters;
    static inline bool& downloadedAlienCharacters = statics.downloadedAlienCharacters;
    static inline bool& downloadedFreeCorvette = statics.downloadedFreeCorvette;
    static inline bool& downloadedDragonFrigate = statics.downloadedDragonFrigate;
    static inline bool& downloadedExtraTerrainObjects = statics.downloadedExtraTerrainObjects;
    // Asset pack name to its path on the device.
    static inline save::OrderedMap<std::string, std::string>& cachedAssetPaths =
        statics.cachedAssetPaths;
    // The frame limiter's target for the end of this frame, in real seconds since start.
    static inline float& currentFrameTime = statics.currentFrameTime;
    // The running frame limiter, so that a new frame rate can replace it.
    static inline engine::RoutineHandle& coroutine = statics.coroutine;
    static inline engine::RoutineHandle& musicCoroutine = statics.musicCoroutine;
    static inline engine::Ref<MobileJoystick>& lookJoystick = statics.lookJoystick;
    static inline engine::Ref<MobileJoystick>& moveJoystick = statics.moveJoystick;
    static inline NullableList<engine::Ref<space::FloatingTarget>>& FloatingTargets =
        statics.FloatingTargets;
    // Every gravity source the scene builders registered; destroyed ones are skipped.
    static inline std::vector<engine::Ref<space::GravitySource>>& GravitySources =
        statics.GravitySources;
    static inline engine::Ref<engine::GameObject>& SceneShipParent = statics.SceneShipParent;
    static inline engine::Ref<engine::GameObject>& CurrentSpaceShip = statics.CurrentSpaceShip;
    static inline engine::Ref<engine::GameObject>& ship = statics.ship;
    // Set once the analytics dependency check has passed; the SDK may answer off the main
    // thread.
    static inline std::atomic<services::AnalyticsApp*>& app = statics.app;
    static inline std::vector<std::string>& visitedPlanets = statics.visitedPlanets;
    static inline std::vector<Countries>& CountryList = statics.CountryList;
    static inline std::vector<std::pair<std::string, std::string>>& CurrentPlanetTypes =
        statics.CurrentPlanetTypes;
    // System-type names by number of members.
    static inline std::vector<std::string>& sysTypes = statics.sysTypes;

    // The start-up sequence of every main-menu scene.
    void Start() override;
    // Coming back from the background applies the rotation rules again.
    void OnApplicationPause(bool pause) override;
    // Rotation rules from the system's auto-rotation setting; low-resolution models.
    static void InitLandscapeSupport();
    // Endless routine holding value frames per second; start it on a component and keep
    // its handle in `coroutine`.
    static engine::Routine WaitForNextFrame(int value);
    // Sets the level and its mass; the sources are left to SetMassForGravity.
    static void SetGravity(int value);
    // true: every live source gets the mass of the level; false: every source is switched.
    static void SetMassForGravity(bool toggle);
    // The mass a source gets at the current level, by its object's name.
    static std::int64_t MassForSource(const space::GravitySource& source);
    // One event with one text parameter; dropped silently below the memory limit, before
    // the service has started, or on any error.
    static void LogAnalyticsEvent(const std::string& eventName, const std::string& paramName,
                                  const std::string& paramValue);
    // Asks the ad component for an interstitial when one is due.
    static void ShowInterstitialIfTime();
    // Binds "Scene"/"SetGravity" and "Scene"/"ToggleGravity" to this component.
    void BindGravitySignals();

private:
    void StartFrameLimiter();

public:
    // --- Spectral, Yerkes and temperature lookups and colours
    // (first colour, last colour, first code, last code) of a spectral class's categories.
    using SpectralLimitsResult =
        std::tuple<NullableString, NullableString, NullableString, NullableString>;
    // (first colour, last colour, first temperature, last temperature).
    using TemperatureLimitsResult = std::tuple<NullableString, NullableString, float, float>;
    using GradientKeys =
        std::pair<std::vector<engine::GradientColorKey>, std::vector<engine::GradientAlphaKey>>;
    static SpectralLimitsResult SpectralLimits(const NullableString& code);
    static TemperatureLimitsResult TemperatureLimits(const NullableString& code);
    // Yellow before the nomenclators are loaded, green for a code without a class.
    static engine::Color GetColor(const NullableString& base1);
    // White before the nomenclators are loaded and for a code without a class.
    static engine::Color GetLightColor(const NullableString& base1);
    // A new copy of mat running from the first colour of results to the second.
    engine::MaterialPtr CreateGradientMaterial(const SpectralLimitsResult& results) const;
    // The spectral-type widgets of one component: type labels at child 0, first and last
    // sub-class at children 1 and 2; separator variants "/" at child 0, others at child 1.
    void SetSpType(const SystemComponent& comp, ui::Image* Base1ImageComp,
                   ui::Image* Base2ImageComp, engine::GameObject* Base1Comp,
                   engine::GameObject* Base2Comp, engine::GameObject* BaseSepComp);
    static void SetYerkesClass(const SystemComponent& comp, ui::Text* YerkesCodeLabel,
                               ui::Text* YerkesDescriptionLabel,
                               ui::RichText* YerkesDescriptionRichLabel);
    // Two colour keys and two alpha keys, in the order given.
    static GradientKeys CreateGradient(engine::Color color1, engine::Color color2, float color1time,
                                       float color2time, float alpha1, float alpha2,
                                       float alpha1time, float alpha2time);

    // --- Object kinds and icon lookups
    static bool CheckObjectTypeList(const std::string& name);
    // The pin icon recorded for a scene object's name; null when there is none.
    static engine::SpritePtr GetIconType(const std::string& name);
    // The first pin icon of that name; null when there is none.
    static engine::SpritePtr GetIconTypeForPin(const std::string& name);
    // The first sprite whose name contains name, ignoring case; else the default sprite.
    engine::SpritePtr GetObjectSprite(const std::vector<engine::SpritePtr>& spriteList,
                                      const std::string& name, bool isMoon) const;
    // "Variable", "Star" or none, from the statistics lists.
    static NullableString CheckComponentType(const std::string& name);
    // Entry index of the common string table; empty text when the table is shorter.
    static std::string CommonStringAt(std::size_t index);

    // --- Right-to-left text and paired labels
    // Exact, case-sensitive language sets.
    static bool IsArabicScriptLanguage(const std::string& code);
    static bool IsHebrewScriptLanguage(const std::string& code);
    static bool IsRightToLeftLanguage(const std::string& code);
    // Font, digit direction and alignment of a rich label for the UI language.
    ui::RichText* RTLFix(ui::RichText* text);
    // The alignment a right-to-left language gives a rich label: a left alignment becomes
    // the right one of the same vertical position; any other stays.
    static int MirroredAlignment(int alignment);
    // Copies the plain label's text into the rich one (when there is one) and picks the
    // label shown.
    static void SyncTexts(ui::Text* regularText, ui::RichText* RichText);
    // For the languages the rich labels cannot draw, shows the plain label instead.
    static void IsRegularTextLanguage(engine::GameObject* NormalTextObject,
                                      engine::GameObject* RichTextObject);
    static bool IsRegularTextLanguage();

    // --- Display formatting, discovery tips and count badges
    // -999 stands for no value: an estimate alone, or a range when there is no estimate.
    static std::string GetTemperature(float estimatedTemp, float minTemp, float maxTemp);
    static float GetFillBarAmount(float temperature);
    static std::string GetYears(float yearValue);
    // Solar masses of the first two components, a mass of 1 standing for none given.
    static std::pair<float, float> GetMasses(const std::vector<ComponentPtr>& sc);
    // (parent, component) of the named component, depth first; both null when not found.
    static std::pair<ComponentPtr, ComponentPtr> FindComponent(
        const NullableString& name, const std::vector<ComponentPtr>& scList, ComponentPtr parent,
        bool includeMC);
    // Shows a first-discovery tip for an object or kind at most once; start it on this
    // component.
    engine::Routine CheckTipExists(std::string name);
    // Count badges of a system summary under parent; del 0 first removes the old ones.
    void CreatePinInfo(engine::Transform* parent,
                       std::vector<engine::Ref<engine::GameObject>>& savedObjects,
                       const NullableMap<std::string, int>& sysSummary, int del);
    void InstantiateInfo(int no, engine::SpritePtr img, engine::Transform* parent,
                         std::vector<engine::Ref<engine::GameObject>>& savedObjects);
    static void DestroyObjectsInList(std::vector<engine::Ref<engine::GameObject>>& GOList);
    // The render layer of obj and of all its descendants; what lies under a "Prominence" keeps
    // its own.
    static void SetGameLayerRecursive(engine::GameObject* obj, int layer);
    engine::SpritePtr GetTex(const std::string& name) const;
    // Centres str in length characters.
    static std::string PadBoth(const std::string& str, int length);

    // --- Search and encyclopedia requests
    // (title, text) of an encyclopedia page; the empty pair means there is no description.
    using WikiPage = std::pair<std::string, std::string>;
    using WikiCallback = std::function<void(WikiPage)>;
    // One page of the object search (uri: server address + "SearchObjectsV4"), saved under
    // "SearchResults"; the first page saves its query and count too. An abort by the user
    // ends it with action(false) and no server-down popup.
    static engine::Routine POSTSearchObjects(std::string uri, SearchFilter filter,
                                             RequestCallback action);
    // Completes a "Pending" count (uri: server address + "SearchStringsV4").
    static engine::Routine POSTSearchString(std::string uri, NullableString searchString,
                                            RequestCallback action);
    // Aborts the page request in SearchWebRequest; bound to the search screen's stop control.
    static void AbortSearchWebRequest();
    // The page's introduction in the user's language, else in English with a notice; one
    // report per chain.
    static engine::Routine GETWikiPageLanguages(std::string pageTitle, std::string language,
                                                WikiCallback action);
    static engine::Routine GETWikiPageIntro(std::string pageTitle, std::string language, bool found,
                                            int excontinue, WikiCallback action);

    // Back to the run's defaults; the key and vector are taken from the build settings
    // again on their next use.
    static void ResetStatics() {
        Singleton::ResetStatics();
        statics = Statics{};
    }

private:
    static std::vector<std::string> DefaultSysTypes();
    static std::string GetYerkesDescription(const NullableString& code);
    static void LoadCipher();
    static inline bool& cipherLoaded = statics.cipherLoaded;
};

inline CommonGlobals::Statics CommonGlobals::statics;
