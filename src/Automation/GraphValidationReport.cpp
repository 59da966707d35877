#include "Automation/GraphValidationReport.h"

#include "Automation/AutomationJson.h"
#include "Core/EnumText.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

#include <algorithm>

namespace vantrel {

namespace {

using Severity = GraphValidationIssue::Severity;

constexpr EnumText<Severity, 2> severityNames{{{
    {Severity::warning, "warning"},
    {Severity::error, "error"},
}}};

}  // namespace

std::string_view GraphValidationIssue::severityName(Severity severity) { return severityNames.text(severity); }

void GraphValidationIssue::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("severity", severityName(severity));
    writer.member("code", code);
    writer.member("message", message);
    writer.optionalMember("objectID", objectID);
    writer.endObject();
}

GraphValidationIssue GraphValidationIssue::fromJson(const json::Reader& reader)
{
    return GraphValidationIssue{
        .severity = severityNames.read(reader["severity"]),
        .code = reader.get<std::string>("code"),
        .message = reader.get<std::string>("message"),
        .objectID = reader.getOptional<std::string>("objectID"),
    };
}

GraphValidationReport GraphValidationReport::of(std::vector<GraphValidationIssue> issues)
{
    const bool valid = std::none_of(issues.begin(), issues.end(), [](const auto& issue) { return issue.isError(); });
    return GraphValidationReport{valid, std::move(issues)};
}

std::vector<GraphValidationIssue> GraphValidationReport::errors() const
{
    std::vector<GraphValidationIssue> out;
    std::copy_if(issues.begin(), issues.end(), std::back_inserter(out), [](const auto& issue) { return issue.isError(); });
    return out;
}

void GraphValidationReport::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("isValid", isValid);
    writer.member("issues", issues);
    writer.endObject();
}

GraphValidationReport GraphValidationReport::fromJson(const json::Reader& reader)
{
    return GraphValidationReport{reader.get<bool>("isValid"),
                                 AutomationJson::readList<GraphValidationIssue>(reader["issues"])};
}

}  // namespace vantrel
