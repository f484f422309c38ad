// Close pairs: touching and stretched stars, intermediate polars, semi-detached disks and arcs,
// and X-ray pairs, on one slowly turning root.
#include <string>
#include <vector>

#include "builder/BodyKinds.h"
#include "builder/CopyMaterial.h"
#include "builder/Create3DSystemComponent.h"
#include "core/CommonGlobals.h"
#include "model/AppSignals.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Log.h"
#include "platform/engine/TemplateParts.h"
#include "platform/engine/Transform.h"
#include "platform/input/PitchYaw.h"
#include "platform/space/GravitySource.h"
#include "platform/space/Light.h"
#include "platform/space/ParticleSystem.h"
#include "platform/space/Renderer.h"
#include "platform/space/Ring.h"
#include "platform/space/Starfield.h"
#include "platform/ui/Signals.h"
#include "sector/PairFunnel.h"
#include "sector/ScaleShift.h"
#include "sector/Scene3Globals.h"
#include "sector/SystemViewParts.h"

namespace Orvenna::SectorScene {

namespace {

using namespace bodykinds;
using engine::Color;
using engine::GameObject;
using engine::Vector3;

// Turns two component records and a pair label into a small model of two partners on a shared
// root. CreateStellarPair checks the records, makes the spinning root and hands both to a
// short-lived PairBuild, whose table picks one build routine by the label. The routines copy
// prefabs, place them along the root's x axis, colour them from the records and hang disks,
// funnels and lights on them. Rotators, gravity sources and visuals are entered in lists held by
// Scene3Globals and CommonGlobals. A prefab that is not set yields a null copy, which the placing,
// scaling and turning helpers pass over.
constexpr float kRootSpin = -50.0f;
constexpr float kRootSpinAcceleration = 5.0f;
constexpr float kPulsarScale = 0.3f;
constexpr int kPulsarJetParticles = 15;
constexpr float kPulsarJetSpeed = -1.0f;
// The semi-detached disk's partners stand 5.4 units apart, on either side of the root. The
// accretion disk, and the black hole that shares the pulsar's place in an X-ray pair, also use
// kAccretorX, so moving the accretor alone would pull them apart.
constexpr float kAccretorX = -2.7f;
constexpr float kDonorX = 2.7f;
// The time-speed control turns components with this delay the other way.
constexpr float kReversedDelay = -1.0f;
// A star seen from a pair's own disk lights it from far off.
const Vector3 kSingleStarLight(-266.0f, 0.0f, 0.0f);

// Accepts a null object, so the result of a part lookup can go straight in and callers test only
// the component.
template <class T>
T* On(GameObject* object) {
    return object != nullptr ? object->GetComponent<T>() : nullptr;
}

space::Ring* RingOf(GameObject* hole) {
    return On<space::Ring>(engine::CopyOfParts<BlackHoleParts>(hole).ring.get());
}

// The position is relative to the parent, so the same numbers mean different distances under the
// root and under a scaled partner.
void Place(GameObject* object, Vector3 position) {
    if (object != nullptr) {
        object->transform()->localPosition = position;
    }
}

// A partner that also spins keeps the turn as the rotation its spin starts from.
void Turn(GameObject* object, Vector3 euler) {
    if (object == nullptr) {
        return;
    }
    // The rotation is set first because the pitch-yaw's default is then read back from the
    // transform.
    object->transform()->SetLocalEulerAngles(euler);
    if (auto* pitchYaw = object->GetComponent<input::PitchYaw>()) {
        pitchYaw->defaultRotation = object->transform()->localRotation;
    }
}

void Scale(GameObject* object, float scale) {
    if (object != nullptr) {
        object->transform()->localScale = Vector3::one() * scale;
    }
}

Color Grey(float value) {
    return Color(value, value, value, 1.0f);
}

Color ColorOf(const char* code) {
    return CommonGlobals::GetColor(NullableString(code));
}

// The pair's partners stand still on the turning root.
void StopSpin(GameObject* object) {
    // Only components on the object itself are removed, not those on its children. A rotator that
    // must survive can therefore sit on a child, as the intermediate polar's does on the star's
    // surface.
    if (object == nullptr) {
        return;
    }
    // The rotators go before the pitch-yaws because they are what turns them; the other order
    // would leave rotators whose target is gone.
    for (auto* rotate : object->GetComponents<input::PitchYawAutoRotate>()) {
        engine::DestroyImmediate(rotate);
    }
    for (auto* pitchYaw : object->GetComponents<input::PitchYaw>()) {
        engine::DestroyImmediate(pitchYaw);
    }
}

// A new turning of object (it turns the object's pitch-yaw, added with it when missing).
input::PitchYawAutoRotate* AddSpin(GameObject* object, float delay, float speed,
                                   float acceleration) {
    // The null result can be passed straight to ListPairSpin, which ignores it.
    if (object == nullptr) {
        return nullptr;
    }
    if (object->GetComponent<input::PitchYaw>() == nullptr) {
        object->AddComponent<input::PitchYaw>();
    }
    // A new rotator is added on each call and an existing one is not retuned. To change the spin a
    // prefab brings with it, edit that component instead, as the disks do.
    auto* rotate = object->AddComponent<input::PitchYawAutoRotate>();
    rotate->delay = delay;
    rotate->speed = speed;
    rotate->acceleration = acceleration;
    return rotate;
}

void ListPairSpin(input::PitchYawAutoRotate* rotate) {
    if (rotate != nullptr) {
        Scene3Globals::PairAutoRotateScripts.emplace_back(rotate);
    }
}

void ListGravity(GameObject* object) {
    if (auto* source = object ? object->GetComponent<space::GravitySource>() : nullptr) {
        CommonGlobals::GravitySources.emplace_back(source);
    }
}

void Style(GameObject* model, Color color, const std::string& style,
           const NullableString& pairtype) {
    // A model whose surface has no CopyMaterial keeps the look it came with.
    if (auto* look = On<CopyMaterial>(SurfaceOf(model))) {
        look->StellarObject(color, style, pairtype);
    }
}

// A directional "Light" at the partner's centre in the light colour of a spectral class.
space::SpaceLight* AddLight(GameObject* partner, const NullableString& code) {
    if (partner == nullptr) {
        return nullptr;
    }
    // The light is a child of the partner, so it follows the partner's moves and its later
    // position is relative to that partner. The SpaceLight is returned so a caller can shift the
    // light or make it act as a point.
    GameObject* object = GameObject::Create("Light", partner->transform());
    object->transform()->localPosition = Vector3::zero();
    auto* light = object->AddComponent<space::Light>();
    light->type = space::LightType::Directional;
    light->color = CommonGlobals::GetLightColor(code);
    object->AddComponent<space::LightPointer>();
    return object->AddComponent<space::SpaceLight>();
}

space::StarfieldNebula* NebulaOf(GameObject* object) {
    return object ? object->GetComponent<space::StarfieldNebula>() : nullptr;
}

bool IsBlackHole(const NullableString& type) {
    return ContainsLower(type, "black hole");
}

// An accretion ring's texture by the class of the star that feeds it.
void SetAccretionTexture(GameObject* hole, const NullableString& base1) {
    auto* ring = RingOf(hole);
    // With no feeding class the ring keeps the texture it already has.
    if (ring == nullptr || !base1) {
        return;
    }
    const std::string& code = *base1;
    // -1 means that no class matched. F, G, K and M must match the whole code, while the C and D
    // tests look inside it: "G" gives entry 2 and "DA" gives entry 1, but "G2" matches nothing and
    // leaves the ring as it was.
    int entry = -1;
    if (code == "F" || code == "G") {
        entry = 2;
    } else if (code == "M" || code.find('C') != std::string::npos) {
        entry = 4;
    } else if (code == "K") {
        entry = 3;
    } else if (code.rfind('D', 0) == 0) {
        entry = 1;
    }
    const std::vector<engine::TexturePtr>& textures = Scene3Globals::Instance()->AccretionColors;
    // The bound check lets a shorter texture list pass: an entry beyond its end leaves the ring
    // unchanged.
    if (entry >= 0 && entry < static_cast<int>(textures.size())) {
        ring->mainTex = textures[static_cast<std::size_t>(entry)];
    }
}

}  // namespace

// One pair under construction: its records, its partners as the steps make them, and the colour
// the disk, funnel and last restyle take.
class Create3DSystemComponent::PairBuild {
public:
    // The two records are held by reference, so they must outlive the build. The labels are taken
    // by value and moved in.
    PairBuild(Create3DSystemComponent& builder, GameObject* root, std::string pairtype,
              NullableString systemtype, const SystemComponent& sc1, const SystemComponent& sc2)
        : builder_(builder),
          root_(root),
          pairtype_(std::move(pairtype)),
          systemtype_(std::move(systemtype)),
          sc1_(sc1),
          sc2_(sc2) {}

