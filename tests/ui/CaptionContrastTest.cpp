// SPDX-License-Identifier: MIT
// Torvane tests — every button caption reads on its face, on a light desktop and on a dark one.
#include "Contrast.h"
#include "DarkPalette.h"
#include "GraphicalButton.h"
#include "Pixels.h"
#include "ShownGame.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <optional>

namespace torvane::test {
namespace {

using E = form::Element;

enum class Desktop { Light, Dark };

// The desktop's palette, in place before the window is made and taken back after: a base class of the
// fixture, made before the game.
class DesktopPalette {
public:
    explicit DesktopPalette(Desktop desktop)
        : m_saved(QApplication::palette())
    {
        if (desktop == Desktop::Dark)
            QApplication::setPalette(scripted::darkPalette());
    }
    ~DesktopPalette() { QApplication::setPalette(m_saved); }
    DesktopPalette(const DesktopPalette&) = delete;
    DesktopPalette& operator=(const DesktopPalette&) = delete;

private:
    QPalette m_saved;
};

enum class Moment { Opening, Roulette, Judged, TauntFirstBlink, TauntSecondBlink };

struct FaceCase {
    const char* name;
    Desktop desktop;
    Moment moment;
    E button;
    std::optional<QRgb> face; // empty: the desktop's button face
    QRgb caption;
};

void PrintTo(const FaceCase& c, std::ostream* out) { *out << c.name; }

constexpr QRgb kBlack = qRgb(0, 0, 0);
constexpr QRgb kWhite = qRgb(255, 255, 255);

class CaptionContrast : public DesktopPalette, public ShownGame, public testing::WithParamInterface<FaceCase> {
protected:
    CaptionContrast()
        : DesktopPalette(GetParam().desktop)
    {
    }

    void playTo(Moment moment)
    {
        switch (moment) {
        case Moment::Opening: break;
        case Moment::Roulette: m_runtime.click(E::やるぜ); break;
        case Moment::Judged: round(1, E::ちょき); break;
        case Moment::TauntFirstBlink:
        case Moment::TauntSecondBlink:
            for (int i = 0; i < 5; ++i) // five losses: the blinking button shows
                round(1, E::ちょき);
            m_runtime.tick(E::MukaTimer);
            if (moment == Moment::TauntSecondBlink)
                m_runtime.tick(E::MukaTimer);
            break;
        }
    }
};

// The caption's own colour is data per case: light desktops keep their black everywhere,
// dark ones keep their white on their own faces and take black on the game's pale ones.
TEST_P(CaptionContrast, CaptionReadsOnTheFace)
{
    const FaceCase& c = GetParam();
    playTo(c.moment);
    ui::GraphicalButton* button = m_window.button(c.button);
    ASSERT_TRUE(button->isVisible());
    const QImage image = grabbed(*button);

    const QColor face = image.pixelColor(button->width() / 2, 6);
    EXPECT_EQ(face.name(), QColor(c.face.value_or(QApplication::palette().color(QPalette::Button).rgb())).name());
    // Inside the focus frame, which is drawn in the caption's colour too.
    const QColor core = captionCore(image, image.rect().adjusted(7, 7, -7, -7), face);
    EXPECT_EQ(core.name(), QColor(c.caption).name());
    EXPECT_GE(ui::contrastRatio(core, face), 4.5) << qPrintable(core.name()) << " on " << qPrintable(face.name());
}

INSTANTIATE_TEST_SUITE_P(Faces, CaptionContrast,
    testing::Values(FaceCase{"LightStartPink", Desktop::Light, Moment::Opening, E::やるぜ, kPink, kBlack},
        FaceCase{"LightHandPink", Desktop::Light, Moment::Roulette, E::ぐう, kPink, kBlack},
        FaceCase{"LightStartSystem", Desktop::Light, Moment::Roulette, E::やるぜ, std::nullopt, kBlack},
        FaceCase{"LightChosenLightBlue", Desktop::Light, Moment::Judged, E::ちょき, kLightBlue, kBlack},
        FaceCase{"LightHandSystem", Desktop::Light, Moment::Judged, E::ぱあ, std::nullopt, kBlack},
        FaceCase{"LightTauntSystem", Desktop::Light, Moment::TauntFirstBlink, E::mukaoption, std::nullopt, kBlack},
        FaceCase{"LightTauntPink", Desktop::Light, Moment::TauntSecondBlink, E::mukaoption, kPink, kBlack},
        FaceCase{"DarkStartPink", Desktop::Dark, Moment::Opening, E::やるぜ, kPink, kBlack},
        FaceCase{"DarkHandPink", Desktop::Dark, Moment::Roulette, E::ぐう, kPink, kBlack},
        FaceCase{"DarkStartSystem", Desktop::Dark, Moment::Roulette, E::やるぜ, std::nullopt, kWhite},
        FaceCase{"DarkChosenLightBlue", Desktop::Dark, Moment::Judged, E::ちょき, kLightBlue, kBlack},
        FaceCase{"DarkHandSystem", Desktop::Dark, Moment::Judged, E::ぱあ, std::nullopt, kWhite},
        FaceCase{"DarkTauntSystem", Desktop::Dark, Moment::TauntFirstBlink, E::mukaoption, std::nullopt, kWhite},
        FaceCase{"DarkTauntPink", Desktop::Dark, Moment::TauntSecondBlink, E::mukaoption, kPink, kBlack}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace torvane::test
