/*
 * Setters only mark the cached runs stale; the next Runs() or Revision() call parses them, and a
 * colour set through the base class is caught by comparison.
 */
#include "engine/ui/text.h"

namespace engine {

void Text::SetText(std::string text) {
  if (text == m_text) return;
  m_text = std::move(text);
  m_runsValid = false;
  NoteDrawChange();
}

void Text::SetFontSize(int size) {
  if (size == m_fontSize) return;
  m_fontSize = size;
  m_runsValid = false;
  NoteDrawChange();
}

const std::vector<TextRun>& Text::Runs() const {
  if (m_runsValid && m_runsColor == m_color && m_runsSize == m_fontSize) return m_runs;
  m_runs = ParseRichText(m_text, m_color, m_fontSize);
  m_runsColor = m_color;
  m_runsSize = m_fontSize;
  m_runsValid = true;
  ++m_revision;
  return m_runs;
}

uint64_t Text::Revision() const {
  // Parses first, so a pending change is counted.
  Runs();
  return m_revision;
}

}  // namespace engine