    void Build() {
        struct Row {
            const char* kind;
            void (PairBuild::*build)();
        };
        // A new kind of pair needs a row here and a routine without parameters. The label is
        // compared as text and must match exactly; one that matches no row builds nothing, and the
        // root stays empty.
        static const Row kRows[] = {
            {kContactBinary, &PairBuild::BuildTeardrops},
            {kEllipsoidalBinary, &PairBuild::BuildTeardrops},
            {kIntermediatePolar, &PairBuild::BuildIntermediatePolar},
            {kSemiDetachedDisk, &PairBuild::BuildSemiDetachedDisk},
            {kSemiDetachedArc, &PairBuild::BuildSemiDetachedArc},
        };
        for (const Row& row : kRows) {
            if (pairtype_ == row.kind) {
                (this->*row.build)();
                return;
            }
        }
    }

private:
    engine::Transform* Root() const { return root_->transform(); }
    NullableString PairKind() const { return pairtype_; }
    bool SingleStar() const { return Is(systemtype_, kSingleStar); }

    GameObject* Copy(const engine::Ref<GameObject>& prefab, engine::Transform* parent) const {
        // An unset prefab gives null here, and the steps that follow are written to carry on
        // without that partner.
        return prefab ? GameObject::Instantiate(prefab.get(), parent) : nullptr;
    }

