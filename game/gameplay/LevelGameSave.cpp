/*
 * Turns a level snapshot into one-line JSON and back, and ties that text to a record file.
 * Overloads of one visitor describe each nested record, so saving and loading share the same keys
 * and list limits. Loading runs through the record file, which hands the text to a parser callback
 * and learns from its answer whether the text was usable.
 */
#include "game/gameplay/LevelGameSave.hpp"

#include <nlohmann/json.hpp>

#include "engine/platform/RecordFields.hpp"
#include "engine/platform/RecordFile.hpp"

namespace game {
namespace {

using Json = nlohmann::ordered_json;
using engine::record::Of;

constexpr engine::RecordFileLines LINES{"[DATA] Read file no found.", "[DATA] Read file no found.",
                                        "[DATA] Write file LevelSave completed.",
                                        "[DATA] Write file LevelSave failed.", "[DATA]"};

// The one field list of "GameLevelSave.dat": the writer and the reader both walk it, in file order.
struct Fields {
    // The constraint on R picks the overload by record type. R is deduced, so the same body can
    // serve a const record being written and a mutable one being filled.
    template <class V, Of<CharData> R>
    void operator()(V& v, R& c) const {
        v("charID", c.charID);
        v("power", c.power);
    }
    template <class V, Of<CellData> R>
    void operator()(V& v, R& cell) const {
        v("type", cell.type);
        v("lstCharData", cell.lstCharData, MAX_SAVE_CELL_CHARS);
    }
    template <class V, Of<ItemStack> R>
    void operator()(V& v, R& stack) const {
        ItemStackFields(v, stack);
    }
    template <class V, Of<CellIndex> R>
    void operator()(V& v, R& index) const {
        v("x", index.x);
        v("y", index.y);
    }
    template <class V, Of<LevelGameSave> R>
    void operator()(V& v, R& save) const {
        v("Level", save.Level);
        v("LstCellData", save.LstCellData);
        v("SkinID", save.SkinID);
        v("WeaponID", save.WeaponID);
        v("lstItemBag", save.lstItemBag, MAX_SAVE_BAG);
        v("lstRoomUnLock", save.lstRoomUnLock);
    }
};

}  // namespace

std::string WriteLevelGameSave(const LevelGameSave& save) {
    // The -1 is the indent: a negative one keeps the whole object on a single line.
    return engine::record::WriteObject<Json>(Fields{}, save, -1);
}

std::optional<LevelGameSave> ReadLevelGameSave(std::string_view text, std::string* error,
                                               engine::RecordIssues* issues) {
    LevelGameSave save;
    engine::RecordParse parsed = engine::record::ReadObject<Json>(text, Fields{}, save);
    // Only text that is unusable as a whole ends here, and `issues` is then left untouched. A
    // single bad field still gives a save, with its default in place.
    if (!parsed.parsed) {
        if (error) *error = std::move(parsed.error);
        return std::nullopt;
    }
    if (issues) *issues = std::move(parsed.issues);
    return save;
}

engine::RecordFile LevelGameSaveFile(std::filesystem::path path, engine::RecordHealth* health) {
    return engine::RecordFile(std::move(path), LINES, health);
}

LevelGameSave LoadLevelGameSave(engine::RecordFile& file) {
    std::optional<LevelGameSave> read;
    // `read` is filled through the capture and stays empty if the parser is not run or rejects the
    // text.
    file.Load([&read](std::string_view text) {
        engine::RecordParse parsed;
        read = ReadLevelGameSave(text, &parsed.error, &parsed.issues);
        // Reports the outcome to the record file, which decides from it how to treat the file.
        parsed.parsed = read.has_value();
        return parsed;
    });
    return read ? std::move(*read) : LevelGameSave{};
}

}  // namespace game
