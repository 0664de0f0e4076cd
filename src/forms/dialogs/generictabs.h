#pragma once

#include "forms/dialogs/propertiesdialog.h"
#include "forms/themes/genericdata.h"

struct SCmnGenericTabRows;

/// The tabs "Photo", "Text" and "Layout", which edit the layout and the content of a box.
class CCmnThemedFormBoxGenericPropertiesTabsMixin
{
public:
    /// Null if the dialog has no such tab, or has not run.
    const CCmnFormBoxPropertiesTab* PhotoTab() const { return m_photoTab; }

protected:
    /// Adds the tabs to the dialog and runs it; after OK stores them into the layout and the content.
    int EditInTabs(CCmnTabDialog& dialog, CCmnThemedFormBoxGenericLayout& layout, CCmnThemedFormBoxGenericData& content,
                   const CCmnThemeReaders& readers, const SCmnGenericTabRows& rows);

private:
    void CreateTabs(CCmnTabDialog& dialog, const SCmnGenericTabRows& rows);
    void LoadContent(const CCmnThemedFormBoxGenericData& content);
    void StoreContent(CCmnThemedFormBoxGenericData& content) const;

    CCmnFormBoxPropertiesTab* m_photoTab = nullptr;
    CCmnFormBoxPropertiesTab* m_textTab = nullptr;
    CCmnFormBoxPropertiesTab* m_layoutTab = nullptr;
};

/// Where the picture of a box comes from, which decides what its dialog offers.
enum class ECmnBoxPicture {
    None,
    /// There is a Photo tab.
    FromTheme,
    /// Only the position can be chosen, on the Layout tab.
    FromRecord,
};

/// The base of the dialogs of boxes that have a layout element and a data element.
class CCmnGenericBoxDialog : public CCmnThemedFormBoxPropertiesTabDialog,
                             public CCmnThemedFormBoxGenericPropertiesTabsMixin
{
    Q_OBJECT

public:
    CCmnGenericBoxDialog(CCmnTheme* theme, const CCmnTheme& fallbackTheme, const QString& layoutKey,
                         const QString& dataKey, const CCmnThemedFormConfig* config,
                         const CCmnThemedFormAutoParams* autoParams, QWidget* parent);

protected:
    const QString& DataKey() const { return EltKeys().last(); }
    /// The whole of DoModal() for a box with the standard rows.
    int EditBox(TCmnBoxKind* kind, ECmnBoxPicture picture = ECmnBoxPicture::None);
};
