/*
 * Serves pictures from a local server and checks which of them a renderer takes as its texture. A
 * good one must arrive, while a cut, oversized or absent one must leave the texture alone and log
 * a warning.
 */
#include "game/tools/renderer_fixes.h"
#include "support/loopback_server.h"
#include "support/world_test.h"

namespace encerrado {
namespace {

using WebPicture = WorldTest;

TEST_F(WebPicture, OnlyASoundPictureReplacesTheTextureAndOnlyOnItsOwnRenderer) {
  const std::string png = Bitmap{3, 2, colors::red}.encode_png();
  // The cut body keeps the first 45 bytes. The huge one is a whole picture followed by 9 MiB of
  // spaces, so its size alone is against it.
  const std::map<std::string, std::string> bodies{
      {"/sound", png}, {"/cut", png.substr(0, 45)}, {"/huge", png + std::string(9U << 20U, ' ')}};
  LoopbackServer server;
  for (const auto& [path, body] : bodies) {
    server.Get(path, [&body](const auto&, httplib::Response& answer) { answer.set_content(body, "image/png"); });
  }
  // All the renderers start with this one material. Had the first download changed it in place,
  // the later ones would no longer show white.
  const auto shared = Material::lit(Texture::white());
  const auto fetch = [&](const std::string& path) {
    auto& frame = make<MeshRenderer>(Vec3{0}, Mesh::quad(), shared);
    frame.object().add<URL_texture>().url = server.address_of(path);
    const auto answered = [&] {
      std::this_thread::sleep_for(std::chrono::milliseconds{1});  // the server keeps real time
      // A new material means success and a warning means refusal. Either one ends the wait.
      return frame.materials.front() != shared || !take_warnings().empty();
    };
    EXPECT_TRUE(run_until(answered, 300)) << path;
    return frame.materials.front()->texture();
  };

  EXPECT_EQ(fetch("/sound")->size(), (PixelSize{3, 2}));
  for (const std::string path : {"/cut", "/huge", "/absent"}) EXPECT_EQ(fetch(path), Texture::white()) << path;
}

}  // namespace
}  // namespace encerrado
