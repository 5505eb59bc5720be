// `playtest bench`: what a frame of the house costs, beside the least that any frame can cost. See
// docs/architecture.md.

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <numeric>
#include <sstream>

#include "art/modelling/finish.h"
#include "bot.h"
#include "commands.h"
#include "engine/audio/speakers.h"
#include "engine/core/parallel.h"
#include "engine/platform/window.h"
#include "engine/render/baked_lighting.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/light_bake.h"
#include "engine/render/quality.h"
#include "engine/render/render_target.h"
#include "engine/video/video_player.h"
#include "game/effects/post_processing.h"
#include "game/psychopath/psicopata.h"
#include "game/tools/dynamic_resolution.h"
#include "scenes/house/plan.h"
#include "scenes/house/room.h"
#include "scenes/looks.h"
#include "scenes/scenes.h"
#include "tour/staging.h"

namespace encerrado::playtest {
namespace {

using Clock = std::chrono::steady_clock;

/// Frames spent in each room of the walk, turning from one side of its view to the other.
constexpr int frames_in_room = 40;
constexpr float sweep_degrees = 70;
/// Game time run without drawing, for the simulation's speed.
constexpr float simulated_seconds = 300;
/// Of the floor: frames let pass first, so that shaders are compiled and the pools are full, then frames timed.
constexpr int floor_warm_frames = 10;
constexpr int floor_timed_frames = 240;
constexpr std::string_view floor_scene = "BenchFloor";
constexpr float floor_distance = 2;

double milliseconds_since(Clock::time_point began) {
  return std::chrono::duration<double, std::milli>{Clock::now() - began}.count();
}

/// Spent mixing the sound, which a device does on a thread of its own and so outside the game's frame.
Clock::duration mixing{};

/// That, and the decoding and reading of long sounds and of videos, which only lockstep waits for.
Clock::duration sound_work() {
  const auto* speakers = installed<Speakers>();
  return mixing + (speakers ? speakers->waited_for_reading() : Clock::duration{}) + VideoPlayer::waited_for_reading();
}

/// The speakers write to memory, as a device would be fed, after each frame; so what the game holds in sound is
/// counted. The mixing is not timed.
void hear_sound(Session& session) {
  install<Speakers>(Speakers::Output::memory);
  session.after_each_frame = [] {
    const auto began = Clock::now();
    the<Speakers>().record(Session::frame_time);
    mixing += Clock::now() - began;
  };
}

/// Times what the game does, less what a sound device does on threads of its own.
class Stopwatch {
public:
  double milliseconds() const {
    return milliseconds_since(began_) - std::chrono::duration<double, std::milli>{sound_work() - sound_began_}.count();
  }

private:
  Clock::time_point began_ = Clock::now();
  Clock::duration sound_began_ = sound_work();
};

/// Set as the program's globals are, before `main`.
const Clock::time_point program_began = Clock::now();

/// Seconds since the kernel started this process, to a clock tick; or since `program_began`, where /proc cannot tell.
double seconds_since_launch() {
  std::ifstream stat{"/proc/self/stat"};
  std::string line;
  std::getline(stat, line);
  std::istringstream fields{line.substr(line.rfind(')') + 2)};
  std::string field;
  for (int index = 3; index <= 22 && fields >> field; ++index) {
    if (index < 22) continue;
    timespec since_boot{};
    clock_gettime(CLOCK_BOOTTIME, &since_boot);
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(since_boot.tv_sec) + static_cast<double>(since_boot.tv_nsec) * 1e-9 - started;
  }
  return milliseconds_since(program_began) / 1000;
}

/// What the program has allocated and not freed, the device's memory among it where there is no GPU. The resident
/// set would also count what the allocator keeps for later, which settles over the first few runs.
double allocated_mebibytes() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

double peak_mebibytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;  // kibibytes on Linux
}

/// The share `part` of the sorted times: 0.5 for the median.
double quantile(std::vector<double> times, double part) {
  if (times.empty()) return 0;
  std::ranges::sort(times);
  const auto rank = static_cast<std::size_t>(std::ceil(part * static_cast<double>(times.size())));
  return times[std::clamp<std::size_t>(rank, 1, times.size()) - 1];
}

/// Each, active or not; and the scale that any of them left.
void keep_full_resolution() {
  for (const Ref<DynamicResolution>& resolution : find_all<DynamicResolution>(Inactive::include)) {
    resolution->setMaxRes();
  }
  quality().dynamic_scale = Vec2{1};
}

/// Of `level::`, counting a lift shaft's pit as its floor's.
float level_of(const scenes::RoomPlan& room) {
  constexpr std::array levels{scenes::level::attic, scenes::level::upper, scenes::level::ground, scenes::level::cellar};
  return *std::ranges::min_element(levels, {}, [&](float level) { return std::abs(level - room.floor); });
}

/// The rooms from the attic down to the cellar, each floor in the plan's order.
std::vector<const scenes::RoomPlan*> walk_order() {
  std::vector<const scenes::RoomPlan*> rooms;
  for (const scenes::RoomPlan& plan : scenes::room_plans()) rooms.push_back(&plan);
  std::ranges::sort(rooms, [](const scenes::RoomPlan* a, const scenes::RoomPlan* b) {
    return level_of(*a) != level_of(*b) ? level_of(*a) > level_of(*b) : a < b;  // the plans lie in one array
  });
  return rooms;
}

struct Walk {
  std::vector<double> frame_ms;
  /// The room of each frame.
  std::vector<std::string_view> frame_room;
  int rooms = 0;
  int floors = 0;
};

/// From each room's viewpoint the eye turns slowly across the room, drawing every frame.
Walk walk_the_house(Session& session) {
  Walk walk;
  std::optional<float> last_floor;
  for (const scenes::RoomPlan* plan : walk_order()) {
    keep_full_resolution();  // in case a setting has switched it back on
    const Pose view = scenes::Room{plan}.viewpoint();
    const Vec3 ahead = view.rotation * axis::forward;
    for (int frame = 0; frame < frames_in_room; ++frame) {
      const float share = static_cast<float>(frame) / (frames_in_room - 1);
      const Vec3 look = from_euler({0, (share - 0.5F) * sweep_degrees, 0}) * ahead;
      hold_view(view.position, view.position + look);
      const Stopwatch timed;
      session.frame();
      walk.frame_ms.push_back(timed.milliseconds());
      walk.frame_room.push_back(plan->name);
    }
    ++walk.rooms;
    if (last_floor != level_of(*plan)) ++walk.floors;
    last_floor = level_of(*plan);
  }
  return walk;
}

/// The walk's frames after the first that take over twice the median.
int slow_frames(const Walk& walk) {
  const double limit = 2 * quantile(walk.frame_ms, 0.5);
  return static_cast<int>(std::count_if(walk.frame_ms.begin() + std::min<std::size_t>(1, walk.frame_ms.size()),
                                        walk.frame_ms.end(), [limit](double ms) { return ms > limit; }));
}

/// The slowest frames of the walk, slowest first, each as its room, its place among the room's frames and its time:
/// "Hall 0 8.1, Corridor 12 7.4".
std::string slowest_frames(const Walk& walk, std::size_t count) {
  std::vector<std::size_t> order(walk.frame_ms.size());
  std::iota(order.begin(), order.end(), 0);
  count = std::min(count, order.size());
  std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(count), order.end(),
                    [&](std::size_t a, std::size_t b) { return walk.frame_ms[a] > walk.frame_ms[b]; });
  std::string listed;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t frame = order[i];
    listed += fmt::format("{}{} {} {:.1f}", i == 0 ? "" : ", ", walk.frame_room[frame], frame % frames_in_room,
                          walk.frame_ms[frame]);
  }
  return listed;
}

