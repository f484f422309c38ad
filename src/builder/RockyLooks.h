#pragma once

#include <optional>
#include <string>
#include <vector>

#include "builder/Create3DSystemComponent.h"
#include "model/RecordTypes.h"
#include "model/SystemComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/maths/Color.h"
#include "platform/maths/Vector3.h"
#include "platform/space/Atmosphere.h"
#include "platform/space/CloudSphere.h"
#include "platform/space/Collider.h"
#include "platform/space/Planet.h"

// The working state of one dressing of an orbit-view rocky body, shared by the named looks of
// Solar System bodies and the looks generated for every other body.
namespace Orvenna::SectorScene::rockylooks {

using Labels = std::vector<std::string>;

// Every texture label list a look asks for, named once; the asset catalogue holds each label.
// Groups several looks share:
inline const Labels kBumpGroup{"Alien5", "Frozen3", "Tropical1", "Tropical2", "Tropical3"};
inline const Labels kHeightGroup{"Lava1_Height",    "Alien5_Height",    "Frozen1_Height",
                                 "Barren1_Height",  "Tropical1_Height", "Tropical2_Height",
                                 "Tropical3_Height"};
inline const Labels kBarrenAlbedoGroup{"Barren1_Albedo2", "Barren2_Albedo", "Barren3_Albedo",
                                       "Barren5_Albedo",  "Rocky_Albedo",   "Venusian1",
                                       "Desert3_Albedo",  "Desert4_Albedo"};
inline const Labels kDetailGroup{"PlanetDetail1", "PlanetDetail5", "PlanetDetail6"};
inline const Labels kFrozenAlbedo{"Frozen1_Albedo", "Frozen2_Albedo", "Frozen3_Albedo"};
inline const Labels kLavaAlbedo{"Lava1_Albedo", "Lava2_Albedo", "Lava3_Albedo"};
// Lists of one look each:
inline const Labels kFrozenDetail{"PlanetDetail4", "PlanetDetail5", "PlanetDetail8"};
inline const Labels kLivingDetail{"PlanetDetail4", "PlanetDetail8"};
inline const Labels kWaterDetail{"PlanetDetail4", "PlanetDetail4"};
inline const Labels kLavaDetail{"PlanetDetail14", "PlanetDetail2", "PlanetDetail12"};
inline const Labels kChthonianDetail{"PlanetDetail14"};
// A planet round a lone dead star keeps only the first.
inline const Labels kPulsarAlbedo{"Alien4_Albedo", "Alien2_Albedo", "Alien5_Albedo"};
inline const Labels kIceHeight{"Lava1_Height"};
inline const Labels kIceAlbedo{"Frozen1_Albedo"};
inline const Labels kLockedEarthAlbedo{"Tropical5_TidalLock_Albedo"};
inline const Labels kLockedEarthBump{"Tropical3"};
inline const Labels kLockedEarthHeight{"Tropical4_TidalLock_Height"};
inline const Labels kLockedSeaHeight{"WaterWorld_TidalLock_Height"};
inline const Labels kChthonianAlbedo{"Chthonian_Albedo"};
inline const Labels kChthonianBump{"Alien5"};
inline const Labels kChthonianHeight{"Alien1_Height"};
inline const Labels kDenseClouds{"DenseClouds"};
inline const Labels kTidalClouds{"CloudsphereTidal"};
// The three Earthlike surface sets, albedo, bump and height of set n at index n - 1.
inline const Labels kTropicalAlbedo{"Tropical1_Albedo", "Tropical2_Albedo", "Tropical3_Albedo"};
inline const Labels kTropicalBump{"Tropical1", "Tropical2", "Tropical3"};
inline const Labels kTropicalHeight{"Tropical1_Height", "Tropical2_Height", "Tropical3_Height"};

inline const Labels* const kEveryLabelList[] = {
    &kBumpGroup,         &kHeightGroup,     &kBarrenAlbedoGroup, &kDetailGroup,
    &kFrozenAlbedo,      &kLavaAlbedo,      &kFrozenDetail,      &kLivingDetail,
    &kWaterDetail,       &kLavaDetail,      &kChthonianDetail,   &kPulsarAlbedo,
    &kIceHeight,         &kIceAlbedo,       &kLockedEarthAlbedo, &kLockedEarthBump,
    &kLockedEarthHeight, &kLockedSeaHeight, &kChthonianAlbedo,   &kChthonianBump,
    &kChthonianHeight,   &kDenseClouds,     &kTidalClouds,       &kTropicalAlbedo,
    &kTropicalBump,      &kTropicalHeight,
};

// Material slots of the planet shader.
inline const char* const kMainTex = "_MainTex";
inline const char* const kBumpMap = "_BumpMap";
inline const char* const kNormalMapR = "_NormalMapR";
inline const char* const kHeightMap = "_HeightMap";

// The parts of the orbit-view template, in the child order the template fixes: the planet,
// water colours and collider on the root, the atmosphere on child 0, the cloud sphere on
// child 1, an extra surface layer on child 2. Read once, before a look removes any of them.
struct VisualParts {
    engine::GameObject* root = nullptr;
    space::Planet* planet = nullptr;
    space::PlanetWaterGradient* water = nullptr;
    space::Collider* collider = nullptr;
    engine::GameObject* atmosphereObject = nullptr;
    space::Atmosphere* atmosphere = nullptr;
    space::AtmosphereDepthTex* depth = nullptr;
    space::AtmosphereLightingTex* lighting = nullptr;
    space::AtmosphereScatteringTex* scattering = nullptr;
    engine::GameObject* cloudObject = nullptr;
    space::CloudSphere* clouds = nullptr;
    space::CloudSphereDepthTex* cloudDepth = nullptr;
    engine::GameObject* extraLayer = nullptr;

