#pragma once

#include "framework/pool/PoolElement.h"

// A dot or a marker of a stroke's guide.
class Point : public PoolElement {};
