/*
 * Builds the services in dependency order: the data path, the clock, the record health that reads
 * that clock, then the settings that are given the record health. Problems with the folder or the
 * fake time are logged and replaced by a fallback, so construction carries on.
 */
#include "engine/platform/Platform.hpp"

#include "engine/platform/Clock.hpp"
#include "engine/platform/DataFolder.hpp"
#include "engine/platform/DeviceId.hpp"
#include "engine/platform/KeyValueSettings.hpp"
#include "engine/platform/Log.hpp"
#include "engine/platform/RecordHealth.hpp"

namespace engine {

Platform::Platform(const std::filesystem::path& dataDir, const std::string& fakeNow, bool simulatedTime,
                   bool persistentSettings) {
    if (persistentSettings) {
        std::string error;
        if (auto folder = DataFolder::Resolve(dataDir, DataFolderEnv::FromProcess(), &error)) {
            dataPath_ = folder->Root();
        } else {
            Log::Error("[Platform] no data folder: " + error);
        }
    } else {
        // Taken as given, neither resolved nor created here.
        dataPath_ = dataDir;
    }
    const Clock::Drive drive = simulatedTime ? Clock::Drive::Frames : Clock::Drive::RealTime;
    if (!fakeNow.empty()) {
        if (auto start = DateTime::ParseIso(fakeNow)) {
            clock_ = std::make_unique<Clock>(*start, drive);
        } else {
            Log::Error("[Platform] bad fake time \"" + fakeNow + "\", using the system clock");
        }
    }
    // Covers both no fake time and an unreadable one. The drive takes effect if the clock is set
    // later.
    if (!clock_) {
        clock_ = std::make_unique<Clock>();
        clock_->SetDrive(drive);
    }
    records_ = std::make_unique<RecordHealth>(clock_.get());
    // An unresolved folder left dataPath_ empty, so the settings then live in memory for this run.
    settings_ =
        persistentSettings && !dataPath_.empty()
            ? std::make_unique<KeyValueSettings>(dataPath_ / KeyValueSettings::FILE_NAME, records_.get())
            : std::make_unique<KeyValueSettings>();
}

Platform::~Platform() {
    // Saves while the clock and record health are still alive, since members are destroyed after
    // this body.
    if (settings_) settings_->Save();
}

const std::string& Platform::DeviceIdentifier() {
    // Looked up on first use, then cached for this object's lifetime.
    if (deviceId_.empty()) deviceId_ = DeviceId::Get(*settings_);
    return deviceId_;
}

void Platform::AdvanceFrame(double unscaledSeconds) {
    clock_->Advance(unscaledSeconds);
}

}  // namespace engine
