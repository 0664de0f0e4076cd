#pragma once

#include "widgets/controls/accelerators.h"
#include "widgets/controls/buttons.h"
#include "widgets/pickers/itempopup.h"

enum class ECmnItemButtonFlag {
    /// The picker offers a default item, whose value is T(), and starts on it.
    StartOnDefault = 4,
};
using ECmnItemButtonFlags = QFlags<ECmnItemButtonFlag>;

/// A button that shows a value of T by an icon and a name and, while it is pressed in, a grid of values to pick from.
template<class T>
class TCmnItemButton : public CCmnPushButton
{
public:
    using TCollection = TCmnItemCollection<T>;

    /// T() while the default item is chosen.
    const T& Value() const { return m_value; }

    /// A picker without a default item refuses T(). A value that the collection lacks becomes a custom item of it.
    void SetValue(const T& value)
    {
        const bool valid = TCollection::IsValueValid(value);
        if (value == m_value || (!valid && m_defaultCaption.isEmpty()))
            return;
        if (valid)
            m_collection->RememberCustomItem(value);
        ShowValue(value);
        m_popup->hide();
        EmitValueChanged(value);
    }

protected:
    /// The collection must outlive the button. The default item is offered when it has a caption: `defaultCaption`,
    /// or with StartOnDefault `standardCaption` in its absence. The derived constructor calls CreatePopup().
    TCmnItemButton(TCollection* collection, ECmnItemButtonFlags flags, const QString& defaultCaption,
                   const QString& standardCaption, QWidget* parent)
        : CCmnPushButton(QString(), parent), m_collection(collection), m_defaultCaption(defaultCaption)
    {
        setFocusPolicy(Qt::StrongFocus);
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        setAutoDefault(false);
        setAutoFillBackground(true);
        setCheckable(true);
        CmnExemptFromAccelerators(this);
        // The selector keeps the rule from the buttons of dialogs that the picker opens.
        setStyleSheet("QPushButton[checkable=\"true\"] { text-align: left; }");

        const bool startOnDefault = flags.testFlag(ECmnItemButtonFlag::StartOnDefault);
        if (startOnDefault && m_defaultCaption.isEmpty())
            m_defaultCaption = standardCaption;
        ShowValue(startOnDefault ? T() : collection->defaultValue);
    }

    template<class Popup>
    void CreatePopup()
    {
        auto* popup = new Popup(m_collection, m_defaultCaption, this);
        m_popup = popup;
        connect(popup, &Popup::selected, this, &TCmnItemButton::SetValue);
        connect(popup, &Popup::hid, this, &TCmnItemButton::PopupClosed);
        connect(this, &QAbstractButton::toggled, this, &TCmnItemButton::DoButtonPressed);
    }

    ~TCmnItemButton() override { m_popup->disconnect(this); }

    virtual void EmitValueChanged(const T& value) = 0;
    virtual QIcon CreateValueIcon(const QWidget* widget, const T& value) const = 0;

    void paintEvent(QPaintEvent* event) override
    {
        if (std::exchange(m_iconStale, false))
            setIcon(CreateValueIcon(this, m_value));
        CCmnPushButton::paintEvent(event);
    }

private:
    void ShowValue(const T& value)
    {
        m_value = value;
        setText(TCollection::IsValueValid(value) ? m_collection->ItemName(value) : m_defaultCaption);
        m_iconStale = true;
        update();
    }

    void DoButtonPressed(bool on)
    {
        if (!on)
            return;
        m_popup->Setup(m_value, style());
        clearFocus();
        m_popup->ShowBelow(*this);
    }

    void PopupClosed()
    {
        setChecked(false);
        setFocus();
    }

    TCollection* m_collection;
    QString m_defaultCaption;
    T m_value;
    bool m_iconStale = true;
    TCmnItemPopup<T>* m_popup = nullptr;
};
