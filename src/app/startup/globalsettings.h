#pragma once

// The settings objects that belong to the process rather than to a document. They are created with their defaults,
// loaded from the user's settings store once the application object exists, and saved when the main window has gone.

void CreateGlobalSettings();
void LoadGlobalSettings();
void SaveGlobalSettings();
void DestroyGlobalSettings();
