#pragma once
// This path stays for the level files that still include it; the question head is in the kit.
#include "drills/common/question_sheet.h"
