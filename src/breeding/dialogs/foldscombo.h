#pragma once

#include "widgets/controls/widgets.h"

// The choice of how often a cover sheet is folded: 0, 1 or 2 times.

/// Offers the listed numbers of folds, or all three.
CCmnComboBox* BioFoldsComboCreate(const QList<int>* folds = nullptr, const QString& prefix = {},
                                  QWidget* parent = nullptr);
/// For a box with all three.
void BioFoldsComboSet(QComboBox* box, int folds);
int BioFoldsComboCurrent(const QComboBox* box);
