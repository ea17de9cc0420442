/*
 * Tests text entry, a list that reuses its row views, and labels drawn anew on each pass. The
 * input field tests put focus on the field with a tap, feed it scripted characters and keys, and
 * compare its text with the change and end-of-edit events collected by the fixture. The list tests
 * ask which item indexes have a view while the content is scrolled or the data source changes. The
 * last test runs a drawing pass by hand and looks at the labels it returns.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ImmediateGui.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RecyclableScrollList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {
class InputFieldTest : public UiTest {
protected:
    InputFieldTest() {
        auto* r = Box("name field", root, {600, 100}, {0, 0});
        r->gameObject()->AddComponent<Image>();
        label = Box("text", r, {580, 80})->gameObject()->AddComponent<Text>();
        // With both texts out of the hit test, a tap on them reaches the field's own image.
        label->SetRaycastTarget(false);
        hint = Box("placeholder", r, {580, 80})->gameObject()->AddComponent<Text>();
        hint->SetRaycastTarget(false);
        field = r->gameObject()->AddComponent<InputField>();
        field->SetTextComponent(label);
        field->SetPlaceholder(hint);
        field->onValueChanged().Add([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit().Add([this](const std::string& s) { ends.push_back(s); });
    }
    void Type(const std::string& s) {
        // Input is scheduled just ahead of the clock, and the frames run next deliver it, so
        // callers can check the text as soon as this returns.
        Input::script().Type(Time::unscaledTime() + 0.001, s);
        eng.RunFor(0.02, 0.01f);
    }
    void Key(KeyCode k) {
        Input::script().Key(Time::unscaledTime() + 0.001, k);
        eng.RunFor(0.03, 0.01f);
    }
    InputField* field;
    Text* label;
    Text* hint;
    std::vector<std::string> changes, ends;
};
}  // namespace

TEST_F(InputFieldTest, TypingNeedsFocusAndStopsAtTheLimit) {
    field->SetCharacterLimit(5);
    Type("abc");
    EXPECT_EQ(field->text(), "");  // not focused
    Tap({0, 0});
    EXPECT_TRUE(field->isFocused());
    Type("Zoë");
    // The limit counts characters, not bytes: "ë" takes two bytes in UTF-8, so "ZoëZo" has five
    // characters but six bytes. Typing beyond the limit is cut off, not refused as a whole.
    Type("Zoë!");  // only two more fit: "Zoë" + "Zo"
    EXPECT_EQ(field->text(), "ZoëZo");
    // One event per piece of typed input that changed the text; the characters typed without focus
    // left no entry.
    EXPECT_EQ(changes, (std::vector<std::string>{"Zoë", "ZoëZo"}));
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "ZoëZ");
    // Backspaces also work when they arrive as typed characters, two of them in one piece of
    // input.
    Type("\b\b");
    EXPECT_EQ(field->text(), "Zo");  // a whole character at a time, never half of "ë"
    EXPECT_FALSE(hint->enabled());
    EXPECT_EQ(label->text(), "Zo");
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"Zo"});
}

TEST_F(InputFieldTest, CodeIsHeldToTheSameRulesAndTheLabelStaysLiteral) {
    // The line break is dropped, as the field holds a single line, and the tags stay visible in
    // the label instead of being read as markup.
    field->SetText("<b>Mallory</b>\nX");
    EXPECT_EQ(field->text(), "<b>Mallory</b>X");
    EXPECT_EQ(label->visibleText(), "<b>Mallory</b>X");
    field->SetCharacterLimit(3);
    // Lowering the limit cuts text that is already there. This counts as a change, so the list
    // holds three entries after the text is emptied: the first text, the cut and the empty one.
    EXPECT_EQ(field->text(), "<b>");
    field->SetText("");
    EXPECT_TRUE(hint->enabled());
    EXPECT_EQ(changes.size(), 3u);
    field->SetTextWithoutNotify("abc");
    EXPECT_EQ(changes.size(), 3u);
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEdit) {
    int clicks = 0;
    MakeButton("ok", root, {200, 100}, {0, -400}, &clicks);
    Tap({0, 0});
    Type("Ann");
    // A single tap does two things: it ends the edit with its event and still clicks the button it
    // lands on.
    Tap({0, -400});
    EXPECT_EQ(ends, std::vector<std::string>{"Ann"});
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(EventSystem::current().currentSelectedGameObject(), field->gameObject());
    Type("zzz");
    EXPECT_EQ(field->text(), "Ann");
    field->SetInteractable(false);
    Tap({0, 0});
    EXPECT_FALSE(field->isFocused());
}

namespace {
// The fixture's template puts this component on each row view, and it remembers the index it was
// last filled with; -1 means it has not been filled yet.
class Row : public Component, public ICell {
public:
    int shown = -1;
    int fills = 0;
};

class Board : public Component, public IRecyclableScrollListDataSource {
public:
    int count = 50;
    int GetItemCount() override { return count; }
    void SetCell(ICell* cell, int index) override {
        // The cast relies on the template above all cells come from, which adds a Row; a cell of
        // another type would give null and fail on the next line.
        auto* row = dynamic_cast<Row*>(cell);
        row->shown = index;
        ++row->fills;
        ++fills;
    }
    int fills = 0;
};

class RecyclableListTest : public UiTest {
protected:
    RecyclableListTest() {
        Templates::Register("LeaderboardRow", [] {
            auto* r = RectTransform::Create("row");
            // A row of 100 plus the spacing of 10 set below makes a pitch of 110, the number
            // behind the expectations in the list tests.
            r->SetSizeDelta({400, 100});
            r->gameObject()->AddComponent<Row>();
            return r->gameObject();
        });
        auto* view = Box("board", root, {400, 450});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        scroll->SetHorizontal(false);
        scroll->SetContent(Box("content", view, {0, 0}, {}, {0, 1}, {1, 1}, {0.5f, 1}));
        list = view->gameObject()->AddComponent<RecyclableScrollList>();
        list->SetCellTemplate("LeaderboardRow");
        list->SetSpacing(10);
        board = GameObject::Create("popup")->AddComponent<Board>();
    }
    // Asks for each index in turn and keeps those that have a view. It reads the board's current
    // count, so the board must still be alive.
    std::vector<int> Shown() {
        std::vector<int> out;
        for (int i = 0; i < board->count; ++i)
            if (list->CellAt(i)) out.push_back(i);
        return out;
    }
    ScrollRect* scroll;
    RecyclableScrollList* list;
    Board* board;
};
}  // namespace

TEST_F(RecyclableListTest, KeepsOnlyTheViewsInSightAndReusesThem) {
    list->ReloadData(board);
    // 450 / 110 is about 4.1, rounded up to 5; the extra view covers rows that are partly visible
    // at both edges.
    EXPECT_EQ(list->cellCount(), 6);  // 450 / 110 rounded up, plus one
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_NEAR(scroll->content()->rect().height, 50 * 110 - 10, 1e-3f);

    // Drops the fills made by the first load, so only those caused by scrolling are counted.
    board->fills = 0;
    scroll->content()->SetAnchoredPosition({0, 330});  // three rows further down
    eng.Step(0.01f);
    // Rows 0 to 2 have left the view, and their views now show 6 to 8; rows 3 to 5 keep theirs and
    // are not filled again.
    EXPECT_EQ(Shown(), (std::vector<int>{3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(board->fills, 3);  // only the rows that came into view were filled
    EXPECT_EQ(list->cellCount(), 6);

    scroll->SetVerticalNormalizedPosition(0);  // the end
    eng.Step(0.01f);
    // At the end the offset is 5490 - 450 = 5040, which is inside row 45. The window still holds
    // six views, so it begins one row earlier, at 50 - 6 = 44.
    EXPECT_EQ(Shown(), (std::vector<int>{44, 45, 46, 47, 48, 49}));
}

TEST_F(RecyclableListTest, ReloadingReadsTheCountAgainAndGoesBackToTheTop) {
    list->ReloadData(board);
    scroll->content()->SetAnchoredPosition({0, 1000});
    eng.Step(0.01f);
    board->count = 3;
    // Without an argument the list keeps the data source it was given before.
    list->ReloadData();
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(scroll->content()->anchoredPosition().y, 0);
    int spare = 0;
    for (auto* row : scroll->content()->childRects())
        if (!row->gameObject()->activeSelf()) ++spare;
    // Views that are not needed stay under the content as inactive objects: six were made and
    // three are in use.
    EXPECT_EQ(spare, 3);

    board->count = 0;
    list->ReloadData();
    EXPECT_TRUE(Shown().empty());

    Object::Destroy(board->gameObject());  // a data source that is gone is not called
    // The step lets the destruction take effect. From here on Shown() must not be called, since it
    // reads the board.
    eng.Step(0.01f);
    log.Clear();
    list->ReloadData();
    EXPECT_TRUE(log.Contains("data source"));
}

namespace {
class FpsLabel : public Component, public IImmediateGui {
public:
    // The depth is set in Update, so a frame has to run before the first drawing pass for it to
    // count.
    void Update() override { ImmediateGui::SetDepth(this, 2); }
    void OnGUI() override { ImmediateGui::DrawLabel({5, 10, 1000, 250}, "FPS: 60", GuiStyle{.fontSize = 50}); }
};
class Overlay : public Component, public IImmediateGui {
public:
    void OnGUI() override {
        // The fixed width in the style replaces the 10 given in the rectangle, so the label comes
        // out 300 wide.
        ImmediateGui::DrawLabel({0, 0, 10, 10}, "top", GuiStyle{.fixedWidth = 300});
    }
};
}  // namespace

TEST_F(EngineTest, ImmediateLabelsAreDrawnEachPassDeepestFirst) {
    // The overlay is created first and sets no depth, yet it comes second in the pass: depth
    // decides the order, not creation.
    GameObject::Create("overlay")->AddComponent<Overlay>();
    auto* fps = GameObject::Create("fps")->AddComponent<FpsLabel>();
    eng.Step(0.01f);
    auto labels = ImmediateGui::RunPass();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "FPS: 60");
    EXPECT_EQ(labels[0].depth, 2);
    EXPECT_EQ(labels[0].style.fontSize, 50);
    EXPECT_EQ(labels[1].rect.width, 300);
    fps->gameObject()->SetActive(false);
    // A pass collects its labels afresh, so the label of the inactive object is gone at once,
    // without a frame in between.
    EXPECT_EQ(ImmediateGui::RunPass().size(), 1u);
}
