/*
 * Makes the drawing components known to Types and ties two path prefixes to the functions that
 * build templates for them. It creates no objects itself; it only fills the registries of Types
 * and Template, so it has to run before anything relies on those entries.
 */
#include "drawing/DrawingTypes.h"

#include "drawing/camera/CameraManager.h"
#include "drawing/camera/CameraShaker.h"
#include "drawing/camera/ViewFitter.h"
#include "drawing/draw/DrawController.h"
#include "drawing/draw/ItemFxDoneStepDraw.h"
#include "drawing/draw/PathContent.h"
#include "drawing/draw/Point.h"
#include "drawing/level/BlueprintController.h"
#include "drawing/level/Level.h"
#include "drawing/loader/LevelLoader.h"
#include "drawing/paint/BrushLayer.h"
#include "drawing/paint/PaintContent.h"
#include "drawing/paint/PaintController.h"
#include "drawing/paint/PointColor.h"
#include "drawing/paint/PolygonControl.h"
#include "drawing/pen/Pen.h"
#include "drawing/pen/PenControl.h"
#include "drawing/picture/PaintingPictureLevel.h"
#include "drawing/picture/PictureLoader.h"
#include "drawing/picture/SpriteRendererContent.h"
#include "engine/assets/Template.h"
#include "engine/assets/Types.h"

void RegisterDrawingTypes() {
    Types::Register<Level, BlueprintController, Pen, PenControl>();
    Types::Register<DrawController, PathContent, Point, ItemFxDoneStepDraw>();
    Types::Register<PaintController, PaintContent, PolygonControl, PointColor, BrushLayer>();
    Types::Register<CameraManager, CameraShaker, ViewFitter>();
    // The prefix tells the two loaders apart: levels go to LoadLevelTemplate, pictures to
    // LoadPictureTemplate. Both are passed as functions and not called here.
    Template::SetLoader("levels/", LoadLevelTemplate);

    Types::Register<PaintingPictureLevel, SpriteRendererContent>();
    Template::SetLoader("pictures/", LoadPictureTemplate);
}
