#pragma once
// The parent company's toolkit for loosely typed data: typed reads from maps with a default or that
// insist, conversions of loose values, iteration that skips what does not fit, clones, text for logs
// and sequence operations.

#include "Sdk/Core/Collections/Getters.h"
#include "Sdk/Core/Collections/LooseData.h"
#include "Sdk/Core/Collections/OrThrowGetters.h"
#include "Sdk/Core/Collections/SafeForEach.h"
#include "Sdk/Core/Collections/Sequences.h"
#include "Sdk/Core/Collections/Structure.h"
#include "Sdk/Core/Collections/ValueConversion.h"
