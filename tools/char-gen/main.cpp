// char-gen: writes the game's skeletons (hero, enemies, girl, hand, floor weapons, room objects) into
// assets/Skeletons/, composed in code from body parts. The weapon skins, enemy variants and room objects
// it makes follow the character templates of assets/Chars, so a new template gets its look here.
//
//   char-gen [--assets DIR] [--check] [--sheets DIR]
//
// --check writes nothing and fails when a file on disk differs from what would be written.

#include <CLI/CLI.hpp>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "engine/object/AuthoredValues.hpp"
#include "engine/object/Resources.hpp"
#include "engine/platform/AtomicFile.hpp"
#include "engine/platform/Log.hpp"
#include "engine/skeleton/SkeletonData.hpp"
#include "game/data/Catalogue.hpp"
#include "tools/char-gen/Creatures.hpp"
#include "tools/char-gen/Sheet.hpp"

namespace fs = std::filesystem;

namespace {

// Resolves the running binary through /proc/self/exe and tries the folder beside it, then the one
// a level up: for /w/build/char-gen that is /w/build/assets, then /w/assets. A candidate counts
// only when it holds a Chars folder, so an unrelated "assets" is passed over. The last resort,
// ./assets, is returned unchecked; main notices a wrong folder when no templates come out of it.
fs::path FindAssets() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (const fs::path& candidate :
             {exe.parent_path() / "assets", exe.parent_path().parent_path() / "assets"}) {
            if (fs::is_directory(candidate / "Chars", ec)) return candidate;
        }
    }
    return fs::current_path(ec) / "assets";
}

/// What the character templates ask the skeletons to have.
struct Wanted {
    std::vector<std::string> weaponSkins;   // "weapon/weapon01_2", in template order
    // Ordered containers, so a repeated variant collapses and the builders get the numbers
    // ascending, whatever order the templates come in.
    std::map<int, std::set<int>> variants;  // enemy family -> variants
    std::vector<std::string> harmful;       // "HARMFUL_ADD", ...
};

// Sorts the loaded templates by their dynamic type; the first cast that succeeds decides, and a
// character of none of the three types adds nothing.
Wanted ReadTemplates(const fs::path& assets) {
    engine::Resources resources;
    resources.SetRoot(assets);
    game::Catalogue catalogue;
    catalogue.LoadChars(resources);
    Wanted w;
    std::set<std::string> seen;
    for (const auto& ch : catalogue.LstCharbase()) {
        if (const auto* weapon = dynamic_cast<const game::WeaponBaseTemplate*>(ch.get())) {
            // The set only answers "seen before?"; the vector keeps the order of first appearance,
            // which the set alone would lose to sorting.
            if (seen.insert(weapon->skinWeapon).second) w.weaponSkins.push_back(weapon->skinWeapon);
        } else if (dynamic_cast<const game::EnemyNormalTemplate*>(ch.get())) {
            int family = -1, variant = -1;
            // Both numbers must convert: "ENEMY2_5" returns 2 and puts variant 5 under family 2,
            // while "ENEMY2" returns 1 and is skipped.
            if (std::sscanf(game::ToString(ch->charID).c_str(), "ENEMY%d_%d", &family, &variant) == 2)
                w.variants[family].insert(variant);
        } else if (dynamic_cast<const game::HarmfulBaseTemplate*>(ch.get())) {
            w.harmful.push_back(game::ToString(ch->charID));
        }
    }
    return w;
}

