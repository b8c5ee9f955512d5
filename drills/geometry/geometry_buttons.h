#pragma once
// This path stays for the level files that still include it; the header is in the kit.
#include "drills/common/geometry_keypad.h"
