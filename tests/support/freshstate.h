#pragma once

#include "foundation/application/appinfo.h"

/// The identity under which tests run: that of the real program.
CCmnAppInfo TestAppInfo();

/// Replaces the process-wide settings objects by new ones, as at a start of the program before anything is loaded.
void RecreateGlobalSettings();