    GameObject* NewTeardrop() {
        GameObject* teardrop = Copy(Scene3Globals::TeardropPrefab, Root());
        // The teardrop is listed as a gravity source as soon as it is made, so the caller need not
        // do it.
        ListGravity(teardrop);
        return teardrop;
    }

    // The stretched look of a star filling its lobe: the mesh shows, the far-off glow hides.
    void TeardropStyle(GameObject* teardrop, Color color, const std::string& style) {
        Style(teardrop, color, style, PairKind());
        const StarBodyParts parts = engine::CopyOfParts<StarBodyParts>(teardrop);
        if (auto* mesh = On<space::MeshRenderer>(parts.surface.get())) {
            mesh->rendererEnabled = true;
        }
        // The glow is switched off but still given the star's colour, so it would match if it were
        // shown again.
        if (GameObject* glow = parts.sprite.get()) {
            glow->SetActive(false);
            if (auto* sprite = glow->GetComponent<space::SpriteRenderer>()) {
                sprite->color = color;
            }
        }
    }

    GameObject* NewPulsar(bool gravity, bool jets) {
        GameObject* pulsar = Copy(Scene3Globals::PulsarPrefab, Root());
        if (pulsar == nullptr) {
            return nullptr;
        }
        // The caller decides on gravity: the pulsar in a single-star system is not listed, while
        // those in the other disk pairs are.
        if (gravity) {
            ListGravity(pulsar);
        }
        Scale(pulsar, kPulsarScale);
        // The light and the wind nebula each stream the particles of one jet.
        const PulsarParts parts = engine::CopyOfParts<PulsarParts>(pulsar);
        for (GameObject* streamer : {parts.light.get(), parts.wind.get()}) {
            // Without jets, or when a part has no particle system, the pointer stays null and that
            // part keeps its own particle settings.
            auto* jet = jets ? On<space::ParticleSystem>(streamer) : nullptr;
            if (jet != nullptr) {
                jet->startSpeed = kPulsarJetSpeed;
                jet->maxParticles = kPulsarJetParticles;
            }
        }
        return pulsar;
    }

