#pragma once

#include "widgets/dialogs/panel.h"

/// The form of the switch of a CCmnAutomaticOrCustomPanel.
enum class ECmnCustomSwitch { GroupBox = 1, CheckBox = 2, RadioButtons = 4 };

/// A switch between an automatic and a custom setting, above custom controls that are enabled only for the latter.
///
/// A derived constructor ends with CreateWidgets. A derived DoDataExchange first exchanges its own controls, with the
/// custom value or, on a load while automatic, with the automatic one, and then returns the result of this class's.
class CCmnAutomaticOrCustomPanel : public CCmnPanel
{
    Q_OBJECT

public:
    /// `automatic` is the caller's data, read on load and written on save.
    CCmnAutomaticOrCustomPanel(ECmnCustomSwitch form, bool* automatic, QBoxLayout* hostLayout,
                               QObject* parent = nullptr);

    /// The state of the switch.
    bool IsCustom() const;
    void SetCustom(bool custom);

    bool DoDataExchange(CCmnDataExchange* dx) override;

protected:
    // These three take effect in CreateWidgets.
    void SetAutomaticCaption(const QString& caption) { m_automaticCaption = caption; }
    void SetCustomCaption(const QString& caption) { m_customCaption = caption; }
    /// HTML, shown as a paragraph above the switch.
    void SetExplanation(const QString& html) { m_explanation = html; }
    void CreateWidgets(QLayout* customLayout);

    virtual void EnableCustomCtrls(bool enable);
    /// Called after the switch was turned, but not by a load.
    virtual void OnCustomStateChanged(bool /*custom*/) {}

    /// The window of the controls, as a parent for messages.
    QWidget* Window() const { return m_groupBox->window(); }

private:
    void AddExplanation();
    void AddSwitch();
    void Slot_toggled_CustomOrAutomatic();

    ECmnCustomSwitch m_form;
    bool* m_automatic;
    QString m_automaticCaption = "Automatic";
    QString m_customCaption;
    QString m_explanation;
    bool m_custom = false;

    QGroupBox* m_groupBox = nullptr;
    QAbstractButton* m_customButton = nullptr;    ///< Null when the group box is the switch.
    QAbstractButton* m_automaticButton = nullptr; ///< Only with radio buttons.
};
