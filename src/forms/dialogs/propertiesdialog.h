#pragma once

#include "forms/dialogs/propertiespanel.h"
#include "forms/themedform/readers.h"
#include "widgets/dialogs/tabdialog.h"

struct SCmnPropertyRow;
/// The rows of one page, in the order in which they are placed; see propertyrows.h.
using CCmnPropertyRows = std::vector<SCmnPropertyRow>;

/// A dialog of one panel.
class CCmnFormBoxPropertiesDialog : public CCmnDialogEx
{
    Q_OBJECT

public:
    explicit CCmnFormBoxPropertiesDialog(QWidget* parent = nullptr);

    CCmnFormBoxPropertiesPanel& Panel() { return m_panel; }

    int DoModal() override;
    bool DoDataExchange(CCmnDataExchange* dx) override;

private:
    CCmnFormBoxPropertiesPanel m_panel{this, this};
};

/// A tab of one panel.
class CCmnFormBoxPropertiesTab : public CCmnTab
{
    Q_OBJECT

public:
    explicit CCmnFormBoxPropertiesTab(QWidget* parent = nullptr);

    CCmnFormBoxPropertiesPanel& Panel() { return m_panel; }
    const CCmnFormBoxPropertiesPanel& Panel() const { return m_panel; }

    void CreateTabLayout() override;
    bool DoDataExchange(CCmnDataExchange* dx) override;

private:
    CCmnFormBoxPropertiesPanel m_panel{this, this};
};

/// Whether the user chose a picture on that tab, which may be null, where there was none.
bool CmnIsBoxPicAdded(const CCmnFormBoxPropertiesTab* photoTab);

/// What a dialog needs to edit a theme. Everything it is given must outlive it.
///
/// The theme is a working copy, which the caller adopts after OK and otherwise drops: even a cancelled dialog may have
/// copied elements of the fallback theme into it.
class CCmnThemedFormBoxPropertiesDialogOrTabMixin
{
public:
    CCmnThemedFormBoxPropertiesDialogOrTabMixin(CCmnTheme* theme, const CCmnTheme& fallbackTheme, const QString& eltKey,
                                                const CCmnThemedFormConfig* config,
                                                const CCmnThemedFormAutoParams* autoParams);

    /// The elements that the dialog edits: the layout element, then any data element.
    const QStringList& EltKeys() const { return m_eltKeys; }

protected:
    const QString& EltKey() const { return m_eltKeys.first(); }
    void AddEltKey(const QString& key) { m_eltKeys << key; }
    SCmnThemeSource Source() const { return {*m_theme, m_fallbackTheme, m_autoParams}; }
    const CCmnThemedFormConfig& Config() const { return *m_config; }

    template<class Value>
    Value& EditValue(const QString& key)
    {
        return m_theme->EditValue<Value>(key, m_fallbackTheme);
    }

private:
    CCmnTheme* m_theme;
    const CCmnTheme& m_fallbackTheme;
    QStringList m_eltKeys;
    const CCmnThemedFormConfig* m_config;
    const CCmnThemedFormAutoParams* m_autoParams;
};

/// A single page of rows that edits a layout of a theme. DoModal() may be called once.
class CCmnThemedFormBoxPropertiesDialog : public CCmnFormBoxPropertiesDialog,
                                          public CCmnThemedFormBoxPropertiesDialogOrTabMixin
{
    Q_OBJECT

public:
    CCmnThemedFormBoxPropertiesDialog(CCmnTheme* theme, const CCmnTheme& fallbackTheme, const QString& eltKey,
                                      const CCmnThemedFormConfig* config, const CCmnThemedFormAutoParams* autoParams,
                                      QWidget* parent);

protected:
    /// Runs the dialog with these rows, and stores them into the layout after OK.
    int Edit(CCmnThemedFormBoxGenericLayout& layout, const CCmnThemeReaders& readers, const CCmnPropertyRows& rows);
};

class CCmnThemedFormBoxPropertiesTabDialog : public CCmnTabDialog, public CCmnThemedFormBoxPropertiesDialogOrTabMixin
{
    Q_OBJECT

public:
    CCmnThemedFormBoxPropertiesTabDialog(CCmnTheme* theme, const CCmnTheme& fallbackTheme, const QString& eltKey,
                                         const CCmnThemedFormConfig* config, const CCmnThemedFormAutoParams* autoParams,
                                         QWidget* parent);

    /// Builds the tabs, runs the dialog and after OK updates the theme. May be called once.
    virtual int DoModal() = 0;
};
