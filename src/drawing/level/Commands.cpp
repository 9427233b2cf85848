/*
 * Carries out a stored command by undoing its index on the handle.
 */
#include "drawing/level/Commands.h"

#include "engine/core/Log.h"

void DrawCommmand::Execute() {
    Log::Info("Execute index : {}", index);
    handle.Undo(index);
}

void PaintCommand::Execute() { handle.Undo(index); }
