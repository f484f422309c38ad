/*
 * Evaluates planet surfaces on demand: the height along a direction is the radius plus the sum of
 * the enabled layers on the same object. Queries take a floating position, turn it into a unit
 * direction in the terrain's own axes, measure there, and bring the result back through scale and
 * rotation. Enabled terrains share one static registry, which the nearest-surface queries walk.
 * The collider keeps no mesh: it tracks which chunk was asked for and built, tells the shared
 * listeners about builds, and answers raycasts by marching along the same height function.
 */
#include "platform/space/Terrain.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/space/FloatingCamera.h"
#include "platform/space/FloatingPoint.h"
#include "platform/space/ParentWalk.h"
#include "platform/space/SimplexNoise.h"

namespace space {
namespace {

using engine::Vector3;
using engine::Vector3d;

constexpr double kPi = 3.14159265358979323846;

bool Finite(const Vector3d& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A scale too small to divide by counts as the smallest that can.
double SafeScale(float value) {
    // The sign survives, so a mirrored axis stays mirrored, and zero becomes +1e-12.
    double magnitude = std::max(std::fabs(static_cast<double>(value)), 1e-12);
    return value < 0 ? -magnitude : magnitude;
}

// Two directions at right angles to a unit direction and to each other.
std::pair<Vector3d, Vector3d> Tangents(Vector3d unit) {
    // Near the poles the y axis is almost parallel to unit and their cross product would shrink
    // towards zero, so the x axis takes over there.
    Vector3d helper = std::fabs(unit.y) < 0.9 ? Vector3d(0, 1, 0) : Vector3d(1, 0, 0);
    Vector3d first = Vector3d::Cross(helper, unit).normalized();
    return {first, Vector3d::Cross(unit, first)};
}

struct ChunkListeners {
    std::vector<std::pair<int, TerrainCollider::ChunkReadyListener>> list;
    int nextId = 1;
};

// Created on first use and never destroyed, so the order of static destruction at exit cannot
// leave it dangling.
ChunkListeners& Listeners() {
    static auto* listeners = new ChunkListeners();
    return *listeners;
}

}  // namespace

FloatingPosition Terrain::CentrePosition() const {
    if (const FloatingPoint* point = NearestInParents<FloatingPoint>(*this)) {
        return point->position;
    }
    return FloatingCamera::PositionOf(transform()->position());
}

// Undoes ToWorld in reverse order: rotation first, then scale. Without rotation and with a scale
// of 2, a world offset of (2, 0, 0) becomes (1, 0, 0).
Vector3d Terrain::ToLocal(Vector3d worldOffset) const {
    const engine::Transform* at = transform();
    Vector3d turned = engine::Quaternion::Inverse(at->rotation()) * worldOffset;
    Vector3 scale = at->lossyScale();
    return {turned.x / SafeScale(scale.x), turned.y / SafeScale(scale.y),
            turned.z / SafeScale(scale.z)};
}

Vector3d Terrain::ToWorld(Vector3d localOffset) const {
    const engine::Transform* at = transform();
    Vector3 scale = at->lossyScale();
    Vector3d scaled(localOffset.x * scale.x, localOffset.y * scale.y, localOffset.z * scale.z);
    return at->rotation() * scaled;
}

// Expects a unit direction, as both kinds of layer do. The components are looked up on each call,
// so switching a layer on or off shows in the next query.
double Terrain::Relief(Vector3d unitDirection) const {
    double relief = 0.0;
    for (const auto& component : gameObject()->components()) {
        if (!component->enabled()) {
            continue;
        }
        if (auto* noise = dynamic_cast<const TerrainSimplexLayer*>(component.get())) {
            relief += noise->HeightAt(unitDirection);
        } else if (auto* map = dynamic_cast<const TerrainHeightMapLayer*>(component.get())) {
            relief += map->HeightAt(unitDirection);
        }
    }
    return relief;
}

// Adds magnitudes because a negative amplitude can raise the ground too: amplitudes of 3 and -2
// give 5, even if their peaks never meet. Layers with a non-finite strength count as 0, just as
// their HeightAt gives 0.
double Terrain::MaximumRelief() const {
    double most = 0.0;
    for (const auto& component : gameObject()->components()) {
        if (!component->enabled()) {
            continue;
        }
        if (auto* noise = dynamic_cast<const TerrainSimplexLayer*>(component.get())) {
            most += std::isfinite(noise->amplitude) ? std::fabs(noise->amplitude) : 0.0;
        } else if (auto* map = dynamic_cast<const TerrainHeightMapLayer*>(component.get())) {
            most += std::isfinite(map->displacement) ? std::fabs(map->displacement) : 0.0;
        }
    }
    return most;
}

double Terrain::GetHeight(Vector3d direction) const {
    Vector3d unit = direction.normalized();
    if (unit == Vector3d::zero()) {
        return radius;
    }
    return radius + Relief(unit);
}

Vector3d Terrain::GetNormal(Vector3d direction) const {
    Vector3d unit = direction.normalized();
    if (unit == Vector3d::zero()) {
        return Vector3d(0, 1, 0);
    }
    // The surface's slope from points a small turn away on either side, each way.
    constexpr double kTurn = 1e-5;
    auto [across, along] = Tangents(unit);
    auto surface = [this, unit](Vector3d towards, double turn) {
        Vector3d d = (unit + towards * turn).normalized();
        return d * GetHeight(d);
    };
    // Central differences give two vectors lying along the surface, and their cross product stands
    // square to both. Their lengths don't matter, since the result is normalised.
    Vector3d normal = Vector3d::Cross(surface(across, kTurn) - surface(across, -kTurn),
                                      surface(along, kTurn) - surface(along, -kTurn))
                          .normalized();
    // With no usable slope, as when the radius is 0 and there are no layers, the plain sphere's
    // normal stands in.
    if (normal == Vector3d::zero() || !Finite(normal)) {
        return unit;
    }
    return Vector3d::Dot(normal, unit) < 0 ? normal * -1.0 : normal;
}

// A point exactly at the centre has no direction, so it gets +y; callers can thus rely on a unit
// vector for finite input.
Vector3d Terrain::LocalDirectionOf(const FloatingPosition& point) const {
    Vector3d local = ToLocal(FloatingPosition::Vector(CentrePosition(), point)).normalized();
    return local == Vector3d::zero() ? Vector3d(0, 1, 0) : local;
}

// The scale is divided out for the direction and multiplied back in by ToWorld, so the result
// stays on the line from the centre through point even when the axes are scaled differently.
FloatingPosition Terrain::GetSurfacePoint(const FloatingPosition& point) const {
    Vector3d direction = LocalDirectionOf(point);
    return CentrePosition() + ToWorld(direction * GetHeight(direction));
}

Vector3 Terrain::GetWorldSurfacePoint(Vector3 worldPosition) const {
    FloatingPosition surface = GetSurfacePoint(FloatingCamera::PositionOf(worldPosition));
    if (const FloatingCamera* camera = FloatingCamera::First()) {
        return static_cast<Vector3>(camera->CalculatePosition(surface));
    }
    // Without a camera there is no render origin to subtract, so the absolute metres are returned.
    return static_cast<Vector3>(surface.ToMeters());
}

Vector3d Terrain::GetWorldNormal(const FloatingPosition& point) const {
    Vector3d local = GetNormal(LocalDirectionOf(point));
    // Normals turn with the inverse of the scale, so a squashed sphere keeps them
    // square to its surface.
    Vector3 scale = transform()->lossyScale();
    Vector3d inverse(local.x / SafeScale(scale.x), local.y / SafeScale(scale.y),
                     local.z / SafeScale(scale.z));
    return (transform()->rotation() * inverse).normalized();
}

// Measured along the line to the centre, which beside a steep slope can be longer than the
// shortest way to the ground. With radius 1, no layers and a scale of 2, a point 5 from the centre
// gives 5 - 2 = 3.
double Terrain::DistanceToSurface(const FloatingPosition& point) const {
    FloatingPosition centre = CentrePosition();
    Vector3d direction = LocalDirectionOf(point);
    return FloatingPosition::Distance(centre, point) -
           ToWorld(direction * GetHeight(direction)).magnitude();
}

// Distances are signed, so a terrain the point is beneath beats one it is above. On a tie the
// first one visited stays, and a NaN distance is never chosen.
Terrain* Terrain::FindNearest(const FloatingPosition& point) {
    Terrain* nearest = nullptr;
    double best = std::numeric_limits<double>::infinity();
    registry_.ForEach([&](Terrain* terrain) {
        // Oceans are reached through their ground.
        if (dynamic_cast<TerrainOcean*>(terrain) != nullptr) {
            return;
        }
        double distance = terrain->DistanceToSurface(point);
        if (distance < best) {
            best = distance;
            nearest = terrain;
        }
    });
    return nearest;
}

// Oceans count here, unlike in FindNearest, so above a sea this can be the height over the water
// while FindNearest returns the ground.
double Terrain::DistanceToNearestSurface(const FloatingPosition& point) {
    double best = std::numeric_limits<double>::infinity();
    registry_.ForEach(
        [&](Terrain* terrain) { best = std::min(best, terrain->DistanceToSurface(point)); });
    return best;
}

void Terrain::ResetStatics() {
    registry_.Clear();
    TerrainCollider::ResetStatics();
}

double TerrainSimplexLayer::HeightAt(Vector3d unitDirection) const {
    // One non-finite setting would turn the whole terrain's height into NaN, so such a layer adds
    // nothing.
    if (!std::isfinite(frequency) || !std::isfinite(amplitude) || !std::isfinite(lacunarity) ||
        !std::isfinite(gain)) {
        return 0.0;
    }
    // Each seed samples its own far part of the noise.
    double shift = static_cast<double>(seed % 4096);
    // Seed 0 samples round the origin and seed 1 round (31.41, -47.85, 12.99). The remainder keeps
    // the offsets bounded, so seeds 4096 apart, such as 1 and 4097, give the same relief.
    Vector3d offset(shift * 31.41, shift * -47.85, shift * 12.99);
    SimplexNoise::Fractal fractal;
    // The cap bounds the cost of a height query, which a single raycast can make over a thousand
    // times.
    fractal.octaves = std::clamp(octaves, 0, 16);
    fractal.lacunarity = lacunarity;
    fractal.gain = gain;
    fractal.ridged = ridged;
    return amplitude * SimplexNoise::Fbm(unitDirection * frequency + offset, fractal);
}

double TerrainHeightMapLayer::HeightAt(Vector3d unitDirection) const {
    // The texture is consulted only when heights is empty, so explicit heights win when both are
    // set.
    bool fromTexture = heights.empty() && heightTexture && heightTexture->isReadable &&
                       heightTexture->width() > 0 && heightTexture->height() > 0;
    if ((heights.empty() && !fromTexture) || !std::isfinite(displacement)) {
        return 0.0;
    }
    // Longitude across, latitude up, as the height maps are drawn.
    double u = 0.5 + std::atan2(unitDirection.x, unitDirection.z) / (2.0 * kPi);
    // With u, +z falls at 0.5 and +x at 0.75, a different start from SphereTextureCoord. With v,
    // the equator is 0.5 and the north pole 1; the clamp keeps asin from giving NaN when rounding
    // leaves y beyond 1.
    double v = 0.5 + std::asin(std::clamp(unitDirection.y, -1.0, 1.0)) / kPi;
    if (fromTexture) {
        // Round the sphere the map wraps; at the poles it stops at its edge rows.
        double edge = 0.5 / heightTexture->height();
        // Half a texel is kept free at each end so that filtering can't blend one pole with the
        // other. For a texture 4 texels high, the row stays within 0.125 to 0.875.
        double row = std::clamp(v, edge, 1.0 - edge);
        float red =
            heightTexture
                ->GetPixelBilinear(static_cast<float>(u - std::floor(u)), static_cast<float>(row))
                .r;
        // Keeping red within 0 to 1 holds the relief within displacement, the bound that
        // MaximumRelief reports.
        return displacement * std::clamp(static_cast<double>(red), 0.0, 1.0);
    }
    return displacement * heights.Sample(u, v);
}

int TerrainCollider::AddChunkReadyListener(ChunkReadyListener listener) {
    int id = Listeners().nextId++;
    Listeners().list.emplace_back(id, std::move(listener));
    return id;
}

void TerrainCollider::RemoveChunkReadyListener(int id) {
    std::erase_if(Listeners().list, [id](const auto& entry) { return entry.first == id; });
}

void TerrainCollider::ResetStatics() {
    // Ids start again at 1, so an id obtained before the reset must not be used afterwards: it
    // could match a newer listener.
    Listeners() = ChunkListeners{};
}

// Numbers the chunks face by face, then by row and cell, or gives -1 without a terrain. The number
// depends on detail, so it only compares with numbers made at the same detail.
int TerrainCollider::ChunkUnder(const FloatingPosition& point) const {
    const Terrain* ground = terrain();
    if (ground == nullptr) {
        return -1;
    }
    // A cube round the sphere, each face split detail × detail.
    Vector3d d = ground->LocalDirectionOf(point);
    Vector3d a(std::fabs(d.x), std::fabs(d.y), std::fabs(d.z));
    int face;
    double s;
    double t;
    // The largest component picks the face, ties going to x and then y. Dividing the other two by
    // it projects the direction onto the cube, which puts s and t within -1 to 1.
    if (a.x >= a.y && a.x >= a.z) {
        face = d.x > 0 ? 0 : 1, s = d.y / a.x, t = d.z / a.x;
    } else if (a.y >= a.z) {
        face = d.y > 0 ? 2 : 3, s = d.x / a.y, t = d.z / a.y;
    } else {
        face = d.z > 0 ? 4 : 5, s = d.x / a.z, t = d.y / a.z;
    }
    int n = std::clamp(detail, 1, 1024);
    auto cell = [n](double value) {
        // A value of exactly 1 would land in cell n, one past the end, so it is pulled back to n -
        // 1.
        return std::clamp(static_cast<int>((value + 1.0) * 0.5 * n), 0, n - 1);
    };
    // With detail 16, straight along +y is face 2 with both cells 8: (2 * 16 + 8) * 16 + 8 = 648.
    // At the largest detail the numbers stay below 6 * 1024 * 1024, well within an int.
    return (face * n + cell(s)) * n + cell(t);
}

void TerrainCollider::Ask(int chunk) {
    // Repeats must not refresh askedFrame_: Update asks for the camera's chunk every frame, and
    // restarting the wait each time would put the build off for ever.
    if (chunk < 0 || chunk == askedChunk_) {
        return;
    }
    askedChunk_ = chunk;
    askedFrame_ = engine::Time::frameCount();
    if (chunk != builtChunk_) {
        ready = false;
    }
}

void TerrainCollider::RequestChunkAt(const FloatingPosition& point) {
    Ask(ChunkUnder(point));
}

void TerrainCollider::Update() {
    if (const FloatingCamera* camera = FloatingCamera::First()) {
        Ask(ChunkUnder(camera->GetPosition()));
    }
    // The strict comparison makes a chunk wait for a frame after the one it was asked in, even
    // when the request came earlier in this same frame.
    if (askedChunk_ >= 0 && askedChunk_ != builtChunk_ &&
        askedFrame_ < engine::Time::frameCount()) {
        Build();
    }
}

void TerrainCollider::Build() {
    // Both fields are set before the listeners run, so a listener already sees the collider as
    // ready. No geometry is made here, because queries evaluate the surface directly.
    builtChunk_ = askedChunk_;
    ready = true;
    // A listener may add or remove listeners; those wait for the next chunk.
    engine::Ref<TerrainCollider> self(this);
    auto listeners = Listeners().list;
    for (auto& [id, listener] : listeners) {
        // A listener may destroy this collider, after which neither it nor the remaining calls can
        // go on.
        if (!self) {
            return;
        }
        // One failing listener is logged and the rest still run; exceptions not derived from
        // std::exception pass through to the caller.
        try {
            listener(*this);
        } catch (const std::exception& error) {
            engine::Log::Line(std::string("Exception in a terrain chunk listener: ") +
                              error.what());
        }
    }
}

// Clips the ray to a sphere enclosing the relief, marches until a sample lies on or under the
// ground, then narrows down the crossing. hit is written only on success. The formulas take the
// ray's direction as unit length, which makes t a distance.
bool TerrainCollider::Raycast(const engine::Ray& ray, RaycastHit& hit, float maxDistance) const {
    const Terrain* ground = terrain();
    Vector3d direction(ray.direction);
    if (ground == nullptr || direction == Vector3d::zero() || std::isnan(maxDistance) ||
        !Finite(Vector3d(ray.origin))) {
        return false;
    }
    FloatingPosition origin = FloatingCamera::PositionOf(ray.origin);
    auto above = [&](double t) { return ground->DistanceToSurface(origin + direction * t); };
    if (above(0.0) <= 0.0) {
        return false;  // starts under the surface
    }
    // Where the ray crosses the sphere that holds the whole relief.
    Vector3 scale = transform()->lossyScale();
    double largest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    // The largest axis scale is used for all directions, so the sphere encloses a stretched
    // terrain as well.
    double bound = (ground->radius + ground->MaximumRelief()) * largest;
    Vector3d fromCentre = FloatingPosition::Vector(ground->CentrePosition(), origin);
    double b = Vector3d::Dot(fromCentre, direction);
    double c = fromCentre.sqrMagnitude() - bound * bound;
    // Solves |fromCentre + t * direction| = bound. From 10 away, aimed at the centre of a bound of
    // 2, b is -10 and c is 96, leaving 4 here: the ray enters at 8 and leaves at 12.
    double discriminant = b * b - c;
    if (discriminant < 0) {
        return false;
    }
    // An origin already inside the sphere starts at 0. If the sphere lies behind the origin, leave
    // is negative and the march takes no step.
    double enter = std::max(0.0, -b - std::sqrt(discriminant));
    double leave = std::min(-b + std::sqrt(discriminant), static_cast<double>(maxDistance));
    // March by half the height above the surface, then halve the last interval.
    double minimumStep = std::max(bound * 1e-7, 1e-6);
    double t = enter;
    double previous = t;
    bool crossed = false;
    // Half steps lower the chance of jumping over a slope, as the height is not the shortest
    // distance. The minimum step keeps a grazing ray moving, and one that uses up its 1024 samples
    // counts as a miss.
    for (int i = 0; i < 1024 && t <= leave; ++i) {
        double height = above(t);
        if (height <= 0.0) {
            crossed = true;
            break;
        }
        previous = t;
        t += std::max(height * 0.5, minimumStep);
    }
    if (!crossed) {
        return false;
    }
    double low = previous;
    double high = t;
    // low stays above the ground and high on or under it, so high closes in on the crossing from
    // below. If the first sample was already under, both are equal and the entry point is the
    // answer.
    for (int i = 0; i < 60; ++i) {
        double middle = 0.5 * (low + high);
        (above(middle) > 0.0 ? low : high) = middle;
    }
    if (high > maxDistance) {
        return false;
    }
    FloatingPosition point = origin + direction * high;
    hit = RaycastHit{};
    hit.collider = const_cast<TerrainCollider*>(this);
    hit.distance = static_cast<float>(high);
    hit.point = ray.origin + ray.direction * hit.distance;
    // Uses the double-precision point, since hit.point has been rounded to floats.
    hit.normal = static_cast<Vector3>(ground->GetWorldNormal(point));
    return true;
}

}  // namespace space
