// SPDX-License-Identifier: MIT
// Torvane tests — the window at the device pixel ratio given by QT_SCALE_FACTOR, read on its pixels.
#include "BuiltInPictures.h"
#include "GraphicalButton.h"
#include "PictureWidget.h"
#include "Pixels.h"
#include "ShownGame.h"

#include <QImage>
#include <QPalette>
#include <QWindow>

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>
#include <vector>

namespace torvane::test {
namespace {

using E = form::Element;

// The ratio this process runs at; CTest runs the binary once per ratio.
qreal expectedRatio()
{
    bool ok = false;
    const qreal ratio = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? ratio : 1.0;
}

bool isWhole(qreal ratio) { return ratio == std::floor(ratio); }

// The device pixels lying wholly inside a logical rectangle: at fractional ratios the edge
// pixels are shared with the neighbour and may take either side's colour.
QRect devicePixelsWithin(QRect logical, qreal ratio)
{
    const int left = static_cast<int>(std::ceil(logical.left() * ratio));
    const int top = static_cast<int>(std::ceil(logical.top() * ratio));
    const int right = static_cast<int>(std::floor((logical.right() + 1) * ratio)); // exclusive
    const int bottom = static_cast<int>(std::floor((logical.bottom() + 1) * ratio));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

class HiDpiTest : public ShownGame {
protected:
    void SetUp() override
    {
        ShownGame::SetUp();
        ASSERT_EQ(m_window.devicePixelRatioF(), m_ratio);
    }

    QRect devicePixelsWithin(QRect logical) const { return test::devicePixelsWithin(logical, m_ratio); }

    // Where a picture box's picture lies in the window, in logical pixels.
    QRect pictureArea(E box) const
    {
        const auto* widget = static_cast<const ui::PictureWidget*>(m_window.widget(box));
        const QRect own = widget->pictureArea();
        return QRect(widget->mapTo(&m_window, own.topLeft()), own.size());
    }

    const qreal m_ratio = expectedRatio();
};

std::string nameOf(E element) { return std::string(form::row(element).name); }

QImage decoded(E box) { return torvane::picture(form::row(box).name).convertToFormat(QImage::Format_RGB32); }

TEST_F(HiDpiTest, TheWholeWindowScalesByTheRatio)
{
    const QImage window = grabbed(m_window);
    EXPECT_NEAR(window.width(), 751 * m_ratio, 0.5 + 1e-9);
    EXPECT_NEAR(window.height(), 417 * m_ratio, 0.5 + 1e-9);
}

// At a whole ratio every picture pixel is a solid block of its own colour; at any other,
// the picture's place holds only the picture's colours, each from the pixel it is drawn from.
void expectPictureShown(const QImage& window, const QImage& picture, QRect area, qreal ratio, const std::string& name)
{
    ASSERT_EQ(picture.size(), area.size()) << name;
    if (isWhole(ratio)) {
        const int r = static_cast<int>(ratio);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                const QRgb colour = picture.pixel(x, y);
                for (int dy = 0; dy < r; ++dy)
                    for (int dx = 0; dx < r; ++dx)
                        ASSERT_EQ(window.pixel((area.left() + x) * r + dx, (area.top() + y) * r + dy), colour)
                            << name << " picture pixel " << x << "," << y << " device offset " << dx << "," << dy;
            }
        }
        return;
    }
    std::set<QRgb> own;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            own.insert(picture.pixel(x, y));
    const QRect device = devicePixelsWithin(area, ratio);
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            const QRgb colour = window.pixel(x, y);
            ASSERT_TRUE(own.contains(colour))
                << name << " shows a colour of its own making at device pixel " << x << "," << y;
            // Nearest neighbour: the colour is that of a picture pixel under this device pixel.
            const int px = static_cast<int>((x + 0.5) / ratio) - area.left();
            const int py = static_cast<int>((y + 0.5) / ratio) - area.top();
            bool near = false;
            for (int ny = std::max(0, py - 1); ny <= std::min(picture.height() - 1, py + 1); ++ny)
                for (int nx = std::max(0, px - 1); nx <= std::min(picture.width() - 1, px + 1); ++nx)
                    near = near || picture.pixel(nx, ny) == colour;
            ASSERT_TRUE(near) << name << " device pixel " << x << "," << y << " is not from picture pixel " << px << ","
                              << py;
        }
    }
}

