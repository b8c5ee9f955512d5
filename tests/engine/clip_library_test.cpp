/*
 * Checks that a clip library runs a clip's maker on the first request, then hands out the same
 * clip, and that it refuses bad registrations with a log line.
 */
#include "engine/audio/clip_library.h"

#include <gtest/gtest.h>

#include "engine/platform/log.h"

namespace engine {
namespace {

TEST(ClipLibrary, RendersOnFirstGetAndKeepsTheClip) {
  ClipLibrary clips;
  int renders = 0;
  clips.Register("Raw/a", [&] {
    ++renders;
    return PcmClip{std::vector<int16_t>(441, 7)};
  });
  EXPECT_EQ(renders, 0);
  EXPECT_TRUE(clips.Has("Raw/a"));

  const PcmClip* first = clips.Get("Raw/a");
  const PcmClip* second = clips.Get("Raw/a");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first, second);
  EXPECT_EQ(renders, 1);
  // 441 samples last 0.01 s at 44,100 samples a second.
  EXPECT_DOUBLE_EQ(first->Seconds(), 0.01);
}

TEST(ClipLibrary, UnknownPathGivesNull) {
  ClipLibrary clips;
  EXPECT_FALSE(clips.Has("Raw/none"));
  EXPECT_EQ(clips.Get("Raw/none"), nullptr);
}

TEST(ClipLibrary, SecondRegistrationIsRefusedAndLogged) {
  ClipLibrary clips;
  clips.Register("Raw/a", [] { return PcmClip{{1}}; });
  // Fetched before the second registration, so the pointer and the size can show that the clip was
  // neither replaced nor rendered again.
  const PcmClip* kept = clips.Get("Raw/a");
  LogCapture log;
  clips.Register("Raw/a", [] { return PcmClip{{2, 2}}; });
  clips.Register("Raw/b", nullptr);

  EXPECT_EQ(clips.Get("Raw/a"), kept);
  EXPECT_EQ(kept->samples.size(), 1u);
  EXPECT_FALSE(clips.Has("Raw/b"));
  EXPECT_TRUE(log.Contains("Raw/a registered twice"));
  EXPECT_TRUE(log.Contains("Raw/b registered without a maker"));
}

}  // namespace
}  // namespace engine
