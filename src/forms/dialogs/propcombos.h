#pragma once

#include "forms/boxes/boxprops.h"
#include "widgets/choosers/enumcombos.h"
#include "widgets/exchange/numberexchange.h"

// The enumerations of the box properties as texts and combo boxes; see enumcombos.h. An unknown value reads "??".

QString CmnBorderRoundnessText(ECmnBoxRoundness roundness);
QString CmnTextAlignVertText(ECmnBoxVAlign alignment);
QString CmnTextAlignHorzText(ECmnBoxHAlign alignment);
QString CmnPicposModeText(ECmnBoxPicMode mode);
QString CmnPicposAlignText(ECmnBoxPicAlign alignment);

template<auto Last, auto Text>
struct TCmnNewEnumComboBox
{
    CCmnComboBox* operator()(const QList<int>* values = nullptr, const QString& prefix = {},
                             QWidget* parent = nullptr) const
    {
        return TCmnEnumComboBox<Last>::New(values, Text, prefix, parent);
    }
};

inline constexpr TCmnNewEnumComboBox<ECmnBoxRoundness::Large, CmnBorderRoundnessText> CmnNewBorderRoundnessComboBox;
inline constexpr TCmnNewEnumComboBox<ECmnBoxVAlign::Bottom, CmnTextAlignVertText> CmnNewTextAlignVertComboBox;
inline constexpr TCmnNewEnumComboBox<ECmnBoxHAlign::Left, CmnTextAlignHorzText> CmnNewTextAlignHorzComboBox;
inline constexpr TCmnNewEnumComboBox<ECmnBoxPicMode::Bleed, CmnPicposModeText> CmnNewPicposModeComboBox;
inline constexpr TCmnNewEnumComboBox<ECmnBoxPicAlign::Bottom, CmnPicposAlignText> CmnNewPicposAlignComboBox;

inline constexpr auto CmnBorderRoundnessFromComboBox = TCmnEnumComboBox<ECmnBoxRoundness::Large>::Value;
inline constexpr auto CmnTextAlignVertFromComboBox = TCmnEnumComboBox<ECmnBoxVAlign::Bottom>::Value;
inline constexpr auto CmnTextAlignHorzFromComboBox = TCmnEnumComboBox<ECmnBoxHAlign::Left>::Value;
inline constexpr auto CmnPicposModeFromComboBox = TCmnEnumComboBox<ECmnBoxPicMode::Bleed>::Value;
inline constexpr auto CmnPicposAlignFromComboBox = TCmnEnumComboBox<ECmnBoxPicAlign::Bottom>::Value;

inline constexpr auto CmnSetBorderRoundnessComboBox = CmnSetComboBoxPosition;
inline constexpr auto CmnSetTextAlignVertComboBox = CmnSetComboBoxPosition;
inline constexpr auto CmnSetTextAlignHorzComboBox = CmnSetComboBoxPosition;
inline constexpr auto CmnSetPicposModeComboBox = CmnSetComboBoxPosition;
inline constexpr auto CmnSetPicposAlignComboBox = CmnSetComboBoxPosition;

inline constexpr auto CmnExchangeBorderRoundnessComboBox = CmnExchangeEnumComboBox<ECmnBoxRoundness>;
inline constexpr auto CmnExchangeTextAlignVertComboBox = CmnExchangeEnumComboBox<ECmnBoxVAlign>;
inline constexpr auto CmnExchangeTextAlignHorzComboBox = CmnExchangeEnumComboBox<ECmnBoxHAlign>;
inline constexpr auto CmnExchangePicposModeComboBox = CmnExchangeEnumComboBox<ECmnBoxPicMode>;
inline constexpr auto CmnExchangePicposAlignComboBox = CmnExchangeEnumComboBox<ECmnBoxPicAlign>;
