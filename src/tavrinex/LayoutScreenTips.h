#pragma once
// The stored tip list of ScreenTipsManager1, in stored order.
#include "ScreenTipsManager.h"

#include <vector>

const std::vector<platform::ScreenTipItemDef>& StoredScreenTips();