/// Game seconds a second, with nothing drawn.
double simulation_speed(Session& session) {
  the<Graphics>().draws_every_frame = false;
  const float game_began = clock::now();
  const Stopwatch wall_time;
  session.wait(simulated_seconds);
  const double wall = wall_time.milliseconds() / 1000;
  the<Graphics>().draws_every_frame = true;
  return (clock::now() - game_began) / wall;
}

/// A lightmap of the bake's density: a lamp's pool of warm light on the house's cold fill.
Bitmap lamplight(Vec2 texels) {
  Bitmap map{static_cast<int>(std::ceil(texels.x)), static_cast<int>(std::ceil(texels.y))};
  const Vec2 lamp = Vec2{0.3F, 0.35F} * map.size().vec();
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      const float near = std::exp(-distance(Vec2{x, y}, lamp) / (0.4F * static_cast<float>(map.height)));
      map.set(x, y, lerp(Color::hex(0x30384A), Color::hex(0xFFC88C).scaled(0.7F), near));
    }
  }
  return map;
}

/// One surface of the game's floors that fills the screen, with its texture and lit from a lightmap as the house's
/// static surfaces are, in the house's air; and the camera's normal look, switched off until it is timed alone.
void build_floor() {
  Object& eye = Object::create("Camera").set_tag("MainCamera");
  const Camera& camera = eye.add<Camera>();
  scenes::add_normal_look(eye).set_enabled(false);
  scenes::set_night_air();

  const float height = 2 * floor_distance * std::tan(radians(camera.field_of_view) / 2) * 1.05F;
  const Vec2 size{height * screen().size().aspect() * 1.05F, height};
  const auto mesh = Mesh::quad(size);
  const art::Finish finish = art::finish::parquet;
  const std::vector<Vec2> corners = mesh->uv;
  for (Vec2& uv : mesh->uv) uv *= size / finish.metres;

  Object& set = Object::create("Floor");
  BakedLighting& lighting = set.add<BakedLighting>("bench_floor");
  auto& surface = set.add_child("Surface", axis::forward * floor_distance).add<MeshRenderer>(mesh, finish.material());
  surface.is_static = true;

  detail::LightBake bake;
  detail::BakedPiece& piece = bake.pieces.emplace_back();
  piece.key = detail::placement_key(surface);
  piece.sub_meshes = mesh->sub_meshes;
  for (std::uint32_t vertex = 0; vertex < corners.size(); ++vertex) {
    const Vec2 on_map = corners[vertex] * 65535.0F;
    piece.vertices.push_back(
        {.source = vertex,
         .lightmap_uv = {static_cast<std::uint16_t>(on_map.x), static_cast<std::uint16_t>(on_map.y)}});
  }
  lighting.adopt(std::move(bake),
                 std::make_shared<Texture>(lamplight(size * lighting.texels_per_metre), Sampling::flat()));
}

