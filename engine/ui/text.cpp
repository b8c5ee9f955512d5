/*
 * Holds the text's content and caches the runs made from it. The setters here drop the cache and
 * report a redraw, Runs() rebuilds on demand, and each rebuild advances the revision.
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

void Text::SetRichText(bool on) {
  if (on == m_richText) return;
  m_richText = on;
  m_runsValid = false;
  NoteDrawChange();
}

const std::vector<TextRun>& Text::Runs() const {
  // No setter here clears the flag for a colour change, so the cached colour is compared instead.
  if (m_runsValid && m_runsColor == m_color && m_runsSize == m_fontSize) return m_runs;
  if (m_richText) {
    m_runs = ParseRichText(m_text, m_color, m_fontSize);
  } else {
    // Plain text: only line breaks split it.
    m_runs.clear();
    std::string line;
    bool breakBefore = false;
    // The extra step past the end acts as a final break: "a\n" gives "a" and "", empty text gives
    // nothing.
    for (size_t i = 0; i <= m_text.size(); ++i) {
      const bool end = i == m_text.size();
      const char c = end ? '\n' : m_text[i];
      if (c == '\r' || c == '\n') {
        if (!end || !line.empty() || breakBefore) m_runs.push_back({line, m_color, m_fontSize, breakBefore});
        line.clear();
        breakBefore = true;
        if (c == '\r' && i + 1 < m_text.size() && m_text[i + 1] == '\n') ++i;
        continue;
      }
      line.push_back(c);
    }
  }
  m_runsColor = m_color;
  m_runsSize = m_fontSize;
  m_runsValid = true;
  ++m_revision;
  return m_runs;
}

uint64_t Text::Revision() const {
  // Brings the cache up to date first, so a pending change is counted.
  Runs();
  return m_revision;
}

}  // namespace engine
