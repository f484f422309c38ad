/*
 * Builds the sector view and the templates it spawns from: systems, the cube, face markers and the
 * one-button popup. BuildSectorView ties them together by creating the marker spawner first, then
 * the view that points to it, and finally the cell panel if there is a canvas. The panel's fields
 * and go button call back into the view through references checked on each use. The templates are
 * trees whose parts are found by child index, so the order of creation is part of their contract.
 */
#include <array>
#include <string>
#include <utility>

#include "core/PopupLabels.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TemplateParts.h"
#include "platform/engine/Transform.h"
#include "platform/input/TouchSelectable.h"
#include "platform/space/FloatingObject.h"
#include "platform/space/FloatingPoint.h"
#include "platform/space/FloatingScaler.h"
#include "platform/space/FloatingTarget.h"
#include "platform/space/Renderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Popup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "scenes/HalcyraScene.h"
#include "scenes/UiObject.h"
#include "sector/FloatingSpawnerSectorPyramids.h"

namespace scenes {

namespace {

// Creates a UI object and returns the component added to it, not the object, so callers can store
// the result straight into a typed field.
template <class T>
T* MakeUiWith(const std::string& name, engine::Transform* parent) {
    return MakeUi(name, parent)->AddComponent<T>();
}

// A cell coordinate field; ending an edit hands it to the view's setter for that axis.
ui::InputField* MakeCellField(const std::string& name, engine::Transform* parent,
                              FloatingSpawnerSector& view, void (FloatingSpawnerSector::*set)()) {
    auto* field = MakeUiWith<ui::InputField>(name, parent);
    field->textComponent = MakeUiWith<ui::Text>("Text", field->transform());
    engine::Ref<FloatingSpawnerSector> self(&view);
    // The edited text is not passed on: the setter takes no arguments, so the view has to get the
    // value from the field itself. One listener body serves all three axes because the setter
    // comes in as a member pointer.
    field->onEndEdit.AddListener([self, set](const std::string&) {
        if (FloatingSpawnerSector* target = self.get()) {
            (target->*set)();
        }
    });
    return field;
}

// The sprites the sector view draws its systems' billboards with. The compact objects'
// templates come with the system spawner's.
void SetBillboardSprites(Scene3Globals& globals) {
    globals.unknownStarSprite = engine::MakeSprite("UnknownStar");
    globals.defaultStarSprite = engine::MakeSprite("DefaultStar");
    globals.ldwarfStarSprite = engine::MakeSprite("LDwarfStar");
    globals.ydwarfStarSprite = engine::MakeSprite("YDwarfStar");
}

// The cell fields, the label and the go button, as the sector view's panel shows them.
void BuildCellPanel(FloatingSpawnerSector& view, engine::Transform* canvas) {
    // Everything in the panel is created under this one object, so the view's fields are siblings
    // of its label and go button.
    engine::Transform* panel = MakeUi("SectorPanel", canvas)->transform();
    view.SectorLabel = MakeUiWith<ui::Text>("SectorLabel", panel);
    view.ChangeSectorX = MakeCellField("ChangeSectorX", panel, view, &FloatingSpawnerSector::setX);
    view.ChangeSectorY = MakeCellField("ChangeSectorY", panel, view, &FloatingSpawnerSector::setY);
    view.ChangeSectorZ = MakeCellField("ChangeSectorZ", panel, view, &FloatingSpawnerSector::setZ);
    engine::Ref<FloatingSpawnerSector> self(&view);
    auto* go = MakeUi("GoToSectorButton", panel)->AddComponent<ui::Button>();
    // The button moves to the cell only when pressed; ending an edit calls just that axis's
    // setter.
    go->onClick.AddListener([self] {
        if (self) {
            self->GoToSector();
        }
    });
}

}  // namespace

engine::GameObject* BuildSectorSystemTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("SectorSystem");
    root->AddComponent<space::FloatingObject>();
    root->AddComponent<space::FloatingTarget>();
    // The body's own scaler and the one the pulsing X-ray pair gives up.
    root->AddComponent<space::FloatingScaler>();
    // Two components of the same type sit on one object, so a lookup by type alone does not tell
    // them apart; their order of adding does.
    root->AddComponent<space::FloatingScaler>();
    engine::GameObject* billboard = engine::GameObject::Create("Billboard", root->transform());
    billboard->AddComponent<space::SpriteRenderer>();
    // The glow is a child of the billboard, not of the root, so it moves and hides together with
    // it.
    engine::GameObject::Create("Glow", billboard->transform())
        ->AddComponent<space::SpriteRenderer>();
    return root;
}