    GameObject* NewBlackHole() {
        GameObject* hole = Copy(Scene3Globals::BlackHolePrefab, Root());
        // The gravity source is looked up on the model's inner hole part, not on the top object
        // that Place and Scale act on.
        ListGravity(engine::CopyOfParts<BlackHoleParts>(hole).hole.get());
        return hole;
    }

    GameObject* NewStar() { return Copy(builder_.StarPrefab, Root()); }

    // A hot giant planet feeding its star, drawn with the visited object's layer.
    GameObject* NewGiantDonor() {
        GameObject* giant = Copy(builder_.JovianPrefab, Root());
        if (giant == nullptr) {
            return nullptr;
        }
        // JovianParent is the pair's root here, while CreateGiantBody sets it to the giant's own
        // transform.
        Scene3Globals::JovianParent = Root();
        Scene3Globals::RocketVisuals.emplace_back(giant);
        // The type and subtype are fixed texts whatever the record says, so a brown dwarf sent
        // here is also drawn as a hot Jupiter. Name, colour, tilt and tail still come from the
        // second record.
        builder_.ConfigureJovian(sc2_.NAME.value_or(""), NullableString("Giant planet"),
                                 NullableString("Hot Jupiter"), sc2_.COLOR, giant, sc2_.AXIALTILT,
                                 sc2_.TAIL);
        CommonGlobals::SetGameLayerRecursive(giant, 0);
        return giant;
    }

    void ReplaceDonor(GameObject* replacement) {
        // The old donor is destroyed at once, so pointers taken from it earlier must not be used
        // afterwards. Only donor_ is updated.
        if (donor_ != nullptr) {
            engine::DestroyImmediate(donor_);
        }
        donor_ = replacement;
    }

    // --- "Contact binary" and "Ellipsoidal binary"
    void BuildTeardrops() {
        const bool contact = pairtype_ == kContactBinary;
        // The partners stand at +x and -x, so a contact pair has its centres 2.5 units apart and
        // an ellipsoidal pair 4.
        const float x = contact ? 1.25f : 2.0f;
        GameObject* first = NewTeardrop();
        GameObject* second = NewTeardrop();
        Place(first, Vector3(x, 0.0f, 0.0f));
        Place(second, Vector3(-x, 0.0f, 0.0f));
        // Both partners come from one prefab. The half turn about z reverses the second one's x
        // axis, so the two face opposite ways along the line that joins them.
        Turn(second, Vector3(0.0f, 0.0f, 180.0f));
        if (contact) {
            Scale(second, 0.6f);
        }
        TeardropStyle(first, CommonGlobals::GetColor(sc1_.BASE1), "Teardrop");
        TeardropStyle(second, CommonGlobals::GetColor(sc2_.BASE1), "Teardrop2");
        AddLight(first, sc1_.BASE1);
    }

