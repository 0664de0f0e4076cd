#pragma once

#include "register/fields/detailslayout.h"
#include "registerui/fields/registerdata.h"
#include "widgets/dialogs/tabdialog.h"

class CCmnRegFieldsSettings;
class CCmnRegFieldsSettingsSystemFieldsCtrl;
class CCmnRegFieldsSettingsUserFieldsCtrl;
class QListWidgetItem;
class QPushButton;

/// A tab that loads from, and saves into, fields settings that it does not own.
class CCmnRegFieldsSettingsTab : public CCmnTab
{
public:
    /// `contextsWord` says what the usage contexts are, such as "Forms"; the register supplies labels and values.
    CCmnRegFieldsSettingsTab(const QString& contextsWord, const QString& recordWord, const QString& recordsWord,
                             CCmnRegFieldsSettings* settings, std::shared_ptr<const CCmnReg> reg,
                             QWidget* parent = nullptr);

protected:
    /// Sets the help page, and heads the tab with a plain text in which %1 is the word for a record and %2 the
    /// contexts.
    void Begin(const QString& helpPage, const QString& explanation);
    /// A user field's name is that of the edited settings.
    QString Label(int fieldId) const;

    SCmnRegRegisterData m_data;
    CCmnRegFieldsSettings* m_settings;
};

class CCmnRegFieldsSettingsUserFieldsTab : public CCmnRegFieldsSettingsTab
{
public:
    CCmnRegFieldsSettingsUserFieldsTab(const QString& contextsWord, const QString& recordWord,
                                       const QString& recordsWord, CCmnRegFieldsSettings* settings,
                                       std::shared_ptr<const CCmnReg> reg, int maximumCount, QWidget* parent = nullptr);

    void CreateTabLayout() override;
    bool DoDataExchange(CCmnDataExchange* dx) override;

private:
    int m_maximumCount;
    CCmnRegFieldsSettingsUserFieldsCtrl* m_ctrl = nullptr;
};

class CCmnRegFieldsSettingsSystemFieldsTab : public CCmnRegFieldsSettingsTab
{
public:
    using CCmnRegFieldsSettingsTab::CCmnRegFieldsSettingsTab;

    void CreateTabLayout() override;
    bool DoDataExchange(CCmnDataExchange* dx) override;

private:
    CCmnRegFieldsSettingsSystemFieldsCtrl* m_ctrl = nullptr;
};

/// A list that the user puts in order. It saves only what the user has changed since the last exchange, so a list that
/// was loaded before the fields changed does no harm.
class CCmnRegFieldsSettingsOrderTab : public CCmnRegFieldsSettingsTab
{
public:
    using CCmnRegFieldsSettingsTab::CCmnRegFieldsSettingsTab;

    bool DoDataExchange(CCmnDataExchange* dx) override;

protected:
    virtual void FillList(const CCmnRegFieldsSettings& settings) = 0;
    virtual void Store(CCmnRegFieldsSettings& settings) const = 0;
    virtual bool IsAutomatic(const CCmnRegFieldsSettings&) const { return false; }
    virtual void UpdateButtons();

    /// With `canBeAutomatic`, a check box above the list hands it over to the program.
    void CreateList(bool canBeAutomatic);
    /// Adds a button beside the list whose command changes it.
    QPushButton* AddButton(const QString& caption, const QString& whatsThisId, const std::function<void()>& command);
    QListWidgetItem* AddField(int fieldId);
    bool IsAutomaticTicked() const { return m_automatic && m_automatic->isChecked(); }
    /// The fields in the list's order, without those that are unticked.
    QList<int> ListedFieldIds() const;

    CCmnListWidget* m_list = nullptr;

private:
    void Load(const CCmnRegFieldsSettings& settings);
    void MoveCurrent(int step);
    void Slot_clicked_Automatic();

    CCmnCheckBox* m_automatic = nullptr;
    QWidget* m_editor = nullptr;
    QBoxLayout* m_buttons = nullptr;
    QPushButton* m_up = nullptr;
    QPushButton* m_down = nullptr;
    bool m_changed = false;
};

class CCmnRegFieldsSettingsFormFieldOrderTab : public CCmnRegFieldsSettingsOrderTab
{
public:
    using CCmnRegFieldsSettingsOrderTab::CCmnRegFieldsSettingsOrderTab;
    void CreateTabLayout() override;

protected:
    void FillList(const CCmnRegFieldsSettings& settings) override;
    void Store(CCmnRegFieldsSettings& settings) const override;
};

class CCmnRegFieldsSettingsRecordDetailsLayoutTab : public CCmnRegFieldsSettingsOrderTab
{
public:
    using CCmnRegFieldsSettingsOrderTab::CCmnRegFieldsSettingsOrderTab;
    void CreateTabLayout() override;

protected:
    void FillList(const CCmnRegFieldsSettings& settings) override;
    void Store(CCmnRegFieldsSettings& settings) const override;
    bool IsAutomatic(const CCmnRegFieldsSettings& settings) const override;
    void UpdateButtons() override;

private:
    void InsertBreak(int row, const CCmnRegDetailsItem& item);
    void AskForTab();

    QPushButton* m_removeBreak = nullptr;
};

class CCmnRegFieldsSettingsSelectRecordLayoutTab : public CCmnRegFieldsSettingsOrderTab
{
public:
    using CCmnRegFieldsSettingsOrderTab::CCmnRegFieldsSettingsOrderTab;
    void CreateTabLayout() override;

protected:
    void FillList(const CCmnRegFieldsSettings& settings) override;
    void Store(CCmnRegFieldsSettings& settings) const override;
    bool IsAutomatic(const CCmnRegFieldsSettings& settings) const override;
};
