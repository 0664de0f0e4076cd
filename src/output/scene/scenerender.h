#pragma once

#include "widgets/controls/widgets.h"

class QPrinter;
struct CCmnSaveImageParams;

// These draw the whole scene as large as fits, and centred.

void CmnPrintScene(CCmnGraphicsScene& scene, QPrinter* printer);

/// Writes an image in the format of the file's extension. Gives the reason for a failure; empty on success.
[[nodiscard]] QString CmnSaveSceneImage(CCmnGraphicsScene& scene, const QString& path,
                                        const CCmnSaveImageParams& params);