engine::GameObject* BuildSectorCubeTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("SectorCube");
    // The origin comes before the faces to take index 0, which puts face i of the array at child i
    // + 1: "-Y" is entry 3 and so child 4.
    engine::GameObject::Create("Origin", root->transform())->AddComponent<space::FloatingPoint>();
    const std::array<const char*, 6> faces = {"+X", "-X", "+Y", "-Y", "+Z", "-Z"};
    for (const char* name : faces) {
        engine::GameObject* face = engine::GameObject::Create(name, root->transform());
        face->AddComponent<space::MeshRenderer>();
        // The holder is created before the touch target, keeping them at indices 0 and 1 of the
        // face. The label sits one level further down, so the holder can be turned or moved
        // without touching the face.
        engine::GameObject* holder = engine::GameObject::Create("LabelHolder", face->transform());
        engine::GameObject::Create("Label", holder->transform())->AddComponent<ui::Text>();
        engine::GameObject::Create("Touch", face->transform())
            ->AddComponent<input::TouchSelectable>();
    }
    return root;
}

engine::GameObject* BuildSectorMarkerTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("SectorMarker");
    root->AddComponent<space::FloatingObject>();
    root->AddComponent<space::MeshRenderer>();
    return root;
}

engine::GameObject* BuildGeneric1ButtonPopupTemplate() {
    engine::GameObject* root = engine::GameObject::CreateTemplate("Generic1ButtonPopup");
    root->AddComponent<ui::RectTransform>();
    // The path reads from the root: child 1 is Content, and its child 4 is Button, which follows
    // the four title and description labels.
    root->AddComponent<ui::Popup>()->closeButtons = {"1/4"};
    MakeUi("Background", root->transform())->AddComponent<ui::Image>();
    engine::Transform* content = MakeUi("Content", root->transform())->transform();
    // Collects pointers to the labels and the button while the tree is built, so that the root can
    // carry them as typed parts besides the index paths.
    PopupLabels parts;
    parts.title = MakeUiWith<ui::Text>("Title", content);
    parts.titleRich = MakeUiWith<ui::RichText>("TitleRich", content);
    parts.body = MakeUiWith<ui::Text>("Description", content);
    parts.bodyRich = MakeUiWith<ui::RichText>("DescriptionRich", content);
    engine::GameObject* button = MakeUi("Button", content);
    button->AddComponent<ui::Image>();
    button->AddComponent<ui::Button>();
    parts.button = button;
    engine::Transform* labels = MakeUi("Labels", button->transform())->transform();
    // Inside the button the icon takes index 0, then the rich label 1 and the plain label 2, the
    // reverse of the plain-then-rich order used for the title and description.
    MakeUiWith<ui::Image>("Icon", labels);
    parts.buttonLabelRich = MakeUiWith<ui::RichText>("LabelRich", labels);
    parts.buttonLabel = MakeUiWith<ui::Text>("Label", labels);
    // Added last, once every field of parts is filled; the move empties the local, so nothing may
    // be set on it after this line.
    root->AddComponent<engine::TemplateParts<PopupLabels>>(std::move(parts));
    return root;
}

FloatingSpawnerSector* BuildSectorView(engine::Scene& scene, Scene3Globals& globals) {
    SetBillboardSprites(globals);
    // The marker spawner has to exist before the view is wired, as the view keeps a pointer to it
    // in pyramidScript.
    auto* markers = engine::GameObject::Create("SectorMarkers", &scene)
                        ->AddComponent<FloatingSpawnerSectorPyramids>();
    markers->prefabs = {BuildSectorMarkerTemplate()};

    auto* view =
        engine::GameObject::Create("SectorSpawner", &scene)->AddComponent<FloatingSpawnerSector>();
    view->prefabs = {BuildSectorSystemTemplate()};
    view->Scene2Prefab = BuildSectorCubeTemplate();
    view->pyramidScript = markers;
    // Without a canvas the view is still built and returned, but its label and cell fields stay
    // unset.
    if (engine::GameObject* canvas = globals.MasterCanvas.get()) {
        BuildCellPanel(*view, canvas->transform());
    }
    return view;
}

}  // namespace scenes
