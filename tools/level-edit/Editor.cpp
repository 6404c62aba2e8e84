/*
 * Runs the level editor: it opens a level, builds the buttons and grid area, and turns presses and
 * keys into calls on the Document. Buttons that change the level go through Edited, which drops
 * the shown solution and any pending leave to discard edits, then Refresh rewrites the title and
 * status texts. The grid is drawn by an overlay that reads the document on each draw, so it needs
 * no update of its own. Open has to make the catalogue before the document, and the engine,
 * optional renderer and UI before BuildUi. Saving, solving and playing all work from the document
 * in memory.
 */
#include "tools/level-edit/Editor.hpp"

#include <sys/wait.h>

#include <chrono>
#include <functional>
#include <thread>

#include <fmt/format.h>

#include "engine/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/render/RenderDevice.hpp"
#include "engine/render/RenderSystem.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UIImage.hpp"
#include "engine/ui/UISystem.hpp"
#include "game/rules/Castle.hpp"
#include "tools/level-edit/GridView.hpp"
#include "tools/level-edit/LevelFile.hpp"
#include "tools/level-edit/PlayLauncher.hpp"
#include "tools/level-solve/Campaign.hpp"
#include "tools/level-solve/Solver.hpp"

namespace leveledit {
namespace {

namespace fs = std::filesystem;
using engine::Color;
using engine::Vec2;

// Simulated time per tick; Run also paces a live window by it.
constexpr float STEP = 1.0f / 60.0f;
constexpr int GRID_OVERLAY_ORDER = engine::UISystem::OVERLAY_ORDER - 10;  // under the buttons
constexpr Color SCREEN{0.07f, 0.07f, 0.09f, 1};
constexpr Color BUTTON{0.22f, 0.24f, 0.30f, 1};
constexpr Color ACTION{0.16f, 0.42f, 0.28f, 1};

// A starting castle for a new file: three by three rooms, the hero in the middle.
game::LevelGameTemplate NewLevel(const RuleOf& rules) {
    // Sized before picking, because Pick clamps to the grid that exists at that moment. Open wraps
    // the returned copy in a new Document, so the fresh level does not count as edited.
    Document doc({}, rules);
    doc.Resize(3, 3);
    doc.Pick({1, 1});
    doc.AddChar(Palette::HERO);
    return doc.Level();
}

engine::GameObject& UiObject(const char* name, engine::Transform& parent, Vec2 at, Vec2 size) {
    engine::GameObject& go = engine::GameObject::Create(name, &parent);
    auto& rect = go.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(at);
    return go;
}

// Returns the component so that the caller can keep it, as BuildUi does for the title and status,
// or adjust it, as Row does with wrap.
engine::Text& Label(engine::GameObject& go, const std::string& text, float size, engine::TextAnchor anchor) {
    auto& label = go.AddComponent<engine::Text>();
    label.text = text;
    label.fontSize = size;
    label.color = Color::White();
    label.alignment = anchor;
    return label;
}

// One row of buttons across the panel, centred at height y (canvas units, y up).
struct Tool {
    const char* label;
    std::function<void()> act;
    Color colour = BUTTON;
};

void Row(engine::Transform& parent, float y, const std::vector<Tool>& tools) {
    constexpr float WIDTH = 704, HEIGHT = 58, GAP = 6;
    // The row is shared out evenly: five tools get 140.8 units each, the first centred at -352 +
    // 70.4 = -281.6 and drawn 134.8 wide, which leaves the gap between neighbours.
    const float w = WIDTH / static_cast<float>(tools.size());
    for (std::size_t i = 0; i < tools.size(); ++i) {
        const Vec2 at{-WIDTH / 2 + w * (static_cast<float>(i) + 0.5f), y};
        engine::GameObject& go =
            UiObject(fmt::format("btn_{}", tools[i].label).c_str(), parent, at, {w - GAP, HEIGHT});
        auto& image = go.AddComponent<engine::UIImage>();
        image.shape = engine::ImageShape::RoundedRect;
        image.cornerRadius = 10;
        image.color = tools[i].colour;
        go.AddComponent<engine::Button>().onClick.AddListener(tools[i].act);
        Label(UiObject("label", go.transform(), {}, {w - GAP, HEIGHT}), tools[i].label, 22,
              engine::TextAnchor::MiddleCenter)
            .wrap = false;
    }
}

}  // namespace

Editor::Editor(const EditorOptions& options) : options_(options) {}

Editor::~Editor() {
    // The UI goes before the render system it draws on, both before the engine.
    ui_.reset();
    render_.reset();
    engine_.reset();
}

std::unique_ptr<Editor> Editor::Open(const EditorOptions& options, std::string* error) {
    // The constructor is private, so std::make_unique could not call it. Every early return below
    // destroys the half-built editor.
    std::unique_ptr<Editor> editor(new Editor(options));
    editor->catalogue_ = std::make_unique<levelsolve::Assets>(options.assets);
    // Gives the document the catalogue's rules from the start; both branches below then replace it
    // with a document made from the same rules.
    editor->doc_ = Document({}, editor->catalogue_->Rules());
    if (fs::exists(options.file)) {
        if (!editor->Load(options.file, error)) return nullptr;
    } else {
        // Nothing is written to disk here; the file first appears when Save succeeds.
        editor->doc_ = Document(NewLevel(editor->catalogue_->Rules()), editor->catalogue_->Rules());
        editor->file_ = options.file;
        editor->status_ = "new level: " + options.file.string();
    }

    engine::EngineConfig config;
    config.assetsDir = options.assets;
    config.persistentSettings = false;
    editor->engine_ = std::make_unique<engine::Engine>(config);
    // With Screen::None render_ stays null. The UI system is then given a null renderer, BuildUi
    // adds no overlay and Screenshot reports an error, while presses and keys are still handled.
    if (options.screen != EditorOptions::Screen::None) {
        engine::RenderOptions render;
        render.backend = options.screen == EditorOptions::Screen::Window
                             ? engine::RenderOptions::Backend::Window
                             : engine::RenderOptions::Backend::Offscreen;
        render.width = options.width;
        render.height = options.height;
        render.title = "Zavrok level editor";
        std::string why;
        editor->render_ = engine::CreateRenderSystem(render, &why);
        if (!editor->render_) {
            if (error) *error = "cannot open the editor's window: " + why;
            return nullptr;
        }
        editor->render_->SetDrawEveryFrame(true);
    }
    editor->ui_ = std::make_unique<engine::UISystem>(*editor->engine_, editor->render_.get());
    editor->BuildUi();
    // The labels were made empty, so this first call fills in the title and the opening status.
    editor->Refresh();
    return editor;
}

bool Editor::Load(const fs::path& file, std::string* error) {
    std::string notes;
    std::optional<game::LevelGameTemplate> level = LoadLevel(file, error, &notes);
    // Leaves before anything is replaced, so after a failed load the level already open stays open
    // with its edits.
    if (!level) return false;
    // A new document, so the pick returns to (0, 0) and the edited mark is gone.
    doc_ = Document(std::move(*level), catalogue_->Rules());
    file_ = file;
    // The old path names cells of the level just replaced.
    solution_.clear();
    discardAsked_ = false;
    status_ = notes.empty() ? "opened " + file.string() : "opened with notes: " + notes;
    return true;
}

void Editor::BuildUi() {
    engine::GameObject& root = engine::GameObject::Create("Canvas");
    root.AddComponent<engine::Canvas>();
    engine::Transform& canvas = root.transform();

    title_ =
        &Label(UiObject("txt_Title", canvas, {0, 608}, {704, 48}), "", 26, engine::TextAnchor::MiddleLeft);
    Row(canvas, 552,
        {{"< Level", [this] { Step(-1); }},
         {"Level >", [this] { Step(1); }},
         {"Save", [this] { Save(); }, ACTION},
         {"Solve", [this] { Solve(); }, ACTION},
         {"Play", [this] { Play(); }, ACTION}});
    // The heights are chosen to fit together: the grid covers y from -324 to 516, the button row
    // above it starts at 523, and the status text below ends at -334.
    gridArea_ = UiObject("grid", canvas, {0, 96}, {712, 840}).GetComponent<engine::RectTransform>();
    statusText_ =
        &Label(UiObject("txt_Status", canvas, {0, -362}, {704, 56}), "", 20, engine::TextAnchor::MiddleLeft);

    // Wraps an edit as a button action. Edited runs whether or not the edit changed anything, so a
    // Hall 2x2 refused on the top row still clears the shown solution.
    auto edit = [this](std::function<void(Document&)> f) {
        return [this, f] {
            f(doc_);
            Edited();
        };
    };
    using game::CellDataType;
    Row(canvas, -424,
        {{"Room", edit([](Document& d) { d.SetCell(CellDataType::NORMAL); })},
         {"Hole", edit([](Document& d) { d.SetCell(CellDataType::NONE); })},
         {"Inactive", edit([](Document& d) { d.SetCell(CellDataType::INACTIVE); })},
         {"Hall 2x2", edit([](Document& d) { d.MakeHall(); })},
         {"Lock", edit([](Document& d) { d.ToggleLock(); })},
         {"Type", edit([](Document& d) { d.CycleRoomType(); })},
         {"Win rule", edit([](Document& d) { d.ToggleCondition(); })}});
    // Captures edit by value: these helpers are locals of BuildUi, while the actions made from
    // them run long after it has returned.
    auto add = [edit](Palette what) { return edit([what](Document& d) { d.AddChar(what); }); };
    Row(canvas, -488,
        {{"Hero", add(Palette::HERO)},
         {"Enemy", add(Palette::ENEMY)},
         {"Boss", add(Palette::BOSS)},
         {"Weapon", add(Palette::WEAPON)},
         {"Ad wpn", add(Palette::AD_WEAPON)},
         {"Add", add(Palette::ADD)},
         {"Trap", add(Palette::TRAP)},
         {"x", add(Palette::MULTIPLY)},
         {":", add(Palette::DIVIDE)}});
    auto power = [edit](int delta) { return edit([delta](Document& d) { d.ChangePower(delta); }); };
    Row(canvas, -552,
        {{"< Kind", edit([](Document& d) { d.CycleChar(-1); })},
         {"Kind >", edit([](Document& d) { d.CycleChar(1); })},
         {"-100", power(-100)},
         {"-10", power(-10)},
         {"-1", power(-1)},
         {"+1", power(1)},
         {"+10", power(10)},
         {"+100", power(100)}});
    auto size = [edit](int dc, int dr) {
        return edit([dc, dr](Document& d) {
            // Resize holds both counts at 1 or more, so -Col on a single column asks for 0 and
            // keeps 1.
            d.Resize(d.Level().levelData.AmountCol() + dc, d.Level().levelData.AmountRow() + dr);
        });
    };
    // The two No. buttons change the number stored in the level and leave file_ alone, so Save
    // still writes the same file. The Level buttons open another file instead.
    Row(canvas, -616,
        {{"Front", edit([](Document& d) { d.MoveChar(-1); })},
         {"Back", edit([](Document& d) { d.MoveChar(1); })},
         {"Remove", edit([](Document& d) { d.RemoveChar(); })},
         {"+Col", size(1, 0)},
         {"-Col", size(-1, 0)},
         {"+Row", size(0, 1)},
         {"-Row", size(0, -1)},
         {"No. -", edit([](Document& d) { d.SetLevelNumber(d.Level().level - 1); })},
         {"No. +", edit([](Document& d) { d.SetLevelNumber(d.Level().level + 1); })}});

    // A press on the grid picks a cell or a character; the UI takes presses on its buttons first.
    handlers_.push_back(engine_->GetInput().AddPointerHandler(0, [this](const engine::PointerEvent& e) {
        if (e.phase != engine::PointerPhase::Down || !gridArea_) return false;
        // Built anew for each press from the same level and rectangle as the drawing, so a hit
        // matches what is on the screen even after a resize.
        const GridView view(doc_.Level(), GridRect());
        const std::optional<GridHit> hit = view.HitTest(e.screen);
        if (!hit) return false;
        // The pick is no edit: the shown solution and the dirty flag stay as they are.
        doc_.Pick(hit->cell, hit->character);
        Refresh();
        return true;
    }));
    handlers_.push_back(engine_->GetInput().AddKeyHandler([this](const engine::KeyEvent& e) {
        if (e.down) OnKey(e.key);
    }));
    if (render_) {
        render_->AddOverlay(
            [this](engine::RenderDevice& device) {
                const Vec2 screen = device.OutputSize();
                // The fill covers the whole output, so it has to come before the grid, and the
                // overlay's order has to stay below the buttons.
                device.FillRect({0, 0, screen.x, screen.y}, SCREEN);
                if (!gridArea_) return;
                GridView(doc_.Level(), GridRect()).Draw(device, doc_, solution_);
            },
            GRID_OVERLAY_ORDER);
    }
}

engine::Rect Editor::GridRect() const {
    return gridArea_ ? gridArea_->ScreenRect() : engine::Rect{};
}

void Editor::OnKey(const std::string& key) {
    const game::CellIndex at = doc_.Picked();
    // Pick clamps at the grid's edge, so a step outwards keeps the cell. Its default argument also
    // drops the picked character.
    if (key == "Left") doc_.Pick({at.x - 1, at.y});
    if (key == "Right") doc_.Pick({at.x + 1, at.y});
    if (key == "Up") doc_.Pick({at.x, at.y - 1});
    if (key == "Down") doc_.Pick({at.x, at.y + 1});
    if (key == "Space" || key == "Return") {
        // The next character of the picked room, then none again.
        const game::CellData* cell = doc_.PickedCell();
        const int n = cell ? static_cast<int>(cell->lstCharData.size()) : 0;
        // With two characters the picks run -1, 0, 1 and back to -1; in an empty room 0 < 0 fails
        // and the pick stays at -1.
        doc_.Pick(at, doc_.PickedChar() + 1 < n ? doc_.PickedChar() + 1 : -1);
    }
    if (key == "S") Save();
    if (key == "V") Solve();
    if (key == "P") Play();
    Refresh();
}

void Editor::Edited() {
    solution_.clear();
    // Leave to discard covers only the edits that were there when it was asked for; a further edit
    // makes Step ask again.
    discardAsked_ = false;
    Refresh();
}

void Editor::Refresh() {
    const game::LevelGameTemplate& level = doc_.Level();
    if (title_) {
        title_->text = fmt::format("Level {}  {}  {}  {} x {}{}", level.level, file_.filename().string(),
                                   game::ToString(level.levelData.codition), level.levelData.AmountCol(),
                                   level.levelData.AmountRow(), doc_.Dirty() ? "  (edited)" : "");
    }
    // The text pointers are null until BuildUi has run.
    if (!statusText_) return;
    std::string picked = fmt::format("({}, {})", doc_.Picked().x, doc_.Picked().y);
    if (const game::CellData* cell = doc_.PickedCell()) {
        picked += " " + game::ToString(cell->type);
        // A cell without a room in the list, such as a hole, shows its cell type alone.
        if (const game::RoomTemplate* room = level.GetRoomByIndex(doc_.RoomCell())) {
            picked += ", room " + game::ToString(room->type);
            picked += room->isUnLock ? ", open at the start" : "";
        }
        if (doc_.PickedChar() >= 0) {
            const game::CharData& ch = cell->lstCharData[static_cast<std::size_t>(doc_.PickedChar())];
            picked += fmt::format(", {} {}", game::ToString(ch.charID), ch.power);
        }
    }
    statusText_->text = picked + "\n" + status_;
}

bool Editor::Save() {
    std::string error;
    if (!SaveLevel(doc_.Level(), file_, &error)) {
        // The dirty flag is left as it was, so after a failed save the title still says edited and
        // Step still asks before leaving.
        status_ = "not saved: " + error;
        Refresh();
        return false;
    }
    doc_.MarkSaved();
    status_ = "saved " + file_.string();
    Refresh();
    return true;
}

void Editor::Solve() {
    // Cleared first, so a level that cannot be built or won shows no path from an earlier run.
    solution_.clear();
    std::string error;
    // Builds from the document in memory, so unsaved edits are solved too.
    const std::optional<game::rules::Castle> castle = catalogue_->Build(doc_.Level(), &error);
    if (!castle) {
        status_ = "cannot solve: " + error;
        Refresh();
        return;
    }
    // Both searches run to their end inside this call, so no frame is ticked until they return.
    const levelsolve::Solution s = levelsolve::Solve(*castle);
    const levelsolve::GreedyPlay greedy = levelsolve::PlayGreedy(*castle);
    switch (s.verdict) {
        case levelsolve::Verdict::WON:
            // The hero's starting room leads the path, followed by the cell of each move: a win in
            // 3 moves gives 4 entries.
            solution_.push_back(castle->Room(castle->Start().heroRoom).indexRoom);
            for (const levelsolve::Move& m : s.moves) solution_.push_back(m.cell);
            status_ =
                fmt::format("won in {} moves, power {}; {} states, {} dead ends; greedy {}", s.moves.size(),
                            s.finalPower, s.states, s.deadEnds, greedy.won ? "wins" : "loses");
            break;
        case levelsolve::Verdict::NO_WIN:
            status_ = fmt::format("no win: all {} states a player can reach were searched", s.states);
            break;
        case levelsolve::Verdict::TOO_LARGE:
            status_ = fmt::format("not proven: the search stopped after {} states", s.states);
            break;
    }
    Refresh();
}

bool Editor::Play() {
    // Collects games that have already ended before another is started.
    Reap();
    const std::optional<fs::path> game = GameBesideMe();
    if (!game) {
        status_ = "no game binary (zavrok) beside the editor";
        Refresh();
        return false;
    }
    std::string error;
    // The game gets the level as it stands in memory; the document is not marked as saved by
    // playing it.
    const std::optional<Launch> launch = PlayInGame(doc_.Level(), options_.assets, *game, &error);
    status_ = launch ? "playing it in the game (" + launch->folder.string() + ")" : "cannot play: " + error;
    Refresh();
    return launch.has_value();
}

void Editor::Step(int by) {
    // The first press with unsaved edits only warns and the second goes on. The flag is cleared by
    // Edited and by a successful Load.
    if (doc_.Dirty() && !discardAsked_) {
        discardAsked_ = true;
        status_ = "unsaved edits: save, or press again to leave them";
        Refresh();
        return;
    }
    // Counts from the number stored in the level, not from the file's name: at level 7, a step of
    // 1 looks for Level_008.json.
    const int next = doc_.Level().level + by;
    const fs::path file = options_.assets / "LevelGames" / fmt::format("Level_{:03}.json", next);
    std::string error;
    if (next < 0 || !fs::exists(file)) {
        status_ = fmt::format("no level {} in {}", next, (options_.assets / "LevelGames").string());
    } else if (!Load(file, &error)) {
        status_ = error;
    }
    Refresh();
}

void Editor::Reap() {
    // Games started from here end on their own; their exit is collected so that none lingers.
    while (::waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

void Editor::Run(int frames) {
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(STEP));
    auto next = Clock::now();
    for (int i = 0; frames < 0 || i < frames; ++i) {
        if (render_ && !render_->PollEvents(*engine_)) break;
        if (engine_->QuitRequested()) break;
        engine_->Tick(STEP);
        // Only an open-ended run is held to real time; a run with a frame count ticks as fast as
        // it can, each tick still worth STEP.
        if (frames < 0) {
            // The deadline moves on from the previous deadline and not from the current time, so a
            // frame that took 20 ms is followed by a shorter sleep and the pace does not drift.
            next += period;
            std::this_thread::sleep_until(next);
            // About once a second, at 60 frames to the second.
            if (i % 60 == 0) Reap();
        }
    }
}

bool Editor::Screenshot(const fs::path& png, std::string* error) {
    if (!render_) {
        if (error) *error = "nothing is drawn without a screen";
        return false;
    }
    // One tick first, so that the picture is taken after the latest changes have had a frame.
    engine_->Tick(STEP);
    return render_->SaveScreenshot(png, error);
}

}  // namespace leveledit
