#include <algorithm>
#include <map>

#include "engine/ui/Button.hpp"
#include "engine/ui/ScrollList.hpp"
#include "engine/ui/UIImage.hpp"
#include "tests/engine/ui/UIFixture.hpp"

using namespace engine;
using uitest::PlayField;

namespace {

/// 100 rows of 100 units; each row has an image and a button that counts its clicks per row index.
class Rows : public Component, public ScrollListSource {
public:
    int count = 100;
    float height = 100;
    std::vector<int> bound;  // every BindRow, in order
    std::vector<int> clicked;

    int Count() override { return count; }
    float RowHeight(int) override { return height; }
    GameObject& CreateRow() override {
        auto& row = GameObject::Create("row");
        row.AddComponent<RectTransform>();
        row.AddComponent<UIImage>();
        auto& button = row.AddComponent<Button>();
        button.onClick.AddListener([this, &row] { clicked.push_back(indexOf[&row]); });
        return row;
    }
    void BindRow(GameObject& row, int index) override {
        bound.push_back(index);
        indexOf[&row] = index;
    }
    std::map<GameObject*, int> indexOf;
};

// A list 500 units high, the full width, its top 100 units below the screen's top: pixels y 100..600.
class ScrollListTest : public uitest::UITest {
protected:
    ScrollListTest() {
        auto& go = Ui("list", {}, {});
        auto& rect = *go.GetComponent<RectTransform>();
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5f, 1});
        rect.SetSizeDelta({0, 500});
        rect.SetAnchoredPosition({0, -100});
        list = &go.AddComponent<ScrollList>();
        rows = &GameObject::Create("source").AddComponent<Rows>();
        list->SetSource(*rows);
        list->ReloadData();
    }

    /// The data indices of the live rows, sorted.
    std::vector<int> LiveIndices() const {
        std::vector<int> out;
        for (int i = 0; i < rows->count; ++i)
            if (list->RowFor(i)) out.push_back(i);
        return out;
    }
    static std::vector<int> Range(int from, int to) {
        std::vector<int> out;
        for (int i = from; i <= to; ++i) out.push_back(i);
        return out;
    }

    ScrollList* list = nullptr;
    Rows* rows = nullptr;
};

TEST_F(ScrollListTest, KeepsOnlyTheRowsInViewAndOneMore) {
    EXPECT_EQ(LiveIndices(), Range(0, 5)) << "rows 0 to 4 fill the 500 units, row 5 waits below";
    EXPECT_EQ(list->CreatedRowCount(), 6);
    EXPECT_EQ(list->ContentHeight(), 10000);
    EXPECT_EQ(list->MaxScrollOffset(), 9500);
    // Each row sits at its place: row 2's top is 200 units below the list's top.
    Vec2 centre;
    ASSERT_TRUE(ScreenCenterOf(*list->RowFor(2), centre));
    EXPECT_EQ(centre, Vec2(360, 100 + 250));
}

TEST_F(ScrollListTest, ScrollingReusesRowsAndBindsTheNewIndices) {
    struct Step {
        float offset;
        std::vector<int> live;
        int created;
    };
    const Step steps[] = {
        {50, Range(0, 6), 7},      // row 0 half out at the top, row 5 half in at the bottom
        {1000, Range(10, 15), 7},  // a jump: all new indices, no new objects
        {1e9f, Range(95, 99), 7},  // clamped: the last row ends at the bottom edge
        {-300, Range(0, 5), 7},
    };
    for (const Step& s : steps) {
        rows->bound.clear();
        list->SetScrollOffset(s.offset);
        EXPECT_EQ(LiveIndices(), s.live) << s.offset;
        EXPECT_EQ(list->CreatedRowCount(), s.created) << s.offset;
        for (int index : rows->bound) EXPECT_TRUE(list->RowFor(index)) << "bound only what is live";
    }
    EXPECT_EQ(list->ScrollOffset(), 0);
    EXPECT_EQ(list->LiveRowCount(), 6);
    // Row objects that left the view are kept inactive for the next rows.
    EXPECT_EQ(list->Content().gameObject().Children().size(), 7u);
}

TEST_F(ScrollListTest, DragScrollsWithTheFingerAndDoesNotClickTheRowUnderIt) {
    PlayField field(engine);
    Pointer(PointerPhase::Down, {360, 550});
    Pointer(PointerPhase::Move, {360, 450});
    Pointer(PointerPhase::Move, {360, 250});  // 300 pixels up: the content follows
    Pointer(PointerPhase::Up, {360, 250});
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 300);
    EXPECT_TRUE(rows->clicked.empty());
    EXPECT_TRUE(field.seen.empty());

    // A short tap on a row clicks it: the row now at the list's top is row 3.
    Tap({360, 150});
    EXPECT_EQ(rows->clicked, std::vector<int>{3});

    // The wheel scrolls too, clamped at the top.
    engine.GetInput().Queue(WheelEvent{-2, {360, 300}});
    Tick();
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 300 + 2 * list->wheelStep);
    engine.GetInput().Queue(WheelEvent{100, {360, 300}});
    Tick();
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 0);
}

TEST_F(ScrollListTest, RowsOutsideTheListCannotBePressed) {
    // Row 5 lives below the list's bottom edge (y 600..700), clipped away.
    PlayField field(engine);
    ASSERT_TRUE(list->RowFor(5));
    Tap({360, 650});
    EXPECT_TRUE(rows->clicked.empty());
    EXPECT_EQ(field.seen.size(), 2u) << "the press goes to what lies below, the play field here";
    ui.Layout();
    const auto& items = ui.DrawList().Items();
    const auto row = std::find_if(items.begin(), items.end(), [&](const UIDrawItem& i) {
        return &i.graphic->gameObject() == list->RowFor(5);
    });
    ASSERT_NE(row, items.end());
    EXPECT_TRUE(row->clipped);
    EXPECT_EQ(row->clip, (RectI{0, 100, 720, 500}));
}

TEST_F(ScrollListTest, ReloadShrinksTheListAndForgetsAGoneSource) {
    list->SetScrollOffset(2000);
    rows->count = 3;
    rows->bound.clear();
    list->ReloadData();
    EXPECT_EQ(list->ScrollOffset(), 0) << "clamped to the shorter content";
    EXPECT_EQ(LiveIndices(), Range(0, 2));
    EXPECT_EQ(rows->bound, Range(0, 2));

    Object::Destroy(&rows->gameObject());
    Tick();
    list->ReloadData();
    EXPECT_EQ(list->RowCount(), 0);
    EXPECT_EQ(list->LiveRowCount(), 0);
}

}  // namespace

namespace {

/// Shrinks itself to 2 rows and reloads the list the first time row 3 is bound.
class ShrinkingRows : public Rows {
public:
    ScrollList* list = nullptr;
    void BindRow(GameObject& row, int index) override {
        Rows::BindRow(row, index);
        if (index == 3 && count > 2) {
            count = 2;
            list->ReloadData();
            list->SetScrollOffset(50);
        }
    }
};

TEST_F(ScrollListTest, ASourceMayReloadTheListWhileARowIsBound) {
    auto& shrinking = GameObject::Create("shrinking").AddComponent<ShrinkingRows>();
    shrinking.list = list;
    list->SetSource(shrinking);
    list->ReloadData();
    EXPECT_EQ(list->RowCount(), 2);
    EXPECT_EQ(LiveIndices(), Range(0, 1));
    EXPECT_EQ(list->ScrollOffset(), 0) << "two rows fit: nothing to scroll";
}

}  // namespace
