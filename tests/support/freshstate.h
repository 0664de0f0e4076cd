#pragma once

/// Replaces the process-wide settings objects by new ones, as at a start of the program before anything is loaded.
void RecreateGlobalSettings();
