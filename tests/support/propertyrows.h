#pragma once

#include "support/modaldriver.h"
#include "widgets/pickers/colorbutton.h"

#include <QCheckBox>
#include <QGroupBox>

/// The row of a box-properties dialog with this caption, on whichever tab. "Color" also stands for "Colour".
class CPropertyRow
{
public:
    CPropertyRow(const QWidget& dialog, const QString& caption)
    {
        for (QGroupBox* box : dialog.findChildren<QGroupBox*>()) {
            if (Caption(*box) == caption)
                m_box = box;
        }
        if (!m_box)
            qFatal("no row '%s'", qPrintable(caption));
    }

    static QString Caption(const QGroupBox& box) { return PlainCaption(box.title()).replace("Colour", "Color"); }

    bool IsAutomatic() const { return Control<QCheckBox>().isChecked(); }

    const CPropertyRow& SetAutomatic(bool automatic) const
    {
        if (IsAutomatic() != automatic)
            Control<QCheckBox>().click();
        return *this;
    }

    /// The row's controls of one class are counted in reading order.
    template<class T>
    T& Control(int index = 0) const
    {
        return *m_box->findChildren<T*>(Qt::FindDirectChildrenOnly).at(index);
    }

    void ChooseColour(const QColor& colour) const { SetAutomatic(false).Control<CCmnColorButton>().SetColor(colour); }

private:
    QGroupBox* m_box = nullptr;
};