struct Floor {
  /// A frame of the surface and the pass.
  double frame_ms = 0;
  /// A frame of the surface alone, which is copied to the screen instead.
  double surface_ms = 0;
  /// The pass alone, from a picture of the screen's size into the window.
  double pass_ms = 0;
};

/// The median of frames timed as the walk's are: from the frame's start until the device has finished it.
double median_frame_ms(Session& session) {
  std::vector<double> frames;
  for (int frame = 0; frame < floor_warm_frames + floor_timed_frames; ++frame) {
    const Stopwatch timed;
    session.frame();
    if (frame >= floor_warm_frames) frames.push_back(timed.milliseconds());
  }
  return quantile(frames, 0.5);
}

Floor time_floor(Session& session) {
  std::vector<SceneDefinition> known = scenes::shipped();
  // An index that no shipped scene has.
  const int spare = std::ranges::max(known, {}, &SceneDefinition::build_index).build_index + 1;
  known.push_back({spare, std::string{floor_scene}, build_floor});
  stage::set_scenes(std::move(known));
  session.load(floor_scene);
  keep_full_resolution();

  Floor floor;
  PostProcessing& look = *find<MobilePostProcessingPro>(Inactive::include);
  floor.surface_ms = median_frame_ms(session);
  look.set_enabled(true);
  floor.frame_ms = median_frame_ms(session);
  look.set_enabled(false);

  Window& window = *installed<Window>();
  const auto picture = RenderTarget::temporary(screen().size());
  picture->clear(Color::grey(0.3F));
  const auto output = RenderTarget::of_window(screen().size());
  std::vector<double> passes;
  for (int pass = 0; pass < floor_warm_frames + floor_timed_frames; ++pass) {
    const auto began = Clock::now();
    look.render_image(*picture, *output);
    window.present();  // which waits for the device
    if (pass >= floor_warm_frames) passes.push_back(milliseconds_since(began));
  }
  floor.pass_ms = quantile(passes, 0.5);
  return floor;
}