    // --- "Intermediate polar": a spinning star funnels onto a white dwarf's disk.
    void BuildIntermediatePolar() {
        GameObject* first = NewStar();
        GameObject* second = NewStar();
        StopSpin(first);
        StopSpin(second);
        GameObject* surface = SurfaceOf(first);
        // The spin goes on the surface rather than on the star object, so the star's place and
        // tilt stay fixed while the surface turns. The funnel added below is a child of that
        // surface and is carried round with it.
        ListPairSpin(AddSpin(surface, 0.0f, 500.0f, 50.0f));
        Place(first, Vector3(3.0f, 0.0f, 0.0f));
        Scale(first, 1.0f);
        // A quarter turn about z takes the star's y axis onto -x, towards the partner at -3.
        Turn(first, Vector3(0.0f, 0.0f, 90.0f));
        Place(second, Vector3(-3.0f, 0.0f, 0.0f));
        Scale(second, 0.24f);

        const Color color = CommonGlobals::GetColor(sc1_.BASE1);
        Style(first, color, "Other", PairKind());
        if (surface != nullptr) {
            // The star is widened to 1.3 across its y axis and left at 1 along it. After the
            // quarter turn that unwidened axis lies along the line to the partner. The funnel, as
            // a child of the surface, inherits this stretch.
            surface->transform()->localScale = Vector3(1.3f, 1.0f, 1.3f);
        }
        GameObject* disk = Copy(Scene3Globals::PCEBPrefab, second ? second->transform() : nullptr);
        if (space::StarfieldNebula* nebula = NebulaOf(disk)) {
            // Disk and funnel both take the colour of the first star, which feeds them, while the
            // second is styled as "DA" further down.
            nebula->color = color;
            nebula->size = Vector3(20.0f, 1.0f, 20.0f);
            nebula->clampSizeMin = 10.0f;
            nebula->starRadiusMin = 3.0f;
            nebula->starRadiusMax = 4.0f;
            nebula->sourceTexture = Scene3Globals::PCEBcolorless;
        }
        // The disk's rotator comes with its prefab. It is retuned and listed rather than added,
        // and keeps the delay it came with.
        if (auto* rotate = disk ? disk->GetComponent<input::PitchYawAutoRotate>() : nullptr) {
            rotate->speed = 200.0f;
            rotate->acceleration = 20.0f;
            ListPairSpin(rotate);
        }
        GameObject* funnel =
            Copy(Scene3Globals::FunnelPrefab, surface ? surface->transform() : nullptr);
        if (space::StarfieldNebula* nebula = NebulaOf(funnel)) {
            nebula->color = color;
            nebula->samples = 1;
            nebula->tint = Grey(0.95f);
            pairfunnel::StartPulse(*nebula, 1.0f);
        }
        Style(second, ColorOf("DA"), "Other", PairKind());
        AddLight(first, sc1_.BASE1);
    }

    // --- "Semi-detached disk": accretor A fed by donor D through a funnel onto a disk.
    void BuildSemiDetachedDisk() {
        // The order matters. Choosing makes both partners, and dressing may then replace the donor
        // and set color_. The donor is stopped and placed only after that, so the one that stays
        // is the one moved. Disk and funnel come next because they read color_ and the final
        // donor.
        ChooseDiskPartners();
        if (accretor_ != nullptr) {
            StopSpin(accretor_);
            Place(accretor_, Vector3(kAccretorX, 0.0f, 0.0f));
        }
        DressDiskPartners();
        if (donor_ != nullptr) {
            StopSpin(donor_);
            Place(donor_, Vector3(kDonorX, 0.0f, 0.0f));
            Scale(donor_, 1.0f);
            Turn(donor_, Vector3(0.0f, 25.0f, 0.0f));
        }
        // A pulsar swept round a black hole streams nothing onto it.
        if (!(IsBlackHole(sc1_.TYPE) && ContainsLower(sc2_.TYPE, "pulsar"))) {
            AddAccretionDisk();
            AddFunnel();
        }
        // color_ changes meaning here. Up to this point it was the colour for the disk and funnel;
        // from here it is the accretor's, taken from the second record. If that record has no
        // class and is not a white dwarf, the earlier colour stays.
        if (Is(sc2_.TYPE, kWhiteDwarf)) {
            color_ = ColorOf("DA");
        } else if (sc2_.BASE1) {
            color_ = CommonGlobals::GetColor(sc2_.BASE1);
        }
        // Only a plain star accretor is restyled here; the other cases were dressed earlier or
        // have a look of their own. For a first record of class G and a white dwarf as the second,
        // the teardrop, disk and funnel are coloured for G and the accretor for "DA".
        if (!Is(sc2_.TYPE, kXray) && !IsPulsar(sc1_.TYPE) && !IsBlackHole(sc1_.TYPE) &&
            !SingleStar() && !giantDonor_) {
            Style(accretor_, color_, "Other", PairKind());
        }
    }

