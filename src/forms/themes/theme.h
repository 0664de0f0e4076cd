#pragma once

#include "forms/streamed.h"
#include "forms/themes/eltlist.h"
#include "forms/themes/themeelt.h"
#include "nameditems/nameditemsset.h"

#include <QMap>

/// The look and the fixed content of the boxes of all forms, as elements by key.
///
/// A theme read from a stream keeps each element as bytes until it is asked for, because only the fallback theme,
/// which has an element for every key in use, knows its class. Elements never asked for are written back unchanged.
class CCmnTheme : public TCmnStreamed<CCmnTheme>
{
public:
    /// Replaces whatever the theme held under the element's key.
    void AddElt(std::unique_ptr<CCmnThemeElt> elt);
    /// The theme's own keys, decoded or not, in ascending order.
    QStringList Keys() const;

    /// The theme's element, else the fallback's, else null. Stored bytes that do not decode are dropped.
    const CCmnThemeElt* FindElt(const QString& key, const CCmnTheme& fallback) const;
    /// For editing: an element that only the fallback has is copied into this theme first.
    CCmnThemeElt* FindOrCloneElt(const QString& key, const CCmnTheme& fallback);

    /// The payload of FindElt(); a new value if there is no such element or it has another kind of payload.
    template<class Value>
    const Value& FindValue(const QString& key, const CCmnTheme& fallback) const
    {
        static const Value missing{};
        const auto* elt = dynamic_cast<const TCmnThemeElt<Value>*>(FindElt(key, fallback));
        return elt ? elt->value : missing;
    }

    /// The payload of FindOrCloneElt(); the element is made if there is none with that kind of payload.
    template<class Value>
    Value& EditValue(const QString& key, const CCmnTheme& fallback)
    {
        if (!dynamic_cast<TCmnThemeElt<Value>*>(FindOrCloneElt(key, fallback)))
            AddElt(std::make_unique<TCmnThemeElt<Value>>(key));
        return static_cast<TCmnThemeElt<Value>*>(m_elts.FindElt(key))->value;
    }

    bool IsEqualTo(const CCmnTheme& other) const;
    bool operator==(const CCmnTheme& other) const { return IsEqualTo(other); }

    /// The elements in the order they were added, then the entries never decoded.
    void Write(QDataStream& stream) const;
    /// A failure leaves the theme as it was.
    [[nodiscard]] bool Read(QDataStream& stream);

private:
    void DecodeElt(const QString& key, const CCmnTheme& fallback) const;

    // A key is in at most one of the two. Decoding moves it from the second to the first.
    mutable TCmnEltList<CCmnThemeElt> m_elts;
    mutable QMap<QString, QByteArray> m_raw;
};

using CCmnThemes = TCmnNamedItemsSet<CCmnTheme>;

/// The theme of older documents, which is only read in order to be converted.
class CCmnThemeOld : public TCmnEltList<CCmnThemeElt>
{
public:
    /// Gives the first element with the key, if any, the new key.
    void RenameElt(const QString& key, const QString& newKey);

    /// Ends up with exactly the elements of `templateTheme`, holding the stored values where the stream has some.
    /// A failure leaves the theme as it was and the stream failed.
    [[nodiscard]] bool ReadFromStream(QDataStream& stream, const CCmnThemeOld& templateTheme);
};

/// A parameter that the owner of a form works out for it, as opposed to one that a theme stores.
class CCmnThemedFormAutoparamsElt
{
public:
    virtual ~CCmnThemedFormAutoparamsElt() = default;

    virtual QString Key() const = 0;
    virtual std::unique_ptr<CCmnThemedFormAutoparamsElt> Clone() const = 0;
    virtual bool IsEqualTo(const CCmnThemedFormAutoparamsElt& other) const = 0;
};

using CCmnThemedFormAutoParams = TCmnEltList<CCmnThemedFormAutoparamsElt>;

/// Where a form and its dialogs look things up: the current theme, and the default theme behind it.
struct SCmnThemeSource
{
    const CCmnTheme& theme;
    const CCmnTheme& fallback;
    const CCmnThemedFormAutoParams* autoParams = nullptr;

    template<class Value>
    const Value& Find(const QString& key) const
    {
        return theme.FindValue<Value>(key, fallback);
    }
};
