#pragma once

#include "register/fields/fieldconf.h"

#include <memory>

class CCmnDataExchange;
class CCmnStringIndex;
class QWidget;

/// Edits one value of a field's type. An empty editor stands for no value.
class CCmnRegFieldEditor
{
public:
    /// `caption` names the editor in its messages; `lookupList`, if any, is what a text editor offers.
    static std::unique_ptr<CCmnRegFieldEditor> Create(const CCmnRegFieldConf& conf, const QString& caption,
                                                      const CCmnStringIndex* lookupList = nullptr);
    virtual ~CCmnRegFieldEditor() = default;

    /// The caller gives it a parent, which then owns it.
    virtual QWidget* Widget() const = 0;

    void Load(const QVariant& value);
    /// Whether the editor shows something else than it did when it was loaded.
    bool IsChanged() const { return ShownText() != m_loadedText; }
    /// An unchanged editor gives back exactly what was loaded, and is never refused.
    [[nodiscard]] bool Save(CCmnDataExchange* dx, QVariant& value);

protected:
    virtual void Show(const QVariant& value) = 0;
    virtual QString ShownText() const = 0;
    /// Called only while the editor is not empty.
    virtual bool Read(CCmnDataExchange* dx, QVariant& value) = 0;

private:
    QVariant m_loadedValue;
    QString m_loadedText;
};
