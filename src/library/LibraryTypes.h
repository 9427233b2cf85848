/*
 * Declares the call that registers the library's types with the engine.
 */
#pragma once

void RegisterLibraryTypes();