    static VisualParts Of(engine::GameObject* visual);
};

// What a look hands to the shared atmosphere set-up.
struct LookValues {
    engine::Color horizon = engine::Color::white();
    engine::Color inner = engine::Color::white();
    engine::Color outer = engine::Color::white();
    float height = 0.01f;
    float innerAlphaSharpness = 1.0f;
    engine::Vector3 scattering{2.0f, 1.3f, 1.0f};
    engine::Vector3 lighting{5.0f, 3.0f, 3.0f};
    float factor = 1.0f;
    bool randomHorizon = false;
    NullableString subtype;
};

// One call's state: the builder, the body, its parts and the look's values.
class RockyLook {
public:
    RockyLook(Create3DSystemComponent& builder, engine::GameObject* visual, SystemComponent& sc,
              const NullableString& parentType, float planetSize);

    Create3DSystemComponent& builder;
    VisualParts parts;
    SystemComponent& sc;
    const NullableString& parentType;
    float planetSize;
    // Drawn first: the looks that say so switch the extra layer on only when it is 1.
    int extraLayerFlag = 0;
    LookValues values;
    // False after the early stop of a body that is neither terrestrial nor small.
    bool finish = true;

    // Asks for one of labels on the generated material's slot.
    void Request(Labels labels, const char* slot) const;
    // Asks for one of labels on the cloud sphere.
    void RequestClouds(Labels labels) const;
    void DestroyClouds();
    void SetAtmosphereActive(bool on) const;
    void SetCloudsActive(bool on) const;
    void SetExtraLayer(bool on) const;
    void ExtraLayerIfDrawn() const { SetExtraLayer(extraLayerFlag == 1); }
    // The atmosphere shader's own copy, so one body's lighting stays off every other body.
    engine::Material* OwnAtmosphereMaterial() const;
    // Deep and shallow water colours; either may be left as it is.
    void SetWater(std::optional<engine::Color> deep, std::optional<engine::Color> shallow) const;
};

// The named look of a Solar System body with a material of its own.
void ApplyNamedLook(RockyLook& look, const engine::MaterialPtr& named);
// A look generated from the record on a fresh copy of the edition's planet material.
void ApplyGeneratedLook(RockyLook& look);

engine::Color Html(const char* text);
engine::Color Hsv(float degrees, float saturation, float value);
// A uniform whole number from low to high, both ends possible.
int WholeBetween(int low, int high);

}  // namespace Orvenna::SectorScene::rockylooks
