#pragma once

#include "forms/themedform/readers.h"

// The kinds of box on the breeding forms, each as the function that makes its readers.

TCmnBoxKind BioCoverSheetTitleBoxReaders;
/// The reverse and the inside flap.
TCmnBoxKind BioCoverSheetTextBoxReaders;
/// The title of the pedigree chart and of the trial mating form.
TCmnBoxKind BioHeaderTitleBoxReaders;
/// The details of the pedigree's subject, and of a trial mating's sire and dam.
TCmnBoxKind BioDetailsBoxReaders;
/// A photo box, on any of the forms.
TCmnBoxKind BioPicBoxReaders;
/// The box that holds all ancestor cells.
TCmnBoxKind BioAncestryPanelBoxReaders;

// The three levels at which ancestor cells are themed, each inheriting from the one before.

CCmnThemeReaders BioCellDefaultBoxReaders(const SCmnThemeSource& source, const QString& cellLayoutKey);
/// All cells of a panel of that many generations. Its box gap is the gap between them.
CCmnThemeReaders BioCellSpecificGensBoxReaders(const SCmnThemeSource& source, const QString& cellLayoutKey,
                                               int generationCount);
/// The cells of one generation, 0 being the parents, in such a panel.
CCmnThemeReaders BioCellSpecificGenOfGensBoxReaders(const SCmnThemeSource& source, const QString& cellLayoutKey,
                                                    int generationCount, int generation);
