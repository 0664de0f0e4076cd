#include "widgets/tables/styleditemdelegate.h"

#include "foundation/text/highlight.h"
#include "support/printers.h"
#include "widgets/tables/tablemodel.h"

#include <QPainter>
#include <gtest/gtest.h>

namespace {

struct SOneCell : CCmnTableModel
{
    int rowCount(const QModelIndex&) const override { return 1; }
    int columnCount(const QModelIndex&) const override { return 1; }
    QVariant data(const QModelIndex&, int role) const override { return roles.value(role); }

    QHash<int, QVariant> roles;
};

QImage Paint(const CCmnStyledItemDelegate& delegate, const SOneCell& model, int width)
{
    QImage image(width, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.showDecorationSelected = true;
    option.state = QStyle::State_Enabled | QStyle::State_Selected;
    QPainter painter(&image);
    delegate.paint(&painter, option, model.index(0, 0));
    painter.end();
    return image;
}

/// The box around the pixels that are close to the colour.
QRect Extent(const QImage& image, const QColor& color)
{
    QRect extent;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QColor pixel = image.pixelColor(x, y); std::abs(pixel.red() - color.red()) +
                                                                 std::abs(pixel.green() - color.green()) +
                                                                 std::abs(pixel.blue() - color.blue()) <
                                                             120)
                extent |= QRect(x, y, 1, 1);
    return extent;
}

} // namespace

TEST(StyledItemDelegate, FormatsNumbersByItsFlags)
{
    using enum ECmnDisplayFlag;
    const std::tuple<ECmnDisplayFlags, QVariant, const char*> cases[] = {{Percent | Fraction, 0.125, "12.50%"},
                                                                         {Fraction, 2.75, "2 + 3/4"},
                                                                         {Thousands, 2.5, "2.500"},
                                                                         {Thousands, 1234567, "1,234,567"},
                                                                         {{}, "text", "text"}};
    for (const auto& [flags, value, text] : cases) {
        CCmnStyledItemDelegate delegate;
        delegate.SetDisplayFlags(flags);
        SOneCell model;
        model.roles[Qt::DisplayRole] = value;
        EXPECT_EQ(delegate.DisplayedText({}, model.index(0, 0)), text);
    }
}

TEST(StyledItemDelegate, PaintsTheHighlight_AndRecordsWhetherTheTextFits)
{
    QPixmap decoration(6, 6);
    decoration.fill(Qt::green);
    SOneCell model;
    model.roles[Qt::DisplayRole] = "HHHHHH";
    model.roles[kCmnHighlightRole] = QVariantMap{{"TEXTCOLOR", QColor(Qt::red)}, {"DECORATION", decoration}};
    CCmnStyledItemDelegate delegate;

    Paint(delegate, model, 30);
    EXPECT_FALSE(model.TextFits(0, 0));
    const QImage plain = Paint(delegate, model, 300);
    EXPECT_TRUE(model.TextFits(0, 0));
    const QRect text = Extent(plain, Qt::red);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_NEAR(Extent(plain, Qt::green).left(), text.right() + 4, 4);

    delegate.SetDisplayFlags(ECmnDisplayFlag::ReserveWidth);
    delegate.SetWidthTemplate("HHHHHHHHHHHH");
    EXPECT_NEAR(Extent(Paint(delegate, model, 300), Qt::red).left(), text.right(), 6);

    model.roles[Qt::TextAlignmentRole] = int(Qt::AlignRight);
    EXPECT_NEAR(Extent(Paint(delegate, model, 300), Qt::red).right(), 295, 5);
    model.roles.remove(Qt::DisplayRole);
    EXPECT_TRUE(Extent(Paint(delegate, model, 300), Qt::green).isEmpty());
}
