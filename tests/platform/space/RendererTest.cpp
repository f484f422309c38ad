/*
 * Sets a property block on one of two renderers that share a material and checks that only that
 * renderer sees the new colour. The block is copied in, so later changes to the caller's block
 * need another SetPropertyBlock to take effect.
 */
#include "platform/space/Renderer.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/space/SpaceTest.h"

namespace {

using engine::Color;

class RendererTest : public SpaceTest {};

TEST_F(RendererTest, APropertyBlockOverridesOneRendererAndLeavesTheSharedMaterial) {
    engine::MaterialPtr suit = engine::MakeMaterial("Standard");
    suit->SetColor("_EmissionColor", Color::black());
    auto* first = engine::GameObject::Create("A")->AddComponent<space::SkinnedMeshRenderer>();
    auto* second = engine::GameObject::Create("B")->AddComponent<space::MeshRenderer>();
    first->SetMaterial(suit);
    second->SetMaterial(suit);
    EXPECT_FALSE(first->HasPropertyBlock());

    engine::MaterialPropertyBlock block;
    block.SetColor("_EmissionColor", Color(0, 1, 1, 1));
    first->SetPropertyBlock(block);
    block.SetColor("_EmissionColor", Color::white());  // the renderer kept its own copy

    engine::MaterialPropertyBlock read;
    first->GetPropertyBlock(read);
    EXPECT_TRUE(read.HasProperty("_EmissionColor"));
    EXPECT_EQ(read.GetColor("_EmissionColor"), Color(0, 1, 1, 1));
    EXPECT_FALSE(second->HasPropertyBlock());
    EXPECT_EQ(suit->GetColor("_EmissionColor"), Color::black());

    read.Clear();
    EXPECT_TRUE(read.isEmpty());
    // Handing back an empty block is how the override is removed; no separate call is needed.
    first->SetPropertyBlock(read);
    EXPECT_FALSE(first->HasPropertyBlock());
}

}  // namespace
