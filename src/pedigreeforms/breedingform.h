#pragma once

#include "pedigreeforms/formsettings.h"
#include "pedigreeforms/grabs.h"

#include <functional>

class CCmnRegBatch;
enum class EBioTerm;

/// Base of the three breeding forms: a themed form whose boxes are filled from the animal register.
/// A record number in the sticky state that names no animal counts as no animal.
class CBioRegThemedForm : public CCmnRegThemedForm
{
    Q_OBJECT

public:
    CBioRegThemedForm(const QPointF& origin, const QSizeF& pageSize, const QSizeF& resolution,
                      std::shared_ptr<CBioReg> reg, std::shared_ptr<CBioRegThemedFormSettings> settings,
                      std::shared_ptr<CBioRegThemedFormStickyState> stickyState, QWidget* sidePage);

    /// Builds the page as children of `parentItem`. Called once, right after construction.
    virtual void CreateBoxes(const SCmnThemeSource& source, QGraphicsItem* parentItem) = 0;

    int TitleBoxId() const { return m_titleBoxId; }
    /// Plain text for the title box to show while the form has no animal.
    void SetTitlePrompt(const QString& text);

    void ApplyGrabs() override;
    void ReapplyGrabs(int hint) override;
    /// Any box may show the name of another animal or a figure that depends on the whole pedigree, so a change of any
    /// record refills them all. Only those whose content differs are drawn again.
    void RecordNotification(int recNo, ECmnRegNotification notification) override;

protected:
    const CBioReg& Reg() const { return *m_reg; }
    /// The number if it names an animal, else 0.
    int Existing(int recNo) const;

    /// Fills everything that shows animals from the register and the sticky state.
    virtual void Refill();
    /// While it lives, each figure of inbreeding on the page is worked out once.
    std::unique_ptr<CCmnRegBatch> BeginFill() const;

    /// Adds a box that follows `recNo`, a member of the sticky state, and returns its id.
    /// The prompt shows while there is an animal but the box has nothing to show of it.
    template<class Grab>
    int AddAnimalBox(int parentId, const SCmnThemedBox& keys, int context, const int& recNo, const QString& prompt = {})
    {
        CCmnFormBox& box = AddNextBox(*Box(parentId), kCmnContentBox);
        FollowAnimal(box, AddGrab<Grab>(box, keys, context), recNo, prompt);
        return box.Id();
    }
    /// `owner` is what the prompt calls the animal.
    int AddPicBox(int parentId, const SCmnThemedBox& keys, int context, const int& recNo, EBioTerm owner);
    /// Adds a step to Refill().
    void AddFill(std::function<void()> fill) { m_fills.push_back(std::move(fill)); }

    int m_titleBoxId = 0;

private:
    void FollowAnimal(CCmnFormBox& box, CBioRegThemedFormIndividualBoxGrab& grab, const int& recNo,
                      const QString& prompt);
    void RunFills();

    std::shared_ptr<CBioReg> m_reg;
    std::vector<std::function<void()>> m_fills;
};
