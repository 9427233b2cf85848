#pragma once

// Has freed memory kept for reuse, in a few heaps of large pages. A picture is megabytes, and the first touch of fresh
// small pages costs more than drawing it. Call it first, before any thread starts.
void PrepareHeap();
