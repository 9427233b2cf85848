#pragma once

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, InBack, OutBack, OutBounce, Flash };

// How far along a tween is, at a fraction of its duration.
float ApplyEase(Ease ease, float t);
