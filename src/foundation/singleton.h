#pragma once
/// The base of the game's plain managers: one object of each kind for the whole run, made on its first use.
///
///     class DataManager : public Singleton<DataManager> { ... };
///     DataManager::Instance().dDataGameObj ...
///
/// Building a second object of a kind while the first is kept throws `SingletonException`. `Init` runs once the
/// object is built, before it is kept, so it may not use `Instance` of its own kind.
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace foundation {

/// A second object of a singleton kind was built: "This DataManager Singleton Instance is not null !!!".
class SingletonException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The class name without its namespaces, as the messages show it ("DataManager").
std::string plainTypeName(const std::type_info& type);
[[noreturn]] void throwSecondSingleton(const std::type_info& type);
[[noreturn]] void throwSingletonInUse(const std::type_info& type);

template <typename T>
class Singleton {
public:
    /// The one object, made with its default constructor on first use.
    static T& Instance() {
        if (!slot()) make();
        return *slot();
    }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() {
        if (slot()) throwSecondSingleton(typeid(T));
    }
    virtual ~Singleton() = default;

    /// Set-up after construction; empty unless the manager needs one.
    virtual void Init() {}

private:
    static void make() {
        // A manager that asks for itself while it is being made would otherwise make itself again and again.
        if (making()) throwSingletonInUse(typeid(T));
        making() = true;
        try {
            auto made = std::make_unique<T>();
            static_cast<Singleton&>(*made).Init();
            making() = false;
            slot() = std::move(made);
        } catch (...) {
            making() = false;
            throw;
        }
    }

    static std::unique_ptr<T>& slot() {
        static std::unique_ptr<T> kept;
        return kept;
    }
    static bool& making() {
        static bool flag = false;
        return flag;
    }
};

}  // namespace foundation
