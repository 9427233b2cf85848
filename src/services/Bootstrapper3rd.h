#pragma once

namespace Bootstrapper3rd {

// Makes the "Services" template, which outlives every scene. Once, before the first scene.
void Execute();

}  // namespace Bootstrapper3rd
