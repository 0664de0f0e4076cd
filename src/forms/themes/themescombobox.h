#pragma once

#include "forms/themes/theme.h"
#include "nameditems/namescombobox.h"

/// The chooser of a document's themes.
class CCmnThemesNamesComboBox : public TCmnNamedItemsNamesComboBox<CCmnTheme>
{
public:
    explicit CCmnThemesNamesComboBox(QWidget* parent = nullptr) : TCmnNamedItemsNamesComboBox(parent)
    {
        SetTerms("Theme", "Theme", "Name");
    }
};
