#pragma once

#include "analysis/ancestors.h"
#include "widgets/controls/widgets.h"

class CCmnDataExchange;

/// The short form ("Repeat") after a prefix with a colon, the long one otherwise. The prefix is not part of the result.
QString BioAncestorHighlightText(EBioAncestorHighlight mode, const QString& prefix = {});

/// Offers the listed modes, or all three.
CCmnComboBox* BioHighlightComboCreate(const QList<int>* modes = nullptr, const QString& prefix = {},
                                      QWidget* parent = nullptr);
EBioAncestorHighlight BioHighlightComboCurrent(const QComboBox* box);
/// For a box with all three modes.
void BioHighlightComboSet(QComboBox* box, EBioAncestorHighlight mode);
bool BioHighlightComboExchange(CCmnDataExchange* dx, EBioAncestorHighlight& mode, QComboBox* box);
