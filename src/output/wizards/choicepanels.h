#pragma once

#include "output/wizards/choice.h"
#include "widgets/automatic/automaticorcustompanel.h"

/// An intro text and a "Customize" box above the controls of one value. While the box is clear they show the deduced
/// value; what the user entered is kept for when it is ticked again. A derived constructor ends with CreateWidgets.
template<class Value>
class TCmnChoicePanel : public CCmnAutomaticOrCustomPanel
{
public:
    TCmnChoicePanel(const QString& intro, const QString& helpPage, TCmnAutomaticOrCustom<Value>* choice,
                    QBoxLayout* hostLayout, QObject* parent = nullptr)
        : CCmnAutomaticOrCustomPanel(ECmnCustomSwitch::CheckBox, &choice->automatic, hostLayout, parent),
          m_choice(choice)
    {
        SetExplanation(intro);
        SetHelpPage(helpPage);
    }

    bool DoDataExchange(CCmnDataExchange* dx) override
    {
        if (dx->IsLoading())
            ShowValue(!m_choice->automatic);
        else if (IsCustom() && !ExchangeValue(dx, m_choice->custom))
            return false;
        return CCmnAutomaticOrCustomPanel::DoDataExchange(dx);
    }

protected:
    virtual bool ExchangeValue(CCmnDataExchange* dx, Value& value) = 0;

    TCmnAutomaticOrCustom<Value>& Choice() const { return *m_choice; }

    void OnCustomStateChanged(bool custom) override
    {
        if (!custom) {
            CCmnDataExchange save(ECmnExchangeDirection::Save, Window());
            ExchangeValue(&save, m_choice->custom);
        }
        ShowValue(custom);
    }

private:
    void ShowValue(bool custom)
    {
        CCmnDataExchange load(ECmnExchangeDirection::Load);
        ExchangeValue(&load, custom ? m_choice->custom : m_choice->deduced);
    }

    TCmnAutomaticOrCustom<Value>* m_choice;
};

/// Character set, line endings and byte-order mark.
class CCmnImportExportTextEncodingBasePanel : public TCmnChoicePanel<CCmnTextEncoding>
{
public:
    CCmnImportExportTextEncodingBasePanel(const QString& intro, const QString& helpPage,
                                          CCmnImportExportTextEncodingBase* choice, QBoxLayout* hostLayout,
                                          QObject* parent = nullptr);

protected:
    bool ExchangeValue(CCmnDataExchange* dx, CCmnTextEncoding& encoding) override;
    void EnableCustomCtrls(bool enable) override;
    QComboBox* CharsetBox() const { return m_charsetBox; }

private:
    /// The mark box is ticked, and can be changed, only for a character set that has a mark.
    void ShowByteOrderMark();

    QComboBox* m_charsetBox;
    QComboBox* m_lineEndingBox;
    QCheckBox* m_byteOrderMarkBox;
    bool m_byteOrderMarkWanted = true; ///< what the box shows for a character set that has a mark
};

enum class ECmnCSVPanelFlag {
    /// The wording is that for a file being read.
    Import = 1,
    Comment = 8,
    StripSpaces = 0x10,
};
using ECmnCSVPanelFlags = QFlags<ECmnCSVPanelFlag>;
Q_DECLARE_OPERATORS_FOR_FLAGS(ECmnCSVPanelFlags)

/// Separator, quoting and header line and, as the flags say, the comment character and the stripping of spaces.
class CCmnImportExportCSVFormatBasePanel : public TCmnChoicePanel<CCmnCSVFormat>
{
public:
    CCmnImportExportCSVFormatBasePanel(const QString& intro, const QString& helpPage, ECmnCSVPanelFlags flags,
                                       CCmnImportExportCSVFormatBase* choice, QBoxLayout* hostLayout,
                                       QObject* parent = nullptr);

protected:
    bool ExchangeValue(CCmnDataExchange* dx, CCmnCSVFormat& format) override;

private:
    QLineEdit* AddCharacterRow(QGridLayout* grid, const QString& caption, const QString& helpId, int maxLength,
                               const QString& note);
    void AddEmbeddedQuotesRow(QGridLayout* grid);

    QLineEdit* m_separatorEdit = nullptr;
    QLineEdit* m_quoteEdit = nullptr;
    QAbstractButton* m_doubledButton = nullptr;
    QAbstractButton* m_escapedButton = nullptr;
    QLineEdit* m_commentEdit = nullptr; ///< May be null.
    QCheckBox* m_headerBox = nullptr;
    QCheckBox* m_stripSpacesBox = nullptr; ///< May be null.
};
