/*
 * Passes achievement requests to the social service while `Authenticated` is set, and drops them
 * otherwise. Loading is asynchronous: the reply is logged, counted and handed to the lobby.
 */
#include "services/ach_manager.h"

#include "core/build_settings.h"
#include "core/core.h"
#include "engine/system/clock.h"
#include "engine/system/log.h"
#include "platform/device_services.h"
#include "platform/platform.h"
#include "ui/lobby/home/ui_lobby.h"
#include "ui/ui_core.h"

namespace Zorvane {

void AchManager::LoadAchProgress() {
    if (!Authenticated) return;
    Platform::Services.social->LoadAchievements(
        Guarded(this, [](const std::vector<Platform::Social::Achievement>& list) {
            // The total is the length of the service's list, so the lobby shows 2/5 when two of
            // five listed achievements are complete.
            int completed = 0;
            for (const auto& achievement : list) {
                Log::Info("{} {}", achievement.id, BoolName(achievement.completed));
                completed += achievement.completed ? 1 : 0;
            }
            Log::Info("achs progress: {}/{}", completed, list.size());
            Core::UI->lobby->SetAchisProgress(completed, static_cast<int>(list.size()));
        }));
}

void AchManager::ShowAchsUI() {
    if (Authenticated) Platform::Services.social->ShowAchievements();
}

void AchManager::unlock(const std::string& name) {
    // The name must be among the build settings' ids, or `at` throws; it is looked up only when
    // signed in.
    if (Authenticated) setAchivementProgress(BuildSettings::Get().achievements.at(name), 100);
}

void AchManager::setAchivementProgress(const std::string& id, int) {
    Platform::Services.social->ReportProgress(
        id, 100, [](bool done) { Log::Info("achivement unlock status {}", BoolName(done)); });
}

// True once the clock has passed 8.
bool AchManager::TimerExit() const { return Clock::Time() > 8; }

}  // namespace Zorvane
