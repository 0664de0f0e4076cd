#pragma once

#include "widgets/dialogs/tabdialog.h"

class CCmnPic;
class CCmnPicCtrl;

/// The "Photo" tab of an animal's details window. It does not own the photo.
class CBioRegRecordPhotoTab : public CCmnTab
{
    Q_OBJECT

public:
    explicit CBioRegRecordPhotoTab(CCmnPic* photo, QWidget* parent = nullptr);

    void CreateTabLayout() override;
    bool DoDataExchange(CCmnDataExchange* dx) override;
    /// Explains cropping if the animal has just got its first photo.
    void AdviseOnNewPhoto();

private:
    CCmnPic* m_photo;
    CCmnPicCtrl* m_ctrl = nullptr;
};
