/*
 * Writes a short picture roll with its sound, reads it back through VideoFile, and then does the
 * same with damaged copies. The first test takes the pictures in order and checks time and shade,
 * then opens the roll again from a later moment without sound. The second patches or cuts the
 * bytes of a good roll, writes each result to disk and reads until the file is exhausted. Both
 * start from write_roll, so the offsets used for the damage hold for the roll that it writes.
 */
#include "engine/video/picture_roll.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/platform/files.h"
#include "engine/video/video_file.h"
#include "support/picture_test.h"

namespace encerrado {
namespace {

/// Four pictures at four a second, each a shade lighter than the one before, and a second of sound beside them.
std::string write_roll(const std::string& folder) {
  const std::string path = folder + "/clip.roll";
  PictureRollWriter writer{path, {.size = {40, 30}, .frames_per_second = 4}};
  for (int i = 0; i < 4; ++i) writer.add(Bitmap{40, 30, Color::grey(0.2F * static_cast<float>(i + 1))});
  writer.close();
  Samples sound{.channels = 2, .rate = 44100};
  // One value for each channel at each moment: 2 channels at 44100 make 88200 values for the one
  // second.
  sound.values.assign(2 * 44100, 1000);
  write_ogg(sound_beside(path), sound);
  return path;
}

// Takes the result unchecked, so the file has to exist already; the caller passes the path that
// write_roll has just finished.
std::string read_whole(const std::string& path) {
  return *files::read(path);
}

TEST(PictureRoll, GivesItsFactsItsSoundAndOnePictureAtATimeToTheEnd) {
  const files::TemporaryFolder folder;
  const std::string path = write_roll(folder.path());
  detail::VideoFile file{path};
  file.await_facts(5);
  ASSERT_TRUE(file.facts()) << file.failure().value_or("");
  EXPECT_EQ(file.facts()->size, (PixelSize{40, 30}));
  EXPECT_EQ(file.facts()->frames_per_second, 4);
  EXPECT_DOUBLE_EQ(file.facts()->seconds, 1);
  ASSERT_TRUE(file.facts()->sound);
  EXPECT_NEAR(file.facts()->sound->seconds(), 1, 0.01);
  EXPECT_EQ(file.facts()->sound->channels, 2);

  for (int i = 0; i < 4; ++i) {
    const auto frame = file.next(5);
    ASSERT_TRUE(frame) << i;
    EXPECT_DOUBLE_EQ(frame->time, i / 4.0);
    EXPECT_THAT(frame->picture.average(), LooksLike(Color::grey(0.2F * static_cast<float>(i + 1)), 0.03F)) << i;
  }
  // The end is told apart from damage by failure(): both leave the file exhausted, but only damage
  // leaves a reason.
  EXPECT_FALSE(file.next(1));
  EXPECT_TRUE(file.exhausted());
  EXPECT_FALSE(file.failure());

  // The pictures begin at 0, 0.25, 0.5 and 0.75, so a start at 0.6 falls to the one that began at
  // 0.5.
  detail::VideoFile later{path, 0.6, false};
  later.await_facts(5);
  ASSERT_TRUE(later.facts());
  EXPECT_FALSE(later.facts()->sound) << "it was not asked for";
  const auto first = later.next(5);
  ASSERT_TRUE(first);
  EXPECT_DOUBLE_EQ(first->time, 0.5) << "from the picture that is on at that time";
}

TEST(PictureRoll, ADamagedFileIsAFailureNotACrash) {
  const files::TemporaryFolder folder;
  const std::string whole = read_whole(write_roll(folder.path()));
  const std::size_t table = 8 + 16;
  // A number of two bytes, low byte first. Without the casts a byte of 0x80 or more could turn
  // negative and spoil the sum. Only two bytes are read, so the place must lie below 65536.
  const auto last =
      static_cast<unsigned char>(whole[table + 12]) | (static_cast<unsigned char>(whole[table + 13]) << 8U);
  // Overwrites bytes in place, so that the rest keeps its offsets. The min keeps the second substr
  // from throwing when the patch reaches past the end.
  const auto with = [&](std::size_t at, std::string_view bytes) {
    return whole.substr(0, at) + std::string{bytes} + whole.substr(std::min(whole.size(), at + bytes.size()));
  };
  // The strings of raw bytes are given a length of 4, because a plain literal would stop at its
  // first zero byte.
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"cut in its header", whole.substr(0, 14)},
      {"cut in its table", whole.substr(0, table + 6)},
      {"cut in its pictures", whole.substr(0, whole.size() - 100)},
      {"too large", with(8, std::string{"\xFF\xFF\xFF\x7F", 4})},
      {"no pictures a second", with(16, std::string{"\0\0\0\0", 4})},
      {"too many pictures", with(20, std::string{"\xFF\xFF\xFF\xFF", 4})},
      {"a picture beyond its end", with(table + 8, std::string{"\xFF\xFF\xFF\x00", 4})},
      {"a picture that is no JPEG", with(last, "not one")},
  };
  for (const auto& damaged : cases) {
    SCOPED_TRACE(damaged.what);
    const std::string path = folder.path() + "/damaged.roll";
    ASSERT_TRUE(files::write_safely(path, damaged.bytes));
    detail::VideoFile file{path};
    // Eight tries for four pictures: damage further in shows only after some good ones, and a
    // reader that never ends fails the check below instead of hanging the test.
    for (int i = 0; i < 8 && !file.exhausted(); ++i) file.next(1);
    EXPECT_TRUE(file.exhausted());
    ASSERT_TRUE(file.failure());
  }
}

}  // namespace
}  // namespace encerrado
