#pragma once

#include "tables.h"

/// Makes a data file from the tables and the drawing of one sample.
void WriteSample(const CTables& tables, const QStringList& drawing, const QString& path);
