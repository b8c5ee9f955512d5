// The settings file: strict load that sets an untrusted file aside, atomic save (rules in settings.h).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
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

// Failed: what is there cannot be trusted (set aside). Refused: it is no regular file, or we may
// not read it; it stays as it is and nothing is written over it.
enum class ReadResult { Read, Missing, Failed, Refused };

std::string ErrnoText() { return std::strerror(errno); }

std::string KindOf(mode_t mode) {
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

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
  // Without blocking: opening a FIFO to read would wait for a writer for ever.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.Get() < 0) {
    const int error = errno;
    // ENOTDIR: a folder on the way is a regular file, so there is no settings file to keep.
    if (error == ENOENT || error == ENOTDIR) return ReadResult::Missing;
    // A socket (ENXIO) cannot be opened at all, yet it is no damaged file to move aside.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
      why = "is " + KindOf(info.st_mode) + ", not a regular file";
      return ReadResult::Refused;
    }
    why = "cannot be opened: " + std::string(std::strerror(error));
    return error == EACCES || error == EPERM || error == ELOOP ? ReadResult::Refused : ReadResult::Failed;
  }
  struct stat info {};
  if (::fstat(file.Get(), &info) != 0) {
    why = "cannot stat: " + ErrnoText();
    return ReadResult::Failed;
  }
  if (!S_ISREG(info.st_mode)) {
    why = "is " + KindOf(info.st_mode) + ", not a regular file";
    return ReadResult::Refused;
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

// The file that `path` names at the end of its links (a relative link read from the link's own
// folder), or `path` itself when it is no link or when its links go round in a loop (which the
// read refuses).
std::string EndOfLinks(const std::string& path) {
  constexpr int kMostLinks = 40;  // as many as the system follows before it says ELOOP
  std::string at = path;
  for (int link = 0; link <= kMostLinks; ++link) {
    std::error_code error;
    const std::filesystem::path next = std::filesystem::read_symlink(at, error);
    if (error) return at;  // no link (or none that can be read): the file is here
    at = next.is_absolute() ? next.string() : (std::filesystem::path(FolderOf(at)) / next).string();
  }
  return path;
}

// "<name>.tmp-" and the six characters mkostemp puts in place of XXXXXX.
bool IsTemporaryCopyName(const std::string& name, const std::string& fileName) {
  const std::string prefix = fileName + ".tmp-";
  if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; });
}

// A save killed before its rename leaves its temporary copy behind. Ours (our user's regular
// files) older than a minute are removed; a younger one may belong to a save still running.
void RemoveStaleTemporaryCopies(const std::string& path) {
  constexpr time_t kStaleAfterSeconds = 60;
  const std::string fileName = std::filesystem::path(path).filename().string();
  std::error_code error;
  std::filesystem::directory_iterator folder(FolderOf(path), error);
  if (error) return;
  const time_t now = std::time(nullptr);
  for (const std::filesystem::directory_entry& entry : folder) {
    const std::string name = entry.path().filename().string();
    if (!IsTemporaryCopyName(name, fileName)) continue;
    struct stat info {};
    const std::string copy = entry.path().string();
    if (::lstat(copy.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) continue;
    if (now - info.st_mtime < kStaleAfterSeconds) continue;
    if (::unlink(copy.c_str()) == 0) LogInfo("Removed " + copy + ", the temporary copy of a save that never finished.");
  }
}

// Makes the rename itself durable; filesystems that cannot sync a folder (EINVAL) are let be.
bool SyncFolder(const std::string& folder) {
  FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() < 0) return false;
  return ::fsync(dir.Get()) == 0 || errno == EINVAL;
}

// Writes the whole text beside `path` and renames it into place; false with the failed step in `why`.
// The missing folders on the way are made only when `makeFolders`.
bool WriteAtomically(const std::string& path, std::string_view text, bool makeFolders, std::string& why) {
  const std::string folder = FolderOf(path);
  std::error_code error;
  if (makeFolders) std::filesystem::create_directories(folder, error);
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

FileSettingsStore::FileSettingsStore(std::string path) : m_path(std::move(path)), m_file(m_path) {}

std::string FileSettingsStore::DefaultPath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return std::string(dataHome) + "/sansu4/settings.txt";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return std::string(home) + "/.local/share/sansu4/settings.txt";
  return "sansu4/settings.txt";
}

bool FileSettingsStore::Load(SettingMap& out) {
  out.clear();
  m_file = EndOfLinks(m_path);
  RemoveStaleTemporaryCopies(m_file);
  std::string text, why;
  switch (ReadWholeFile(m_path, text, why)) {
    case ReadResult::Missing: return true;
    case ReadResult::Read:
      if (detail::DecodeSettings(text, out, why)) return true;
      break;
    case ReadResult::Failed: break;
    case ReadResult::Refused:
      m_refused = m_path + " " + why;
      LogError("Settings file " + m_refused +
               "; leaving it as it is, starting with empty settings and saving "
               "nothing in this run, so that whatever it holds is not lost.");
      return false;
  }
  std::string target;
  if (MoveAside(m_file, target)) {
    m_setAside = target;
    LogError("Settings file " + m_file + " cannot be read back whole (" + why + "); moved it to " + target +
             " and starting with empty settings.");
  } else {
    const std::string error = ErrnoText();
    m_untrustedInPlace = true;
    LogError("Settings file " + m_file + " cannot be read back whole (" + why + ") and cannot be moved to " + target +
             " (" + error + "); starting with empty settings and leaving the file as it is.");
  }
  return false;
}

bool FileSettingsStore::Save(const SettingMap& values) {
  if (!m_refused.empty()) return false;  // said once, when it was loaded
  std::string why;
  if (m_untrustedInPlace) {
    std::string target;
    if (MoveAside(m_file, target)) {
      m_untrustedInPlace = false;
      m_setAside = target;
      LogError("Settings file " + m_file + " that could not be read is now moved to " + target + ".");
    } else {
      const std::string error = ErrnoText();
      why = "the unreadable " + m_file + " still cannot be moved aside: " + error;
    }
  }
  // Folders are made for our own path only, never at the far end of a link (an unmounted drive).
  const bool makeFolders = m_file == m_path;
  if (why.empty() && WriteAtomically(m_file, detail::EncodeSettings(values), makeFolders, why)) {
    m_lastSaveError.clear();
    return true;
  }
  if (why != m_lastSaveError) LogError("Settings not saved, kept in memory to retry: " + why);
  m_lastSaveError = why;
  return false;
}

}  // namespace engine