    void ChooseDiskPartners() {
        // In a single-star system the first record is the accretor and the second is the giant
        // planet feeding it. giantDonor_ stays false on this path, so later steps test
        // SingleStar() as well.
        if (SingleStar()) {
            donor_ = NewGiantDonor();
            accretor_ = IsPulsar(sc1_.TYPE) ? NewPulsar(false, true) : NewStar();
            return;
        }
        donor_ = NewTeardrop();
        // This test comes before those on the first record, so an X-ray second partner gets the
        // pulsar and black hole whatever the first one is.
        if (Is(sc2_.TYPE, kXray)) {
            accretor_ = NewPulsar(true, false);
            GameObject* hole = NewBlackHole();
            Scale(hole, 0.5f);
            // The hole is placed here because BuildSemiDetachedDisk moves only accretor_, which is
            // the pulsar. Both must share one spot for the exchange to look like a single object.
            Place(hole, Vector3(kAccretorX, 0.0f, 0.0f));
            SetAccretionTexture(hole, sc1_.BASE1);
            // The pulsar and the black hole take turns growing and shrinking.
            auto* shift = root_->AddComponent<ScaleShift>();
            shift->firstObject = accretor_;
            shift->SecondObject = hole;
            // The hole starts at the shift's smallest scale while the pulsar keeps its full size,
            // so the two are not both large at the start.
            Scale(hole, shift->mMinScale);
        } else if (IsPulsar(sc1_.TYPE)) {
            accretor_ = NewPulsar(true, true);
        } else if (IsBlackHole(sc1_.TYPE)) {
            accretor_ = NewBlackHole();
            if (auto* ring = RingOf(accretor_)) {
                ring->radiusOuter = 6.0f;
            }
            Scale(accretor_, 0.75f);
        } else {
            // In the plain case the first record describes the donor, so its class colours the
            // light on the teardrop. With a black hole as the first record the roles swap, and the
            // donor's colour comes from the second.
            AddLight(donor_, sc1_.BASE1);
            accretor_ = NewStar();
            Scale(accretor_, 0.24f);
        }
    }

    void DressDiskPartners() {
        if (SingleStar()) {
            if (!IsPulsar(sc1_.TYPE)) {
                // Nothing has written color_ yet on this path, so a single star that is not a
                // white dwarf gets the initial yellow, as do its disk and funnel.
                const Color color = Is(sc1_.TYPE, kWhiteDwarf) ? ColorOf("DA") : color_;
                Style(accretor_, color, "Other", std::nullopt);
            }
            if (space::SpaceLight* light = AddLight(accretor_, sc1_.BASE1)) {
                // The light moves from the star's centre to 266 units along -x, measured from the
                // star because it is the light's parent.
                Place(light->gameObject(), kSingleStarLight);
            }
            return;
        }
        if (IsBlackHole(sc1_.TYPE)) {
            if (IsPulsar(sc2_.TYPE)) {
                // The teardrop made earlier gives way to a pulsar. No colour is chosen because
                // BuildSemiDetachedDisk adds no disk or funnel to this pair.
                ReplaceDonor(NewPulsar(true, true));
                return;
            }
            color_ = CommonGlobals::GetColor(sc2_.BASE1);
            TeardropStyle(donor_, color_, "Teardrop");
            return;
        }
        // A brown dwarf with a missing or empty class has no star colour to use, so it is drawn as
        // a giant planet. One with a class stays a teardrop.
        const bool brownDwarfWithoutClass =
            Is(sc2_.TYPE, kBrownDwarf) && (!sc2_.BASE1 || sc2_.BASE1->empty());
        if (Is(sc2_.TYPE, kPlanet) || brownDwarfWithoutClass) {
            ReplaceDonor(NewGiantDonor());
            // The teardrop, with any light hung on it, has just been replaced, so the accretor
            // gets a light of its own.
            if (space::SpaceLight* light = AddLight(accretor_, sc1_.BASE1)) {
                light->treatAsPoint = true;
            }
            if (Is(sc1_.TYPE, kWhiteDwarf)) {
                Style(accretor_, ColorOf("DA"), "Other", std::nullopt);
            } else if (ContainsLower(sc1_.TYPE, "star")) {
                Style(accretor_, CommonGlobals::GetColor(sc1_.BASE1), "Other", std::nullopt);
            }
            // Set only on this path. It moves the funnel from the donor's surface to the root,
            // dims it, and keeps the final restyle from overwriting the look given above. color_
            // is still the initial yellow for the disk and funnel.
            giantDonor_ = true;
            return;
        }
        color_ = CommonGlobals::GetColor(sc1_.BASE1);
        TeardropStyle(donor_, color_, "Teardrop");
    }

