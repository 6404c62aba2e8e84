#pragma once
// Editor: the level editor in the game's window, on the game's engine: the castle's grid in the middle (drawn
// by GridView), the tools on buttons of the engine's UI around it, a status line. A press on a cell or a
// character picks it; the buttons (and keys) edit what is picked; "Solve" shows the solver's shortest win
// over the grid; "Play" opens the level in the game (PlayLauncher). It runs headless too, for screenshots and
// tests.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/RenderTypes.hpp"
#include "tools/level-edit/Document.hpp"

namespace engine {
class Engine;
class RenderSystem;
class UISystem;
class Text;
class RectTransform;
}  // namespace engine

namespace levelsolve {
struct Assets;
}

namespace leveledit {

struct EditorOptions {
    std::filesystem::path assets;  // the assets folder: catalogue, levels to step through, the copy to play
    std::filesystem::path file;    // the level template edited
    enum class Screen { Window, Offscreen, None } screen = Screen::Window;
    int width = 720;
    int height = 1280;
};

class Editor {
public:
    /// Opens `options.file` (a file that does not exist yet starts as a small castle to fill); none with
    /// `error` when it cannot be read or the screen cannot be made.
    static std::unique_ptr<Editor> Open(const EditorOptions& options, std::string* error);
    ~Editor();
    Editor(const Editor&) = delete;
    Editor& operator=(const Editor&) = delete;

    /// Runs frames until the window is closed (or `frames` of them, when not negative).
    void Run(int frames = -1);
    bool Screenshot(const std::filesystem::path& png, std::string* error);

    // What the buttons do, for the keys and for tests.
    bool Save();
    void Solve();
    bool Play();
    /// Opens the level numbered one more (or one less) than this one from the assets folder.
    void Step(int by);

    const Document& Doc() const { return doc_; }
    Document& Doc() { return doc_; }
    const std::string& Status() const { return status_; }
    /// The engine and its UI, for driving the editor as a designer would (presses, button clicks).
    engine::Engine& Engine() { return *engine_; }
    engine::UISystem& Ui() { return *ui_; }
    /// Where the grid is drawn, in screen pixels.
    engine::Rect GridRect() const;

private:
    Editor(const EditorOptions& options);
    bool Load(const std::filesystem::path& file, std::string* error);
    void BuildUi();
    void Edited();
    void Refresh();
    void OnKey(const std::string& key);
    void Reap();

    EditorOptions options_;
    std::unique_ptr<levelsolve::Assets> catalogue_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::RenderSystem> render_;
    std::unique_ptr<engine::UISystem> ui_;
    Document doc_;
    std::filesystem::path file_;
    std::vector<game::CellIndex> solution_;  // rooms of the last win shown, in order
    std::string status_;
    bool discardAsked_ = false;
    engine::Text* title_ = nullptr;
    engine::Text* statusText_ = nullptr;
    engine::RectTransform* gridArea_ = nullptr;  // the UI object whose rectangle the grid fills
    std::vector<int> handlers_;
};

}  // namespace leveledit
