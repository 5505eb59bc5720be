// What the psychopath says.

#include "art/bake/sounds/kit/shelf.h"
#include "art/bake/sounds/kit/throat.h"

namespace encerrado::art::sounds {
namespace {

// Builds the spoken sounds of one character out of a table of moods. The chapter at the end walks
// the moods and their lines and gives the shelf two sounds for each line, one a language, with a
// recipe that calls spoken(). There the text is synthesised once, and the whisper, the growl, the
// chest and the swell before the words are all derived from that one voice, then mixed and put in
// a room. A mood's delivery sets the pace and the mix, while its loudness goes to the shelf
// instead.
struct Line {
  const char* english;
  const char* russian;
};

// `growl` and `whisper` are the gains of layers laid beside the voice, which itself peaks at 1.
// The growl is scaled by 0.6 first, so 0.8 puts it in at 0.48.
struct Delivery {
  int words_a_minute;
  double growl;
  double whisper;
  double loudness;
};

constexpr Delivery murmured{128, 0.35, 0.45, 1};
constexpr Delivery hushed{118, 0.25, 1.1, 0.9};
constexpr Delivery snarled{150, 0.8, 0.3, 1.4};

struct Mood {
  const char* name;
  Delivery delivery;
  std::vector<Line> lines;
};

// The names and the order of the lines end up in the names of the sounds: the second English line
// under "alert" is voice_en_alert_2. A line put in ahead of others renumbers those after it in
// that mood.
const Mood moods[]{
    {"patrol",
     murmured,
     {{"This house has never let anyone go.", "Этот дом ещё никого не отпускал."},
      {"Mother likes it quiet. So quiet.", "Мама любит тишину. Такую тишину."},
      {"I have dug a nice, soft bed for you.", "Я вырыл тебе мягкую постельку."},
      {"One little guest. Five little days.", "Один маленький гость. Пять коротких дней."}}},
    {"alert",
     hushed,
     {{"What was that?", "Что это было?"},
      {"I heard you, little mouse.", "Я тебя слышал, мышонок."},
      {"It is still warm here.", "Здесь ещё тепло."},
      {"Hush. I can hear your heart.", "Тише. Я слышу твоё сердце."}}},
    {"chase",
     snarled,
     {{"There you are!", "Вот ты где!"},
      {"Run! I like it when they run!", "Беги! Люблю, когда бегут!"},
      {"Come here! It will only hurt once!", "Иди сюда! Больно будет только раз!"}}},
    {"patrol_alert",
     murmured,
     {{"Come out, come out. Supper is getting cold.", "Выходи, выходи. Ужин остывает."},
      {"Where did I leave you?", "Где же я тебя оставил?"},
      {"Someone has been touching my things.", "Кто-то трогал мои вещи."}}},
    {"patrol_chase",
     murmured,
     {{"I know every board in this floor.", "Я знаю здесь каждую половицу."},
      {"You will get tired. I never do.", "Ты устанешь. А я, никогда."}}},
    {"found",
     snarled,
     {{"I can see your eyes.", "Я вижу твои глаза."},
      {"Knock, knock. Who is in there?", "Тук, тук. Кто там внутри?"},
      {"I used to hide there too.", "Я тоже там прятался."}}},
    {"variation",
     hushed,
     {{"No, mother. I am looking. Please, not the mirror.", "Нет, мама. Я ищу. Пожалуйста, только не зеркало."},
      {"Stop whispering. All of you. I buried you.", "Хватит шептать. Вы все. Я же вас закопал."}}},
    {"ambient",
     hushed,
     {{"Sleep, little one, sleep.", "Спи, малыш, усни."}, {"The knife is hungry again.", "Нож опять проголодался."}}},
    {"seen",
     murmured,
     {{"I see you.", "Я тебя вижу."}, {"What a lovely face. I will keep it.", "Какое милое лицо. Оставлю его себе."}}},
    {"arena",
     snarled,
     {{"You took my knife! Give it back!", "Ты взял мой нож! Верни его!"},
      {"No doors here. Nowhere to hide!", "Здесь нет дверей. Прятаться негде!"},
      {"Stones? Mother threw harder!", "Камни? Мама бросала сильнее!"},
      {"I have more knives than you have blood!", "У меня ножей больше, чем у тебя крови!"},
      {"Hold still!", "Стой смирно!"}}},
    {"wake",
     murmured,
     {{"Good morning, little guest. Let us play.", "Доброе утро, гость. Давай поиграем."},
      {"Rise and shine. Another day in my house.", "Просыпайся. Ещё один день в моём доме."},
      {"Did you sleep well? I watched you all night.", "Хорошо спалось? Я смотрел на тебя всю ночь."}}},
};

/// The game plays his lines about a tenth slower still.
Wave spoken(const std::string& text, const std::string& language, const Delivery& delivery) {
  // An unsteady tape takes the machine's evenness out of the pitch.
  const Contour drift = wander(0.9, 0.98, 2.5);
  // A fast flutter of 1.5% either way, on top of the slow drift. Their product stays between about
  // 0.887 and 0.995, so the voice is lowered and drawn out throughout.
  const Contour tremor = wander(0.985, 1.015, 28);
  Wave voice = speech(text, language, Speaker::psychopath, delivery.words_a_minute).speed([&](double time) {
    return drift(time) * tremor(time);
  });
  const Wave whisper = whispered(voice);
  // The operations change a wave in place, hence the copies by Wave{voice}. Multiplying by a sine
  // of 32 to 48 Hz splits each tone into two, that far above and below it, and this is what makes
  // the voice rough.
  const Wave growl = Wave{voice}.multiply(sine(voice.seconds(), wander(32, 48, 6))).drive(5).low_pass(2600);
  // A big chest: the synthesiser gives a man's voice little below its first resonance.
  const Wave chest = Wave{voice}.low_pass(240).normalize();
  // The room answers before he speaks.
  Wave foreboding = Wave{whisper}.reverse().in({0.02, 0.35, 3000, 2}).reverse().normalize();
  // Reversed, the room's tail comes before the whisper rather than after it, and the words end
  // where this wave ends. Starting the voice later by the difference in length lines the two up.
  const double lead = foreboding.seconds() - voice.seconds();
  // drive() alters `voice` itself, so the layers made from it have to be taken before this chain.
  // The whisper trails the voice by 15 milliseconds.
  return foreboding.gain(0.12)
      .add(voice.drive(1.6), lead)
      .add(chest, lead, 0.3)
      .add(growl, lead, delivery.growl * 0.6)
      .add(whisper, lead + 0.015, delivery.whisper)
      .high_pass(70)
      .in(rooms::house);
}

const Chapter lines{[](Cookbook& book) {
  Shelf shelf{book};
  for (const Mood& mood : moods) {
    int take = 0;
    for (const Line& line : mood.lines) {
      // `++take` runs once for each line, when this lambda is made, and not at each call. Both
      // languages of a line thus share a number, counted from 1.
      const auto add = [&, number = ++take](const char* language, const char* text) {
        // The recipe copies the two pointers and the delivery, so it does not refer to anything
        // that ends with this loop.
        shelf.sound(
            fmt::format("voice_{}_{}_{}", language, mood.name, number),
            [=, delivery = mood.delivery] { return spoken(text, language, delivery); }, mood.delivery.loudness);
      };
      add("en", line.english);
      add("ru", line.russian);
    }
  }
}};

}  // namespace
}  // namespace encerrado::art::sounds
