// SPDX-License-Identifier: MIT
// Torvane tests — a picture box shows its picture pixel for pixel inside a 2-pixel border.
#include "PictureWidget.h"

#include <QImage>
#include <QPainter>
#include <qdrawutil.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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

// No colour of the palette's or the pictures': a pixel the box leaves unpainted shows.
constexpr QRgb kUnpainted = qRgb(1, 2, 3);

QImage render(QWidget& widget, qreal ratio)
{
    QImage target((widget.size() * ratio), QImage::Format_RGB32);
    target.setDevicePixelRatio(ratio);
    target.fill(kUnpainted);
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

// The border is the desktop's sunken panel, as Qt draws it for a Windows-like look, every pixel of it, corners
// and all; at whole ratios each of its pixels is a block of device pixels of that colour.
TEST(PictureWidgetBorder, IsTheSunkenPanelOfTwoPixelsAtEveryRatio)
{
    ui::PictureWidget box(stripes());
    // One box, drawn again as it changes size and ratio: the face it keeps must follow both.
    for (int ratio : {1, 2, 3}) {
        for (const QSize size : {QSize(8, 7), QSize(11, 9), QSize(6, 5)}) { // the last smaller than its picture
            box.resize(size);
            QImage panel(box.size(), QImage::Format_RGB32);
            panel.fill(Qt::white);
            {
                QPainter painter(&panel);
                qDrawWinPanel(&painter, panel.rect(), box.palette(), true);
            }
            const QImage shown = render(box, ratio);
            for (int y = 0; y < box.height(); ++y) {
                for (int x = 0; x < box.width(); ++x) {
                    if (QRect(2, 2, box.width() - 4, box.height() - 4).contains(x, y))
                        continue; // the picture
                    for (int d = 0; d < ratio * ratio; ++d) {
                        ASSERT_EQ(shown.pixel(x * ratio + d % ratio, y * ratio + d / ratio), panel.pixel(x, y))
                            << "border pixel " << x << "," << y << " at ratio " << ratio << " of a box " << box.width()
                            << " by " << box.height();
                    }
                }
            }
        }
    }
}

// A picture narrower or shorter than its box leaves the window's ground beside it or below it, never
// whatever lay there before.
TEST(PictureWidgetBorder, LeavesTheGroundWhereThePictureEnds)
{
    for (const QSize box : {QSize(4 + 6, 3 + 4), QSize(4 + 4, 3 + 6)}) {
        ui::PictureWidget widget(stripes());
        widget.resize(box);
        const QImage shown = render(widget, 1);
        const QRgb ground = widget.palette().color(QPalette::Window).rgb();
        const QRect inside = widget.rect().adjusted(2, 2, -2, -2);
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            for (int x = inside.left(); x <= inside.right(); ++x) {
                const QPoint at(x - 2, y - 2);
                const QRgb expected = stripes().rect().contains(at) ? stripes().pixel(at) : ground;
                ASSERT_EQ(shown.pixel(x, y), expected)
                    << "pixel " << x << "," << y << " of a box " << box.width() << " by " << box.height();
            }
        }
    }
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

// A device pixel that straddles logical pixels takes the colour of one of them, whatever the painter the box is
// drawn through: not a blend, and not what lay beneath, which an opaque box would leave showing in the window.
TEST(PictureWidgetThroughAnyPainter, EveryDevicePixelShowsALogicalPixelItCovers)
{
    QImage picture(13, 11, QImage::Format_RGB32); // no two pixels alike, so a colour tells where it came from
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(40 + x * 16, 40 + y * 16, 200));
    ui::PictureWidget box(picture);
    box.resize(picture.size() + QSize(4, 4));
    const QImage logical = render(box, 1);
    struct Case {
        qreal ratio;
        QTransform painter;
    };
    std::vector<Case> cases;
    for (const qreal ratio : {1.25, 1.5, 1.75})
        for (const QPoint at : {QPoint(0, 0), QPoint(1, 1), QPoint(3, 5), QPoint(2, 3)})
            cases.push_back({ratio, QTransform::fromTranslate(at.x(), at.y())});
    cases.push_back({1, QTransform(-1, 0, 0, 1, box.width(), 0)});  // mirrored
    cases.push_back({2, QTransform(1, 0, 0, -1, 0, box.height())}); // upside down
    cases.push_back({1, QTransform::fromScale(0, 0)});              // shrunk to nothing: no pixel, and no complaint
    for (const Case& c : cases) {
        QImage shown(QSize(24, 22) * c.ratio, QImage::Format_RGB32);
        shown.setDevicePixelRatio(c.ratio);
        shown.fill(kUnpainted);
        {
            QPainter painter(&shown);
            painter.setRenderHint(QPainter::SmoothPixmapTransform); // the box's own drawing must not smooth
            painter.setTransform(c.painter);
            box.render(&painter);
        }
        if (!c.painter.isInvertible())
            continue;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                // The logical pixels under this device pixel, if it lies wholly on the box.
                const QRectF under =
                    c.painter.inverted().mapRect(QRectF(x / c.ratio, y / c.ratio, 1 / c.ratio, 1 / c.ratio));
                if (!QRectF(box.rect()).contains(under))
                    continue;
                bool covered = false;
                for (int ly = int(under.top()); ly < std::ceil(under.bottom()); ++ly)
                    for (int lx = int(under.left()); lx < std::ceil(under.right()); ++lx)
                        covered = covered || shown.pixel(x, y) == logical.pixel(lx, ly);
                ASSERT_TRUE(covered) << "device pixel " << x << "," << y << " at ratio " << c.ratio << " through "
                                     << c.painter.dx() << "," << c.painter.dy() << " shows " << std::hex
                                     << shown.pixel(x, y);
            }
        }
    }
}

// Each new face asks the source for its picture again, which for the game's pictures means decoding one; the
// roulette repaints a box 25 times a second, so a face is composed only when what it shows has changed. A box
// peeking out from under another by its edge alone does not ask at all.
TEST(PictureWidgetFace, AsksForThePictureOnlyWhenItIsSeenAnew)
{
    int asked = 0;
    ui::PictureWidget box([&asked] {
        ++asked;
        return stripes();
    });
    box.resize(8, 7);
    QImage edge(box.size(), QImage::Format_RGB32);
    edge.fill(kUnpainted);
    box.render(&edge, QPoint(), QRegion(0, 0, 8, 1));
    EXPECT_EQ(asked, 0) << "the top edge alone";
    EXPECT_EQ(edge.pixel(3, 0), box.palette().color(QPalette::Dark).rgb());

    // Paints the box once, then twice more: the later paints show the same face, so they ask nothing.
    const auto paintsAgainWithoutAsking = [&](qreal ratio) {
        render(box, ratio);
        const int before = asked;
        render(box, ratio);
        render(box, ratio);
        return asked == before;
    };
    EXPECT_TRUE(paintsAgainWithoutAsking(1));
    EXPECT_TRUE(paintsAgainWithoutAsking(2));
    EXPECT_TRUE(paintsAgainWithoutAsking(1.5));
    box.resize(9, 7);
    EXPECT_TRUE(paintsAgainWithoutAsking(2));
    QPalette dark = box.palette();
    dark.setColor(QPalette::Dark, qRgb(10, 20, 30));
    box.setPalette(dark);
    EXPECT_TRUE(paintsAgainWithoutAsking(2));
}

} // namespace
} // namespace torvane::test
