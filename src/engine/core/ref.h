#pragma once
/// Weak references to objects that the scene tree owns.
///
/// Everything outside the tree (other components, static "current instance" fields, board grids, tween targets)
/// holds a `Ref<T>`, which reads as null once its object is gone. Using a null one throws `engine::Error`.
#include "engine/core/error.h"

#include <memory>
#include <typeinfo>

namespace engine {

/// The base of everything a `Ref` can point at. Its life token expires when it is deleted.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    const std::shared_ptr<const void>& lifeToken() const { return life_; }

private:
    std::shared_ptr<const void> life_ = std::make_shared<char>();
};

[[noreturn]] void throwNullRef(const std::type_info& type);

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object) life_ = object->lifeToken();
    }
    Ref(T& object) : Ref(&object) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// The object, or null once it is gone.
    T* get() const { return life_.expired() ? nullptr : object_; }
    T& operator*() const { return *checked(); }
    T* operator->() const { return checked(); }
    explicit operator bool() const { return get() != nullptr; }

    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

    void reset() { *this = Ref(); }

private:
    T* checked() const {
        T* object = get();
        if (!object) throwNullRef(typeid(T));
        return object;
    }

    T* object_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
