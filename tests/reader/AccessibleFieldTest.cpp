// SPDX-License-Identifier: MIT
// Torvane tests — a score field as a screen reader reads it, judged by what the game does not work out itself:
// every reading call answers as Qt's own reader of a plain line edit holding the same number does; where ours
// answers otherwise on purpose, rows of answers written out say what; and each character's rectangle and the
// offset at each point lie on the pixels the field paints for that character.
#include "Pixels.h"
#include "ShownGame.h"

#include <QAccessible>
#include <QLineEdit>
#include <QStyle>

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace torvane::test {
namespace {

using T = QAccessibleTextInterface;
using Boundary = QAccessible::TextBoundaryType;

// What the game writes in a score field: 0 at the start, a count one higher each round won or lost, and the 100
// the finisher writes; the hidden roulette counter is never given its text.
constexpr const char* kScoreTexts[] = {"", "0", "1", "7", "9", "10", "12", "47", "58", "99", "100", "101", "248"};

constexpr Boundary kBoundaries[] = {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
    QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

// Selection indexes: the one a field has, its neighbours and the absurd.
constexpr int kSelectionIndexes[] = {INT_MIN, -1, 0, 1, INT_MAX};

const char* nameOf(Boundary boundary)
{
    switch (boundary) {
    case QAccessible::CharBoundary: return "char";
    case QAccessible::WordBoundary: return "word";
    case QAccessible::SentenceBoundary: return "sentence";
    case QAccessible::ParagraphBoundary: return "paragraph";
    case QAccessible::LineBoundary: return "line";
    case QAccessible::NoBoundary: return "none";
    }
    return "?";
}

// Each offset in a text and each edge past it: -1, its end and one past it.
std::vector<int> offsetsIn(qsizetype length)
{
    std::vector<int> offsets;
    for (int offset = -1; offset <= int(length) + 1; ++offset)
        offsets.push_back(offset);
    return offsets;
}

enum class Around { At, Before, After };

const char* nameOf(Around call)
{
    switch (call) {
    case Around::At: return "at";
    case Around::Before: return "before";
    case Around::After: return "after";
    }
    return "?";
}

struct Answer {
    QString text;
    int start = -2;
    int end = -2;

    friend bool operator==(const Answer&, const Answer&) = default;
};

void PrintTo(const Answer& answer, std::ostream* out)
{
    *out << '"' << answer.text.toStdString() << "\" " << answer.start << ".." << answer.end;
}

Answer read(const T& reader, Around call, Boundary boundary, int offset)
{
    Answer a;
    switch (call) {
    case Around::At: a.text = reader.textAtOffset(offset, boundary, &a.start, &a.end); break;
    case Around::Before: a.text = reader.textBeforeOffset(offset, boundary, &a.start, &a.end); break;
    case Around::After: a.text = reader.textAfterOffset(offset, boundary, &a.start, &a.end); break;
    }
    return a;
}

std::pair<int, int> selectionOf(const T& reader, int index)
{
    int start = -2, end = -2;
    reader.selection(index, &start, &end);
    return {start, end};
}

// Where ours answers otherwise than Qt's reader on purpose; the rows below say what it answers there. A field's
// one number is its one word, sentence, paragraph and line: ours gives it at any offset in the text, its end
// too, with nothing before or after it, and -1 lies before the text. Qt's reader takes -1 for the text's end; at
// the end by word or by sentence it never returns (Qt 6.4), and before the end it gives the number; inside the
// number, Qt 6.4 gives an empty range from -1 as the word or sentence before it.
bool departsFromQt(Around call, Boundary boundary, int offset, qsizetype length)
{
    if (offset == -1)
        return true;
    if (boundary == QAccessible::CharBoundary)
        return false;
    return offset == length || (call == Around::Before && offset > 0 && offset < length);
}

// The game's score field, and a plain line edit like it outside the game's window, which Qt's own reader reads.
class AccessibleField : public ShownGame {
protected:
    void SetUp() override
    {
        ShownGame::SetUp();
        m_plain.setFont(m_field.font());
        m_plain.resize(m_field.size());
        m_plain.setReadOnly(m_field.isReadOnly());
        ASSERT_NE(QAccessible::queryAccessibleInterface(&m_plain)->editableTextInterface(), nullptr)
            << "the plain line edit is read by the game's reader, not Qt's";
    }

    // Both hold `text`, the caret at its end and nothing selected, as a new score leaves the field.
    void hold(const QString& text)
    {
        m_field.setText(text);
        m_plain.setText(text);
    }

    QLineEdit& m_field = *m_window.textField(E::TextWin);
    QLineEdit m_plain;
    T& m_ours = *QAccessible::queryAccessibleInterface(&m_field)->textInterface();
    T& m_qt = *QAccessible::queryAccessibleInterface(&m_plain)->textInterface();
};

TEST_F(AccessibleField, ReadsEveryOffsetAsQtReadsALineEdit)
{
    for (const char* score : kScoreTexts) {
        const QString text = QString::fromLatin1(score);
        SCOPED_TRACE('"' + text.toStdString() + '"');
        hold(text);
        EXPECT_EQ(m_ours.characterCount(), m_qt.characterCount());
        EXPECT_EQ(m_ours.cursorPosition(), m_qt.cursorPosition());
        for (int start : offsetsIn(text.size())) {
            for (int end : offsetsIn(text.size()))
                EXPECT_EQ(m_ours.text(start, end), m_qt.text(start, end)) << "text " << start << ".." << end;
        }
        for (Around call : {Around::At, Around::Before, Around::After}) {
            for (Boundary boundary : kBoundaries) {
                for (int offset : offsetsIn(text.size())) {
                    if (!departsFromQt(call, boundary, offset, text.size())) {
                        EXPECT_EQ(read(m_ours, call, boundary, offset), read(m_qt, call, boundary, offset))
                            << nameOf(boundary) << " " << nameOf(call) << " " << offset;
                    }
                }
            }
        }
    }
}

// After each caret place and each selection a client can ask for in the text, the field holds what Qt's
// reader leaves a line edit holding, and both readers read it back alike. A reversed range leaves the caret at
// its far end in ours, at the end asked for in Qt's: only the range is held up there.
TEST_F(AccessibleField, MovesTheCaretAndSelectionAsQtDoes)
{
    auto expectAlike = [&](const std::string& what, bool caretToo) {
        SCOPED_TRACE(what);
        if (caretToo) {
            EXPECT_EQ(m_field.cursorPosition(), m_plain.cursorPosition());
            EXPECT_EQ(m_ours.cursorPosition(), m_qt.cursorPosition());
        }
        EXPECT_EQ(m_field.selectionStart(), m_plain.selectionStart());
        EXPECT_EQ(m_field.selectionEnd(), m_plain.selectionEnd());
        EXPECT_EQ(m_ours.selectionCount(), m_qt.selectionCount());
        for (int index : kSelectionIndexes) {
            if (index != 0 || m_field.hasSelectedText()) {
                EXPECT_EQ(selectionOf(m_ours, index), selectionOf(m_qt, index)) << "selection " << index;
            }
        }
    };
    for (const char* score : kScoreTexts) {
        const QString text = QString::fromLatin1(score);
        SCOPED_TRACE('"' + text.toStdString() + '"');
        const int length = int(text.size());
        for (int caret = 0; caret <= length; ++caret) {
            hold(text);
            m_ours.setCursorPosition(caret);
            m_qt.setCursorPosition(caret);
            expectAlike("setCursorPosition " + std::to_string(caret), true);
        }
        for (int start = 0; start <= length; ++start) {
            for (int end = 0; end <= length; ++end) {
                const std::string range = std::to_string(start) + ", " + std::to_string(end);
                hold(text);
                m_ours.setSelection(0, start, end);
                m_qt.setSelection(0, start, end);
                expectAlike("setSelection 0, " + range, start <= end);
                hold(text);
                m_ours.addSelection(start, end);
                m_qt.addSelection(start, end);
                expectAlike("addSelection " + range, start <= end);
            }
        }
        for (int index : kSelectionIndexes) {
            hold(text);
            m_field.selectAll();
            m_plain.selectAll();
            m_ours.removeSelection(index);
            m_qt.removeSelection(index);
            expectAlike("removeSelection " + std::to_string(index), true);
        }
    }
}

// A character, or any other boundary: the number's one word, sentence, paragraph and line, and the whole text.
enum class By { Char, Number };

struct ReadRow {
    const char* name;
    const char* text;
    Around call;
    By by;
    int offset;
    int start;
    int end;
    const char* answer;
};

constexpr Around At = Around::At, Before = Around::Before, After = Around::After;
constexpr By Char = By::Char, Number = By::Number;

// Where ours departs from Qt's reader, and the absurd offsets Qt's would overflow on.
constexpr ReadRow kReadRows[] = {
    // -2, which Qt's reader takes for the caret, and -1, which it takes for the end: before the text, nothing.
    {"char at -2", "100", At, Char, -2, -1, -1, ""},
    {"char before -2", "100", Before, Char, -2, -1, -1, ""},
    {"char after -2", "100", After, Char, -2, -1, -1, ""},
    {"number at -2", "100", At, Number, -2, -1, -1, ""},
    {"number before -2", "100", Before, Number, -2, -1, -1, ""},
    {"number after -2", "100", After, Number, -2, -1, -1, ""},
    {"char at -1", "100", At, Char, -1, -1, -1, ""},
    {"char before -1", "100", Before, Char, -1, -1, -1, ""},
    {"char after -1", "100", After, Char, -1, -1, -1, ""},
    {"number at -1", "100", At, Number, -1, -1, -1, ""},
    {"number before -1", "100", Before, Number, -1, -1, -1, ""},
    {"number after -1", "100", After, Number, -1, -1, -1, ""},
    // At the end the caret rests after the number: it is the number's word, line and all, with none before.
    {"number at the end", "100", At, Number, 3, 0, 3, "100"},
    {"number before the end", "100", Before, Number, 3, -1, -1, ""},
    {"number after the end", "100", After, Number, 3, -1, -1, ""},
    {"number at the end of one digit", "7", At, Number, 1, 0, 1, "7"},
    {"number before the end of one digit", "7", Before, Number, 1, -1, -1, ""},
    {"number at the end of none", "", At, Number, 0, -1, -1, ""},
    // Inside the number, nothing comes before its one word.
    {"number before 1", "100", Before, Number, 1, -1, -1, ""},
    {"number before 2", "100", Before, Number, 2, -1, -1, ""},
    {"char at INT_MIN", "100", At, Char, INT_MIN, -1, -1, ""},
    {"char before INT_MIN", "100", Before, Char, INT_MIN, -1, -1, ""},
    {"char after INT_MIN", "100", After, Char, INT_MIN, -1, -1, ""},
    {"number at INT_MIN", "100", At, Number, INT_MIN, -1, -1, ""},
    {"number before INT_MIN", "100", Before, Number, INT_MIN, -1, -1, ""},
    {"number after INT_MIN", "100", After, Number, INT_MIN, -1, -1, ""},
    {"char at INT_MAX", "100", At, Char, INT_MAX, -1, -1, ""},
    {"char before INT_MAX", "100", Before, Char, INT_MAX, -1, -1, ""},
    {"char after INT_MAX", "100", After, Char, INT_MAX, -1, -1, ""},
    {"number at INT_MAX", "100", At, Number, INT_MAX, -1, -1, ""},
    {"number before INT_MAX", "100", Before, Number, INT_MAX, -1, -1, ""},
    {"number after INT_MAX", "100", After, Number, INT_MAX, -1, -1, ""},
};

TEST_F(AccessibleField, ReadsAroundTheEdgesAsWrittenOut)
{
    for (const ReadRow& row : kReadRows) {
        m_field.setText(QString::fromLatin1(row.text));
        const std::vector<Boundary> boundaries = row.by == By::Char
            ? std::vector<Boundary>{QAccessible::CharBoundary}
            : std::vector<Boundary>(std::begin(kBoundaries) + 1, std::end(kBoundaries));
        for (Boundary boundary : boundaries) {
            EXPECT_EQ(read(m_ours, row.call, boundary, row.offset),
                (Answer{QString::fromLatin1(row.answer), row.start, row.end}))
                << row.name << ", by " << nameOf(boundary);
        }
    }
}

struct RangeRow {
    const char* name;
    const char* text;
    int start;
    int end;
    const char* answer;
};

// Ranges Qt's reader would overflow on: ours cuts them to the text.
constexpr RangeRow kRangeRows[] = {
    {"text from INT_MIN to INT_MAX", "100", INT_MIN, INT_MAX, "100"},
    {"text from INT_MAX to INT_MIN", "100", INT_MAX, INT_MIN, ""},
    {"text from INT_MIN to 1", "100", INT_MIN, 1, "1"},
    {"text from 2 to INT_MAX", "100", 2, INT_MAX, "0"},
    {"text from INT_MIN to INT_MIN", "100", INT_MIN, INT_MIN, ""},
    {"text from INT_MAX to INT_MAX", "100", INT_MAX, INT_MAX, ""},
};

TEST_F(AccessibleField, ReadsAbsurdRangesAsWrittenOut)
{
    for (const RangeRow& row : kRangeRows) {
        m_field.setText(QString::fromLatin1(row.text));
        EXPECT_EQ(m_ours.text(row.start, row.end), QString::fromLatin1(row.answer)) << row.name;
    }
}

struct AttributeRow {
    const char* name;
    const char* text;
    int offset;
    int start;
    int end;
};

// One run with no attributes over the whole text, at any offset in it and at its end; none elsewhere. Qt's
// reader gives an empty run at the offset asked for, inside the text or not.
constexpr AttributeRow kAttributeRows[] = {
    {"attributes at INT_MIN", "100", INT_MIN, -1, -1},
    {"attributes at -1", "100", -1, -1, -1},
    {"attributes at 0", "100", 0, 0, 3},
    {"attributes at 2", "100", 2, 0, 3},
    {"attributes at the end", "100", 3, 0, 3},
    {"attributes past the end", "100", 4, -1, -1},
    {"attributes at INT_MAX", "100", INT_MAX, -1, -1},
    {"attributes at 0 of one digit", "7", 0, 0, 1},
    {"attributes at the end of none", "", 0, 0, 0},
    {"attributes past the end of none", "", 1, -1, -1},
};

TEST_F(AccessibleField, GivesOneRunOfAttributesAsWrittenOut)
{
    for (const AttributeRow& row : kAttributeRows) {
        m_field.setText(QString::fromLatin1(row.text));
        int start = -2, end = -2;
        EXPECT_EQ(m_ours.attributes(row.offset, &start, &end), QString()) << row.name;
        EXPECT_EQ(std::pair(start, end), std::pair(row.start, row.end)) << row.name;
    }
}

// With nothing selected, Qt's reader of a line edit says -1, -1 at index 0 and 0, 0 at any other; a field says
// 0, 0 at every index.
TEST_F(AccessibleField, ReadsNoSelectionAsZeroToZero)
{
    for (const char* score : {"100", ""}) {
        m_field.setText(QString::fromLatin1(score));
        EXPECT_EQ(m_ours.selectionCount(), 0) << '"' << score << '"';
        EXPECT_EQ(selectionOf(m_ours, 0), std::pair(0, 0)) << '"' << score << '"';
    }
}

enum class Shows { Yes, Hidden, Disabled };

void setShowing(QLineEdit& field, Shows shows)
{
    field.setVisible(shows != Shows::Hidden);
    field.setEnabled(shows != Shows::Disabled);
}

enum class Edit { Caret, Select, Add, Remove };

struct EditRow {
    const char* name;
    const char* text;
    Shows shows;
    Edit edit;
    int index; // Select and Remove
    int from;  // Caret, Select and Add
    int to;    // Select and Add
    int caret;
    int selectionStart; // -1, -1: none
    int selectionEnd;
};

constexpr Shows Yes = Shows::Yes, Hidden = Shows::Hidden, Disabled = Shows::Disabled;
constexpr Edit Caret = Edit::Caret, Select = Edit::Select, Add = Edit::Add, Remove = Edit::Remove;

// From the first digit selected, the caret after it. A range is taken in either order and cut to the text, as a
// drag past the field's end selects, where Qt's reader warns and selects nothing; an offset outside the text
// leaves the caret where it is, where Qt's puts it at the start; and nothing moves either in a field that does
// not show.
constexpr EditRow kEditRows[] = {
    {"caret to -1", "100", Yes, Caret, 0, -1, 0, 1, 0, 1},
    {"caret past the end", "100", Yes, Caret, 0, 4, 0, 1, 0, 1},
    {"caret to INT_MIN", "100", Yes, Caret, 0, INT_MIN, 0, 1, 0, 1},
    {"caret to INT_MAX", "100", Yes, Caret, 0, INT_MAX, 0, 1, 0, 1},
    {"select -1 to 2", "100", Yes, Select, 0, -1, 2, 2, 0, 2},
    {"select 2 to 4", "100", Yes, Select, 0, 2, 4, 3, 2, 3},
    {"select 4 to -1", "100", Yes, Select, 0, 4, -1, 3, 0, 3},
    {"select INT_MIN to INT_MAX", "100", Yes, Select, 0, INT_MIN, INT_MAX, 3, 0, 3},
    {"select INT_MAX to INT_MIN", "100", Yes, Select, 0, INT_MAX, INT_MIN, 3, 0, 3},
    {"select wholly past the end", "100", Yes, Select, 0, 4, 5, 3, -1, -1},
    {"select by index -1", "100", Yes, Select, -1, 0, 3, 1, 0, 1},
    {"select by index 1", "100", Yes, Select, 1, 0, 3, 1, 0, 1},
    {"select by index INT_MAX", "100", Yes, Select, INT_MAX, 0, 3, 1, 0, 1},
    {"add -1 to 4", "100", Yes, Add, 0, -1, 4, 3, 0, 3},
    {"hidden: caret to 2", "100", Hidden, Caret, 0, 2, 0, 1, 0, 1},
    {"hidden: select 0 to 3", "100", Hidden, Select, 0, 0, 3, 1, 0, 1},
    {"hidden: add 0 to 3", "100", Hidden, Add, 0, 0, 3, 1, 0, 1},
    {"hidden: remove", "100", Hidden, Remove, 0, 0, 0, 1, 0, 1},
    {"disabled: caret to 2", "100", Disabled, Caret, 0, 2, 0, 1, 0, 1},
    {"disabled: select 0 to 3", "100", Disabled, Select, 0, 0, 3, 1, 0, 1},
    {"disabled: add 0 to 3", "100", Disabled, Add, 0, 0, 3, 1, 0, 1},
    {"disabled: remove", "100", Disabled, Remove, 0, 0, 0, 1, 0, 1},
};

TEST_F(AccessibleField, MovesTheCaretAndSelectionAsWrittenOut)
{
    for (const EditRow& row : kEditRows) {
        setShowing(m_field, Shows::Yes);
        m_field.setText(QString::fromLatin1(row.text));
        m_field.setSelection(0, 1);
        setShowing(m_field, row.shows);
        switch (row.edit) {
        case Edit::Caret: m_ours.setCursorPosition(row.from); break;
        case Edit::Select: m_ours.setSelection(row.index, row.from, row.to); break;
        case Edit::Add: m_ours.addSelection(row.from, row.to); break;
        case Edit::Remove: m_ours.removeSelection(row.index); break;
        }
        EXPECT_EQ(m_field.cursorPosition(), row.caret) << row.name;
        EXPECT_EQ(std::pair(m_field.selectionStart(), m_field.selectionEnd()),
            std::pair(row.selectionStart, row.selectionEnd))
            << row.name;
    }
}

struct StateRow {
    const char* name;
    Shows shows;
    bool focusable;
};

// Read-only, never editable, its text selectable, and no text to rewrite, shown or not, where Qt's reader of a
// read-only line edit says editable too and offers its text to rewrite; focusable only while a click reaches it.
constexpr StateRow kStateRows[] = {
    {"shown", Yes, true},
    {"hidden", Hidden, false},
    {"disabled", Disabled, false},
};

TEST_F(AccessibleField, TellsItsStateAsWrittenOut)
{
    QAccessibleInterface& face = *QAccessible::queryAccessibleInterface(&m_field);
    for (const StateRow& row : kStateRows) {
        setShowing(m_field, row.shows);
        const QAccessible::State state = face.state();
        EXPECT_TRUE(state.readOnly) << row.name;
        EXPECT_FALSE(state.editable) << row.name;
        EXPECT_TRUE(state.selectableText) << row.name;
        EXPECT_EQ(bool(state.focusable), row.focusable) << row.name;
        EXPECT_EQ(face.editableTextInterface(), nullptr) << row.name;
        EXPECT_NE(face.textInterface(), nullptr) << row.name;
    }
}

// The pixels the field paints for one character: those that change when it alone is selected, its cell across
// the line's height as the field lays the line out. A pixel the cell only partly covers is painted for it too, so
// two neighbours may share one.
QRect cellOf(QLineEdit& field, int offset, const QImage& unselected)
{
    field.setSelection(offset, 1);
    const QImage selected = grabbed(field);
    field.deselect();
    QRect cell;
    for (int y = 0; y < selected.height(); ++y) {
        for (int x = 0; x < selected.width(); ++x) {
            if (selected.pixel(x, y) != unselected.pixel(x, y))
                cell |= QRect(x, y, 1, 1);
        }
    }
    return cell;
}

class CharacterPlaces : public ShownGame, public testing::WithParamInterface<const char*> { };

// Each character's rectangle is the cell the field paints for it, and the offset at every point of the field and
// the ring of pixels around it is the character whose cell holds it (either, on a pixel two cells share), or none.
// Qt's reader is no judge here: its rectangles leave out the frame, the margin and the centring, and it answers
// a caret place even off the field.
TEST_P(CharacterPlaces, AreTheCellsTheFieldPaints)
{
    ASSERT_EQ(m_window.devicePixelRatioF(), 1.0) << "the field's pixels are read as its own";
    const QString text = QString::fromLatin1(GetParam());
    // The field's own height, and a pixel more: the line is centred, so an odd pixel left over and an even one
    // each place it differently.
    for (auto [element, taller] : {std::pair{E::TextWin, 0}, {E::TextLose, 0}, {E::TextWin, 1}}) {
        QLineEdit& field = *m_window.textField(element);
        field.setText(text);
        field.resize(field.width(), field.height() + taller);
        SCOPED_TRACE(std::string(form::row(element).name) + " " + std::to_string(field.height()) + " high");
        T& reader = *QAccessible::queryAccessibleInterface(&field)->textInterface();

        const QImage shown = grabbed(field);
        std::vector<QRect> cells;
        for (int offset = 0; offset < text.size(); ++offset)
            cells.push_back(cellOf(field, offset, shown));
        // The cells lie on the digits' ink.
        const int edge = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &field) + 2;
        const QRegion ink = inkOf(shown, field.rect().adjusted(edge, edge, -edge, -edge), groundOf(shown));
        QRegion covered;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            EXPECT_FALSE((ink & cells[i]).isEmpty()) << "no ink in the cell of character " << i;
            covered += cells[i];
        }
        EXPECT_TRUE((ink - covered).isEmpty()) << "ink outside every cell";

        for (int offset = 0; offset < text.size(); ++offset) {
            const QRect rect = reader.characterRect(offset);
            EXPECT_EQ(QRect(field.mapFromGlobal(rect.topLeft()), rect.size()), cells[offset]) << "character " << offset;
        }
        for (int offset : {INT_MIN, -1, int(text.size()), int(text.size()) + 1, INT_MAX})
            EXPECT_EQ(reader.characterRect(offset), QRect()) << "a rectangle for no character, at " << offset;

        std::string wrong;
        int wrongPoints = 0;
        for (int y = -1; y <= field.height(); ++y) {
            for (int x = -1; x <= field.width(); ++x) {
                std::vector<int> under;
                for (int offset = 0; offset < int(cells.size()); ++offset) {
                    if (cells[offset].contains(x, y))
                        under.push_back(offset);
                }
                const int answer = reader.offsetAtPoint(field.mapToGlobal(QPoint(x, y)));
                const bool right = under.empty() ? answer == -1 : std::ranges::count(under, answer) == 1;
                if (!right && ++wrongPoints <= 4)
                    wrong += " (" + std::to_string(x) + ", " + std::to_string(y) + ") gave " + std::to_string(answer);
            }
        }
        EXPECT_EQ(wrongPoints, 0) << "offsets at points off their cells:" << wrong;
        for (QPoint point : {QPoint(INT_MIN, INT_MIN), QPoint(-1, -1), QPoint(INT_MAX, INT_MAX)})
            EXPECT_EQ(reader.offsetAtPoint(point), -1) << point.x() << ", " << point.y();
    }
}

std::string textName(const testing::TestParamInfo<const char*>& info)
{
    return *info.param == '\0' ? std::string("none") : "digits_" + std::string(info.param);
}

INSTANTIATE_TEST_SUITE_P(OneDigit, CharacterPlaces, testing::Values("", "0", "1", "7", "9"), textName);
// The game font's digits advance 18.5 pixels: a later digit's cell is where the fractional advances put it.
INSTANTIATE_TEST_SUITE_P(
    TwoAndThreeDigits, CharacterPlaces, testing::Values("10", "12", "47", "58", "99", "100", "101", "248"), textName);

} // namespace
} // namespace torvane::test
