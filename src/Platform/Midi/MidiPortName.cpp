#include "Platform/Midi/MidiPortName.h"

#include "Platform/MidiEndpointId.h"

#include <cctype>

namespace vantrel {

namespace {

bool allDigits(const std::string& text, std::size_t from, std::size_t to)
{
    if (from >= to) return false;
    for (std::size_t i = from; i < to; ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

}  // namespace

std::string MidiPortName::stable(const std::string& reported)
{
    const std::size_t space = reported.rfind(' ');
    if (space == std::string::npos) return reported;
    const std::size_t colon = reported.find(':', space);
    if (colon == std::string::npos) return reported;
    if (!allDigits(reported, space + 1, colon) || !allDigits(reported, colon + 1, reported.size())) return reported;
    return reported.substr(0, space);
}

std::string MidiPortName::portPart(const std::string& reported)
{
    const std::string name = stable(reported);
    const std::size_t colon = name.find(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

std::uint32_t MidiPortName::endpointId(const std::string& reported)
{
    return MidiEndpointId::fromName(stable(reported));
}

}  // namespace vantrel
