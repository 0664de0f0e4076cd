#pragma once

#include "forms/boxes/form.h"
#include "forms/themedform/boxgrab.h"
#include "forms/themedform/settings.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

/// A page whose boxes take their look from a theme: a root box split into header, content and footer, with ornament
/// boxes at the ends of header and footer. Derived forms add their own boxes.
///
/// A form is built once for one scene, in this order: the derived form's CreateBoxes(), SetDividersEnabled(),
/// ApplyThemeElt() with the empty key, ApplyGrabs(), ReapplyGrabs() with 0, Relayout(). A change of the settings needs
/// a new form. Every other change is followed by Relayout().
class CCmnThemedForm : public CCmnForm
{
    Q_OBJECT

public:
    /// `sidePage`, which may be null, is what the form's owner shows beside it.
    CCmnThemedForm(const QPointF& origin, const QSizeF& pageSize, const QSizeF& resolution,
                   std::shared_ptr<CCmnThemedFormSettings> settings,
                   std::shared_ptr<CCmnThemedFormStickyState> stickyState, QWidget* sidePage);

    const CCmnThemedFormConfig& Config() const { return m_config; }
    CCmnThemedFormSettings& Settings() const { return *m_settings; }
    CCmnThemedFormStickyState& StickyState() const { return *m_stickyState; }
    QWidget* SidePage() const { return m_sidePage; }

    // An id is 0 for a box that the page does not have.
    int RootBoxId() const { return m_rootId; }
    int HeaderBoxId() const { return m_headerId; }
    int ContentBoxId() const { return m_contentId; }
    int FooterBoxId() const { return m_footerId; }
    int OrnamentBoxId(ECmnOrnament ornament) const { return m_ornamentIds[ornament]; }

    /// Adds a box under the next free id.
    CCmnFormBox& AddNextBox(CCmnFormBox& parent, const SCmnBoxInteraction& interaction, int orderKey = 0);

    /// Takes up a changed theme element, or all of them for the empty key. New content shows after ApplyGrabs().
    /// Returns true if the change needs a new form instead. `detail` is for derived forms.
    virtual bool ApplyThemeElt(const QString& key, const SCmnThemeSource& source, const QVariant& detail);
    /// Puts into the boxes whatever their grabs have gathered.
    virtual void ApplyGrabs();
    /// Fills the boxes afresh. A hint other than 0 tells that only the sticky state has changed.
    virtual void ReapplyGrabs(int hint);
    /// Stores the proportions of a box in the settings, after SignalDividerMoved().
    virtual void BoxSplit(int boxId);

protected:
    void SetConfig(const CCmnThemedFormConfig& config) { m_config = config; }
    /// Builds the root, the regions and the ornaments as children of `parentItem`.
    void BuildLayout(const SCmnThemeSource& source, QGraphicsItem* parentItem);

    /// Makes a box follow its two theme elements, "CMN-DEFAULT" and the element of the region it is in.
    template<class Grab, class... Arguments>
    Grab& AddGrab(const CCmnFormBox& box, const SCmnThemedBox& keys, Arguments... arguments)
    {
        m_grabs.push_back({box.Id(), keys, std::make_unique<Grab>(arguments...)});
        return static_cast<Grab&>(*m_grabs.back().grab);
    }

private:
    struct SGrab
    {
        int boxId;
        SCmnThemedBox keys;
        std::unique_ptr<CCmnThemedFormBoxGrab> grab;
    };

    int AddRegion(int orderKey, const CCmnFormBoxPropSplit& split);
    void AddOrnament(ECmnOrnament ornament);
    /// The box of the region whose shared element this is, if its boxes inherit from it.
    const CCmnFormBox* InheritingRegion(const QString& key) const;

    CCmnThemedFormConfig m_config;
    std::shared_ptr<CCmnThemedFormSettings> m_settings;
    std::shared_ptr<CCmnThemedFormStickyState> m_stickyState;
    QPointer<QWidget> m_sidePage;

    int m_nextBoxId = 1;
    int m_rootId = 0;
    int m_headerId = 0;
    int m_contentId = 0;
    int m_footerId = 0;
    TCmnPerOrnament<int> m_ornamentIds;
    std::vector<SGrab> m_grabs;
};
