/*
 * Declares the single call that registers the framework's types; it takes and returns nothing.
 */
#pragma once

void RegisterFrameworkTypes();
