#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/GalacticObject.h"
#include "model/GalaxyType.h"
#include "model/RecordTypes.h"
#include "model/Singleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Texture.h"
#include "platform/engine/Transform.h"
#include "platform/input/TouchSelectable.h"
#include "platform/maths/Color.h"
#include "platform/maths/Vector3d.h"
#include "platform/space/Camera.h"
#include "platform/space/FloatingCamera.h"
#include "platform/space/FloatingTarget.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

class MobileJoystick;

namespace Orvenna::GalaxyScene {

// The galaxy scene's shared memory. Scene data fills the instance fields (roots, templates,
// buttons, labels); the statics hold the selection, the object whose structure is shown and the
// lists of labels, member stars, selectable regions and targets that the spawners and the
// structure builder fill. Statics live for the whole run; the objects they point to go with
// their scene, so every reader skips dead handles.
class Scene1Globals : public Singleton<Scene1Globals> {
public:
    template <class T>
    using RefList = std::vector<engine::Ref<T>>;

    // --- Set in scene data
    engine::Ref<space::Camera> SceneCamera;
    engine::Ref<space::FloatingCamera> FloatingCamera;
    engine::Ref<engine::GameObject> Scene1Parent;
    engine::Ref<engine::GameObject> TwoDParent;
    engine::Ref<engine::GameObject> PinHolder;
    engine::Ref<engine::GameObject> EllipticalStarfieldTemplate;
    engine::Ref<engine::GameObject> BGStarsTemplate;
    engine::Ref<engine::GameObject> HideClusterNamesButton;
    engine::Ref<engine::GameObject> FlightModeButton;
    engine::Ref<engine::GameObject> ExitFlightModeButton;
    engine::Ref<engine::GameObject> FlightModeSettingsButton;
    engine::Ref<engine::GameObject> BGBackdrop;
    engine::Ref<engine::GameObject> StructuresMapButton;
    engine::Ref<engine::GameObject> HideShipButton;
    engine::Ref<engine::GameObject> ShipMenuButton;
    engine::Ref<engine::GameObject> RatingPopup;
    engine::Ref<engine::GameObject> LookJoystickTooltip;
    engine::Ref<engine::GameObject> MoveJoystickTooltip;
    engine::TexturePtr Clouds2x2;
    engine::TexturePtr White1;
    engine::Ref<ui::Text> NameLabel;
    engine::Ref<MobileJoystick> lookJoystick;
    engine::Ref<MobileJoystick> moveJoystick;
    engine::Ref<ui::RichText> LookJoystickRichText;
    engine::Ref<ui::RichText> MoveJoystickRichText;
    engine::Ref<ui::Text> LookJoystickText;
    engine::Ref<ui::Text> MoveJoystickText;
    engine::Ref<engine::GameObject> SceneShipParent;

    // The closest zoom depth of the galaxy camera.
    static constexpr float kMinimumZoomDistance = -1.6f;
    // Where every view of the scene puts the floating camera, in metres.
    static constexpr engine::Vector3d kCameraStart{0.0, 0.0, -5.0};

    // Every static field with its default, so that a reset is one assignment.
    struct Statics {
        std::optional<GalacticObject> foundObj;
        std::optional<GalacticObject> warpedToObj;
        std::vector<GalacticObject> SubsetTree;
        engine::Ref<engine::GameObject> MilkyWay;
        RefList<engine::GameObject> OrionPins;
        RefList<engine::GameObject> Scene1Pins;
        RefList<engine::GameObject> StarPins;
        RefList<engine::GameObject> CustomStars;
        bool isUIShown = true;
        RefList<input::TouchSelectable> TouchSelectables;
        NullableList<engine::Ref<space::FloatingTarget>> GalaxyFloatingTargets;
        NullableList<engine::Ref<space::FloatingTarget>> OrionFloatingTargets;
        NullableList<engine::Ref<space::FloatingTarget>> RegionFloatingTargets;
    };
    static Statics statics;

    static inline std::optional<GalacticObject>& foundObj = statics.foundObj;
    static inline std::optional<GalacticObject>& warpedToObj = statics.warpedToObj;
    static inline std::vector<GalacticObject>& SubsetTree = statics.SubsetTree;
    static inline engine::Ref<engine::GameObject>& MilkyWay = statics.MilkyWay;
    static inline RefList<engine::GameObject>& OrionPins = statics.OrionPins;
    static inline RefList<engine::GameObject>& Scene1Pins = statics.Scene1Pins;
    static inline RefList<engine::GameObject>& StarPins = statics.StarPins;
    static inline RefList<engine::GameObject>& CustomStars = statics.CustomStars;
    static inline bool& isUIShown = statics.isUIShown;
    static inline RefList<input::TouchSelectable>& TouchSelectables = statics.TouchSelectables;
    static inline NullableList<engine::Ref<space::FloatingTarget>>& GalaxyFloatingTargets =
        statics.GalaxyFloatingTargets;
    static inline NullableList<engine::Ref<space::FloatingTarget>>& OrionFloatingTargets =
        statics.OrionFloatingTargets;
    static inline NullableList<engine::Ref<space::FloatingTarget>>& RegionFloatingTargets =
        statics.RegionFloatingTargets;

    // Publishes the ship parent and joysticks, takes the saved galaxy types, shows the current
    // name and the joystick hints of a first start. Binds its signals first.
    void Start() override;

    void CheckJoystickPosition();
    void SwitchTexts();
    // 1 and 2 hide one of the two hints; other values change nothing.
    void HideJoystickTooltip(int value);
    void AskRating();
    // Serves "Scene"/"SelectRegion": every selected region but the selection's is deselected.
    void SelectRegion();
    void DeselectAll();
    void SetUIShown(bool status) { isUIShown = status; }
    // Serves "UI"/"ToggleUIVisibility".
    void ToggleUIVisibility();
    // Hiding takes every label down; showing brings back the satellite and member-star labels
    // only, the arm map's stay as they are.
    void TogglePins(bool active);
    // A screen label named name under pinHolder that follows target.
    engine::GameObject* CreateObject(const std::string& name, engine::GameObject* pinHolder,
                                     space::FloatingTarget* target, bool active, bool hideIfClose,
                                     engine::Color color);
    // The floating camera on the scene camera or above it; null without one.
    space::FloatingCamera* SceneFloatingCamera() const;
    // Puts the floating camera at a floating position with render space back on the origin, so
    // that a view built after a warp sits where a first one does.
    void PlaceCamera(engine::Vector3d position) const;

    // The first object of list named name; null when there is none.
    static const GalacticObject* FindGalacticObjectInList(const std::string& name,
                                                          const std::vector<GalacticObject>& list);
    // 1 plus the eccentricities of every category of every galaxy type with the node's code.
    static float GetScale(const GalacticObject& node, const std::vector<GalaxyType>& galaxyTypes);

    static void ResetStatics() {
        Singleton::ResetStatics();
        statics = Statics{};
    }

private:
    void BindSignals();
};

inline Scene1Globals::Statics Scene1Globals::statics;

}  // namespace Orvenna::GalaxyScene
