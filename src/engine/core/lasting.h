#pragma once

#include <functional>

namespace encerrado {

namespace detail {
void on_every_launch(std::function<void()> reset);
void reset_lasting_values();
}  // namespace detail

/// A class's static value that lasts for the whole launch, across scene loads. Each new `World` starts it afresh.
template <class T>
class Lasting {
public:
  explicit Lasting(T initial = {}) : value_{initial} {
    detail::on_every_launch([this, initial] { value_ = initial; });
  }
  Lasting(const Lasting&) = delete;
  Lasting& operator=(const Lasting&) = delete;

  Lasting& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  operator const T&() const { return value_; }
  T& operator*() { return value_; }
  T* operator->() { return &value_; }

private:
  T value_;
};

}  // namespace encerrado
