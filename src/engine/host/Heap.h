#pragma once

// Gives the threads a few heaps for small blocks, which keep what is freed for reuse, and each large block pages of its
// own, which go back when it is freed; so the memory that the game holds follows what it draws, not what it drew.
// Call it first, before any thread starts.
void PrepareHeap();