    void AddAccretionDisk() {
        GameObject* disk = Copy(Scene3Globals::PCEBPrefab, Root());
        if (disk == nullptr) {
            return;
        }
        // The disk hangs on the root rather than on the accretor, so the accretor's scale, 0.24
        // for a plain star, does not shrink it and its size is set by the 0.3 below.
        Place(disk, Vector3(kAccretorX, 0.0f, 0.0f));
        Scale(disk, 0.3f);
        if (space::StarfieldNebula* nebula = NebulaOf(disk)) {
            nebula->color = color_;
            nebula->size = Vector3(20.0f, 1.0f, 20.0f);
            nebula->starRadiusMin = 3.0f;
            nebula->starRadiusMax = 4.0f;
            nebula->sourceTexture = Scene3Globals::PCEBcolorless;
        }
        if (auto* rotate = disk->GetComponent<input::PitchYawAutoRotate>()) {
            rotate->acceleration = 20.0f;
            rotate->delay = kReversedDelay;
            // The speed is negative, opposite to the intermediate polar's 200, and goes with the
            // reversed delay set above. Change the two together, or the time-speed control will
            // turn the disk the wrong way.
            rotate->speed = -200.0f;
            ListPairSpin(rotate);
        }
    }

    void AddFunnel() {
        // A teardrop carries the funnel on its surface. A giant planet does not, so for it the
        // funnel hangs on the root, with a position and scale of its own.
        const bool fromAfar = SingleStar() || giantDonor_;
        GameObject* donorSurface = SurfaceOf(donor_);
        engine::Transform* parent =
            fromAfar ? Root() : (donorSurface ? donorSurface->transform() : nullptr);
        if (parent == nullptr) {
            return;
        }
        GameObject* funnel = Copy(Scene3Globals::FunnelPrefab, parent);
        if (funnel == nullptr) {
            return;
        }
        if (fromAfar) {
            // On the root, x = 0.7 lies between the partners, 2 units from the donor at 2.7 and
            // 3.4 from the accretor at -2.7. The -0.23 used for a teardrop is in the space of its
            // surface instead.
            Place(funnel, Vector3(0.7f, 0.0f, 0.0f));
            Scale(funnel, 7.0f);
        } else {
            Place(funnel, Vector3(-0.23f, 0.0f, 0.0f));
        }
        // For a replaced donor the yaw of 25 equals the turn BuildSemiDetachedDisk gives the
        // donor. Otherwise -20 applies, relative to the teardrop's surface or, in a single-star
        // system, to the root.
        Turn(funnel, Vector3(0.0f, giantDonor_ ? 25.0f : -20.0f, 0.0f));
        space::StarfieldNebula* nebula = NebulaOf(funnel);
        if (nebula == nullptr) {
            return;
        }
        nebula->color = color_;
        nebula->size = Vector3(0.4f, 0.01f, 0.4f);
        nebula->starRadiusMin = 0.7f;
        nebula->starRadiusMax = 0.8f;
        nebula->starCount = 100;
        pairfunnel::StartPulse(*nebula, 0.5f);
        const bool dim = SingleStar() || giantDonor_;
        if (dim) {
            nebula->brightness = 0.1f;
        }
        engine::Material& material = *nebula->sourceMaterial;
        material.SetFloat(space::StarfieldNebula::kHorizontalBrightness, dim ? 0.1f : 0.3f);
        material.SetFloat(space::StarfieldNebula::kHorizontalPower, 1.0f);
    }

