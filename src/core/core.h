#pragma once

// The measurement core: pure computation on marker positions, no Qt and no I/O.
#include "core/centres.h"
#include "core/complex.h"
#include "core/failure.h"
#include "core/geometry.h"
#include "core/measures.h"
#include "core/numeric.h"
#include "core/text.h"
