// SPDX-License-Identifier: MIT
// Torvane — the game's one window, built from the element table.
#include "GameWindow.h"

#include "AccessibleTexts.h"
#include "BrailleKeyLabels.h"
#include "BuiltInPictures.h"
#include "GameFont.h"
#include "GraphicalButton.h"
#include "PictureWidget.h"
#include "TextField.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>
#include <string_view>
#include <vector>

namespace torvane::ui {

using form::Element;
using form::ElementRow;
using form::kElements;
using form::Kind;

namespace {

QWidget* makeWidget(const ElementRow& row, QWidget* parent)
{
    switch (row.kind) {
    case Kind::PictureBox: return new PictureWidget([name = row.name] { return torvane::picture(name); }, parent);
    case Kind::TextBox: return new TextField(parent);
    case Kind::CommandButton: return new GraphicalButton(QString::fromUtf8(row.caption), parent);
    case Kind::OptionButton: return new QRadioButton(QString::fromUtf8(row.caption), parent);
    case Kind::Frame: return new QGroupBox(QString::fromUtf8(row.caption), parent);
    case Kind::Timer: return nullptr;
    }
    return nullptr;
}

bool showsText(Kind kind) { return kind != Kind::PictureBox && kind != Kind::Timer; }

} // namespace

GameWindow::GameWindow(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(QString::fromUtf8(form::kWindowCaption));
    setFixedSize(form::kClientWidth, form::kClientHeight);
    setFont(gameFont(form::kWindowFont));

    for (const ElementRow& row : kElements) {
        QWidget* container = row.container ? widget(*row.container) : this;
        QWidget* element = makeWidget(row, container);
        if (element == nullptr)
            continue;
        element->setObjectName(QString::fromUtf8(row.name));
        element->setGeometry(row.pixels.left, row.pixels.top, row.pixels.width, row.pixels.height);
        if (showsText(row.kind)) {
            element->setFont(gameFont(row.fontPixels));
        }
        if (!row.toolTip.empty())
            element->setToolTip(QString::fromUtf8(row.toolTip));
        m_widgets[form::indexOf(row.element)] = element;
        element->setAccessibleDescription(QString::fromUtf8(form::spokenDescription(row.element)));
        if (row.kind == Kind::CommandButton)
            labelWithItsKey(*element);
        nameForReaders(row.element, row.caption);
        // Beneath everything made before it: table order is stacking order, the first on top.
        element->lower();
    }

    // Only widgets that take the focus are chained: chaining the frame would drag its options along.
    std::vector<const ElementRow*> byTab;
    for (const ElementRow& row : kElements) {
        if (row.tabIndex != form::kNoTab && widget(row.element)->focusPolicy() != Qt::NoFocus)
            byTab.push_back(&row);
    }
    std::ranges::sort(byTab, {}, &ElementRow::tabIndex);
    for (std::size_t i = 1; i < byTab.size(); ++i)
        setTabOrder(widget(byTab[i - 1]->element), widget(byTab[i]->element));
    widget(byTab.front()->element)->setFocus();
}

void GameWindow::nameForReaders(Element element, std::string_view caption)
{
    // Said as written for a reader, which may differ from what is shown (kana, no marks); a button without a
    // caption takes the table's name.
    QWidget* named = widget(element);
    const QString name = QString::fromUtf8(form::spokenName(element, caption));
    named->setAccessibleName(name);
    relabelWithItsKey(*named);
}

GraphicalButton* GameWindow::button(Element element) const { return qobject_cast<GraphicalButton*>(widget(element)); }
QLineEdit* GameWindow::textField(Element element) const { return qobject_cast<QLineEdit*>(widget(element)); }
QRadioButton* GameWindow::option(Element element) const { return qobject_cast<QRadioButton*>(widget(element)); }

} // namespace torvane::ui
