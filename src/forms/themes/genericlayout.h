#pragma once

#include "forms/boxes/boxprops.h"
#include "forms/themes/themeelt.h"

#include <tuple>

template<class Prop>
struct TCmnLayoutProp
{
    /// Not set here: the box inherits the property, and `value` is neither used nor stored.
    bool automatic = true;
    Prop value;

    bool operator==(const TCmnLayoutProp&) const = default;
};

/// The look that a theme gives a box: each property is either set or automatic. All start automatic.
class CCmnThemedFormBoxGenericLayout : public TCmnStreamed<CCmnThemedFormBoxGenericLayout>
{
public:
    template<class Prop>
    const TCmnLayoutProp<Prop>& Property() const
    {
        return std::get<TCmnLayoutProp<Prop>>(m_props);
    }

    template<class Prop>
    void Set(const Prop& value)
    {
        std::get<TCmnLayoutProp<Prop>>(m_props) = {false, value};
    }

    template<class Prop>
    void SetAutomatic()
    {
        std::get<TCmnLayoutProp<Prop>>(m_props).automatic = true;
    }

    /// A copy in which the properties named are automatic.
    template<class... Props>
    CCmnThemedFormBoxGenericLayout Without() const
    {
        CCmnThemedFormBoxGenericLayout layout = *this;
        (layout.SetAutomatic<Props>(), ...);
        return layout;
    }

    /// A copy that takes each of its automatic properties from `inherited`.
    CCmnThemedFormBoxGenericLayout Over(const CCmnThemedFormBoxGenericLayout& inherited) const;

    void Write(QDataStream& stream) const;
    [[nodiscard]] bool Read(QDataStream& stream);
    bool operator==(const CCmnThemedFormBoxGenericLayout&) const = default;

private:
    template<class... Props>
    using TProps = std::tuple<TCmnLayoutProp<Props>...>;

    /// Files depend on the order.
    TProps<CCmnFormBoxPropPadding, CCmnFormBoxPropBordercolor, CCmnFormBoxPropBorderstyle, CCmnFormBoxPropFillcolor,
           CCmnFormBoxPropFillstyle, CCmnFormBoxPropTextface, CCmnFormBoxPropTextsize, CCmnFormBoxPropTextcolor,
           CCmnFormBoxPropTextalign, CCmnFormBoxPropTextscale, CCmnFormBoxPropPicpos, CCmnFormBoxPropSinglemetric>
        m_props;
};

using CCmnThemedFormBoxGenericLayoutElt = TCmnThemeElt<CCmnThemedFormBoxGenericLayout>;
