#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace encerrado {

/// Names one life of one referent. Its slot is used again later, under the next generation.
struct Handle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  bool alive() const { return generation != 0 && generations[slot] == generation; }
  bool operator==(const Handle&) const = default;

private:
  friend class Referent;
  static inline constinit std::vector<std::uint32_t> generations;
};

/// Base of whatever a `Ref` can point to. Main thread only.
class Referent {
public:
  Referent();
  virtual ~Referent();
  Referent(const Referent&) = delete;
  Referent& operator=(const Referent&) = delete;

  Handle handle() const { return handle_; }

private:
  Handle handle_;
};

[[noreturn]] void throw_empty_reference(const std::type_info& pointer_type);

/// A reference that reads as empty once its target is destroyed. Going through an empty one ends the running hook or
/// sequence with a logged error. Holding one needs only a forward declaration of `T`.
template <class T>
class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* target) : target_{target}, handle_{target ? target->handle() : Handle{}} {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& target) : Ref{&target} {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : target_{other.get()}, handle_{other.handle()} {}

  T* get() const { return handle_.alive() ? target_ : nullptr; }
  explicit operator bool() const { return handle_.alive(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!handle_.alive()) throw_empty_reference(typeid(T*));
    return *target_;
  }

  /// The same target as a `U`, or empty if it is none.
  template <class U>
  Ref<U> as() const {
    return dynamic_cast<U*>(get());
  }

  Handle handle() const { return handle_; }

  bool operator==(const T* other) const { return get() == other; }
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return handle_ == other.handle() || (!*this && !other);
  }

private:
  T* target_ = nullptr;
  Handle handle_;
};

template <class T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(Ref<T>&) -> Ref<T>;

template <class T>
using Refs = std::vector<Ref<T>>;

}  // namespace encerrado