    // --- "Semi-detached arc": a stream arcs from a teardrop round a small white dwarf.
    void BuildSemiDetachedArc() {
        GameObject* donor = NewTeardrop();
        GameObject* dwarf = NewStar();
        Place(donor, Vector3(3.0f, 0.0f, 0.0f));
        Place(dwarf, Vector3(-3.0f, 0.0f, 0.0f));
        Scale(dwarf, 0.08f);
        StopSpin(donor);
        StopSpin(dwarf);
        const Color color = CommonGlobals::GetColor(sc1_.BASE1);
        TeardropStyle(donor, color, "Teardrop");
        GameObject* surface = SurfaceOf(donor);
        // As a child of the teardrop's surface the arc keeps its place on the donor, so the offset
        // and angles below are relative to that surface and must be retuned if the teardrop model
        // changes.
        GameObject* arc =
            Copy(Scene3Globals::FunnelPrefab, surface ? surface->transform() : nullptr);
        Place(arc, Vector3(-0.38f, 0.0f, 0.0f));
        Turn(arc, Vector3(-28.2f, 56.3f, -32.4f));
        if (space::StarfieldNebula* nebula = NebulaOf(arc)) {
            pairfunnel::StyleArc(*nebula, color);
        }
        AddLight(donor, NullableString("DA"));
        Style(dwarf, ColorOf("DA"), "Other", PairKind());
    }

    // The builder and the two records are borrowed, and the object pointers do not own what they
    // point to. accretor_, donor_, color_ and giantDonor_ serve only the semi-detached disk; the
    // other routines keep their partners in local variables.
    Create3DSystemComponent& builder_;
    GameObject* root_;
    std::string pairtype_;
    NullableString systemtype_;
    const SystemComponent& sc1_;
    const SystemComponent& sc2_;
    GameObject* accretor_ = nullptr;
    GameObject* donor_ = nullptr;
    Color color_ = Color::yellow();
    bool giantDonor_ = false;
};

GameObject* Create3DSystemComponent::CreateStellarPair(const NullableString& sysname,
                                                       const std::string& pairtype,
                                                       const NullableString& systemtype,
                                                       const ComponentPtr& sc1,
                                                       const ComponentPtr& sc2) {
    const std::string name = sysname.value_or("");
    // A pair is its two partners; without both there is nothing to stand on the root.
    if (!sc1 || !sc2) {
        // Leaving before the root is created means that no empty object, list entry or gravity
        // signal comes from an incomplete pair. Callers must be ready for null.
        engine::Log::Line("Create3DSystemComponent: the " + pairtype + " pair " + name +
                          " lacks its two partners; nothing is built");
        return nullptr;
    }
    GameObject* root = GameObject::Create(name, ShipRoot());
    AddSpin(root, 0.0f, kRootSpin, kRootSpinAcceleration);
    // The temporary PairBuild lives only for this statement, so its references to the two records
    // stay valid for as long as it uses them.
    PairBuild(*this, root, pairtype, systemtype, *sc1, *sc2).Build();
    // Sent after the build, when the partners' gravity sources are already in
    // CommonGlobals::GravitySources.
    ui::Signals::Send(appsignals::SetGravity);
    Scene3Globals::RocketStarVisuals.emplace_back(root);
    return root;
}

}  // namespace Orvenna::SectorScene
