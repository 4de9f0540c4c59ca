// SPDX-License-Identifier: MIT
// Torvane bench — the floor: plain Qt widgets of the window's kinds in its geometries.
#include "BareWindow.h"

#include "GameFont.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace torvane::bench {

namespace {

using form::Element;
using form::Kind;

// The elements a player sees when the window opens; the rest start hidden, as in the game.
constexpr std::array kShownAtOpening{Element::Title, Element::Ikuze, Element::TextWin, Element::TextLose,
    Element::やるぜ, Element::ぐう, Element::ちょき, Element::ぱあ, Element::Frame1, Element::Option1, Element::Option2,
    Element::Option3, Element::Option4};

// Maps each element kind to a bare Qt widget. Picture boxes become sunken two-pixel panels, text
// boxes read-only fields starting at "0", and buttons, options and frames carry the row's caption.
// Timer rows, and any kind the switch does not name, give nullptr.
QWidget* plainWidget(const form::ElementRow& row, QWidget* parent)
{
    switch (row.kind) {
    case Kind::PictureBox: {
        auto* box = new QLabel(parent);
        box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        box->setLineWidth(2);
        return box;
    }
    case Kind::TextBox: {
        auto* field = new QLineEdit(QStringLiteral("0"), parent);
        field->setReadOnly(true);
        return field;
    }
    case Kind::CommandButton: return new QPushButton(QString::fromUtf8(row.caption), parent);
    case Kind::OptionButton: return new QRadioButton(QString::fromUtf8(row.caption), parent);
    case Kind::Frame: return new QGroupBox(QString::fromUtf8(row.caption), parent);
    case Kind::Timer: return nullptr;
    }
    return nullptr;
}

} // namespace

// Rows are made in table order. A row whose container is set takes that container's widget as
// parent, read from m_widgets as filled so far, so a container's row must come before the rows
// inside it.
BareWindow::BareWindow()
{
    setWindowTitle(QString::fromUtf8(form::kWindowCaption));
    setFixedSize(form::kClientWidth, form::kClientHeight);
    for (const form::ElementRow& row : form::kElements) {
        // A timer gets a QTimer owned by the window and no widget, so its m_widgets slot stays
        // null.
        if (row.kind == Kind::Timer) {
            m_timers[form::indexOf(row.element)] = new QTimer(this);
            continue;
        }
        QWidget* parent = row.container ? widget(*row.container) : this;
        QWidget* element = plainWidget(row, parent);
        element->setGeometry(row.pixels.left, row.pixels.top, row.pixels.width, row.pixels.height);
        // Every kind but the picture box takes the game font at the row's pixel size.
        if (row.kind != Kind::PictureBox)
            element->setFont(ui::gameFont(row.fontPixels));
        if (!row.toolTip.empty())
            element->setToolTip(QString::fromUtf8(row.toolTip));
        // Each new widget goes beneath its siblings made before it, so where rows share a parent
        // and overlap, the earlier row draws on top.
        element->lower();
        // Shown only if listed in kShownAtOpening; every other element starts hidden.
        element->setVisible(std::ranges::find(kShownAtOpening, row.element) != kShownAtOpening.end());
        m_widgets[form::indexOf(row.element)] = element;
    }
}

} // namespace torvane::bench
