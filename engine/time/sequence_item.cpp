/*
 * Plays parts placed on a time line as one timer item. The building methods place parts and keep
 * the duration equal to the furthest end; the base class's Advance then calls Passed for each
 * stretch of time covered, and LoopRestarted between loops. Parts stay in the order they were
 * added, not sorted by time.
 */
#include "engine/time/sequence_item.h"

#include <algorithm>

namespace engine::detail {

// The part's length is measured here, so a delay or loop count changed later does not move the
// end.
void SequenceItem::Add(Part part) {
  const double length = part.tween ? part.tween->TotalLength() : 0;
  m_end = std::max(m_end, part.at + length);
  duration = static_cast<float>(m_end);
  m_parts.push_back(std::move(part));
}

void SequenceItem::Append(std::shared_ptr<TimerItem> part) {
  if (!part) return;
  m_lastStart = m_end;
  Add({m_end, std::move(part), {}});
}

void SequenceItem::Join(std::shared_ptr<TimerItem> part) {
  if (!part) return;
  Add({m_lastStart, std::move(part), {}});
}

void SequenceItem::Insert(double at, std::shared_ptr<TimerItem> part) {
  if (!part) return;
  Add({at, std::move(part), {}});
}

void SequenceItem::AppendInterval(double seconds) {
  m_lastStart = m_end;
  m_end += seconds;
  duration = static_cast<float>(m_end);
}

void SequenceItem::PrependInterval(double seconds) {
  for (Part& p : m_parts) p.at += seconds;
  m_end += seconds;
  m_lastStart += seconds;
  duration = static_cast<float>(m_end);
}

void SequenceItem::InsertCallback(double at, std::function<void()> callback) {
  Add({at, nullptr, std::move(callback)});
}

void SequenceItem::Passed(double from, double to, int) {
  // Index loop and copies: a callback may add parts or kill this sequence.
  for (size_t i = 0; i < m_parts.size() && !Finished(); ++i) {
    if (m_parts[i].done) continue;
    const double at = m_parts[i].at;
    if (to < at - kTimeEpsilon) continue;
    if (m_parts[i].callback) {
      m_parts[i].done = true;
      auto callback = m_parts[i].callback;
      callback();
      continue;
    }
    // A shared copy, because the tween's callbacks may add parts and move the vector's storage.
    std::shared_ptr<TimerItem> tween = m_parts[i].tween;
    if (!tween->LinksAlive()) {
      m_parts[i].done = true;
      continue;
    }
    // Only the time after the part's start counts: moving from 0.4 to 0.6 gives a part at 0.5 a
    // step of 0.1.
    const double step = std::max(0.0, to - std::max(from, at));
    const double end = at + tween->TotalLength();
    // Whatever rounding left, a part whose end was passed finishes now.
    tween->Advance(to >= end - kTimeEpsilon ? step + kTimeEpsilon : step);
    if (tween->Finished()) m_parts[i].done = true;
  }
}

// A killed part stays finished, as Restart clears only completion.
void SequenceItem::LoopRestarted(int) {
  for (Part& p : m_parts) {
    p.done = false;
    if (p.tween) p.tween->Restart();
  }
}

}  // namespace engine::detail
