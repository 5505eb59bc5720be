/*
 * Keeps the wording of the achievements in both languages and turns an achievement's key into the
 * identifier that the game service knows. The wording sits in a table fixed at compile time, which
 * callers read through a span, while identifiers are looked up in the configuration. The key ties
 * the two together: the `Unlock` methods of `GoogleIntegration` pass the same strings, so a key
 * renamed here must change there and in the configuration as well.
 */
#include "game/services/achievement_list.h"

#include "engine/platform/configuration.h"

namespace encerrado {
namespace {

// Each row is filled by position: key, then name and description in English, then the same pair in
// Russian. All five are string views, so swapped texts would still compile.
constexpr AchievementInfo achievements[]{
    {"go_to_sleep", {"Go to Sleep", "Be caught by Dorv."}, {"Пора спать", "Попадитесь Дорву."}},
    {"invisible",
     {"Invisible", "Escape unseen on Hard or Extreme."},
     {"Невидимка", "Сбегите незамеченным на сложном или экстремальном уровне."}},
    {"shoot_first", {"Shoot First", "Knock Dorv down."}, {"Стреляй первым", "Сбейте Дорва с ног."}},
    {"dark_ending",
     {"Dark Ending", "See what happens when the days run out."},
     {"Мрачный финал", "Узнайте, что бывает, когда кончаются дни."}},
    {"runes_of_victory",
     {"Runes of Victory", "Collect all fourteen runes."},
     {"Руны победы", "Соберите все четырнадцать рун."}},
    {"master_of_puzzles",
     {"Master of Puzzles", "Solve the piano, the padlock and the graves."},
     {"Мастер головоломок", "Разгадайте пианино, кодовый замок и могилы."}},
    {"survivor", {"Survivor", "Escape through the front door."}, {"Выживший", "Сбегите через входную дверь."}},
    {"fearless", {"Fearless", "Escape on Extreme."}, {"Бесстрашный", "Сбегите на экстремальном уровне."}},
    {"is_there_something_here",
     {"Is There Something Here?", "Open a drawer or a cupboard."},
     {"Здесь что-то есть?", "Откройте ящик или шкафчик."}},
    {"dont_touch_the_knife",
     {"Don't Touch the Knife", "Finish Dorv off in the arena."},
     {"Не трогай нож", "Прикончите Дорва на арене."}},
    {"oops_awkward_moment",
     {"Oops, Awkward", "Step in at one place and out at another."},
     {"Ой, неловко вышло", "Войдите в одном месте и выйдите в другом."}},
    {"frame_25",
     {"The 25th Frame", "Pester Dorv until he notices."},
     {"25-й кадр", "Донимайте Дорва, пока он не заметит."}},
    {"through_his_eyes",
     {"Through His Eyes", "Clear the haunted mirror."},
     {"Его глазами", "Очистите проклятое зеркало."}},
    {"look_anymore",
     {"I Don't Want to Look", "See what you should not have seen."},
     {"Не хочу туда смотреть", "Увидьте то, чего видеть не стоило."}},
};

}  // namespace

// For `survivor` this looks up `achievements.survivor`. The view is copied into a string first,
// because the two are joined with `+`.
std::string achievement_id(std::string_view key) {
  return configuration::text("achievements." + std::string{key});
}

// The span points into the static table and stays valid for the whole run. It takes its length
// from the array, so a new row needs no change here.
std::span<const AchievementInfo> achievement_list() {
  return achievements;
}

}  // namespace encerrado
