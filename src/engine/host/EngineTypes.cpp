/*
 * Hands the engine's component and asset classes to the type registry, in groups by subject.
 */
#include "engine/host/EngineTypes.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/SpawnPool.h"
#include "engine/assets/Types.h"
#include "engine/audio/AudioSource.h"
#include "engine/geometry/PolygonCollider.h"
#include "engine/geometry/SplinePath.h"
#include "engine/geometry/Trigger.h"
#include "engine/render/Camera.h"
#include "engine/render/FastLineRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

// The Application constructor calls this before any scene can be opened, so the names are known
// when the first one is read. A new engine class that content should name belongs in one of these
// lists. Material, MeshFilter, CanvasGroup and AudioMixer have no include of their own here and
// come in through the other headers.
void RegisterEngineTypes() {
    Types::Register<SpawnPool>();

    // Drawing
    Types::Register<Camera, Material, SpriteRenderer, SpriteMask, MeshFilter, MeshRenderer, LineRenderer,
                    FastLineRenderer, ParticleSystem>();

    // UI
    Types::Register<Canvas, CanvasGroup, RectClip, Image, Text, Button, Toggle, Slider, ScrollView, RowLayout,
                    GridLayout>();

    // Geometry
    Types::Register<SplinePath, PolygonCollider, Trigger>();

    // Animation
    Types::Register<Skeleton, ClipPlayer>();

    // Sound
    Types::Register<AudioSource, AudioMixer>();
}
