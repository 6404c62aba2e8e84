#pragma once
// Platform: the services of the machine the game runs on: data folder, key-value settings, wall clock.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Clock;
class KeyValueSettings;
class RecordHealth;

/// The machine services one engine owns; built from the command line's data folder and fake time.
class Platform {
public:
    /// `dataDir` empty: the XDG data folder. `fakeNow` empty: the system's local time. `persistentSettings`
    /// false keeps settings in memory (tests).
    Platform(const std::filesystem::path& dataDir, const std::string& fakeNow, bool simulatedTime,
             bool persistentSettings);
    ~Platform();

    const std::filesystem::path& DataPath() const { return dataPath_; }
    std::filesystem::path DataFile(std::string_view name) const { return dataPath_ / name; }
    KeyValueSettings& Settings() { return *settings_; }
    Clock& GetClock() { return *clock_; }
    /// What the run's record files went through: the files not to write over, whether a save failed (a
    /// script run then ends with a failure status), the problems the player is still to be told.
    RecordHealth& Records() { return *records_; }
    const RecordHealth& Records() const { return *records_; }
    /// The per-install random id, created on first use.
    const std::string& DeviceIdentifier();
    /// Moves a frame-driven clock on by the frame's unscaled time.
    void AdvanceFrame(double unscaledSeconds);

private:
    std::filesystem::path dataPath_;
    // Declared in the order they are built: the settings note their file's problems in the record health,
    // which stamps kept files with the clock.
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<RecordHealth> records_;
    std::unique_ptr<KeyValueSettings> settings_;
    std::string deviceId_;
};

}  // namespace engine
