#include "base/signal.h"

#include <algorithm>
#include <set>
#include <string>
#include <typeinfo>

#include "base/log.h"

namespace Velmora {

SignalBase::SignalBase() = default;
SignalBase::SignalBase(const SignalBase&) = default;
SignalBase& SignalBase::operator=(const SignalBase&) = default;
SignalBase::~SignalBase() = default;

namespace {

/// Every change makes a new list, since a raise may be walking the old one. Ended handlers are dropped on the way.
template <class Handlers, class Predicate>
auto Without(const Handlers& handlers, Predicate isDropped) {
    auto kept = std::make_shared<std::remove_const_t<typename Handlers::element_type>>();
    if (!handlers) return kept;
    for (const auto& handler : *handlers)
        if (handler.IsLive() && !isDropped(handler)) kept->push_back(handler);
    return kept;
}

}  // namespace

Subscription SignalBase::Append(const Object* owner, void* callable, void (*release)(void*), void (*invoke)(),
                                MethodKey method) {
    static uint64_t lastId = 0;
    const Subscription id{++lastId};
    auto grown = Without(handlers, [](const Handler&) { return false; });
    grown->push_back(
        {std::shared_ptr<void>(callable, release), invoke, owner ? owner->Handle() : AnyRef{}, method, id});
    handlers = std::move(grown);
    return id;
}

void SignalBase::Remove(Subscription subscription) {
    handlers = Without(handlers, [&](const Handler& handler) { return handler.id == subscription; });
}

void SignalBase::RemoveAll(const Object* owner) {
    handlers = Without(handlers, [&](const Handler& handler) { return handler.owner == owner; });
}

void SignalBase::RemoveLast(const Object* owner, MethodKey method) {
    if (!handlers) return;
    const auto last = std::find_if(handlers->rbegin(), handlers->rend(), [&](const Handler& handler) {
        return handler.owner == owner && std::ranges::equal(handler.method.bytes, method.bytes);
    });
    if (last != handlers->rend()) Remove(last->id);
}

void SignalBase::Clear() { handlers.reset(); }

struct SignalBase::SeenFaults {
    std::set<std::string> kinds;

    /// A fault comes back in every frame, so each kind is logged once, and only the first few kinds: a flood would
    /// bury the first line, which is the one that matters.
    bool IsNew(const std::string& kind) {
        constexpr size_t kindsLogged = 4;
        return kinds.size() < kindsLogged && kinds.insert(kind).second;
    }
};

void SignalBase::ReportFault() const noexcept {
    try {
        if (!seenFaults) seenFaults = std::make_shared<SeenFaults>();
        const std::string signal = name ? name : "a signal";
        try {
            throw;
        } catch (const std::exception& failure) {
            if (seenFaults->IsNew(fmt::format("{}: {}", typeid(failure).name(), failure.what())))
                Log::Exception(failure, "A handler of " + signal);
        } catch (...) {
            if (seenFaults->IsNew("")) Log::Error("A handler of {} threw something that is no std::exception", signal);
        }
    } catch (...) {
        // Logging failed too, most likely for want of memory. The raise goes on regardless.
    }
}

SignalBase::operator bool() const { return handlers && std::ranges::any_of(*handlers, &Handler::IsLive); }

}  // namespace Velmora