// Looks up with find, since operator[] would insert and does not work on a const map. A family
// without templates gives an empty list, which its builder still receives.
std::vector<int> Variants(const Wanted& w, int family) {
    auto it = w.variants.find(family);
    return it == w.variants.end() ? std::vector<int>{}
                                  : std::vector<int>(it->second.begin(), it->second.end());
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Writes the skeleton assets of the characters and room objects into assets/Skeletons."};
    std::string assetsOption;
    bool check = false;
    std::string sheets;
    app.add_option("--assets", assetsOption,
                   "the assets folder (default: beside the binary, ../assets, ./assets)");
    app.add_flag("--check", check, "write nothing; fail when a file differs from what would be written");
    app.add_option("--sheets", sheets, "also render contact sheets (PNG) of the skeletons into this folder");
    CLI11_PARSE(app, argc, argv);

    engine::Log::SetEnabled(false);
    const fs::path assets = assetsOption.empty() ? FindAssets() : fs::path(assetsOption);
    const Wanted wanted = ReadTemplates(assets);
    // Stops before anything is composed or written when the folder yields no weapons or no
    // enemies. An empty harmful list does not stop the run.
    if (wanted.weaponSkins.empty() || wanted.variants.empty()) {
        std::cerr << "char-gen: no weapon or enemy templates under " << (assets / "Chars").string() << '\n';
        return 1;
    }

    std::vector<chargen::SkeletonDoc> docs;
    // Every skeleton is composed before the first file is touched, so an exception from any
    // builder leaves the folder as it was. The numbers are the enemy families read from the ids; a
    // new family needs its own line here to reach a skeleton.
    try {
        docs.push_back(chargen::MakeHero(wanted.weaponSkins));
        docs.push_back(chargen::MakeSlime(Variants(wanted, 0)));
        docs.push_back(chargen::MakeGoblin(Variants(wanted, 1)));
        docs.push_back(chargen::MakeUndead(Variants(wanted, 2)));
        docs.push_back(chargen::MakeDragon(Variants(wanted, 3)));
        docs.push_back(chargen::MakeDemon(Variants(wanted, 4)));
        docs.push_back(chargen::MakeGirl());
        docs.push_back(chargen::MakeHand());
        docs.push_back(chargen::MakeFloorWeapons(wanted.weaponSkins));
        docs.push_back(chargen::MakeHarmful(wanted.harmful));
    } catch (const std::exception& e) {
        std::cerr << "char-gen: " << e.what() << '\n';
        return 1;
    }

    // Counts failures instead of stopping at the first, so one run reports every skeleton that
    // fails to load, differs or cannot be written.
    int problems = 0;
    for (const chargen::SkeletonDoc& doc : docs) {
        const std::string text = doc.ToJson();
        const fs::path file = assets / "Skeletons" / (doc.Name() + ".json");
        // Whatever is written must load: the runtime's reader is the judge.
        std::string error;
        if (!engine::SkeletonData::Load(engine::AuthoredValues::Parse(text), "Skeletons/" + doc.Name(),
                                        &error)) {
            std::cerr << "char-gen: " << doc.Name() << ": " << error << '\n';
            ++problems;
            continue;
        }
        if (check) {
            const auto current = engine::ReadFile(file);
            // A file that cannot be read counts as out of date. The comparison is byte for byte,
            // so a change in formatting alone fails the check too.
            if (!current || *current != text) {
                std::cout << file.string() << " is out of date\n";
                ++problems;
            }
            // Leaves before the write below, for matching and differing files alike; this is what
            // keeps check mode from changing a skeleton.
            continue;
        }
        if (!engine::WriteFileAtomic(file, text, &error)) {
            std::cerr << "char-gen: " << error << '\n';
            ++problems;
            continue;
        }
        // An asset like any other in the tree: readable by all (the atomic write makes it private).
        std::error_code ec;
        // Sets the mode to exactly 0644, replacing the old bits; passing ec keeps a failure from
        // throwing.
        fs::permissions(
            file,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read,
            ec);
        std::cout << file.string() << ": " << doc.AnimationNames().size() << " animations, " << text.size()
                  << " bytes\n";
    }
    // The renderer gets the folder, not the composed documents. With no problems counted, the
    // files there have just been written from them or found equal to them.
    if (problems == 0 && !sheets.empty()) {
        std::string error;
        if (!chargen::RenderSheets(assets, sheets, &error)) {
            std::cerr << "char-gen: sheets: " << error << '\n';
            return 1;
        }
        std::cout << "sheets in " << sheets << '\n';
    }
    return problems == 0 ? 0 : 1;
}
