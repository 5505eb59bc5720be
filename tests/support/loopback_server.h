#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace encerrado {

/// An HTTP server on a free port of this machine. Add its routes first, then ask for an address.
class LoopbackServer : public httplib::Server {
public:
  /// A connection that is kept open would hold up its end.
  LoopbackServer() { set_keep_alive_max_count(1); }
  ~LoopbackServer() override { stop(); }

  std::string address_of(const std::string& path) {
    if (port_ == 0) {
      port_ = bind_to_any_port("127.0.0.1");
      listener_ = std::jthread{[this] { listen_after_bind(); }};
      while (!is_running()) std::this_thread::yield();
    }
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

private:
  int port_ = 0;
  std::jthread listener_;
};

}  // namespace encerrado