/// Runs of the house in one launch, each from the menu, to see that nothing is kept from one to the next.
constexpr int runs_for_growth = 20;
constexpr int frames_of_each_run = 30;

/// How much more the process holds after the last of those runs than after the first.
double growth_over_runs(Session& session) {
  double first = 0;
  for (int run = 1; run <= runs_for_growth; ++run) {
    session.launch();
    session.frame();
    session.load("EscenaJuego");
    for (int frame = 0; frame < frames_of_each_run; ++frame) session.frame();
    if (run == 1) first = allocated_mebibytes();
  }
  return allocated_mebibytes() - first;
}

}  // namespace

Result run_bench(const Options& given) {
  Options options = given;
  options.size = {1280, 720};
  options.draws_every_frame = true;
  Session session{options};
  hear_sound(session);
  Result result;

  // Launched as a player launches it: to the menu, drawn once.
  session.launch();
  keep_full_resolution();
  session.frame();
  const double start_seconds = seconds_since_launch();

  const Stopwatch load_time;
  session.load("EscenaJuego");
  keep_full_resolution();
  session.frame();
  const double house_load_seconds = load_time.milliseconds() / 1000;

  Walk walk;
  bool awoken = false;
  double speed = 0;
  try {
    // The waking is drawn, as the game draws it, but not timed.
    session.expect("to wake", Bot::has_control, 10);
    if (const Ref psychopath = find<Psicopata>()) {
      psychopath->despertar();
      awoken = true;
    }
    walk = walk_the_house(session);
    speed = simulation_speed(session);
  } catch (const Stuck& failure) {
    fmt::print(stderr, "{}\n", failure.what());
    result.succeeded = false;
  }
  if (quality().dynamic_scale != Vec2{1}) {
    const Vec2 scale = quality().dynamic_scale;
    log::error("the resolution changed during the walk, to {} by {}", scale.x, scale.y);
  }
  result.succeeded = result.succeeded && walk.floors == 4;
  const Floor floor = time_floor(session);
  const double growth = growth_over_runs(session);

  return result.flag("reached", result.succeeded)
      .number("floor_ms", floor.frame_ms)
      .number("floor_surface_ms", floor.surface_ms)
      .number("floor_pass_ms", floor.pass_ms)
      .number("frame_ms_median", quantile(walk.frame_ms, 0.5))
      .number("frame_ms_p99", quantile(walk.frame_ms, 0.99))
      .number("simulation_speed", speed)
      .number("start_seconds", start_seconds)
      .number("house_load_seconds", house_load_seconds)
      .number("peak_mib", peak_mebibytes())
      .number("growth_mib", growth)
      .number("frames", static_cast<double>(walk.frame_ms.size()))
      .number("frames_over_twice_median", slow_frames(walk))
      .text("slowest_frames", slowest_frames(walk, 8))
      .number("rooms", walk.rooms)
      .number("floors", walk.floors)
      .flag("psychopath_awake", awoken)
      .number("deaths", session.deaths())
      .text("quality", quality().level_name())
      .number("cores", usable_cores());
}

}  // namespace encerrado::playtest
