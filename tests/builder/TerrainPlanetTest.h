#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "PlanetBuilderTest.h"
#include "builder/PlanetGraphics.h"
#include "builder/TerrainPlanetParts.h"
#include "platform/assets/AssetPacks.h"
#include "platform/assets/DataDirectory.h"
#include "support/TempDir.h"
#include "support/platform/SourceDir.h"

// The builder with the edition's templates, the shipped catalogue, and packs that are on the
// device only when a test installs them.
class TerrainPlanetFixture : public PlanetBuilderTest {
protected:
    using Parts = Orvenna::TerrainPlanetParts;
    static constexpr const char* kObjectsPack = Builder::kTerrainObjectsPack;

    void SetUp() override {
        PlanetBuilderTest::SetUp();
        assets::DataDirectory::Set(testsupport::SourceDir() / "data");
        assets::AssetPacks::SetPacksRoot(packs.Path());
        holder = engine::GameObject::Create("Holder");
    }

    // A fresh copy of the terrain template under the holder, named as the body.
    engine::GameObject* Copy(const std::string& name) {
        engine::GameObject* copy = engine::GameObject::Instantiate(
            edition->LargeTerrestrialPrefab.get(), holder->transform());
        copy->name = name;
        return copy;
    }

    // The body dressed on a fresh copy, as the visited planet's assembly does it.
    Parts Dress(const ComponentPtr& body, NullableString host = std::nullopt) {
        engine::GameObject* copy = Copy(body->NAME.value_or(""));
        builder->SetHighResTerrestrial(copy, *body, host, HalcyraGlobals::TerrestrialScale);
        return Parts::Of(copy);
    }

    static ComponentPtr Rocky(const std::string& name, NullableString subtype = std::nullopt) {
        ComponentPtr body = Body(name, "Planet");
        body->PLANETTYPE = "Terrestrial";
        body->PLANETSUBTYPE = std::move(subtype);
        body->SMAXIS_AU = 1.0f;
        return body;
    }

    testsupport::TempDir packs;
    engine::GameObject* holder = nullptr;
};
