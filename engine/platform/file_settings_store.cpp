// The settings file: strict load that sets an untrusted file aside, atomic save (rules in settings.h).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "engine/platform/settings_file_format.h"

namespace engine {
namespace {

enum class ReadResult { Read, Missing, Failed };

std::string ErrnoText() { return std::strerror(errno); }

// Closes on every way out, so no failure path leaks a descriptor.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : m_fd(fd) {}
  ~FileDescriptor() {
    if (m_fd >= 0) ::close(m_fd);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return m_fd; }
  // Closes now, for the callers that must see close() fail.
  bool Close() {
    const int fd = m_fd;
    m_fd = -1;
    return ::close(fd) == 0;
  }

 private:
  int m_fd;
};

ReadResult ReadWholeFile(const std::string& path, std::string& text, std::string& why) {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file.Get() < 0) {
    // ENOTDIR: a folder on the way is a regular file, so there is no settings file to keep.
    if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;
    why = "cannot open: " + ErrnoText();
    return ReadResult::Failed;
  }
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) {
    why = "cannot stat: " + ErrnoText();
    return ReadResult::Failed;
  }
  if (!S_ISREG(info.st_mode)) {
    why = "not a regular file";
    return ReadResult::Failed;
  }
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(file.Get(), buffer, sizeof buffer);
    if (got == 0) return ReadResult::Read;
    if (got < 0 && errno != EINTR) {
      why = "cannot read: " + ErrnoText();
      return ReadResult::Failed;
    }
    if (got > 0) text.append(buffer, static_cast<size_t>(got));
  }
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
    if (wrote < 0 && errno != EINTR) return false;
    if (wrote > 0) bytes.remove_prefix(static_cast<size_t>(wrote));
  }
  return true;
}

bool Exists(const std::string& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0;
}

// "<path>.corrupt-<UTC stamp>", with a number added when an earlier copy holds that name.
std::string FreeSetAsidePath(const std::string& path) {
  const time_t now = std::time(nullptr);
  tm utc{};
  char stamp[32] = "unknown-time";
  if (gmtime_r(&now, &utc)) std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  const std::string base = path + ".corrupt-" + stamp;
  std::string candidate = base;
  for (int number = 2; Exists(candidate); ++number) candidate = base + "-" + std::to_string(number);
  return candidate;
}

// Renames an untrusted file to a free set-aside name, left in `target` even when the rename fails.
bool MoveAside(const std::string& path, std::string& target) {
  target = FreeSetAsidePath(path);
  return ::rename(path.c_str(), target.c_str()) == 0;
}

std::string FolderOf(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  return folder.empty() ? "." : folder.string();
}

// Makes the rename itself durable; filesystems that cannot sync a folder (EINVAL) are let be.
bool SyncFolder(const std::string& folder) {
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() < 0) return false;
  return ::fsync(dir.Get()) == 0 || errno == EINVAL;
}

// Writes the whole text beside `path` and renames it into place; false with the failed step in `why`.
bool WriteAtomically(const std::string& path, std::string_view text, std::string& why) {
  const std::string folder = FolderOf(path);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    why = "cannot create the folder " + folder + ": " + error.message();
    return false;
  }
  std::string temporary = path + ".tmp-XXXXXX";
  FileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
  if (file.Get() < 0) {
    why = "cannot create a temporary file in " + folder + ": " + ErrnoText();
    return false;
  }
  const char* step = nullptr;
  if (!WriteAll(file.Get(), text))
    step = "cannot write ";
  else if (::fsync(file.Get()) != 0)
    step = "cannot sync ";
  else if (!file.Close())
    step = "cannot close ";
  else if (::rename(temporary.c_str(), path.c_str()) != 0)
    step = "cannot rename into place ";
  if (step) {
    const std::string error = ErrnoText();
    why = step + std::string("the temporary copy of ") + path + ": " + error;
    ::unlink(temporary.c_str());
    return false;
  }
  if (!SyncFolder(folder)) {
    const std::string error = ErrnoText();
    why = "cannot sync the folder " + folder + ": " + error;
    return false;
  }
  return true;
}

}  // namespace

FileSettingsStore::FileSettingsStore(std::string path) : m_path(std::move(path)) {}

std::string FileSettingsStore::DefaultPath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/sansu4/settings.txt";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return std::string(home) + "/.local/share/sansu4/settings.txt";
  return "sansu4/settings.txt";
}

bool FileSettingsStore::Load(SettingMap& out) {
  out.clear();
  std::string text, why;
  switch (ReadWholeFile(m_path, text, why)) {
    case ReadResult::Missing: return true;
    case ReadResult::Read:
      if (detail::DecodeSettings(text, out, why)) return true;
      break;
    case ReadResult::Failed: break;
  }
  std::string target;
  if (MoveAside(m_path, target)) {
    m_setAside = target;
    LogError("Settings file " + m_path + " cannot be read back whole (" + why + "); moved it to " + target +
             " and starting with empty settings.");
  } else {
    const std::string error = ErrnoText();
    m_untrustedInPlace = true;
    LogError("Settings file " + m_path + " cannot be read back whole (" + why + ") and cannot be moved to " +
             target + " (" + error + "); starting with empty settings and leaving the file as it is.");
  }
  return false;
}

bool FileSettingsStore::Save(const SettingMap& values) {
  std::string why;
  if (m_untrustedInPlace) {
    std::string target;
    if (MoveAside(m_path, target)) {
      m_untrustedInPlace = false;
      m_setAside = target;
      LogError("Settings file " + m_path + " that could not be read is now moved to " + target + ".");
    } else {
      const std::string error = ErrnoText();
      why = "the unreadable " + m_path + " still cannot be moved aside: " + error;
    }
  }
  if (why.empty() && WriteAtomically(m_path, detail::EncodeSettings(values), why)) {
    m_lastSaveError.clear();
    return true;
  }
  if (why != m_lastSaveError) LogError("Settings not saved, kept in memory to retry: " + why);
  m_lastSaveError = why;
  return false;
}

}  // namespace engine
