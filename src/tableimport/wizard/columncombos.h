#pragma once
// Combo boxes of the kinds and data types of import columns.

#include "tableimport/decide/record/columns.h"
#include "widgets/choosers/enumcombos.h"

class CCmnDataExchange;

// Combo boxes of the kinds and data types of import columns, by the rules of enumcombos.h. Values without a text are
// left out, and a box without a current item gives the value 1.

CCmnComboBox* BioNewImportColKindComboBox(const QList<EBioImportColKind>* kinds = nullptr, const QString& prefix = {},
                                          QWidget* parent = nullptr);
CCmnComboBox* BioNewImportColDataTypeComboBox(const QList<EBioImportColDataType>* types = nullptr,
                                              const QString& prefix = {}, QWidget* parent = nullptr);

EBioImportColKind BioCurrentImportColKind(const QComboBox* box);
EBioImportColDataType BioCurrentImportColDataType(const QComboBox* box);

inline constexpr auto BioSelectImportColKindIndex = CmnSetComboBoxPosition;
inline constexpr auto BioSelectImportColDataTypeIndex = CmnSetComboBoxPosition;

bool BioExchangeImportColKindComboBox(CCmnDataExchange* dx, EBioImportColKind& kind, QComboBox* box);
bool BioExchangeImportColDataTypeComboBox(CCmnDataExchange* dx, EBioImportColDataType& type, QComboBox* box);
