/*
 * Puts a named icon on a UI image, looking for a picture file first and a UI template second.
 * Awake and outside callers both go through the static Show, which keeps its state in an ItemIcon
 * on the image's own object and adds one when there is none. Its iconName, art and shown answer a
 * repeated call without any new lookup; a new name drops the old art before the next source is
 * tried.
 */
#include "game/ui/widgets/ItemIcon.hpp"

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/Engine.hpp"
#include "engine/object/GameObject.hpp"
#include "engine/object/Resources.hpp"
#include "engine/platform/Log.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/UIImage.hpp"

namespace game {

namespace {

constexpr const char* ART_NAME = "IconArt";

// The error_code overload turns a file system error into "no picture" instead of an exception.
bool HasPicture(std::string_view iconName) {
    std::error_code ec;
    const std::filesystem::path root = engine::Engine::Current().Assets().Root();
    return std::filesystem::is_regular_file(root / (std::string(iconName) + ".png"), ec);
}

void WarnMissing(std::string_view iconName) {
    engine::Log::Warning("[UI] no icon \"" + std::string(iconName) + "\": neither assets/" +
                         std::string(iconName) + ".png nor a template of that name");
}

}  // namespace

void ItemIcon::Awake() {
    // A component that Show itself adds has an empty icon, so its Awake leaves the image alone.
    if (icon.empty()) return;
    if (engine::UIImage* image = GetComponent<engine::UIImage>()) Show(*image, icon);
}

bool ItemIcon::Show(engine::UIImage& image, std::string_view name) {
    engine::GameObject& go = image.gameObject();
    ItemIcon* icon = go.GetComponent<ItemIcon>();
    if (!icon) icon = &go.AddComponent<ItemIcon>();
    // The same name again (a pooled icon flying the same item): what is shown stays, and so does the answer.
    if (icon->iconName == name && !name.empty()) return icon->shown;

    if (engine::GameObject* old = icon->art.Get()) engine::Object::Destroy(old);
    // Cleared along with the destroy, so a later change of name cannot reach for art that is
    // already on its way out.
    icon->art.Reset();
    // Recorded before the outcome is known: a name that fails is remembered too, so asking for it
    // again returns false without a second warning.
    icon->iconName = std::string(name);

    if (!name.empty() && HasPicture(name)) {
        image.sprite = std::string(name);
        image.SetEnabled(true);
        return icon->shown = true;
    }
    image.sprite.clear();
    // An empty name skips both lookups and the warning: the image stays enabled with no sprite and
    // the answer is false.
    const engine::Template* tpl = name.empty() ? nullptr : engine::LoadTemplate(name);
    if (!tpl) {
        image.SetEnabled(true);
        if (!name.empty()) WarnMissing(name);
        return icon->shown = false;
    }
    engine::GameObject& art = tpl->Instantiate(&go.transform());
    art.name = ART_NAME;
    auto* rect = art.GetComponent<engine::RectTransform>();
    if (!rect) rect = &art.AddComponent<engine::RectTransform>();
    // Art is drawn on a design square (its root's size, 100 x 100) and fitted into the image, centred.
    const engine::Vec2 design = rect->SizeDelta();
    const engine::Vec2 box = image.rectTransform().GetRect().size;
    // The smaller ratio keeps the proportions and nothing sticks out: a 100 x 100 design in an 80
    // x 120 box gives min(0.8, 1.2) = 0.8. A design without a positive size keeps scale 1, which
    // also avoids dividing by zero.
    const float fit = design.x > 0 && design.y > 0 ? std::min(box.x / design.x, box.y / design.y) : 1.0f;
    rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    art.transform().SetLocalScale({fit, fit, 1});
    art.SetActive(true);
    icon->art = engine::Ref<engine::GameObject>(&art);
    // Only the image component is switched off, not its object, since the art is a child of that
    // object.
    image.SetEnabled(false);
    return icon->shown = true;
}

}  // namespace game
