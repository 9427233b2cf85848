#pragma once

// Lets content name the components and assets of the code that no flow of the game reaches: the library's kits, the
// framework's toolbox, the drawing prototypes and the spare screens. They are built apart from the game, which
// registers none of them; the tests and the driver do.
void RegisterSpareTypes();