TEST_F(HiDpiTest, PicturesStayHardEdged)
{
    expectPictureShown(grabbed(m_window), decoded(E::Title), pictureArea(E::Title), m_ratio, "Title");

    m_runtime.click(E::やるぜ);
    tickTo('1');
    const QImage round = grabbed(m_window);
    for (E box : {E::Left1, E::Right1, E::Ikuze, E::Teki, E::Ore})
        expectPictureShown(round, decoded(box), pictureArea(box), m_ratio, nameOf(box));

    m_runtime.click(E::ぱあ);
    const QImage won = grabbed(m_window);
    for (E box : {E::Win, E::Right3})
        expectPictureShown(won, decoded(box), pictureArea(box), m_ratio, nameOf(box));
}
// The 2-pixel sunken border keeps its two shades a side, outer then inner, with nothing else between.
TEST_F(HiDpiTest, PictureBordersStaySunkenTwoPixelsWide)
{
    const QImage window = grabbed(m_window);
    const QPalette& palette = m_window.widget(E::Title)->palette();
    const QRect box(m_window.widget(E::Title)->mapTo(&m_window, QPoint(0, 0)), m_window.widget(E::Title)->size());
    const int middle = box.center().y();
    struct Side {
        QRect outer, inner; // one logical pixel each
        QColor outerShade, innerShade;
    };
    const Side sides[] = {
        {QRect(box.left(), middle, 1, 1), QRect(box.left() + 1, middle, 1, 1), palette.color(QPalette::Dark),
            palette.color(QPalette::Shadow)},
        {QRect(box.right(), middle, 1, 1), QRect(box.right() - 1, middle, 1, 1), palette.color(QPalette::Light),
            palette.color(QPalette::Midlight)},
    };
    for (const Side& side : sides) {
        for (const auto& [logical, shade] :
            {std::pair{side.outer, side.outerShade}, std::pair{side.inner, side.innerShade}}) {
            const QRect device = devicePixelsWithin(logical);
            for (int x = device.left(); x <= device.right(); ++x)
                EXPECT_EQ(window.pixel(x, device.top()), shade.rgb()) << "device column " << x;
        }
    }
    // Between the picture and the ground outside the box lie only the border's shades.
    const std::set<QRgb> shades{palette.color(QPalette::Dark).rgb(), palette.color(QPalette::Shadow).rgb(),
        palette.color(QPalette::Light).rgb(), palette.color(QPalette::Midlight).rgb()};
    const QRect band = devicePixelsWithin(QRect(box.left(), middle, 2, 1));
    for (int x = band.left(); x <= band.right(); ++x)
        EXPECT_TRUE(shades.contains(window.pixel(x, band.top()))) << "device column " << x;
}

// The faces keep the exact colours the game gives them, right up to the bevel.
TEST_F(HiDpiTest, ButtonFacesKeepTheirExactColours)
{
    m_runtime.click(E::やるぜ);
    m_runtime.click(E::ぱあ);
    const QImage window = grabbed(m_window);
    for (const auto& [button, colour] : {std::pair{E::やるぜ, kPink}, std::pair{E::ぱあ, kLightBlue}}) {
        const QWidget* widget = m_window.widget(button);
        // The face's top row, between the bevel and the focus frame.
        const QRect strip(widget->mapTo(&m_window, QPoint(2, 2)), QSize(widget->width() - 4, 1));
        const QRect device = devicePixelsWithin(strip);
        for (int y = device.top(); y <= device.bottom(); ++y)
            for (int x = device.left(); x <= device.right(); ++x)
                ASSERT_EQ(window.pixel(x, y), colour) << nameOf(button) << " device pixel " << x << "," << y;
    }
}

// The focus frame is a logical pixel wide, as thick on the screen as the rest of the window's lines: a hairline
// of one device pixel would all but vanish at 2x.
TEST_F(HiDpiTest, TheFocusFrameScalesWithTheWindow)
{
    if (m_ratio < 2 || !isWhole(m_ratio))
        GTEST_SKIP() << "blocks of device pixels exist at whole ratios of 2 and more";
    const int r = static_cast<int>(m_ratio);
    QWidget& start = *m_window.widget(E::やるぜ);
    start.setFocus();
    ASSERT_TRUE(start.hasFocus());
    const QImage window = grabbed(m_window);
    // The frame's top line, two logical pixels below the bevel: Qt centres a line on its coordinate, so it may
    // straddle two logical rows.
    const QRect area = devicePixelsWithin(QRect(start.mapTo(&m_window, QPoint(8, 3)), QSize(start.width() - 16, 3)));
    std::vector<std::vector<int>> rows; // the columns of each device row that holds dots
    for (int y = area.top(); y <= area.bottom(); ++y) {
        std::vector<int> dots;
        for (int x = area.left(); x <= area.right(); ++x) {
            if (window.pixel(x, y) != kPink)
                dots.push_back(x);
        }
        if (!dots.empty())
            rows.push_back(dots);
    }
    ASSERT_EQ(rows.size(), std::size_t(r)) << "device rows the line is drawn in";
    for (const std::vector<int>& row : rows)
        EXPECT_EQ(row, rows.front());
}

// Captions are drawn at the device's resolution, not enlarged from a 1x rendering.
TEST_F(HiDpiTest, CaptionsAreSetAtTheDeviceResolution)
{
    if (m_ratio < 2 || !isWhole(m_ratio))
        GTEST_SKIP() << "blocks of device pixels exist at whole ratios of 2 and more";
    const int r = static_cast<int>(m_ratio);
    const QImage window = grabbed(m_window);
    const QWidget* button = m_window.widget(E::ちょき);
    const QRect caption(button->mapTo(&m_window, QPoint(8, 8)), button->size() - QSize(16, 16));
    int blocks = 0;
    int mixed = 0;
    for (int y = caption.top(); y <= caption.bottom(); ++y) {
        for (int x = caption.left(); x <= caption.right(); ++x) {
            std::set<QRgb> colours;
            for (int dy = 0; dy < r; ++dy)
                for (int dx = 0; dx < r; ++dx)
                    colours.insert(window.pixel(x * r + dx, y * r + dy));
            ++blocks;
            mixed += colours.size() > 1 ? 1 : 0;
        }
    }
    // A caption enlarged from one logical pixel per block would leave every block solid.
    EXPECT_GT(mixed, 50) << "of " << blocks << " blocks";
}

} // namespace
} // namespace torvane::test
