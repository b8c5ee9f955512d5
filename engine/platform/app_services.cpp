/*
 * Keeps the screen size at 1 x 1 or more, and records each URL before passing it to the handler,
 * if set.
 */
#include "engine/platform/app_services.h"

#include "engine/platform/log.h"

namespace engine {

void AppServices::SetScreenSize(int width, int height) {
  m_width = width > 0 ? width : 1;
  m_height = height > 0 ? height : 1;
}

void AppServices::OpenUrl(const std::string& url) {
  m_openedUrls.push_back(url);
  LogInfo("open URL: " + url);
  if (m_urlHandler && !m_urlHandler(url)) LogError("no application opened the URL " + url);
}

}  // namespace engine
