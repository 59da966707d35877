#include "Actions/MidiEchoLedger.h"

#include <algorithm>

namespace vantrel {

MidiEchoLedger& MidiEchoLedger::shared()
{
    static MidiEchoLedger ledger;
    return ledger;
}

MidiEchoLedger::Scope::Scope(Cause cause) : previous_(std::move(shared().current_))
{
    shared().current_ = std::move(cause);
}

MidiEchoLedger::Scope::~Scope() { shared().current_ = std::move(previous_); }

void MidiEchoLedger::forgetExpired()
{
    const auto oldest = std::chrono::steady_clock::now() - echoLifetime;
    while (!pending_.empty() && pending_.front().sent < oldest) pending_.pop_front();
}

void MidiEchoLedger::noteSentToOwnDestination(std::span<const std::uint8_t> message)
{
    forgetExpired();
    if (!current_ || current_->empty()) return;  // not sent by a chain: its echo is ordinary input
    pending_.push_back({{message.begin(), message.end()}, *current_, std::chrono::steady_clock::now()});
}

std::optional<MidiEchoLedger::Cause> MidiEchoLedger::takeEcho(std::span<const std::uint8_t> message)
{
    forgetExpired();
    const auto it = std::find_if(pending_.begin(), pending_.end(), [&message](const Entry& entry) {
        return std::equal(entry.bytes.begin(), entry.bytes.end(), message.begin(), message.end());
    });
    if (it == pending_.end()) return std::nullopt;
    Cause cause = std::move(it->cause);
    pending_.erase(it);
    return cause;
}

}  // namespace vantrel
