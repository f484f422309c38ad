#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "flight/CameraMoveJoystick.h"
#include "model/SystemComponent.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Routine.h"

class ScalableText;

namespace Orvenna {
struct TerrainPlanetParts;
}

namespace Orvenna::SectorScene {

// Watches how close the flying ship is to the visited body and its moons: moves the visuals
// between the far and near render layers, sizes the flight-mode labels, swaps a rocky body for
// its walkable version within 15 terrestrial scales, offers landing within 0.004 of one, and
// inside a gas giant runs its interior stages down to a generated solid core.
class DistanceCheck : public engine::Component {
public:
    engine::Ref<CameraMoveJoystick> cameraMoveJoystick;
    engine::MaterialPtr ringMat;
    engine::Ref<engine::GameObject> innerCore;
    engine::Ref<engine::GameObject> closestGO;
    engine::Ref<engine::GameObject> jovianCoreGO;
    std::shared_ptr<SystemComponent> sysComp;
    std::vector<engine::Ref<engine::GameObject>> instantiatedTerrainPlanets;
    std::vector<std::pair<std::string, std::string>> PlanetFlips;
    bool flipStarfields = false;
    bool flipLayer = false;
    bool flipLastStarfield = false;
    bool flipRingMat = false;
    bool showLandingButton = false;
    bool shieldSignal = false;
    float oldSpeed = 0.0f;

    // The kinds of PlanetFlips.
    static constexpr const char* kGiant = "Giant";
    static constexpr const char* kTerrestrial = "Terrestrial";
    // Thresholds in terrestrial scales: the near layer inside TS / 20 of a surface, the
    // walkable swap inside 15, the landing offer inside 0.004.
    static constexpr double kLayerFlipRatio = 20.0;
    static constexpr double kSwapScales = 15.0;
    static constexpr double kLandingScales = 0.004;
    // Render layers of the visited object's visuals far from and near a surface.
    static constexpr int kFarLayer = 3;
    static constexpr int kNearLayer = 0;

    // The giant's interior, in scene units: slow flight near the core, the core's landing
    // offer, the ring's switch-over distance.
    static constexpr double kNearCore = 110000.0;
    static constexpr double kCoreLanding = 100700.0;
    static constexpr double kRingFar = 3000000.0;
    static constexpr double kInnerViewShare = 0.4;
    static constexpr double kLastStarfieldOffset = 3000.0;

    // The rows of the giant steps; at most one applies per label and frame.
    enum class GiantRow {
        DiveIn = 1,
        Deeper,
        BackUp,
        InnerLayerOff,
        InnerLayerOn,
        NearCore,
        BetweenCoreAndClouds,
        ClimbOut,
        Rings,
    };
    struct GiantState {
        bool coreMode = false;
        bool flipStarfields = false;
        bool flipLastStarfield = false;
    };
    // The first row whose condition holds at label distance dl from a giant of size om.
    static GiantRow ChooseGiantRow(const GiantState& state, double dl, double om);

    void OnEnable() override;
    void Update() override;
    // Puts the scene back when the visit ends (the exit-orbit button).
    void OnExit();
    // Toggles flipLayer and puts every visual on the near layer when it is now set, else on the
    // far one; force puts them all on the far layer. onlyThis changes nothing.
    void FlipGOLayer(engine::GameObject* onlyThis, bool force);
    // A second after a swap, hides the moon's orbit view behind its walkable copy.
    engine::Routine SetInactiveMoonDelayed(engine::Ref<engine::GameObject> moon);

    // The giant row applied last (for the readout), and how many it has applied.
    GiantRow lastGiantRow() const { return lastGiantRow_; }
    int giantRowsApplied() const { return giantRowsApplied_; }

private:
    void ClassifyBodies();
    void ClassifyVisited(SystemComponent& body);
    void ApplyStarfieldAndRing();
    // The surface distance with the layer flip and the landing offer it drives.
    void FlipLayerAt(double d);
    void ScanLabels();
    // True when the scan of labels ends (a body was chosen for a swap).
    bool ScanPairs(ScalableText& label);
    void Depart(ScalableText& label);
    void SwapTerrain();
    void OfferLanding(double d);
    void RestoreBodies();

    // Part of the giant steps (DistanceCheckGiant.cpp).
    void GiantSteps(ScalableText& label, double dl);
    void ApplyGiantRow(GiantRow row, ScalableText& label, double dl);
    void GoDeeper();
    void BackUp();
    void ClimbOut();
    void Rings(double dl);
    void CoreLandingOffer(double dl);
    void BuildCore(ScalableText& label);
    void DressCoreSurface(TerrainPlanetParts& parts);
    void DressCoreSeasAndSky(TerrainPlanetParts& parts);
    void SetInnerLayer(bool active) const;
    static void ShowWalkButton(bool shown);
    void SetMinimumSpeed(float value) const;
    void SetRingQueue(int queue) const;

    GiantRow lastGiantRow_ = GiantRow::Rings;
    int giantRowsApplied_ = 0;
    // oldSpeed holds the controller's speed only once an enable has read it.
    bool speedSaved_ = false;
};

}  // namespace Orvenna::SectorScene
