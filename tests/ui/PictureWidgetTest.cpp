// SPDX-License-Identifier: MIT
// Torvane tests — a picture box shows its picture pixel for pixel inside a 2-pixel border.
#include "PictureWidget.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace torvane::test {
namespace {

// Four columns of pure colours: any smoothing would mix neighbours.
QImage stripes()
{
    QImage image(4, 3, QImage::Format_RGB32);
    const QRgb colours[] = {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 255, 0), qRgb(0, 0, 0)};
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, colours[x]);
    return image;
}

QImage render(QWidget& widget, qreal ratio)
{
    QImage target((widget.size() * ratio), QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    target.fill(Qt::white);
    widget.render(&target);
    return target;
}

class PictureWidgetTest : public testing::TestWithParam<int> { };

TEST_P(PictureWidgetTest, ShowsThePictureUnscaledAndHardEdged)
{
    const int ratio = GetParam();
    const QImage picture = stripes();
    ui::PictureWidget box(picture);
    box.resize(picture.width() + 4, picture.height() + 4);
    const QImage shown = render(box, ratio);
    for (int y = 0; y < picture.height() * ratio; ++y)
        for (int x = 0; x < picture.width() * ratio; ++x)
            ASSERT_EQ(shown.pixel(2 * ratio + x, 2 * ratio + y), picture.pixel(x / ratio, y / ratio))
                << "device pixel " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(DevicePixelRatios, PictureWidgetTest, testing::Values(1, 2, 3));

TEST(PictureWidgetBorder, IsSunkenTwoPixelsWide)
{
    ui::PictureWidget box(stripes());
    box.resize(8, 7);
    const QImage shown = render(box, 1);
    const QPalette& palette = box.palette();
    EXPECT_EQ(shown.pixel(0, 3), palette.color(QPalette::Dark).rgb());     // outer, top and left
    EXPECT_EQ(shown.pixel(1, 3), palette.color(QPalette::Shadow).rgb());   // inner, top and left
    EXPECT_EQ(shown.pixel(7, 3), palette.color(QPalette::Light).rgb());    // outer, bottom and right
    EXPECT_EQ(shown.pixel(6, 3), palette.color(QPalette::Midlight).rgb()); // inner, bottom and right
}

// The box keeps its border and picture drawn together; a desktop turning dark must still reach the border.
TEST(PictureWidgetBorder, FollowsThePalette)
{
    ui::PictureWidget box(stripes());
    box.resize(8, 7);
    render(box, 1);
    QPalette dark = box.palette();
    dark.setColor(QPalette::Dark, qRgb(10, 20, 30));
    dark.setColor(QPalette::Light, qRgb(40, 50, 60));
    box.setPalette(dark);
    const QImage shown = render(box, 1);
    EXPECT_EQ(shown.pixel(0, 3), qRgb(10, 20, 30));
    EXPECT_EQ(shown.pixel(7, 3), qRgb(40, 50, 60));
    EXPECT_EQ(shown.pixel(2, 2), stripes().pixel(0, 0)); // the picture is still there
}

} // namespace
} // namespace torvane::test
