#pragma once

#include <functional>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/ref.h"

namespace encerrado {

/// A list of listeners, called in the order in which they were added. Scenes bind these; components raise them.
template <class... Args>
class Event {
public:
  using Listener = std::function<void(Args...)>;

  /// Listens for as long as the event exists.
  void add(Listener listener) { entries_.push_back({.owner = {}, .listener = std::move(listener)}); }

  /// Listens until `owner` is destroyed or removed.
  void add(const Referent& owner, Listener listener) {
    std::erase_if(entries_, [](const Entry& entry) { return entry.orphaned(); });
    entries_.push_back({.owner = owner.handle(), .listener = std::move(listener)});
  }

  /// Calls a member function: `button.clicked.add(piano, &PianoMechanic::ExitPanel)`.
  template <class Owner, class Base, class Result>
  void add(Owner& owner, Result (Base::*member)(Args...)) {
    add(owner, [&owner, member](Args... args) { (owner.*member)(args...); });
  }

  void remove(const Referent& owner) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.owner == owner.handle(); });
  }
  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }

  void operator()(Args... args) const {
    const std::vector<Entry> entries = entries_;  // a listener may change the list
    for (const Entry& entry : entries) {
      if (!entry.orphaned()) contain_failure(typeid(Event), [&] { entry.listener(args...); });
    }
  }

private:
  struct Entry {
    Handle owner;
    Listener listener;

    bool orphaned() const { return owner != Handle{} && !owner.alive(); }
  };

  std::vector<Entry> entries_;
};

}  // namespace encerrado
