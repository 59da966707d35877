#pragma once

#include <QByteArray>
#include <QProcess>

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>

namespace vantrel::test {

// The program's own reports of its state, which a test waits for before it
// checks what follows from that state: a line for each change of the canvas,
// for each sheet put up or done and for each shown Petal that starts taking
// presses. A changed picture is no such report: anything on screen may change
// it first (a late first paint on a busy machine).
inline constexpr const char* stateReportRules =
    "vantrel.canvas.debug=true;vantrel.sheet.debug=true;vantrel.petal.debug=true";

// The line of a shown Petal, named `name`, from which on a press chooses: a
// window on screen is not yet one that takes the press.
inline QByteArray petalTakesInputLine(const QByteArray& name) { return "vantrel.petal: takes input: " + name + '\n'; }

// What the canvas held at one report.
struct CanvasCounts {
    std::size_t nodes = 0;
    std::size_t disabled = 0;
    std::size_t connections = 0;
    friend bool operator==(const CanvasCounts&, const CanvasCounts&) = default;
};

// What a program started by the test has said so far (its channels merged),
// gathered as the test reads it: waiting in test::waitFor lets it arrive.
class ProgramOutput {
public:
    explicit ProgramOutput(QProcess& program) : program_(program) {}
    ProgramOutput(const ProgramOutput&) = delete;
    ProgramOutput& operator=(const ProgramOutput&) = delete;

    const QByteArray& text()
    {
        text_ += program_.readAll();
        return text_;
    }
    std::string str() { return text().toStdString(); }

    // The canvas as the last report said; none before the first.
    std::optional<CanvasCounts> canvas()
    {
        const QByteArray& said = text();
        const QByteArray prefix = "vantrel.canvas: ";
        const qsizetype at = said.lastIndexOf(prefix);
        if (at < 0) return std::nullopt;
        const qsizetype end = said.indexOf('\n', at);
        if (end < 0) return std::nullopt;  // the line is still coming
        const QByteArray line = said.mid(at + prefix.size(), end - at - prefix.size());
        CanvasCounts counts;
        if (std::sscanf(line.constData(), "nodes=%zu disabled=%zu connections=%zu", &counts.nodes, &counts.disabled,
                        &counts.connections)
            != 3)
            return std::nullopt;
        return counts;
    }
    std::optional<std::size_t> nodes()
    {
        const std::optional<CanvasCounts> counts = canvas();
        return counts ? std::optional<std::size_t>(counts->nodes) : std::nullopt;
    }

    // How often a sheet with this title was put up, and how often one was done.
    qsizetype sheetsShown(const QByteArray& title) { return text().count("vantrel.sheet: shown: " + title + '\n'); }
    qsizetype sheetsDone(const QByteArray& title) { return text().count("vantrel.sheet: done: " + title + '\n'); }
    // How often a Petal with this name started taking presses.
    qsizetype petalsTakingInput(const QByteArray& name) { return text().count(petalTakesInputLine(name)); }

private:
    QProcess& program_;
    QByteArray text_;
};

}  // namespace vantrel::test
