#include "settings_store.h"

namespace morrowtone {

SettingsStore::SettingsStore(QString folder, QLocale locale)
    : folder_(std::move(folder)), locale_(std::move(locale))
{
}

QString SettingsStore::path() const { return folder_ + QStringLiteral("/settings.txt"); }
bool SettingsStore::settingsFileExists() const { return false; }
void SettingsStore::WriteDefaultSettings() const {}
void SettingsStore::LoadSettings(ScheduleModel &) const {}
bool SettingsStore::SaveSettings(const ScheduleModel &) const { return false; }

} // namespace morrowtone
