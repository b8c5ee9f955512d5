// Settings in memory with coalesced writes, and the memory store for tests (rules in settings.h).
#include "engine/platform/settings.h"

namespace engine {
namespace {

// True when the key did not already hold this very value.
bool Put(SettingMap& values, std::string_view key, SettingValue value) {
  // The map's transparent std::less<> compares string_view keys directly, so a std::string is
  // built only when a key is inserted.
  const auto it = values.find(key);
  if (it == values.end()) {
    values.emplace(std::string(key), std::move(value));
    return true;
  }
  // Variants of different kinds are unequal, so replacing the integer 1 by the string "1" counts
  // as a change.
  if (it->second == value) return false;
  it->second = std::move(value);
  return true;
}

}  // namespace

bool MemorySettingsStore::Load(SettingMap& out) {
  out = m_saved;
  return true;
}

bool MemorySettingsStore::Save(const SettingMap& values) {
  m_saved = values;
  ++m_saveCount;
  return true;
}

Settings::Settings(std::unique_ptr<SettingsStore> store) : m_store(std::move(store)) {
  // A store may have filled part of the map before it failed; none of that may be kept.
  if (!m_store->Load(m_values)) m_values.clear();
}

int Settings::GetInt(std::string_view key, int defaultValue) const {
  const auto it = m_values.find(key);
  if (it == m_values.end()) return defaultValue;
  // get_if gives null when the key holds the other kind, where std::get would throw.
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

std::string Settings::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto it = m_values.find(key);
  if (it == m_values.end()) return std::string(defaultValue);
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string(defaultValue);
}

bool Settings::HasKey(std::string_view key) const { return m_values.find(key) != m_values.end(); }

void Settings::SetInt(std::string_view key, int value) {
  if (Put(m_values, key, value)) m_dirty = true;
}

void Settings::SetString(std::string_view key, std::string_view value) {
  if (Put(m_values, key, std::string(value))) m_dirty = true;
}

void Settings::DeleteKey(std::string_view key) {
  const auto it = m_values.find(key);
  if (it == m_values.end()) return;
  m_values.erase(it);
  m_dirty = true;
}

bool Settings::Flush() {
  // The flag is cleared only after a successful save, so a failed one is tried again with the
  // whole map at the next call. With nothing pending the store is not touched.
  if (m_dirty && m_store->Save(m_values)) m_dirty = false;
  return !m_dirty;
}

}  // namespace engine
