#pragma once

#include "engine/render/Renderer.h"

class Camera;
class CanvasGroup;
class MeshRenderer;

namespace FrameWorkUtility {

// Throws for an index past the renderer's materials.
void ChangeMaterial(Renderer& renderer, AssetRef<Material> material, std::size_t index);
void ChangeMesh(MeshRenderer& renderer, AssetRef<Mesh> mesh);
// These two set "_MainTex" and "_Color" for this renderer alone.
void ChangeTextureProp(Renderer& renderer, AssetRef<Sprite> texture);
void ChangeColorProp(Renderer& renderer, Color color);
// Blends "_Color", gently at both ends.
void LerpColor(Component& behaviour, Renderer& renderer, Color color1, Color color2, float duration,
               Callback<> onCompleted = nullptr);
void SetLayerRecursively(Object& object, Layer layer);

// Despite its name, this one sets: the group becomes opaque, or dim and untouchable.
void IsVisible(CanvasGroup* group, bool isVisible, float minAlpha = 0);
bool IsVisible(const Camera& camera, Vec3 position);
bool IsObjectVisible(const Camera& camera, const Renderer& renderer);

// For debugging: shows a square and its normal for this frame.
void DrawPlane(Vec3 normal, Vec3 position);

}  // namespace FrameWorkUtility
