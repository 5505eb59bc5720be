/*
 * Listens to the boss's taunts over one whole round and the start of the next, and checks
 * language, order and pauses. Each parameter pairs a language setting with the set of sounds that
 * must be heard, including the case without a language manager. The clip of the source is watched
 * frame by frame, so a taunt is noticed when the clip changes.
 */
#include "engine/audio/audio.h"
#include "game/arena/fight_end.h"
#include "game/text/manager_idioma.h"
#include "support/world_test.h"

namespace encerrado {
namespace {

// English is chosen only by "en"; "es" and a missing manager both lead to the other set, loaded
// from voice_ru_arena.
struct Case {
  std::optional<std::string> language;  ///< none: no language manager
  bool english;
};

// GoogleTest finds this by its name and uses it to show the parameter in messages, in place of the
// raw bytes.
void PrintTo(const Case& row, std::ostream* out) {
  *out << (row.language ? *row.language : "no language manager");
}

class Taunts : public WorldTest, public testing::WithParamInterface<Case> {};

TEST_P(Taunts, ComeInThePlayersLanguageEachOnceARoundEveryFiveToTwentyOneSeconds) {
  const Ref<ManagerIdioma> words = GetParam().language ? Ref<ManagerIdioma>{make<ManagerIdioma>()} : nullptr;
  wake();
  // Set after waking, so that nothing the manager does as it wakes can replace it.
  if (words) words->idioma = *GetParam().language;
  Object& mouth = Object::create("Mouth");
  const Ref<AudioSource> source = mouth.add<AudioSource>();
  auto& taunts = mouth.add<DorvVoiceArena>();
  taunts.soundsEnglish = load_sounds("voice_en_arena");
  taunts.soundsSpanish = load_sounds("voice_ru_arena");
  const Sounds& expected = GetParam().english ? taunts.soundsEnglish : taunts.soundsSpanish;
  ASSERT_GE(expected.size(), 3U);

  std::vector<Sound> heard;
  std::vector<float> when;
  Sound last;
  run_until(
      [&] {
        // Only a change of clip counts, so a taunt that stays on the source for many frames is
        // recorded once.
        if (source->clip && source->clip != last) {
          heard.push_back(last = source->clip);
          when.push_back(clock::now());
        }
        return heard.size() == expected.size() + 1;
      },
      expected.size() * 25.0F);
  ASSERT_EQ(heard.size(), expected.size() + 1);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_THAT(expected, testing::Contains(heard[i]));
    // Counted over the first round only; the extra taunt at the end belongs to the next one and
    // may repeat any of these.
    EXPECT_EQ(std::ranges::count(heard.begin(), heard.begin() + static_cast<long>(expected.size()), heard[i]), 1);
    // From one start to the next, so the length of a taunt is part of the pause; the first is
    // measured from time 0.
    const float pause = when[i] - (i == 0 ? 0 : when[i - 1]);
    EXPECT_GE(pause, DorvVoiceArena::shortest_pause - 0.05F);
    EXPECT_LE(pause, DorvVoiceArena::longest_pause + 0.05F);
  }

  // Switched off it falls silent, and switched on again it starts a new round.
  taunts.set_enabled(false);
  EXPECT_FALSE(source->playing());
  taunts.set_enabled(true);
  // The clip is emptied, so the wait below can only be ended by a newly chosen taunt.
  EXPECT_FALSE(source->clip);
  EXPECT_TRUE(run_until([&] { return static_cast<bool>(source->clip); }, DorvVoiceArena::longest_pause + 0.1F));
}

INSTANTIATE_TEST_SUITE_P(Languages, Taunts,
                         testing::Values(Case{"en", true}, Case{"es", false}, Case{std::nullopt, false}));

}  // namespace
}  // namespace encerrado
