/*
 * Turns vertical sync and multi-touch off and applies the frame rate on creation; content may
 * override the default of 60.
 */
#include "screens/loading/LitmitFps.h"

#include "engine/assets/Fields.h"
#include "engine/core/Device.h"

void LitmitFps::Describe(Fields& fields) { fields.Optional("targetFrameRate", targetFrameRate); }

void LitmitFps::OnCreate() {
    Device& device = Device::Current();
    device.verticalSync = false;
    device.targetFrameRate = targetFrameRate;
    device.multiTouch = false;
}
