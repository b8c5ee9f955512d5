#pragma once
// What the app asks of the device: screen size, frame rate, full-screen flag, opening a URL, quit.
//
//   world.App().SetTargetFrameRate(60);
//   world.App().OpenUrl("market://details?id=" + packageId);
//
// In the window app the URL handler is SDL's; headless, URLs are only recorded. Only URLs the app
// builds itself are ever passed here.
#include <functional>
#include <string>
#include <vector>

namespace engine {

class AppServices {
 public:
  int ScreenWidth() const { return m_width; }
  int ScreenHeight() const { return m_height; }
  void SetScreenSize(int width, int height);
  int TargetFrameRate() const { return m_frameRate; }
  void SetTargetFrameRate(int fps) { m_frameRate = fps; }
  bool FullScreen() const { return m_fullScreen; }
  void SetFullScreen(bool on) { m_fullScreen = on; }

  void OpenUrl(const std::string& url);
  const std::vector<std::string>& OpenedUrls() const { return m_openedUrls; }
  // The window app opens URLs through this; false from it is logged.
  void SetUrlHandler(std::function<bool(const std::string&)> handler) { m_urlHandler = std::move(handler); }

  void Quit() { m_quit = true; }
  bool QuitRequested() const { return m_quit; }

 private:
  int m_width = 720, m_height = 1280;
  int m_frameRate = 30;
  bool m_fullScreen = true;
  bool m_quit = false;
  std::vector<std::string> m_openedUrls;
  std::function<bool(const std::string&)> m_urlHandler;
};

}  // namespace engine
