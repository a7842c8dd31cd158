/*
 * Turns the records of the demo's steps into console text, a JSON summary and an HTML page.
 * PrintStep writes straight to a stream, while WriteSummaryJson and WriteIndexHtml return whole
 * strings that can be handed to WriteFileWhole. The console rounds its numbers for reading; the
 * summary keeps them as they are.
 */
#include "DemoReport.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "TemporaryDimension/TemporaryDimensionGraphicsUtils.h"

namespace demo {

namespace {

std::string FormatNumber(double value, int precision) {
    std::ostringstream text;
    text.setf(std::ios::fixed);
    text.precision(precision);
    // No "-0" for a value that rounds to zero.
    text << (std::fabs(value) < 0.5 * std::pow(10.0, -precision) ? 0.0 : value);
    return text.str();
}

// Drops Z and keeps X and Y unrounded, as a two-number array like the points of the plan file.
nlohmann::json PointJson(const drav::Vector3d& point) {
    return nlohmann::json::array({point.X(), point.Y()});
}

// Works through the source characters once, so the ampersand that starts an inserted entity is not
// escaped a second time.
std::string HtmlEscaped(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        escaped += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
    }
    return escaped;
}

}  // namespace

// Encodes each wide character by itself, in one to four bytes depending on the size of its code.
std::string ToUtf8(const std::wstring& text) {
    std::string utf8;
    for (wchar_t character : text) {
        const auto code = static_cast<std::uint32_t>(character);
        if (code < 0x80) {
            utf8 += static_cast<char>(code);
        } else if (code < 0x800) {
            // The lead byte takes the bits above the low six. For code 0xE9 that is 0xC0 | 3 =
            // 0xC3, followed by 0x80 | 0x29 = 0xA9.
            utf8 += static_cast<char>(0xC0 | (code >> 6));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            // Code 0x20AC gives the three bytes 0xE2, 0x82 and 0xAC.
            utf8 += static_cast<char>(0xE0 | (code >> 12));
            utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | (code >> 18));
            utf8 += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            utf8 += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

// Rounds, so (1200.4, 349.6) becomes "(1200, 350)". PrintStep also uses it for the distance an
// element moved.
std::string DescribePlanPoint(const drav::Vector3d& point) {
    return "(" + FormatNumber(point.X(), 0) + ", " + FormatNumber(point.Y(), 0) + ")";
}

// Dimension values use the precision of the dimension graphics, while points are printed without
// decimals. Moved elements get indented lines of their own ahead of the notifications and notes.
void PrintStep(std::ostream& out, const StepRecord& step) {
    const int precision = qv::TemporaryDimensionGraphicsUtils::GetDimensionPrecision();
    out << "step " << step.index << ": " << step.action << " | dimensions:";
    if (step.view.dimensions.empty()) {
        out << " none";
    }
    for (std::size_t index = 0; index < step.view.dimensions.size(); ++index) {
        const ShownDimension& dimension = step.view.dimensions[index];
        out << (index == 0 ? " " : ", ") << DimensionKindName(dimension.kind) << " "
            << FormatNumber(dimension.value, precision) << (dimension.editable ? " (editable)" : "");
    }
    // Only the latest pending point is printed; the summary lists them all.
    if (!step.view.pendingPoints.empty()) {
        out << " | pending point " << DescribePlanPoint(step.view.pendingPoints.back());
    }
    if (step.handedBackPoint) {
        out << " | handed back " << DescribePlanPoint(*step.handedBackPoint);
    }
    out << "\n";
    for (const MovedElement& moved : step.moved) {
        out << "  moved " << moved.name << " by " << DescribePlanPoint(moved.by) << "\n";
    }
    for (const std::string& notification : step.notifications) {
        out << "  notification: " << notification << "\n";
    }
    for (const std::string& note : step.notes) {
        out << "  " << note << "\n";
    }
}

// Writes to a neighbouring file with ".partial" added to its name, then renames it over the
// target. Until the rename succeeds, a file already at the path keeps its old content.
void WriteFileWhole(const std::filesystem::path& path, const std::string& content) {
    std::filesystem::path partial = path;
    partial += ".partial";
    {
        std::ofstream stream(partial, std::ios::binary | std::ios::trunc);
        stream << content;
        // Closing comes before the test because buffered bytes may reach the disk only now, and a
        // full disk would show up here. It also releases the file before it is removed.
        stream.close();
        if (!stream) {
            std::error_code ignored;
            // A failure to clean up is ignored so that the caller still gets the OutputError about
            // the write itself.
            std::filesystem::remove(partial, ignored);
            throw OutputError("cannot write " + path.string());
        }
    }
    std::error_code error;
    // Replaces an existing file at the path. Both names lie in the same directory, so no copy
    // between file systems is involved.
    std::filesystem::rename(partial, path, error);
    if (error) {
        std::filesystem::remove(partial, error);
        throw OutputError("cannot write " + path.string());
    }
}

// The list members are present in every step, empty if need be, whereas "handedBackPoint" and
// "cursor" appear only when the step has them. A reader of the summary must test for those two.
std::string WriteSummaryJson(const std::string& planFile, const std::string& scriptFile,
                             const std::vector<StepRecord>& steps) {
    nlohmann::json summary{{"plan", planFile}, {"script", scriptFile}, {"steps", nlohmann::json::array()}};
    for (const StepRecord& step : steps) {
        nlohmann::json entry{{"step", step.index},
                             {"action", step.action},
                             {"picture", step.picture},
                             {"dimensions", nlohmann::json::array()},
                             {"pendingPoints", nlohmann::json::array()},
                             {"moved", nlohmann::json::array()},
                             {"notifications", step.notifications},
                             {"notes", step.notes}};
        for (const ShownDimension& dimension : step.view.dimensions) {
            entry["dimensions"].push_back({{"id", dimension.id.AsInt64()},
                                           {"kind", DimensionKindName(dimension.kind)},
                                           {"value", dimension.value},
                                           {"editable", dimension.editable},
                                           {"text", PointJson(dimension.textFrame.GetOrigin())}});
        }
        for (const drav::Vector3d& point : step.view.pendingPoints) {
            entry["pendingPoints"].push_back(PointJson(point));
        }
        if (step.handedBackPoint) {
            entry["handedBackPoint"] = PointJson(*step.handedBackPoint);
        }
        if (step.view.cursor) {
            entry["cursor"] = PointJson(*step.view.cursor);
        }
        for (const MovedElement& moved : step.moved) {
            nlohmann::json points = nlohmann::json::array();
            for (const drav::Vector3d& point : moved.points) {
                points.push_back(PointJson(point));
            }
            entry["moved"].push_back(
                {{"element", moved.name}, {"by", PointJson(moved.by)}, {"points", points}});
        }
        summary["steps"].push_back(entry);
    }
    // dump throws on strings that are not valid UTF-8, so all text in the step records has to be
    // UTF-8 by this point.
    return summary.dump(2) + "\n";
}

// The pictures are linked, not embedded, so a relative picture path is resolved from the place
// where the page is saved. Step texts are escaped because they can contain names from the plan.
std::string WriteIndexHtml(const std::string& title, const std::vector<StepRecord>& steps) {
    std::ostringstream html;
    html << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" << HtmlEscaped(title)
         << "</title>\n<style>body{font-family:sans-serif;margin:2em}figure{margin:0 0 2em 0}"
            "img{border:1px solid #999;max-width:100%}</style></head>\n<body><h1>"
         << HtmlEscaped(title) << "</h1>\n";
    for (const StepRecord& step : steps) {
        html << "<figure><img src=\"" << step.picture << "\" alt=\"step " << step.index
             << "\"><figcaption>step " << step.index << ": " << HtmlEscaped(step.action);
        for (const std::string& line : step.notifications) {
            html << "<br>notification: " << HtmlEscaped(line);
        }
        for (const std::string& line : step.notes) {
            html << "<br>" << HtmlEscaped(line);
        }
        html << "</figcaption></figure>\n";
    }
    html << "</body></html>\n";
    return html.str();
}

}  // namespace demo
