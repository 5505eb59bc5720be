/*
 * Builds the screens that end the arena fight, each returned as a canvas that is switched off and
 * waits to be shown. Fades and timelines start when their object is switched on, so activating the
 * canvas is the whole trigger. A win takes two steps: the first canvas stills the fight and offers
 * the strike, and its WeaponShot holds the second, hidden panel, whose timeline leads to the
 * credits.
 */
#include "engine/animation/timeline.h"
#include "game/arena/dorv_arena.h"
#include "game/arena/fight_end.h"
#include "game/menu/scene_helpers.h"
#include "game/player/fp_camera_look.h"
#include "game/player/fp_controller.h"
#include "game/player/objetos_en_mano.h"
#include "scenes/house/arena_parts.h"
#include "scenes/managers.h"

namespace encerrado::scenes {
// A dark red veil that reaches its 0.7 opacity over 2.5 seconds; it has no timeline and leads
// nowhere by itself.
Object& add_dead_player() {
  Object& canvas = add_canvas("Arena death", order::captions).object().set_active(false);
  Object& veil = add_curtain(canvas, "Dark", palette::blood.scaled(0.3F).with_alpha(0.7F)).object();
  fade_in_when_shown(veil, 2.5F);
  return canvas;
}

// Black is full at 1.5 seconds. The sting sounds at 1, the caption appears at 1.2 and has faded in
// by 2.7, and the way back is switched on at 7.
Object& add_game_over() {
  Object& canvas = add_canvas("Arena game over", order::fade).object().set_active(false);
  Object& black = add_curtain(canvas, "Black").object();
  fade_in_when_shown(black, 1.5F);
  Object& caption = add_label(canvas, {"He took his knife back", "Он забрал свой нож"},
                              Layout::at(anchor::centre, {0, 20}, {1200, 130}), 72, palette::blood)
                        .object()
                        .set_active(false);
  caption.get<Text>()->style = FontStyle::bold;
  fade_in_when_shown(caption, 1.5F);
  Object& way_back = canvas.add_child("Way back to the menu").set_active(false);
  // MenuShange sits on a child that is still off when the canvas appears, so it stays out of play
  // until the timeline shows it.
  way_back.add<MenuShange>();
  canvas
      .add<TimelineDirector>(
          Timeline{}.show(caption, 1.2F).sound(1, load_sound("sting_bad_ending"), 0.8F).show(way_back, 7))
      .play_on_enable = true;
  return canvas;
}

Object& add_fight_won(Arena& arena, DorvArena& boss) {
  Object& canvas = add_canvas("Arena won", order::captions).object().set_active(false);
  const PlayerRig& player = arena.scene.player;
  Object& shade = add_curtain(canvas, "Shade", colors::black.with_alpha(0.35F)).object();
  fade_in_when_shown(shade, 1);
  Object& prompt = add_label(canvas, {"Finish it", "Покончи с этим"}, Layout::at(anchor::top, {0, -120}, {900, 90}), 54,
                             palette::bone)
                       .object();
  fade_in_when_shown(prompt, 1);
  Button& strike = add_button(canvas, {"Strike", "Ударить"}, Layout::at(anchor::bottom, {0, 140}, {260, 90}));
  auto& shot = strike.object().add<WeaponShot>();
  // The knife is looked up once, while building: if ObjetosEnMano has not set it by then,
  // _meshRenderer keeps its default.
  if (const Ref knife = ObjetosEnMano::Knife) shot._meshRenderer = knife->get_in_children<MeshRenderer>();

  Object& panel = add_canvas("Arena win panel", order::fade).object().set_active(false);
  Object& black = add_curtain(panel, "Black").object();
  fade_in_when_shown(black, 0.6F);
  Object& caption = add_label(panel, {"He will not get up again", "Он больше не встанет"},
                              Layout::at(anchor::centre, {0, 20}, {1200, 130}), 72, palette::bone)
                        .object();
  caption.get<Text>()->style = FontStyle::bold;
  fade_in_when_shown(caption, 2);
  // The blow is told by sound over the darkening screen: the stab at once, the cry 0.15 seconds
  // later, the sting at 1.2 and the way to the credits at 7.
  panel
      .add<TimelineDirector>(Timeline{}
                                 .sound(0, load_sound("knife_stab"), 1)
                                 .sound(0.15F, load_sound("psychopath_hurt_1"), 1)
                                 .sound(1.2F, load_sound("sting_victory"), 0.9F)
                                 .signal(7, way_to(panel, credits_scene)))
      .play_on_enable = true;
  shot.WinPanel = panel;

  // He stays down, silent, and the player stands still with the pointer free for the button.
  const Ref<DorvArena> fight = boss;
  // The lambda below runs after this function has returned, so it keeps its own copies of these
  // references.
  const Ref<FP_Controller> walk = player.walk;
  const Ref<FP_CameraLook> look = player.look;
  const Ref<Canvas> hud = arena.scene.hud.canvas;
  canvas
      .add<TimelineDirector>(Timeline{}.signal(0,
                                               [fight, walk, look, hud] {
                                                 if (fight) {
                                                   fight->stop_sequences();
                                                   fight->set_enabled(false);
                                                   set_active(fight->voice, false);
                                                   for (const Ref<AudioSource>& music : fight->musicSources) {
                                                     // Scaled from its present value, so the balance
                                                     // between the tracks is kept: 0.5 becomes 0.2.
                                                     if (music) music->volume *= 0.4F;
                                                   }
                                                 }
                                                 set_enabled(walk, false);
                                                 set_enabled(look, false);
                                                 set_enabled(hud, false);
                                                 input::capture_pointer(false);
                                               }))
      .play_on_enable = true;
  return canvas;
}

}  // namespace encerrado::scenes
