// Ownership of SDL's objects.
#pragma once

#include <memory>

namespace platform {

template <auto destroy>
struct DestroyWith {
  template <class T>
  void operator()(T* object) const {
    destroy(object);
  }
};

template <class T, auto destroy>
using Owned = std::unique_ptr<T, DestroyWith<destroy>>;

}  // namespace platform
